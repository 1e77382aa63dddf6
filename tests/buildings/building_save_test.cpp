/*
 * Checks that buildings survive a save, both through the real save and load path and at the level
 * of the JSON block. The first test builds, sells, saves and loads again, then compares the saved
 * records and the shop figures. The other two call read_building_data and building_data_block
 * directly: one feeds in incomplete entries, the other fixes the exact shape of what is written.
 * All use records from the loaded content, because entries in a save name their record by path.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "buildings/building_data.h"
#include "buildings/building_manager.h"
#include "core/content_manager.h"
#include "engine/log.h"
#include "persistence/save_fixture.h"
#include "persistence/save_manager.h"
#include "services/zoo_manager.h"

namespace zoo {
namespace {

using engine::Json;
using IdRefs::BUILDINGS;
using IdRefs::DIRECTIONS;

// Whichever eatery comes first will do. The pointer is to the content manager's own record, which
// is what a SavedBuilding refers to.
const building_resource* eatery() { return &*content_manager().eateries.begin(); }
const building_resource* toilet() { return &*content_manager().services.begin(); }

class BuildingSaveTest : public testing::SaveFixture {};

TEST_F(BuildingSaveTest, BuildingsComeBackWithTheirIdsFacingsAndShopData) {
    // Load data with a fixed id of 5 lets the test look the stall up by that id after the load.
    Building* stall =
        building_manager->build_building(eatery(), {10, 10}, DIRECTIONS::E, BuildingLoadData{5});
    const IdRefs::PRODUCTS sold = eatery()->possible_products.front();
    stall->add_product(*content_manager().products.find(sold));
    stall->update_product_price(sold, 2.4);
    // Three at the price of 2.4 make 7.2, the lifetime earnings expected after loading.
    ASSERT_TRUE(stall->buy(sold, 3));
    stall->add_peep_modifier(IdRefs::PEEP_THOUGHTS::TOO_EXPENSIVE);
    building_manager->build_building(toilet(), {20, 12}, DIRECTIONS::S);
    // Taken before the save, as the yardstick for the loaded state: ids, facings, start tiles and
    // shop data are all compared in one go.
    const std::vector<SavedBuilding> saved = building_manager->saved_buildings();
    ASSERT_EQ(saved.size(), 2u);
    const int next_id = zoo_manager().next_building_id();
    save_through_worker();

    EXPECT_EQ(leave_and_load(), SaveSource::MAIN_FILE);
    EXPECT_EQ(building_manager->saved_buildings(), saved);
    // Looked up afresh, because the buildings made before leaving belong to the old world. The
    // stall was built first and must still be first.
    const Building* loaded = building_manager->buildings().front();
    ASSERT_NE(loaded->find_offer(sold), nullptr);
    EXPECT_DOUBLE_EQ(loaded->find_offer(sold)->current_price, 2.4);
    EXPECT_DOUBLE_EQ(loaded->shop_earning_data().lifetime, 7.2);
    EXPECT_TRUE(zoo_manager().eateries().contains(5));
    EXPECT_EQ(zoo_manager().zoo_buildings.size(), 2u);
    EXPECT_EQ(tile_map_ref().get_tile_type({10, 10}), TileMapRef::TILES::BUILDING);
    // Checked against the counter as it stood before saving, so a load that reset it to zero would
    // show up as a reused id.
    EXPECT_EQ(zoo_manager().generate_building_id(), next_id + 1) << "new ids continue after the saved ones";
}

TEST_F(BuildingSaveTest, TheBlockReadsMissingFacingsAsEastAndSkipsWhatItCannotBuild) {
    // Entry 1 lacks only its facing and shop data and has whole-number doubles for its tile, so it
    // is kept. Entry 2 names an unknown record, entry 3 has no start tile and entry 4 is not even
    // an object; each is dropped without spoiling the rest.
    const Json block = {
        {"1",
         {{"building_id", 4},
          {"building_res", eatery()->path},
          {"start_tile", {{"x_pos", 10.0}, {"y_pos", 11.0}}}}},
        {"2",
         {{"building_id", 5},
          {"building_res", "eateries/no_such_stall"},
          {"start_tile", {{"x_pos", 1}, {"y_pos", 1}}}}},
        {"3", {{"building_id", 6}, {"building_res", eatery()->path}}},
        {"4", "not a building"},
    };
    // Must exist before the read, or the lines logged for the skipped entries would be missed.
    engine::LogCapture log;
    const std::vector<SavedBuilding> read = read_building_data(block, content_manager());
    ASSERT_EQ(read.size(), 1u);
    EXPECT_EQ(read[0].id, 4);
    EXPECT_EQ(read[0].direction, DIRECTIONS::E);
    EXPECT_EQ(read[0].start_tile, (engine::Cell{10, 11}));
    // Absent shop data comes back as a null value, not as an empty object.
    EXPECT_TRUE(read[0].shop_data.is_null());
    EXPECT_GE(log.lines().size(), 3u) << "a line for each skipped entry";
}

TEST_F(BuildingSaveTest, TheBlockWritesEachEntryAsTheFileKeepsIt) {
    const Json shop_data = {{"shop_stats", Json::object()}};
    const SavedBuilding building{.id = 9,
                                 .building_res = eatery(),
                                 .direction = DIRECTIONS::S,
                                 .start_tile = {3, 4},
                                 .shop_data = shop_data};
    // Passes the one building as a pointer and a count. Entries are keyed by their place in the
    // list, starting at "1", not by the building id 9.
    const Json block = building_data_block({&building, 1});
    EXPECT_EQ(block, (Json{{"1",
                            {{"building_type", static_cast<int>(eatery()->building_type)},
                             {"building_id", 9},
                             {"building_res", eatery()->path},
                             {"direction", static_cast<int>(DIRECTIONS::S)},
                             {"start_tile", {{"x_pos", 3}, {"y_pos", 4}}},
                             {"shop_data", shop_data}}}}));
    // Reading the block back must give an equal record, so writer and reader cannot drift apart
    // unnoticed.
    EXPECT_EQ(read_building_data(block, content_manager()), std::vector<SavedBuilding>{building});
}

}  // namespace
}  // namespace zoo
