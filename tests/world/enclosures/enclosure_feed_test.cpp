/*
 * Tests the feed spots and the heaps of droppings in an enclosure: how they are placed, used up,
 * cleaned and restored, and what becomes of them when cells are removed, an enclosure splits or
 * two merge. Each case starts from one enclosure of 36 cells built through the EnclosureManager.
 * Cells change through the manager, while feed and heaps are mostly handled on the Enclosure
 * itself. The side effects are read from the tile map, the work queue flag and the collected
 * tooltips.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/signal_bus.h"
#include "engine/log.h"
#include "services/finance_manager.h"
#include "services/zoo_manager.h"
#include "world/enclosures/enclosure_manager.h"
#include "world/world_fixture.h"

namespace zoo {
namespace {

using engine::Cell;
using engine::Vec2;
using testing::rect_cells;
using FEED = IdRefs::FEED_TYPES;
using SIZE = IdRefs::DROPPING_SIZES;
using TILES = TileMapRef::TILES;

// A 6 x 6 enclosure north of a path along y = 0, its gate on the path side.
class EnclosureFeedTest : public testing::WorldFixture {
  protected:
    EnclosureFeedTest() {
        // Laid before the enclosure is built, so that the path is already there when the gate gets
        // its place.
        lay(rect_cells({-15, 0}, {14, 0}), 1);
        connections.push_back(signal_bus().tooltip.connect(
            [this](const std::string& text, SignalBus::OptionalPosition) { tooltips.push_back(text); }));
        enclosure = &build({0, -6}, {5, -1});
    }
    // Builds the rectangle with the first fence of the catalogue, plays one clock step and finds
    // the enclosure again by its first corner. That corner must have become part of an enclosure,
    // because the result is dereferenced without a check.
    Enclosure& build(Cell from, Cell to) {
        manager.build_enclosure({.cells = rect_cells(from, to), .fence = &*content_manager().fences.begin()});
        play(engine::GameClock::kStepSeconds);
        tooltips.clear();  // the gate's
        return *manager.get_enclosure_by_cell(from);
    }
    static const animal_resource& species(IdRefs::ANIMAL_SPECIES id) {
        return content_manager().animals.at(id);
    }
    static std::optional<TILES> tile(Cell cell) { return tile_map_ref().get_tile_type(cell); }
    // Follows the order of the enclosure's own feed list, so the comparisons below also test that
    // order.
    static std::vector<Cell> feed_cells(const Enclosure& holder) {
        std::vector<Cell> cells;
        for (const auto& feed : holder.feed_instances()) cells.push_back(feed->cell());
        return cells;
    }

    EnclosureManager manager;
    Enclosure* enclosure = nullptr;
    std::vector<std::string> tooltips;
    std::vector<engine::Connection> connections;
};

TEST_F(EnclosureFeedTest, TheFeedToolPlacesAnEmptySpotOfTheSpeciesFeedAndTakesItAwayWithoutRefund) {
    enclosure->toggle_feed_at_cell({2, -3});
    EXPECT_EQ(tooltips, std::vector<std::string>{tr("TOOLTIP_ENCLOSURE_EMPTY")}) << "no animals yet";
    EXPECT_TRUE(enclosure->feed_instances().empty());

    enclosure->set_enclosure_species(&species(IdRefs::ANIMAL_SPECIES::ZEBRA));
    // The same call as before now places a spot, because the species decides which feed it holds.
    enclosure->toggle_feed_at_cell({2, -3});
    ASSERT_EQ(enclosure->feed_instances().size(), 1u);
    const AnimalFeed& feed = *enclosure->feed_instances().front();
    EXPECT_EQ(feed.type(), species(IdRefs::ANIMAL_SPECIES::ZEBRA).feed);
    EXPECT_EQ(feed.meal_count(), 0) << "a new spot waits for the zookeeper";
    EXPECT_EQ(feed.position(), TileMapRef::cell_to_position({2, -3}));
    EXPECT_EQ(tile({2, -3}), TILES::FEED);

    // Toggling the same cell again takes the spot away. The money is read just before, so a refund
    // of any amount would show.
    const double before = money();
    enclosure->toggle_feed_at_cell({2, -3});
    EXPECT_TRUE(enclosure->feed_instances().empty());
    EXPECT_EQ(tile({2, -3}), TILES::FREE);
    EXPECT_DOUBLE_EQ(money(), before);

    // Emptied so that the refusal at the door stands alone. The gate already occupies that cell,
    // so no feed can go there.
    tooltips.clear();
    enclosure->toggle_feed_at_cell(*enclosure->entrance_door_cell());
    EXPECT_EQ(tooltips, std::vector<std::string>{tr("TOOLTIP_OCCUPIED_TILE")});
    EXPECT_TRUE(enclosure->feed_instances().empty());
}

TEST_F(EnclosureFeedTest, ARunningOutSpotQueuesTheEnclosureAndANewSpeciesBringsItsFeed) {
    enclosure->set_enclosure_species(&species(IdRefs::ANIMAL_SPECIES::ZEBRA));
    AnimalFeed* feed = enclosure->add_new_feed_instance(Cell{1, -2});
    ASSERT_NE(feed, nullptr);
    feed->set_meal_count(5);
    // One meal eaten from a stock of 5 is already enough to ask for work.
    feed->eat_meal();
    EXPECT_TRUE(enclosure->is_in_work_queue());

    const animal_resource& lion = species(IdRefs::ANIMAL_SPECIES::AFRICAN_LION);
    ASSERT_NE(lion.feed, feed->type());
    // The species is first taken away and then replaced. The spot survives both calls as the same
    // object, which is why the pointer can still be read afterwards, and it takes on the type and
    // the cost of the lion's feed.
    enclosure->set_enclosure_species(nullptr);
    enclosure->set_enclosure_species(&lion);
    EXPECT_EQ(feed->type(), lion.feed);
    EXPECT_EQ(feed->feed_cost(), AnimalFeed::cost_of_feed_types[static_cast<std::size_t>(lion.feed)]);
}

TEST_F(EnclosureFeedTest, TheStartingFeedStandsJustInsideTheGate) {
    enclosure->set_enclosure_species(&species(IdRefs::ANIMAL_SPECIES::ZEBRA));
    const Cell door = *enclosure->entrance_door_cell();
    ASSERT_EQ(door.y, -1) << "the gate faces the path to the south";
    enclosure->add_starting_feed();
    // Smaller y lies further north, away from the path, so with the door at y = -1 the first cell
    // inside is at y = -2.
    EXPECT_EQ(feed_cells(*enclosure), (std::vector<Cell>{{door.x, door.y - 1}}));
    enclosure->add_starting_feed();
    EXPECT_EQ(enclosure->feed_instances().size(), 1u) << "only into an enclosure without feed";
}

TEST_F(EnclosureFeedTest, ABlockedGateCellSendsTheStartingFeedToARandomCellAndFiveBlockedDrawsGiveUp) {
    enclosure->set_enclosure_species(&species(IdRefs::ANIMAL_SPECIES::ZEBRA));
    const Cell door = *enclosure->entrance_door_cell();
    const Cell inside{door.x, door.y - 1};
    // Takes the usual place for the starting feed, so the cell has to be drawn from the rest of
    // the enclosure.
    tile_map_ref().add_occupied_tiles({&inside, 1}, TILES::SHELTER);
    enclosure->add_starting_feed();
    ASSERT_EQ(enclosure->feed_instances().size(), 1u);
    const Cell drawn = enclosure->feed_instances().front()->cell();
    EXPECT_NE(drawn, inside);
    EXPECT_TRUE(enclosure->cells().contains(drawn));
    // The starting feed goes only into an enclosure without feed, so the second attempt would end
    // at once if this spot were still there.
    enclosure->clear_feed(*enclosure->feed_instances().front());

    // Now the whole enclosure is occupied, so whichever cells are drawn are refused.
    tile_map_ref().add_occupied_tiles(enclosure->cells().ordered(), TILES::SHELTER);
    enclosure->add_starting_feed();
    EXPECT_TRUE(enclosure->feed_instances().empty());
    EXPECT_TRUE(tooltips.empty()) << "no valid cell: the zookeeper asks again later";
}

TEST_F(EnclosureFeedTest, AClearingTakesEveryHeapWithinThirtyPixelsTimesTheEfficiency) {
    struct Case {
        double efficiency;
        std::size_t left;
    };
    // Heaps at 0, 10, 14.9, 15, 29.9 and 30 pixels east of the point.
    const std::vector<Case> cases = {{1.0, 1}, {0.5, 3}, {0.0, 6}};
    const Vec2 point = TileMapRef::cell_to_position({2, -3});
    for (const Case& clearing : cases) {
        SCOPED_TRACE(clearing.efficiency);
        // restore_dropping leaves a heap exactly where it is put, without the shift that
        // add_dropping makes, so these distances hold to the tenth of a pixel.
        for (const double distance : {0.0, 10.0, 14.9, 15.0, 29.9, 30.0})
            enclosure->restore_dropping(point + Vec2{distance, 0.0}, SIZE::LARGE);
        // The range is 30 pixels times the efficiency, and a heap right on its edge stays. At 1.0
        // only the heap at 30 is left; at 0.5 the range is 15 and those at 15, 29.9 and 30 are
        // left; at 0.0 even the heap on the point itself stays.
        enclosure->clear_droppings_in_range(point, clearing.efficiency);
        EXPECT_EQ(enclosure->droppings().size(), clearing.left);
        // The level is heaps per cell: 3 heaps on 36 cells give about 0.083.
        EXPECT_DOUBLE_EQ(enclosure->polution_level(), static_cast<double>(clearing.left) / 36.0);
        // An efficiency of 100 reaches 3000 pixels, so it takes what is left and the next case
        // starts without heaps.
        enclosure->clear_droppings_in_range(point, 100.0);
        EXPECT_DOUBLE_EQ(enclosure->polution_level(), 0.0) << "after the last heap";
    }
}

TEST_F(EnclosureFeedTest, HeapsLieBelowTheAnimalQueueADirtyEnclosureAndTheNearestIsCleanedFirst) {
    const Vec2 animal = TileMapRef::cell_to_position({2, -3});
    const Dropping& first = enclosure->add_dropping(animal, SIZE::SMALL);
    EXPECT_EQ(first.position(), (animal + Vec2{0.0, 4.0}));
    // One heap in 36 cells is about 0.028 and two are about 0.056, so the second one crosses the
    // limit.
    EXPECT_FALSE(enclosure->is_in_work_queue()) << "1 heap in 36 cells is below 0.03";
    // Asked for 8 pixels above the animal and shifted down by 4, this heap lies 4 above it. The
    // first lies 4 below, so the two are equally far from the animal.
    const Dropping& second = enclosure->add_dropping(animal + Vec2{0.0, -8.0}, SIZE::LARGE);
    EXPECT_TRUE(enclosure->is_in_work_queue()) << "2 in 36";
    EXPECT_EQ(enclosure->get_next_dropping(animal), &first) << "a tie goes to the earlier heap";
    // From 5 pixels above the animal the second heap is 1 pixel away and the first 9, so the order
    // of adding no longer decides.
    EXPECT_EQ(enclosure->get_next_dropping(animal + Vec2{0.0, -5.0}), &second);

    Dropping* next = enclosure->get_next_dropping(animal);
    // The other heap is 8 pixels from this one and so out of reach; the large one must be what
    // remains.
    next->clear_dropping(0.1);  // 3 pixels: only itself
    play(engine::GameClock::kStepSeconds);
    EXPECT_EQ(enclosure->droppings().size(), 1u);
    EXPECT_EQ(enclosure->get_next_dropping(animal)->size(), SIZE::LARGE);
}

TEST_F(EnclosureFeedTest, RemovedCellsTakeTheirFeedAndSendTheirHeapsOntoCellsStillHeld) {
    enclosure->set_enclosure_species(&species(IdRefs::ANIMAL_SPECIES::ZEBRA));
    // One spot lies in the column about to be removed and one outside it, and the heap below lies
    // in that column too.
    enclosure->add_new_feed_instance(Cell{5, -6});
    enclosure->add_new_feed_instance(Cell{1, -2});
    enclosure->restore_dropping(TileMapRef::cell_to_position({5, -5}), SIZE::LARGE);
    // The whole eastern column goes in one call, 6 cells of the 36. Its feed disappears with it
    // and frees the tile, while its heap is moved.
    const std::vector<Cell> column = rect_cells({5, -6}, {5, -1});
    manager.remove_enclosure_cells(column);
    EXPECT_EQ(feed_cells(*enclosure), (std::vector<Cell>{{1, -2}}));
    EXPECT_EQ(tile({5, -6}), TILES::FREE);
    ASSERT_EQ(enclosure->droppings().size(), 1u);
    // The heap's new cell is left open; it only has to be one that the enclosure still holds.
    EXPECT_TRUE(
        enclosure->cells().contains(TileMapRef::position_to_cell(enclosure->droppings()[0]->position())));
    EXPECT_DOUBLE_EQ(enclosure->polution_level(), 1.0 / 30.0) << "counted over the cells left";
}

TEST_F(EnclosureFeedTest, FeedSpotsFollowTheirCellIntoASplitOffPartAndFeedAndHeapsThroughAMerge) {
    enclosure->set_enclosure_species(&species(IdRefs::ANIMAL_SPECIES::ZEBRA));
    enclosure->add_new_feed_instance(Cell{1, -3});
    enclosure->add_new_feed_instance(Cell{4, -3});
    // Removing the two middle columns leaves two parts of 2 x 6 cells. The existing object keeps
    // the western part, and a different one holds the eastern part with the spot at {4, -3}.
    manager.remove_enclosure_cells(rect_cells({2, -6}, {3, -1}));
    manager.get_enclosure_by_cell({4, -3})->restore_dropping(TileMapRef::cell_to_position({5, -5}),
                                                             SIZE::SMALL);
    Enclosure* east = manager.get_enclosure_by_cell({4, -3});
    ASSERT_NE(east, nullptr);
    ASSERT_NE(east, enclosure);
    EXPECT_EQ(feed_cells(*enclosure), (std::vector<Cell>{{1, -3}}));
    EXPECT_EQ(feed_cells(*east), (std::vector<Cell>{{4, -3}}));
    EXPECT_EQ(tile({4, -3}), TILES::FEED);

    // The strip overlaps both parts at its ends, in columns 1 and 4, and fills the gap in columns
    // 2 and 3, which joins them into one enclosure.
    manager.build_enclosure(
        {.cells = rect_cells({1, -4}, {4, -4}), .fence = &*content_manager().fences.begin()});
    play(engine::GameClock::kStepSeconds);
    Enclosure* merged = manager.get_enclosure_by_cell({4, -3});
    ASSERT_EQ(merged, manager.get_enclosure_by_cell({1, -3}));
    EXPECT_EQ(feed_cells(*merged), (std::vector<Cell>{{1, -3}, {4, -3}})) << "the species' enclosure keeps";
    ASSERT_EQ(merged->droppings().size(), 1u) << "the absorbed enclosure's heap too";
    EXPECT_EQ(merged->droppings()[0]->position(), TileMapRef::cell_to_position({5, -5}));
    // The heap now counts over the merged area: two parts of 12 cells and the 2 cells that join
    // them.
    EXPECT_DOUBLE_EQ(merged->polution_level(), 1.0 / static_cast<double>(merged->cells().size()));
    // The last spot in the list is the one that came over from the eastern part. With a stock of
    // 1, eating once uses it up.
    merged->feed_instances().back()->set_meal_count(1);
    merged->feed_instances().back()->eat_meal();
    EXPECT_TRUE(merged->is_in_work_queue()) << "the spot now speaks to its new enclosure";
}

TEST_F(EnclosureFeedTest, RemovingTheEnclosureFreesTheCellsOfItsFeed) {
    enclosure->set_enclosure_species(&species(IdRefs::ANIMAL_SPECIES::ZEBRA));
    enclosure->add_new_feed_instance(Cell{1, -3});
    // This removes all the cells, so no enclosure is left, and the fixture's pointer to it is not
    // read again.
    manager.remove_enclosure_cells(rect_cells({0, -6}, {5, -1}));
    EXPECT_EQ(tile({1, -3}), TILES::FREE);
}

TEST_F(EnclosureFeedTest, SavedSpotsComeBackWithTheirValuesClampedAndRefusalsAreLoggedWhileLoading) {
    // Puts the game into its loading state, where a refused spot is written to the log and shows
    // no tooltip.
    game_manager().game_running = false;
    const Cell door = *enclosure->entrance_door_cell();
    struct Case {
        engine::Json record;
        std::optional<FEED> type;  // none: no spot
        int meals;
        // Text expected once in the log; null means that no line may mention enclosure_feed.
        const char* logged;
    };
    // Whole numbers count in either notation, 1.0 or 2. Out of range, 15 meals become 10, type 9
    // becomes FISH and type -2 becomes MEAT; the second record has two such values but still gives
    // one line. A missing meal_count means 0 meals, whereas an occupied or fractional cell means
    // no spot at all.
    const std::vector<Case> cases = {
        {{{"x", 1.0}, {"y", -2.0}, {"meal_count", 7.0}, {"type", 1.0}}, FEED::HERBIVORE, 7, nullptr},
        {{{"x", 2}, {"y", -2}, {"meal_count", 15}, {"type", 9}}, FEED::FISH, 10, "clamped"},
        {{{"x", 3}, {"y", -2}, {"meal_count", 2}, {"type", -2}}, FEED::MEAT, 2, "clamped"},
        {{{"x", 4}, {"y", -2}, {"type", 3}}, FEED::BAMBOO, 0, "no whole meal_count"},
        {{{"x", door.x}, {"y", door.y}, {"meal_count", 5}, {"type", 1}},
         std::nullopt,
         0,
         "TOOLTIP_OCCUPIED_TILE"},
        {{{"x", 1.5}, {"y", -3}, {"meal_count", 5}, {"type", 1}}, std::nullopt, 0, "no whole cell"},
    };
    for (const Case& saved : cases) {
        SCOPED_TRACE(engine::json_preview(saved.record));
        // The spots stay from case to case, so each check compares with the count just before it.
        const std::size_t before = enclosure->feed_instances().size();
        engine::LogCapture log;
        manager.restore_enclosure_feed(enclosure->id(), saved.record);
        EXPECT_EQ(log.count(saved.logged ? saved.logged : "enclosure_feed"), saved.logged ? 1 : 0);
        if (!saved.type) {
            EXPECT_EQ(enclosure->feed_instances().size(), before);
            continue;
        }
        ASSERT_EQ(enclosure->feed_instances().size(), before + 1) << "no animals needed for a saved spot";
        EXPECT_EQ(enclosure->feed_instances().back()->type(), *saved.type);
        EXPECT_EQ(enclosure->feed_instances().back()->meal_count(), saved.meals);
    }
    EXPECT_TRUE(tooltips.empty()) << "no tooltip while loading";
    // Four of the six records gave a spot. The first one is offered again under an id that no
    // enclosure has, and the count must not change.
    manager.restore_enclosure_feed(enclosure->id() + 1, cases.front().record);
    EXPECT_EQ(enclosure->feed_instances().size(), 4u) << "an unknown enclosure takes nothing";
}

}  // namespace
}  // namespace zoo
