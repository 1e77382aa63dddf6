/*
 * Checks the enclosure block of a save in both directions. Enclosures are written, turned into
 * text, parsed and read back, and a block with faults in it is read to see what is kept. The log
 * is captured in both cases, because a faultless read has to stay silent and a loss has to leave a
 * line.
 */
#include "world/enclosures/enclosure_data.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/log.h"
#include "persistence/save_format.h"
#include "support/game_fixture.h"
#include "world/world_fixture.h"

namespace zoo {
namespace {

using engine::Json;
using FENCE = IdRefs::FENCE_TYPES;

class EnclosureDataTest : public testing::GameFixture {
  protected:
    static const fence_resource& fence(FENCE type) { return content_manager().fences.at(type); }
    // The block as the file gives it back: through its text.
    static std::vector<SavedEnclosure> through_the_file(const std::vector<SavedEnclosure>& enclosures) {
        const Json block = *engine::parse_json(json_text(enclosure_data_block(enclosures)), "test");
        return read_enclosure_data(block, content_manager());
    }
};

TEST_F(EnclosureDataTest, EnclosuresComeBackFromTheirTextAsTheyWere) {
    SavedEnclosure corral{.id = 3,
                          .cells = testing::rect_cells({-8, -6}, {-3, -4}),  // 18 cells, column by column
                          .entrance = engine::Cell{-6, -4},
                          .fence = &fence(FENCE::CORRAL),
                          .name = "Zebras",
                          .in_work_queue = true};
    corral.droppings = Json::array({{{"x", 1.5}, {"y", -2.0}, {"size", 0.8}}});
    // Apart from the id, only one cell and a fence are set, so the missing entrance, the empty
    // name, the queue flag and the droppings must come back as their defaults.
    const SavedEnclosure empty{.id = 7, .cells = {{40, 40}}, .fence = &fence(FENCE::STEEL)};
    // Cells are stored under numbered keys. From ten on, an order by text would put "10" before
    // "2", so a shorter list could not show that the order of the cells survives.
    ASSERT_GT(corral.cells.size(), 10u);
    engine::LogCapture log;
    EXPECT_EQ(through_the_file({corral, empty}), (std::vector<SavedEnclosure>{corral, empty}));
    EXPECT_TRUE(log.lines().empty());
}

TEST_F(EnclosureDataTest, ABadEntryLosesOnlyWhatIsBad) {
    const std::string fence_path = fence(FENCE::CONCRETE).path;
    const Json block = Json::parse(R"({
        "1": {"enclosure_id": 4, "fence_res": "fences/unknown",
              "enclosure_cells": {"1": {"x": 1, "y": 2}, "2": {"x": 1.5, "y": 2}, "3": {"x": 45, "y": 0},
                                  "4": {"x": 1, "y": 3}},
              "enclosure_entrance": {"x": 99, "y": 0}},
        "2": "not an enclosure",
        "3": {"enclosure_cells": {"1": {"x": 0, "y": 0}}},
        "4": {"enclosure_id": 5.0, "fence_res": ")" +
                                   fence_path + R"(", "enclosure_entrance": null}
    })");
    engine::LogCapture log;
    const std::vector<SavedEnclosure> read = read_enclosure_data(block, content_manager());
    // Entry 2 is no object and entry 3 has no id, so both are left out whole. Entries 1 and 4
    // stay, in their order.
    ASSERT_EQ(read.size(), 2u);
    EXPECT_EQ(read[0].id, 4);
    EXPECT_EQ(read[0].cells, (std::vector<engine::Cell>{{1, 2}, {1, 3}}));
    EXPECT_EQ(read[0].entrance, std::nullopt);
    EXPECT_EQ(read[0].fence, &*content_manager().fences.begin()) << "an unknown fence takes the first";
    // The file has 5.0 here: a whole number written with a fraction part is taken as an id.
    EXPECT_EQ(read[1].id, 5);
    EXPECT_EQ(read[1].fence, &fence(FENCE::CONCRETE));
    EXPECT_EQ(read[1].name, "");
    EXPECT_FALSE(read[1].in_work_queue);
    EXPECT_EQ(read[1].droppings, Json::array());
    // Two cells and the entrance: x 1.5 is not whole, x 45 is one past the last column, 44, and
    // the entrance's x 99 lies far outside.
    EXPECT_EQ(log.count("dropping the cell"), 3);
    EXPECT_EQ(log.count("no fence at"), 1);
    EXPECT_EQ(log.count("not an enclosure"), 1);
    EXPECT_EQ(log.count("enclosure_id"), 1) << "the entry without an id";

    EXPECT_TRUE(read_enclosure_data(Json(), content_manager()).empty()) << "a zoo without the block";
}

}  // namespace
}  // namespace zoo
