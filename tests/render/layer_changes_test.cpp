/*
 * Runs one list of edits against a single TileLayer and asks a single LayerChanges after each edit
 * which cells differ. Layer and tracker both live through the whole loop, so each step starts from
 * the tiles the earlier steps left behind, and moving, adding or dropping a step changes what
 * later ones must expect.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "render/layer_changes.h"
#include "world/tile_layer.h"

namespace zoo {
namespace {

using engine::Cell;

// Each step edits the layer, then looks at it: the cells whose tile differs from the last look's.
TEST(LayerChangesTest, ReportsTheCellsWhoseTileDiffersFromTheLastLook) {
    const Tile grass{0, {0, 1}};
    const Tile sand{0, {1, 1}};
    TileLayer other;
    // By the time this layer is assigned over the edited one, that one holds sand at {2, 0} and
    // grass at {-1, 5}. Two cells lose their tile and {7, 7} gains one, so all three are expected.
    other.set_cell({7, 7}, sand);
    struct Step {
        std::string edit;
        std::function<void(TileLayer&)> apply;
        // The order counts in the comparison: by x first, so {0, 3} comes before {2, 0}.
        std::vector<Cell> changed;
    };
    const std::vector<Step> steps{
        {"first look at a filled layer",
         [&](TileLayer& layer) {
             layer.set_cell({2, 0}, grass);
             layer.set_cell({0, 3}, grass);
         },
         {{0, 3}, {2, 0}}},
        {"nothing", [](TileLayer&) {}, {}},
        {"the same tile again",
         [&](TileLayer& layer) {
             layer.set_cell({2, 0}, grass);
         },
         {}},
        {"another tile",
         [&](TileLayer& layer) {
             layer.set_cell({2, 0}, sand);
         },
         {{2, 0}}},
        {"changed and changed back",
         [&](TileLayer& layer) {
             layer.set_cell({0, 3}, sand);
             layer.set_cell({0, 3}, grass);
         },
         {}},
        {"an erase and a new cell",
         [&](TileLayer& layer) {
             layer.erase_cell({0, 3});
             layer.set_cell({-1, 5}, grass);
         },
         {{-1, 5}, {0, 3}}},
        {"replaced by another layer", [&](TileLayer& layer) { layer = other; }, {{-1, 5}, {2, 0}, {7, 7}}},
        {"replaced by an empty layer", [](TileLayer& layer) { layer = TileLayer{}; }, {{7, 7}}},
    };
    TileLayer layer;
    LayerChanges changes;
    for (const Step& step : steps) {
        step.apply(layer);
        EXPECT_EQ(changes.take(layer), step.changed) << step.edit;
    }
}

}  // namespace
}  // namespace zoo
