/*
 * Builds enclosures on a prepared grid, puts shelters in them and follows each shelter through the
 * places that record it: the shelter manager's list, the enclosure's list and highest level, and
 * the kind of each covered cell. A test first calls build_enclosure(), because a shelter needs an
 * enclosure around its cells, and then build_shelter(). Removing the shelter, cutting its cells
 * away, merging or splitting must keep these records in step. The last two tests cover the saved
 * form, where reading the data and restoring it into the world are separate steps.
 */
#include "world/shelters/shelter_manager.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/content_manager.h"
#include "core/engine_services.h"
#include "core/signal_bus.h"
#include "engine/log.h"
#include "services/finance_manager.h"
#include "world/enclosures/enclosure_manager.h"
#include "world/world_fixture.h"

namespace zoo {
namespace {

using engine::Cell;
using IdRefs::DIRECTIONS;
using IdRefs::SHELTERS;
using testing::rect_cells;
using TILES = TileMapRef::TILES;

// A tooltip as it was raised. An empty position means that it came without a place in the world.
struct Tooltip {
    std::string text;
    std::optional<engine::Vec2> at;
};

// Enclosures north of a path along y = 0, their gates on the path side.
class ShelterManagerTest : public testing::WorldFixture {
  protected:
    ShelterManagerTest() {
        lay(rect_cells({-15, 0}, {14, 0}), 1);
        connections.push_back(
            signal_bus().tooltip.connect([this](const std::string& text, SignalBus::OptionalPosition at) {
                tooltips.push_back({text, at});
            }));
    }
    static const shelter_resource& record(SHELTERS id) { return content_manager().shelters.at(id); }
    // Builds over the rectangle and returns the enclosure that holds its first corner, so that
    // corner must be a cell the build accepts. One clock step is played before the lookup.
    Enclosure& build_enclosure(Cell from, Cell to) {
        enclosures.build_enclosure(
            {.cells = rect_cells(from, to), .fence = &*content_manager().fences.begin()});
        play(engine::GameClock::kStepSeconds);
        tooltips.clear();  // the gate's
        return *enclosures.get_enclosure_by_cell(from);
    }
    // Sets the balance by removing the difference, which works both ways: going from 900 to 1000
    // removes -100 and so adds 100.
    void set_money(double amount) {
        finance_manager().remove_money(money() - amount, IdRefs::PAYMENT_REMOVE_TYPES::CONSTRUCTION);
    }
    // Expects exactly one tooltip, centred on the given cell, and no shelter anywhere, so it suits
    // only tests that have not built one yet. A failed ASSERT leaves this helper but not the test
    // that called it.
    void expect_refused(const std::string& key, Cell at) {
        ASSERT_EQ(tooltips.size(), 1u);
        EXPECT_EQ(tooltips.front().text, tr(key));
        EXPECT_EQ(tooltips.front().at, TileMapRef::cell_to_position(at));
        EXPECT_TRUE(shelters.shelters().empty());
    }

    EnclosureManager enclosures;
    ShelterManager shelters;
    std::vector<Tooltip> tooltips;
    // Declared after tooltips and so destroyed before it: the handler held here writes into that
    // vector.
    std::vector<engine::Connection> connections;
};

TEST_F(ShelterManagerTest, AShelterIsPaidMarkedAndListedByItsEnclosure) {
    Enclosure& enclosure = build_enclosure({0, -8}, {7, -1});
    const double before = money();
    const shelter_resource& hut = record(SHELTERS::WOODEN_SMALL);
    Shelter* shelter = shelters.build_shelter(&hut, {5, -5}, DIRECTIONS::E);
    ASSERT_NE(shelter, nullptr);
    EXPECT_DOUBLE_EQ(money(), before - hut.cost);
    EXPECT_EQ(shelter->used_coordinates().size(), 4u);
    // A covered cell changes its kind but still belongs to the enclosure.
    for (const Cell cell : shelter->used_coordinates()) {
        EXPECT_EQ(tile_map_ref().get_tile_type(cell), TILES::SHELTER);
        EXPECT_TRUE(enclosure.cells().contains(cell));
    }
    EXPECT_EQ(shelter->enclosure(), &enclosure);
    EXPECT_EQ(enclosure.available_shelters(), std::vector<Shelter*>{shelter});
    EXPECT_EQ(enclosure.highest_shelter_level(), static_cast<int>(hut.shelter_level));
    EXPECT_TRUE(shelter->is_entereable());
    EXPECT_EQ(shelter->shelter_entrances().size(), 1u);
    EXPECT_EQ(shelter->rest_spots().size(), 4u);
    EXPECT_TRUE(tooltips.empty());
}

TEST_F(ShelterManagerTest, RefusalsNameTheirCellAndChargeNothing) {
    build_enclosure({0, -8}, {7, -1});
    const Cell door = *enclosures.get_enclosure_by_cell({0, -8})->entrance_door_cell();
    const double before = money();
    struct Case {
        Cell start;
        std::string key;
        // The cell the tooltip must point at, which can differ from the start: a hut started at
        // {0, -5} is refused for {-1, -5}.
        Cell named;
    };
    const std::vector<Case> cases = {
        {{0, -5}, "TOOLTIP_NEEDS_TO_BE_INSIDE_OF_ENCLOSURE", {-1, -5}},  // reaches west of the fence
        {door, "TOOLTIP_BUILDING_IN_OCCUPIED_TILE", door},
    };
    for (const Case& refused : cases) {
        SCOPED_TRACE(refused.key);
        // Each case must see only its own tooltip, since expect_refused() wants exactly one.
        tooltips.clear();
        shelters.build_shelter(&record(SHELTERS::WOODEN_SMALL), refused.start, DIRECTIONS::E);
        expect_refused(refused.key, refused.named);
        EXPECT_DOUBLE_EQ(money(), before);
    }
    tooltips.clear();
    // No cell here touches an enclosure, and the call fails without a tooltip, unlike a start
    // inside whose footprint crosses the fence.
    EXPECT_EQ(shelters.build_shelter(&record(SHELTERS::WOODEN_SMALL), {20, -20}, DIRECTIONS::E), nullptr);
    EXPECT_TRUE(tooltips.empty()) << "outside every enclosure: silent";
}

TEST_F(ShelterManagerTest, TheMoneyIsTestedFirstAndMayBeSpentToTheLastCoin) {
    build_enclosure({0, -8}, {7, -1});
    // A copy, so the new price does not reach the shared content record.
    shelter_resource dear = record(SHELTERS::WOODEN_SMALL);
    dear.cost = 1000;
    set_money(900);
    shelters.build_shelter(&dear, {-3, -3}, DIRECTIONS::E);  // also outside: the money speaks first
    expect_refused("TOOLTIP_NOT_ENOUGH_MONEY", {-3, -3});
    EXPECT_DOUBLE_EQ(money(), 900);

    // The price may equal the balance: 1000 - 1000 leaves 0 and the build goes through.
    set_money(1000);
    EXPECT_NE(shelters.build_shelter(&dear, {5, -5}, DIRECTIONS::E), nullptr);
    EXPECT_DOUBLE_EQ(money(), 0);
}

TEST_F(ShelterManagerTest, TheHighestLevelFollowsTheShelterListAndRemovalRefundsNothing) {
    Enclosure& enclosure = build_enclosure({0, -8}, {7, -1});
    Shelter* low = shelters.build_shelter(&record(SHELTERS::WOODEN_SMALL), {1, -7}, DIRECTIONS::E);
    Shelter* big = shelters.build_shelter(&record(SHELTERS::BIG_STABLE), {7, -5}, DIRECTIONS::E);
    ASSERT_NE(low, nullptr);
    ASSERT_NE(big, nullptr);
    EXPECT_EQ(enclosure.highest_shelter_level(), 3);
    const double before = money();
    // Copied before the removal, because the shelter must not be asked for its cells afterwards.
    const std::vector<Cell> big_cells = big->used_coordinates();
    big->remove_building();
    // The level is worked out from the shelters that remain: 3 with both, 1 with only the small
    // one, 0 with none.
    EXPECT_EQ(enclosure.highest_shelter_level(), 1);
    EXPECT_DOUBLE_EQ(money(), before);
    for (const Cell cell : big_cells) EXPECT_EQ(tile_map_ref().get_tile_type(cell), TILES::FREE);
    low->remove_building();
    EXPECT_EQ(enclosure.highest_shelter_level(), 0);
    // One step passes between freeing the cells and building on them again.
    play(engine::GameClock::kStepSeconds);
    EXPECT_NE(shelters.build_shelter(&record(SHELTERS::BIG_STABLE), {7, -5}, DIRECTIONS::E), nullptr)
        << "the freed cells take a new shelter";
}

TEST_F(ShelterManagerTest, AnimalsWalkOnlyIntoShelterCellsTheyMayEnter) {
    Enclosure& enclosure = build_enclosure({0, -8}, {7, -1});
    const Shelter* open = shelters.build_shelter(&record(SHELTERS::WOODEN_SMALL), {1, -7}, DIRECTIONS::E);
    const Shelter* closed = shelters.build_shelter(&record(SHELTERS::TALL_SHELTER), {7, -6}, DIRECTIONS::E);
    ASSERT_NE(open, nullptr);
    ASSERT_NE(closed, nullptr);
    ASSERT_FALSE(closed->is_entereable());
    // The walkable regions are read one step after building.
    play(engine::GameClock::kStepSeconds);
    for (const Cell cell : open->used_coordinates()) EXPECT_TRUE(enclosure.land_region().is_walkable(cell));
    for (const Cell cell : closed->used_coordinates())
        EXPECT_FALSE(enclosure.land_region().is_walkable(cell));
    // The shelter that cannot be entered blocks its cells on land only. The water region still
    // reports its start cell as walkable.
    EXPECT_TRUE(enclosure.water_region().is_walkable(closed->starting_tile()));
}

TEST_F(ShelterManagerTest, RemovingCellsUnderAShelterRemovesIt) {
    Enclosure& enclosure = build_enclosure({0, -8}, {7, -1});
    const Shelter* shelter = shelters.build_shelter(&record(SHELTERS::WOODEN_SMALL), {5, -5}, DIRECTIONS::E);
    ASSERT_NE(shelter, nullptr);
    const std::vector<Cell> cells = shelter->used_coordinates();
    // Only one of the four covered cells is taken away, yet the whole shelter goes and all four
    // become free. No clock step is needed.
    enclosures.remove_enclosure_cells(std::vector<Cell>{{5, -5}});
    EXPECT_TRUE(shelters.shelters().empty());
    EXPECT_TRUE(enclosure.available_shelters().empty());
    EXPECT_EQ(enclosure.highest_shelter_level(), 0);
    for (const Cell cell : cells) EXPECT_EQ(tile_map_ref().get_tile_type(cell), TILES::FREE);
}

TEST_F(ShelterManagerTest, AMergeHandsTheAbsorbedEnclosuresSheltersToTheOneThatStays) {
    // The two enclosures span x from -15 to -10 and from -8 to -3, leaving the column x = -9
    // between them.
    build_enclosure({-15, -6}, {-10, -1});
    build_enclosure({-8, -6}, {-3, -1});
    Shelter* shelter = shelters.build_shelter(&record(SHELTERS::BIG_STABLE), {-4, -3}, DIRECTIONS::E);
    ASSERT_NE(shelter, nullptr);
    build_enclosure({-10, -4}, {-8, -3});  // the bridge: the west enclosure absorbs the east one
    // Looked up again after the merge, because one of the two earlier enclosures has been
    // absorbed. Both ends must now give the same one.
    Enclosure* merged = enclosures.get_enclosure_by_cell({-4, -3});
    ASSERT_EQ(merged, enclosures.get_enclosure_by_cell({-12, -3}));
    EXPECT_EQ(shelter->enclosure(), merged);
    EXPECT_EQ(merged->available_shelters(), std::vector<Shelter*>{shelter});
    EXPECT_EQ(merged->highest_shelter_level(), 3);
}

TEST_F(ShelterManagerTest, ASplitHandsEachShelterToTheEnclosureHoldingItsCells) {
    Enclosure& west = build_enclosure({-15, -6}, {-3, -1});
    Shelter* kept = shelters.build_shelter(&record(SHELTERS::WOODEN_SMALL), {-13, -5}, DIRECTIONS::E);
    Shelter* moved = shelters.build_shelter(&record(SHELTERS::BIG_STABLE), {-4, -3}, DIRECTIONS::E);
    ASSERT_NE(kept, nullptr);
    ASSERT_NE(moved, nullptr);
    // Cutting out the full column x = -9 leaves two parts, x from -15 to -10 and x from -8 to -3,
    // with one shelter in each.
    enclosures.remove_enclosure_cells(rect_cells({-9, -6}, {-9, -1}));
    play(engine::GameClock::kStepSeconds);
    Enclosure* east = enclosures.get_enclosure_by_cell({-4, -3});
    ASSERT_NE(east, nullptr);
    // The west part keeps the original enclosure object and the east part gets another, so the
    // reference taken before the split stays good for the west only.
    ASSERT_NE(east, &west);
    EXPECT_EQ(kept->enclosure(), &west);
    EXPECT_EQ(west.available_shelters(), std::vector<Shelter*>{kept});
    // Before the split the level was 3 because of the stable. The west must drop to 1 once that
    // shelter is handed over.
    EXPECT_EQ(west.highest_shelter_level(), 1);
    EXPECT_EQ(moved->enclosure(), east);
    EXPECT_EQ(east->available_shelters(), std::vector<Shelter*>{moved});
    EXPECT_EQ(east->highest_shelter_level(), 3);
}

TEST_F(ShelterManagerTest, SavedSheltersComeBackInOrderAndOneOutsideEveryEnclosureIsSkipped) {
    build_enclosure({0, -8}, {7, -1});
    const std::vector<SavedShelter> saved = {
        {&record(SHELTERS::BIG_STABLE), {7, -5}, DIRECTIONS::E},
        {&record(SHELTERS::WOODEN_SMALL), {20, -20}, DIRECTIONS::S},
        {&record(SHELTERS::WOODEN_SMALL), {2, -6}, DIRECTIONS::S},
    };
    // Writing the block to text and parsing it back covers the same trip a save makes.
    const engine::Json block = engine::Json::parse(shelter_data_block(saved).dump());
    engine::LogCapture log;
    // Reading returns all three entries, even the one at {20, -20}. Only restoring compares them
    // with the enclosures.
    ASSERT_EQ(read_shelter_data(block, content_manager()), saved);
    shelters.restore_shelters(saved);
    EXPECT_EQ(shelters.saved_shelters(), (std::vector<SavedShelter>{saved[0], saved[2]}));
    EXPECT_EQ(log.count("outside every enclosure"), 1);
}

TEST_F(ShelterManagerTest, ABadSavedEntryIsSkippedAndWholeRealsAreCut) {
    const std::string path = record(SHELTERS::SMALL_STABLE).path;
    // Entry 1 names an unknown shelter, entry 2 is not an object and entry 4 has a direction out
    // of range. Entry 3 is usable: reals are cut toward zero, so 3.0 becomes 3 and -4.7 becomes
    // -4, not -5.
    const engine::Json block = engine::Json::parse(R"({
        "1": {"shelter_res": "shelters/unknown", "starting_tile_x": 1, "starting_tile_y": 2, "direction": 0},
        "2": "not a shelter",
        "3": {"shelter_res": ")" + path + R"(", "starting_tile_x": 3.0, "starting_tile_y": -4.7,
              "direction": 1.0},
        "4": {"shelter_res": ")" + path + R"(", "starting_tile_x": 3, "starting_tile_y": 4, "direction": 9}
    })");
    engine::LogCapture log;
    EXPECT_EQ(read_shelter_data(block, content_manager()),
              (std::vector<SavedShelter>{{&record(SHELTERS::SMALL_STABLE), {3, -4}, DIRECTIONS::S}}));
    // One log line for each of the entries 1, 2 and 4. A bad entry does not stop the ones after it
    // from being read.
    EXPECT_EQ(log.count("skipping"), 3);
    EXPECT_TRUE(read_shelter_data(engine::Json(), content_manager()).empty()) << "a zoo without the block";
}

}  // namespace
}  // namespace zoo
