/*
 * Follows one enclosure through its life: finding a gate, moving it, counting its habitat, being
 * cut apart, waiting for work and being removed. Changes of cells take effect in stages, so the
 * tests play the clock to reach them: the gate comes at the end of a step, the habitat count and
 * navigation areas after a settling time, and the signal about new stats later still. Gate changes
 * show in three places that have to agree: the enclosure, the tile map and the zoo manager's
 * entry.
 */
#include "world/enclosures/enclosure.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "core/signal_bus.h"

#include "services/zoo_manager.h"
#include "world/world_fixture.h"

namespace zoo {
namespace {

using engine::Cell;
using testing::rect_cells;
using TILES = TileMapRef::TILES;

// A 3 x 3 enclosure just north of a path along y = 0.
class EnclosureTest : public testing::WorldFixture {
  protected:
    EnclosureTest() {
        lay(rect_cells({-5, 0}, {5, 0}), 1);
        // Fence type and id come before the cells, so both are in place when the enclosure is
        // fenced and registered as number 1.
        enclosure.set_fence_res(content_manager().fences.at(IdRefs::FENCE_TYPES::SMALL));
        enclosure.set_id(1);
        enclosure.add_cells(rect_cells({0, -3}, {2, -1}));
        play(engine::GameClock::kStepSeconds);  // the gate is placed at the end of the step
    }
    static std::optional<TILES> tile(Cell cell) { return tile_map_ref().get_tile_type(cell); }

    Enclosure enclosure;
};

TEST_F(EnclosureTest, ANewEnclosureFindsItsGateOnThePathAndRegistersIt) {
    // The door cell is the enclosure's own cell {1, -1}; the entrance cell is its neighbour
    // outside, on the path.
    EXPECT_EQ(enclosure.entrance_door_cell(), (Cell{1, -1})) << "the corner beside the path refuses";
    EXPECT_EQ(enclosure.entrance_cell(), (Cell{1, 0}));
    EXPECT_EQ(tile({1, -1}), TILES::ENCLOSURE_ENTRANCE);
    EXPECT_EQ(enclosure.enclosure_central_point(), TileMapRef::cell_to_position({1, -2}));
    EXPECT_EQ(enclosure.enclosure_view_positions().size(), 3u) << "the three path cells along its south side";
    const ZooEnclosureEntry& entry = zoo_manager().zoo_enclosures().at(1);
    EXPECT_EQ(entry.node.get(), &enclosure);
    EXPECT_EQ(entry.entrance_cell, (Cell{1, 0}));
    EXPECT_EQ(entry.location, enclosure.enclosure_central_point());
}

TEST_F(EnclosureTest, TheGateMovesFreeingItsOldCellAndARefusedRequestKeepsIt) {
    // When it refuses, move_entrance leaves the present gate alone, unlike place_entrance at the
    // end of this test, which takes the gate down when asked for a corner.
    EXPECT_FALSE(enclosure.move_entrance({0, -3})) << "a corner";
    EXPECT_EQ(enclosure.entrance_door_cell(), (Cell{1, -1}));

    EXPECT_TRUE(enclosure.move_entrance({0, -2}));
    EXPECT_EQ(enclosure.entrance_door_cell(), (Cell{0, -2}));
    EXPECT_EQ(enclosure.entrance_cell(), (Cell{-1, -2}));
    EXPECT_EQ(tile({0, -2}), TILES::ENCLOSURE_ENTRANCE);
    EXPECT_NE(tile({1, -1}), TILES::ENCLOSURE_ENTRANCE) << "the old gate cell is freed";

    // {1, -2} is the centre and has no side to the outside, so the request falls to {1, -1}.
    EXPECT_TRUE(enclosure.move_entrance({1, -2})) << "an inner cell passes to its south neighbour";
    EXPECT_EQ(enclosure.entrance_door_cell(), (Cell{1, -1})) << "the cell the gate stands on is kept";
    EXPECT_NE(tile({0, -2}), TILES::ENCLOSURE_ENTRANCE);

    EXPECT_FALSE(enclosure.place_entrance({2, -1}))
        << "after a change of shape, a gate that no longer fits goes";
    EXPECT_EQ(enclosure.entrance_door_cell(), std::nullopt);
    EXPECT_NE(tile({1, -1}), TILES::ENCLOSURE_ENTRANCE);
    // The registry entry stays but has no entrance cell now, so its readers must expect an empty
    // one.
    EXPECT_EQ(zoo_manager().zoo_enclosures().at(1).entrance_cell, std::nullopt);
}

// A short while after its cells change the enclosure counts its habitat, rebuilds its navigation areas,
// and a while later says the count is new.
TEST_F(EnclosureTest, ItsHabitatAndItsAreasFollowItsCellsAfterAWhile) {
    int updates = 0;
    const engine::Connection counted = enclosure.enclosure_stats_updated.connect([&] { ++updates; });
    // The count is ready a little after one settling time, but the signal needs a second one,
    // which is why updates is still 0 below.
    play(Enclosure::kSettleSeconds + 2 * engine::GameClock::kStepSeconds);
    double share = 0.0;
    for (const auto& [row, percent] : enclosure.terrain_coverage()) share += percent;
    EXPECT_DOUBLE_EQ(share, 100.0);
    EXPECT_FALSE(enclosure.water_availability());
    EXPECT_TRUE(enclosure.land_region().is_walkable({1, -2}));
    EXPECT_FALSE(enclosure.land_region().is_walkable({1, 0})) << "the path outside";
    EXPECT_EQ(updates, 0);
    play(Enclosure::kSettleSeconds);
    EXPECT_EQ(updates, 1);

    const Cell lake{0, -3};
    tile_map_ref().add_occupied_tiles({&lake, 1}, TILES::WATER);
    // With the signal and the direct call, one step is enough for the new water to show in the
    // stats and in both regions; no settling time is played.
    signal_bus().obstacle_changed.emit();
    enclosure.calculate_enclosure_stats();
    play(engine::GameClock::kStepSeconds);
    EXPECT_TRUE(enclosure.water_availability());
    EXPECT_FALSE(enclosure.land_region().is_walkable(lake));
    EXPECT_TRUE(enclosure.water_region().is_walkable(lake));
}

TEST_F(EnclosureTest, ACutInThreeKeepsTheFirstPartAndAsksForTheOthers) {
    Enclosure wide;
    wide.set_fence_res(content_manager().fences.at(IdRefs::FENCE_TYPES::CORRAL));
    wide.set_id(2);
    // 7 x 3 cells, columns 10 to 16. Cutting columns 12 and 15 leaves columns 10 and 11, 13 and
    // 14, and 16, that is 6, 6 and 3 cells.
    wide.add_cells(rect_cells({10, -3}, {16, -1}));
    std::vector<std::vector<Cell>> asked;
    const engine::Connection siblings = signal_bus().create_enclosure.connect(
        [&](const std::vector<Cell>& cells, const fence_resource* fence, const std::vector<Cell>&) {
            EXPECT_EQ(fence, wide.fence_res());
            asked.push_back(cells);
        });
    int area_changes = 0;
    const engine::Connection changed = wide.enclosure_area_changed.connect([&] { ++area_changes; });

    std::vector<Cell> cut = rect_cells({12, -3}, {12, -1});
    for (const Cell cell : rect_cells({15, -3}, {15, -1})) cut.push_back(cell);
    wide.remove_cells(cut);
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_EQ(asked[0], (std::vector<Cell>{{13, -3}, {14, -3}, {13, -2}, {14, -2}, {13, -1}, {14, -1}}))
        << "in order of discovery, each in fill order";
    EXPECT_EQ(asked[1], (std::vector<Cell>{{16, -3}, {16, -2}, {16, -1}}));
    EXPECT_EQ(wide.cells().size(), 6u);
    EXPECT_TRUE(wide.cells().contains({10, -3}));
    EXPECT_FALSE(wide.cells().contains({13, -3}));
    EXPECT_EQ(area_changes, 1);
    // All 6 cells lie on the border: 4 corners listed twice and 2 others listed once make 10.
    EXPECT_EQ(wide.fence().layout()->fence_cells().size(), 10u) << "the fence of the 2 x 3 part kept";
}

TEST_F(EnclosureTest, TheWorkQueueTakesAnEnclosureOnceAndForgetsItsZookeeper) {
    engine::Object keeper;
    enclosure.assign_zookeeper(&keeper);
    enclosure.unassign_zookeeper();
    EXPECT_EQ(enclosure.assigned_zookeeper().get(), &keeper) << "not queued: the zookeeper stays";
    enclosure.add_to_work_queue();
    enclosure.add_to_work_queue();
    EXPECT_EQ(zoo_manager().enclosures_needing_work.size(), 1u);
    EXPECT_FALSE(enclosure.assigned_zookeeper()) << "joining forgets the zookeeper";
    // Now that the enclosure is queued, unassigning does clear the zookeeper.
    enclosure.assign_zookeeper(&keeper);
    enclosure.unassign_zookeeper();
    EXPECT_FALSE(enclosure.assigned_zookeeper());
    enclosure.remove_from_work_queue();
    EXPECT_FALSE(enclosure.is_in_work_queue());

    enclosure.add_to_work_queue();
    enclosure.remove_enclosure();
    EXPECT_TRUE(zoo_manager().enclosures_needing_work.empty()) << "a removed enclosure leaves the queue";
}

TEST_F(EnclosureTest, RemovingTheLastCellsRemovesTheEnclosure) {
    int removals = 0;
    const engine::Connection removed = enclosure.enclosure_removed.connect([&] { ++removals; });
    // No cells are named, yet with true as the second argument the whole enclosure goes, although
    // it still had its nine cells.
    enclosure.remove_cells({}, true);
    EXPECT_TRUE(enclosure.is_removed());
    EXPECT_EQ(removals, 1);
    EXPECT_FALSE(zoo_manager().zoo_enclosures().contains(1));
    EXPECT_NE(tile({1, -1}), TILES::ENCLOSURE_ENTRANCE) << "its gate's cell is freed";
    // Placing a gate is put off to the end of a step, so a step is played to show that a removed
    // enclosure does not get one late.
    play(engine::GameClock::kStepSeconds);
    EXPECT_EQ(enclosure.entrance_door_cell(), std::nullopt) << "no gate comes back";
}

}  // namespace
}  // namespace zoo
