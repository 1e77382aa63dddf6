/*
 * Runs the layer check twice with the project's own table: on the real source tree, which must
 * give no violations, and on a small planted tree whose violations are known. The second run shows
 * that an empty result in the first comes from clean includes and not from a check that finds
 * nothing.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "layers/layer_check.h"

namespace zoo::testing {
namespace {

// parent_path drops the last component, so ZOO_DATA_DIR has to come without a trailing slash, or
// this would be the data folder itself.
const std::filesystem::path kProject = std::filesystem::path(ZOO_DATA_DIR).parent_path();
const std::filesystem::path kPlanted = kProject / "tests" / "layers" / "fixtures" / "planted" / "src";

LayerTable project_table() {
    LayerTable table = read_layer_table(kProject / "src" / "layers.txt");
    EXPECT_THAT(table.errors, ::testing::IsEmpty());
    return table;
}

TEST(LayerTable, EveryIncludeOfTheTreeKeepsToTheTable) {
    const std::vector<std::string> violations = layer_violations(project_table(), kProject / "src");
    EXPECT_THAT(violations, ::testing::IsEmpty());
}

TEST(LayerTable, PlantedIncludesAgainstTheTableAreNamedByFileAndLine) {
    const std::vector<std::string> violations = layer_violations(project_table(), kPlanted);
    // ElementsAre fixes both the number and the order of the reports, and the order follows from
    // the sorted file list: core comes before unlisted.
    EXPECT_THAT(violations,
                ::testing::ElementsAre(
                    ::testing::StartsWith("core/planted.h:4: \"world/tile_map_ref.h\" is on layer 2"),
                    ::testing::StartsWith("core/planted.h:5: <SDL2/SDL.h> may only be included from layer 5"),
                    ::testing::StartsWith("core/planted.h:6: \"nowhere/thing.h\" is in no layer"),
                    ::testing::StartsWith("unlisted/stray.h:1: the folder is not in the layer table")));
}

}  // namespace
}  // namespace zoo::testing
