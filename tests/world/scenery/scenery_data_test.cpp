/*
 * Checks that scenery written to a JSON block by scenery_data_block comes back from
 * read_scenery_data, and that a bad entry is dropped with a log line instead of failing the load.
 * The entries name records by path, so the tests use the game's own content. Round trips start
 * from SavedScenery values, while the faulty cases are written as JSON text through entry and
 * read.
 */
#include "world/scenery/scenery_data.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/content_manager.h"
#include "engine/log.h"
#include "support/game_fixture.h"

namespace zoo::testing {
namespace {

using IdRefs::DIRECTIONS;
using IdRefs::SCENERY_TYPES;

class SceneryDataTest : public GameFixture {
  protected:
    // These references are bound right after the base class is constructed and before SetUp runs,
    // so the content has to be loaded by then.
    const ContentRecord& tree = content_manager().trees.at(IdRefs::TREE_SPECIES::ACACIA);
    const ContentRecord& plant = content_manager().vegetation.at(IdRefs::VEGETATION_SPECIES::SHORT_GRASS);
    const ContentRecord& decoration = content_manager().decoration.at(IdRefs::DECORATIONS::DEER_STATUE);
    const ContentRecord& rock = content_manager().rocks.at(0);

    std::vector<LoadedScenery> read(const std::string& text) const {
        return read_scenery_data(engine::Json::parse(text), content_manager());
    }
    // One entry of the block, its record path at "$tree" or "$plant".
    std::string entry(std::string fields) const {
        for (const auto& [name, path] : {std::pair{"$tree", tree.path}, std::pair{"$plant", plant.path}}) {
            // Searches from the start after each replacement, so it ends only if the record path
            // does not contain the placeholder itself.
            for (auto at = fields.find(name); at != std::string::npos; at = fields.find(name))
                fields.replace(at, std::string(name).size(), path);
        }
        return R"({"1": {)" + fields + "}}";
    }
};

TEST_F(SceneryDataTest, EachKindComesBackWithItsRowOrFacingAndItsPositionInWholePixels) {
    // The last three values are atlas_y, random_y and direction; a tree, a plant and a decoration
    // each set one of them, a rock none.
    const std::vector<SavedScenery> saved = {
        {SCENERY_TYPES::TREE, {10.75, -20.5}, tree.path, 3, {}, {}},
        {SCENERY_TYPES::VEGETATION, {-1.9, 2.2}, plant.path, {}, 2, {}},
        {SCENERY_TYPES::DECORATION, {64.0, 32.0}, decoration.path, {}, {}, DIRECTIONS::N},
        {SCENERY_TYPES::ROCK, {5.5, 6.5}, rock.path, {}, {}, {}},
    };
    // Goes through text and back, so the numbers are read as a parsed save would give them.
    // Entries are keyed from "1" in the order saved, which makes "4" the rock.
    const engine::Json block = engine::Json::parse(scenery_data_block(saved).dump());
    EXPECT_EQ(block["1"].size(), 5u) << "kind, position, record and row";
    EXPECT_EQ(block["4"].size(), 4u) << "a rock has no further key";
    const std::vector<LoadedScenery> loaded = read_scenery_data(block, content_manager());
    ASSERT_EQ(loaded.size(), saved.size());
    // Fractions are cut towards zero, not rounded down: -20.5 becomes -20 and -1.9 becomes -1.
    const std::vector<engine::Vec2> whole = {{10.0, -20.0}, {-1.0, 2.0}, {64.0, 32.0}, {5.0, 6.0}};
    for (std::size_t i = 0; i < saved.size(); ++i) {
        EXPECT_EQ(loaded[i].scenery_type, saved[i].scenery_type);
        EXPECT_EQ(loaded[i].res->path, saved[i].res);
        EXPECT_EQ(loaded[i].data.position, whole[i]);
        EXPECT_EQ(loaded[i].data.atlas_y, saved[i].atlas_y);
        EXPECT_EQ(loaded[i].data.random_y, saved[i].random_y);
        EXPECT_EQ(loaded[i].data.direction, saved[i].direction);
    }
}

TEST_F(SceneryDataTest, AMissingRowIsLeftToTheRestoreAndWholeRealsAreTakenAsWhole) {
    const std::vector<LoadedScenery> loaded =
        read(entry(R"("scenery_type": 1.0, "x_pos": 1, "y_pos": 2, "res": "$plant")"));
    ASSERT_EQ(loaded.size(), 1u);
    EXPECT_EQ(loaded[0].scenery_type, SCENERY_TYPES::VEGETATION);
    // A missing random_y stays empty and is not read as row 0, so the two cases can be told apart.
    EXPECT_FALSE(loaded[0].data.random_y.has_value());
}

struct BadEntry {
    const char* what;
    const char* fields;
};

// Each case breaks one thing in an otherwise complete entry, so a failure points at a single
// check. 1e300 is a valid JSON number but far beyond any 64-bit integer, and row 3 is already too
// high for a plant.
TEST_F(SceneryDataTest, ABadEntryIsSkippedWithALogLine) {
    const BadEntry cases[] = {
        {"unknown record", R"("scenery_type": 0, "x_pos": 1, "y_pos": 2, "res": "trees/unknown")"},
        {"record of another kind", R"("scenery_type": 0, "x_pos": 1, "y_pos": 2, "res": "$plant")"},
        {"no record", R"("scenery_type": 0, "x_pos": 1, "y_pos": 2)"},
        {"unknown kind", R"("scenery_type": 4, "x_pos": 1, "y_pos": 2, "res": "$tree")"},
        {"kind not whole", R"("scenery_type": 0.5, "x_pos": 1, "y_pos": 2, "res": "$tree")"},
        {"no kind", R"("x_pos": 1, "y_pos": 2, "res": "$tree")"},
        {"no x", R"("scenery_type": 0, "y_pos": 2, "res": "$tree")"},
        {"text y", R"("scenery_type": 0, "x_pos": 1, "y_pos": "2", "res": "$tree")"},
        {"huge x", R"("scenery_type": 0, "x_pos": 1e300, "y_pos": 2, "res": "$tree")"},
        {"row not whole", R"("scenery_type": 0, "x_pos": 1, "y_pos": 2, "res": "$tree", "atlas_y": 1.5)"},
        {"negative row", R"("scenery_type": 0, "x_pos": 1, "y_pos": 2, "res": "$tree", "atlas_y": -1)"},
        {"plant row 3", R"("scenery_type": 1, "x_pos": 1, "y_pos": 2, "res": "$plant", "random_y": 3)"},
    };
    for (const BadEntry& bad : cases) {
        // Made anew for each case, so the count of one covers that entry alone.
        engine::LogCapture log;
        EXPECT_TRUE(read(entry(bad.fields)).empty()) << bad.what;
        EXPECT_EQ(log.count("skipping"), 1) << bad.what;
    }
    // Built by hand because entry fills in only the tree and plant paths.
    const std::string facing =
        R"("scenery_type": 2, "x_pos": 1, "y_pos": 2, "res": ")" + decoration.path + R"(", "direction": 7)";
    EXPECT_TRUE(read(entry(facing)).empty()) << "no such facing";
    EXPECT_TRUE(read(R"({"1": "not an entry"})").empty());
    EXPECT_TRUE(read_scenery_data(engine::Json(), content_manager()).empty()) << "a zoo without the block";
}

}  // namespace
}  // namespace zoo::testing
