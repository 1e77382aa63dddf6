/*
 * Places buildings through BuildingManager in a fixture world and checks what each placement or
 * removal does to the tiles, the ZooManager registries, the balance and the tooltips. Records are
 * made by hand with round costs so that the money can be worked out exactly. New placements go
 * through the money and footprint checks, while those given BuildingLoadData are restored as they
 * were saved. Work on the floor tiles can finish later than the call that starts it, so the refund
 * test waits for it.
 */
#include "buildings/building_manager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "buildings/staff_station.h"
#include "core/signal_bus.h"
#include "services/finance_manager.h"
#include "services/zoo_manager.h"
#include "world/tile_map_ref.h"
#include "world/world_fixture.h"

namespace zoo {
namespace {

using engine::Cell;
using IdRefs::BUILDING_TYPES;
using TILES = TileMapRef::TILES;
using IdRefs::DIRECTIONS;

// Sets only what these tests depend on. build_building takes the record by address, so each test
// keeps it in a local that outlives the building's use.
building_resource record(BUILDING_TYPES type, Cell size, double cost) {
    building_resource res;
    res.building_type = type;
    res.size = size;
    res.building_cost = cost;
    return res;
}

std::vector<Cell> sorted(std::vector<Cell> cells) {
    // Orders by x, then y, so two footprints compare equal whatever order their cells were listed
    // in.
    std::ranges::sort(cells, [](Cell a, Cell b) { return a.x != b.x ? a.x < b.x : a.y < b.y; });
    return cells;
}

class BuildingManagerTest : public testing::WorldFixture {
  protected:
    BuildingManagerTest() {
        // Collects each tooltip text so that a test can tell a refusal with a message from a
        // silent one.
        connections.push_back(signal_bus().tooltip.connect(
            [this](const std::string& text, std::optional<engine::Vec2>) { tooltips.push_back(text); }));
    }
    // Removes exactly the current balance, so the test that follows can set its own sum from zero.
    void spend_all() { finance_manager().remove_money(money(), IdRefs::PAYMENT_REMOVE_TYPES::CONSTRUCTION); }

    // The base fixture is constructed before this member, so path_manager has to be set up there
    // for this to work.
    BuildingManager manager{*path_manager};
    std::vector<std::string> tooltips;
    // Declared after tooltips and so destroyed before it: the vector the handler writes to
    // outlives the stored connections.
    std::vector<engine::Connection> connections;
};

TEST_F(BuildingManagerTest, FootprintRunsTowardSmallerCellsAndTurnsWithTheFacing) {
    const building_resource res = record(BUILDING_TYPES::SHOP, {2, 3}, 100.0);
    const struct {
        DIRECTIONS direction;
        Cell start;
        std::vector<Cell> cells;
    } cases[] = {
        {DIRECTIONS::E, {10, 10}, testing::rect_cells({9, 8}, {10, 10})},
        {DIRECTIONS::S, {10, 20}, testing::rect_cells({8, 19}, {10, 20})},
    };
    // Both cases are built in the same world, so their footprints must not overlap.
    for (const auto& c : cases) {
        const Building* building = manager.build_building(&res, c.start, c.direction);
        ASSERT_NE(building, nullptr);
        EXPECT_EQ(sorted(building->used_coordinates), sorted(c.cells));
        for (const Cell cell : c.cells) {
            EXPECT_EQ(tile_map_ref().get_tile_type(cell), TILES::BUILDING);
            EXPECT_EQ(tile_map_ref().get_path_atlas(cell).y, PathManager::kBuildingFloorRow);
        }
        EXPECT_EQ(building->position, TileMapRef::cell_to_position(c.start));
    }
}

TEST_F(BuildingManagerTest, EachTypeEntersItsRegistryAndLeavesItOnRemoval) {
    const building_resource toilet = record(BUILDING_TYPES::TOILET, {2, 2}, 100.0);
    const building_resource station = record(BUILDING_TYPES::ZOOKEEPER_STATION, {2, 2}, 100.0);
    const building_resource shop = record(BUILDING_TYPES::SOUVENIR_SHOP, {2, 2}, 100.0);
    Building* placed_toilet = manager.build_building(&toilet, {10, 10}, DIRECTIONS::E);
    Building* placed_station = manager.build_building(&station, {20, 10}, DIRECTIONS::E);
    Building* placed_shop = manager.build_building(&shop, {30, 10}, DIRECTIONS::E);
    ASSERT_TRUE(placed_toilet && placed_station && placed_shop);
    // Only the station type is created as a StaffStation; the other types must not be.
    EXPECT_NE(dynamic_cast<StaffStation*>(placed_station), nullptr);
    EXPECT_EQ(dynamic_cast<StaffStation*>(placed_toilet), nullptr);

    ZooManager& zoo = zoo_manager();
    const PlacedBuilding<Building>* entry = zoo.toilets().find(placed_toilet->id);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->position, TileMapRef::cell_to_position({10, 10}));
    EXPECT_NE(zoo.zookeeper_stations().find(placed_station->id), nullptr);
    EXPECT_EQ(zoo.zoo_buildings.size(), 3u);

    // Copied before the removal so that the lookup afterwards need not read a removed building.
    const int toilet_id = placed_toilet->id;
    placed_toilet->remove_building();
    placed_station->remove_building();
    EXPECT_EQ(zoo.toilets().find(toilet_id), nullptr);
    EXPECT_TRUE(zoo.zookeeper_stations().empty());
    // Only the shop is left, both in the zoo's list and in the manager's own.
    EXPECT_EQ(zoo.zoo_buildings.size(), 1u);
    EXPECT_EQ(manager.buildings().size(), 1u);
    // Runs one clock step with two buildings gone. Nothing is expected of it except that the world
    // gets through it.
    play(engine::GameClock::kStepSeconds);
}

TEST_F(BuildingManagerTest, RemovalRefundsHalfTheCostAndThreePerFloorCell) {
    const building_resource res = record(BUILDING_TYPES::EATERY, {2, 2}, 1000.0);
    const double before = money();
    Building* building = manager.build_building(&res, {10, 10}, DIRECTIONS::E);
    ASSERT_NE(building, nullptr);
    EXPECT_DOUBLE_EQ(before - money(), 1000.0) << "the floor costs nothing";

    const double built = money();
    building->remove_building();
    // A lower bound, because part of the floor refund may already have arrived along with the
    // half.
    EXPECT_GE(money() - built, 500.0) << "half at once";
    finish_work();
    // 500 for half the cost, and 3 for each of the 2 x 2 floor cells: 500 + 4 * 3 = 512.
    EXPECT_DOUBLE_EQ(money() - built, 512.0);
    for (const Cell cell : testing::rect_cells({9, 9}, {10, 10}))
        EXPECT_EQ(tile_map_ref().get_tile_type(cell), TILES::FREE);
}

TEST_F(BuildingManagerTest, TooLittleMoneyIsToldAndBuildsNothing) {
    const building_resource res = record(BUILDING_TYPES::EATERY, {2, 2}, 1000.0);
    spend_all();
    // One short of the cost of 1000, the closest whole sum that must still be refused.
    finance_manager().add_money(999.0, IdRefs::PAYMENT_ADD_TYPES::GRANT);
    const int next_id = zoo_manager().next_building_id();

    EXPECT_EQ(manager.build_building(&res, {10, 10}, DIRECTIONS::E), nullptr);
    EXPECT_EQ(tooltips, (std::vector<std::string>{tr("TOOLTIP_NOT_ENOUGH_MONEY")}));
    EXPECT_DOUBLE_EQ(money(), 999.0);
    // A refused placement must not use up an id or leave a mark on the tiles.
    EXPECT_EQ(zoo_manager().next_building_id(), next_id);
    EXPECT_EQ(tile_map_ref().get_tile_type({10, 10}), TILES::FREE);
}

TEST_F(BuildingManagerTest, ATakenFootprintEndsThePlacementSilently) {
    const building_resource res = record(BUILDING_TYPES::EATERY, {2, 2}, 100.0);
    // Takes the corner of the footprint farthest from the start cell, so checking the start cell
    // alone would not catch it.
    lay({{9, 9}}, 1);
    const double before = money();
    for (const Cell start : {Cell{10, 10}, Cell{-100, 0}})
        EXPECT_EQ(manager.build_building(&res, start, DIRECTIONS::E), nullptr);
    EXPECT_TRUE(tooltips.empty());
    EXPECT_DOUBLE_EQ(money(), before);
    EXPECT_TRUE(manager.buildings().empty());
}

TEST_F(BuildingManagerTest, ABuildingLoadDataOnATakenFootprintIsRestoredAnyway) {
    const building_resource res = record(BUILDING_TYPES::EATERY, {2, 2}, 100.0);
    lay({{9, 9}}, 1);
    // Giving load data is what turns the footprint check off: the same record and cell are refused
    // in the test above.
    const Building* building = manager.build_building(&res, {10, 10}, DIRECTIONS::E, BuildingLoadData{7, {}});
    ASSERT_NE(building, nullptr);
    EXPECT_EQ(building->id, 7);
    // The cell that was taken is made over into building floor, so tiles and building agree after
    // a load.
    EXPECT_EQ(tile_map_ref().get_tile_type({9, 9}), TILES::BUILDING);
    EXPECT_EQ(tile_map_ref().get_path_atlas({9, 9}).y, PathManager::kBuildingFloorRow);
}

TEST_F(BuildingManagerTest, ABuildingLoadDataKeepsItsIdAndShopDataAndCostsNothing) {
    const building_resource res = record(BUILDING_TYPES::EATERY, {1, 1}, 100.0);
    const double before = money();
    // The shop block is handed on as it stands and kept in product_load_data, which the test
    // compares with this value.
    const engine::Json shop_data = {{"product_data", {{"products", engine::Json::object()}}}};
    Building* building =
        manager.build_building(&res, {10, 10}, DIRECTIONS::E, BuildingLoadData{42, shop_data});
    ASSERT_NE(building, nullptr);
    EXPECT_EQ(building->id, 42);
    EXPECT_EQ(building->product_load_data, shop_data);
    // Nothing is charged although the record costs 100, since a loaded building was paid for when
    // it was first built.
    EXPECT_DOUBLE_EQ(money(), before);
    EXPECT_NE(zoo_manager().eateries().find(42), nullptr);
}

}  // namespace
}  // namespace zoo
