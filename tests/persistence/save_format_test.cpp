/*
 * Covers the helpers that turn game data into save text and back: lists as numbered objects,
 * catalogue records as paths, a search for numbers that JSON can't hold, and text output that
 * copes with broken UTF-8. Where it matters, values pass through dump and parse, so they are read
 * as they would be from a file.
 */
#include "persistence/save_format.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "engine/log.h"
#include "scene/services.h"
#include "support/game_fixture.h"

namespace zoo {
namespace {

using engine::Json;

TEST(SaveFormat, ListsAreNumberedFromOneAndReadBackInNumericOrder) {
    std::vector<Json> records;
    // Twelve, because from ten on the order of the keys as text differs: "10", "11" and "12" would
    // come before "2". Keys start at 1 and ids at 0, so key "12" holds id 11.
    for (int i = 0; i < 12; ++i) records.push_back({{"id", i}});
    const Json numbered = numbered_object(records);
    EXPECT_EQ(numbered.begin().key(), "1");
    EXPECT_EQ(numbered["12"]["id"], 11);

    const Json from_file = Json::parse(numbered.dump());
    std::vector<long long> ids;
    for (const engine::NumberedItem& item : engine::numbered_items(from_file, "test")) {
        ids.push_back(*engine::to_integer((*item.value)["id"]));
    }
    EXPECT_EQ(ids, (std::vector<long long>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}));
    // An empty list must still be an object, not null or an array.
    EXPECT_TRUE(numbered_object({}).is_object());
}

using SaveFormatRecordTest = testing::GameFixture;

TEST_F(SaveFormatRecordTest, ARecordTravelsAsItsPathAndComesBackThroughTheCatalogue) {
    const animal_resource& zebra = content_manager().animals.at(IdRefs::ANIMAL_SPECIES::ZEBRA);
    const Json saved = Json::parse(Json{{"animal_res", record_path(zebra)}}.dump());
    EXPECT_EQ(record_from_path<animal_resource>(content_manager(), saved["animal_res"], "animal 1"), &zebra);

    engine::LogCapture log;
    // The path is valid but names an animal, so asking for a tree gives null. With the unknown
    // path and the number below, that makes three refusals and one log line for each.
    EXPECT_EQ(record_from_path<tree_resource>(content_manager(), saved["animal_res"], "tree 1"), nullptr);
    EXPECT_EQ(record_from_path<animal_resource>(content_manager(), Json("animals/unicorn"), "animal 2"),
              nullptr);
    EXPECT_EQ(record_from_path<animal_resource>(content_manager(), Json(12), "animal 3"), nullptr);
    EXPECT_EQ(log.count("animal 3: expected a record path"), 1);
    EXPECT_EQ(log.lines().size(), 3u);
}

TEST(SaveFormat, NumbersThatAreNotFiniteAreFoundWhereverTheyAre) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const Json block = {{"money", 5.5},
                        {"loans", Json::array({Json{{"amount", inf}}, Json{{"amount", 1.0}}})},
                        {"stats", {{"3", -inf}, {"name", "nan"}}},
                        {"rate", nan}};
    // Paths join the given name, the keys and the array index, counted from 0. The string "nan" is
    // not a number and stays out of the list.
    EXPECT_EQ(
        non_finite_fields(block, "financeData"),
        (std::vector<std::string>{"financeData/loans/0/amount", "financeData/stats/3", "financeData/rate"}));
    EXPECT_TRUE(non_finite_fields(Json::parse(R"({"a": [1, 2.5, {"b": -0.0}], "c": 1e308})"), "x").empty());
}

TEST(SaveFormat, TheTextOfABlockNeverThrows) {
    // The stray byte 0xFF becomes U+FFFD, which is EF BF BD in UTF-8.
    EXPECT_EQ(json_text({{"zoo_name", "Zo\xFFo"}, {"level", 2}}),
              "{\"zoo_name\":\"Zo\xEF\xBF\xBDo\",\"level\":2}");
}

}  // namespace
}  // namespace zoo
