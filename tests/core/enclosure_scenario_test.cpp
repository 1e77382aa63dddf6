/*
 * Plays one long building session through the whole scene and follows it by enclosure ids, cell
 * counts, gates and money. The steps build on each other: the path lies first so that the
 * enclosures beside it get gates, and the later extension, merge and cut reshape the first two
 * enclosures. At the end the test leaves the scene, enters it again from the save and compares the
 * result with the state recorded before leaving.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <ostream>
#include <vector>

#include "core/played_scene.h"
#include "world/enclosures/enclosure_manager.h"
#include "world/scenery/scenery_objects.h"
#include "world/tile_map_ref.h"

namespace zoo::testing {
namespace {

using engine::Cell;
using FENCE = IdRefs::FENCE_TYPES;
using TOOLS = IdRefs::TOOLS;

// An enclosure as the player sees it.
struct Shown {
    int id = 0;
    std::size_t cells = 0;
    std::optional<Cell> gate;
    FENCE fence{};

    // Lets the whole list from before the save be compared with the loaded one in a single check.
    bool operator==(const Shown&) const = default;
    friend void PrintTo(const Shown& shown, std::ostream* out) {
        *out << "{" << shown.id << ", " << shown.cells << " cells, gate "
             << (shown.gate ? TileMapRef::cell_text(*shown.gate) : "none") << ", fence "
             << static_cast<int>(shown.fence) << "}";
    }
};

// A new zoo played through the whole scene with the player's touches: a path, four enclosures north of it,
// their gates, an extension, a merge and a cut, then a save and its load into a fresh scene.
class EnclosureScenario : public PlayedScene {
  protected:
    static constexpr int kPavedStone = 3;

    static const fence_resource* fence(FENCE type) { return &content_manager().fences.at(type); }

    EnclosureManager& enclosures() { return scene_->main.enclosure_manager; }
    // Keeps the manager's own order, so the expected lists fix that order too: 1, 3, 4, 5 after
    // the merge and the cut.
    std::vector<Shown> shown() {
        std::vector<Shown> all;
        for (const auto& enclosure : enclosures().enclosures()) {
            all.push_back({enclosure->id(), enclosure->cells().size(), enclosure->entrance_door_cell(),
                           enclosure->fence_res()->id});
        }
        return all;
    }
    // Reads the tile map instead of the enclosures, so a gate tile left behind by a moved gate
    // shows up as one cell too many.
    static std::vector<Cell> entrance_cells() {
        std::vector<Cell> found;
        for (const Cell cell : tile_map_ref().get_occupied_cells()) {
            if (tile_map_ref().get_tile_type(cell) == TileMapRef::TILES::ENCLOSURE_ENTRANCE)
                found.push_back(cell);
        }
        return found;
    }
    // Half the price of each tree standing on the row of cells from `west` to `east`.
    static double refund_of_trees_on(Cell west, Cell east) {
        // Call this before building on the row, because laying the path removes the trees counted
        // here.
        double refund = 0.0;
        // Both ends count: -15 to 14 is 30 cells.
        for (Cell cell = west; cell.x <= east.x; ++cell.x) {
            for (const auto& tree : tile_map_ref().get_trees(cell))
                if (const auto* standing = dynamic_cast<const SceneryTree*>(tree.get()))
                    refund += standing->tree_res.cost / 2.0;
        }
        return refund;
    }
};

TEST_F(EnclosureScenario, FourFencesGatesAnExtensionAMergeAndACutComeBackFromTheSave) {
    enter(false);
    ASSERT_DOUBLE_EQ(money(), FinanceManager::kStartingMoney);

    // The new zoo's trees on the path's row go, each refunding half its price.
    const double refunds = refund_of_trees_on({-15, 0}, {14, 0});
    select(TOOLS::PATH, &content_manager().paths.at(kPavedStone));
    drag({-15, 0}, {14, 0});
    EXPECT_DOUBLE_EQ(money(), 10000.0 - 300.0 + refunds);

    struct Built {
        int west;
        FENCE fence;
        double cost;
    };
    // Each drag covers six by six cells, 36 in all, of which the inner 4 x 4 = 16 have no fence.
    // That leaves 20 border cells, so the small fence's 200.0 means 10 per cell.
    for (const Built built : {Built{-15, FENCE::SMALL, 200.0}, Built{-8, FENCE::CORRAL, 400.0},
                              Built{0, FENCE::CONCRETE, 800.0}, Built{7, FENCE::STEEL, 1200.0}}) {
        const double before = money();
        select(TOOLS::ENCLOSURE, fence(built.fence));
        drag({built.west, -6}, {built.west + 5, -1});
        EXPECT_DOUBLE_EQ(before - money(), built.cost) << "twenty border cells";
    }
    // The path runs along row 0, so the gates sit in row -1. Each is one cell east of the
    // enclosure's western corner, since a corner takes no gate: west -15 gives -14.
    EXPECT_EQ(shown(), (std::vector<Shown>{{1, 36, Cell{-14, -1}, FENCE::SMALL},
                                           {2, 36, Cell{-7, -1}, FENCE::CORRAL},
                                           {3, 36, Cell{1, -1}, FENCE::CONCRETE},
                                           {4, 36, Cell{8, -1}, FENCE::STEEL}}))
        << "each gated on the first border cell beside the path that takes a gate";

    // The small enclosure's gate goes round its fence; a corner keeps it where it is.
    select(TOOLS::ENTRANCE);
    look_at({-12, -3});
    for (const Cell side : {Cell{-12, -6}, Cell{-10, -3}, Cell{-15, -3}, Cell{-12, -1}, Cell{-15, -6}}) {
        tap(side);
        const std::vector<Cell> gates = entrance_cells();
        // The small enclosure ends at x = -10 and the next one starts at -8, so this bound counts
        // its gates alone.
        EXPECT_EQ(std::ranges::count_if(gates, [](Cell cell) { return cell.x <= -10; }), 1)
            << "one gate cell for the small enclosure after the tap on " << TileMapRef::cell_text(side);
    }
    // The last tap hit the corner (-15, -6), so the gate is still where the tap before it put it.
    EXPECT_EQ(enclosures().get_enclosure_by_cell({-12, -3})->entrance_door_cell(), (Cell{-12, -1}));

    // Without a tool, a tap on the gate asks for its enclosure's screen.
    std::vector<engine::Object*> asked;
    const engine::Connection popups = signal_bus().open_popup.connect(
        [&](SignalBus::OptionalPosition, engine::Object* element) { asked.push_back(element); });
    select(TOOLS::NONE);
    tap({-12, -1});
    ASSERT_EQ(asked.size(), 1u);
    // The popup is asked for with the gate's own fence piece, which leads on to the enclosure.
    const auto* gate = dynamic_cast<const EnclosureFence*>(asked.front());
    ASSERT_NE(gate, nullptr);
    EXPECT_EQ(gate->enclosure_scene(), enclosures().get_enclosure_by_cell({-12, -3}));

    double before = money();
    select(TOOLS::ENCLOSURE, fence(FENCE::SMALL));
    // Row -6 was already fenced. Rows -9 to -7 add 18 cells; the six of row -9 and two in each of
    // the other rows are border, ten at 10 each.
    drag({-15, -9}, {-10, -6});
    EXPECT_DOUBLE_EQ(before - money(), 100.0) << "three rows north: ten new border cells";

    before = money();
    // Column -9 is the gap between the first two enclosures. Filling two of its cells joins them,
    // and the merged enclosure keeps id 1.
    drag({-10, -4}, {-8, -3});
    EXPECT_DOUBLE_EQ(before - money(), 20.0) << "the bridge's two new cells";
    EXPECT_EQ(shown().size(), 3u) << "the corral is part of the first";
    EXPECT_EQ(enclosures().get_enclosure_by_cell({-5, -3})->id(), 1);

    before = money();
    select(TOOLS::BULLDOZER_ENCLOSURE);
    drag({-9, -4}, {-9, -3});
    EXPECT_DOUBLE_EQ(before - money(), 0.0) << "both parts were fenced before";
    // The cut gives the eastern part the next new id, 5, and not its old 2. It also keeps the
    // small fence it took on in the merge.
    EXPECT_EQ(enclosures().get_enclosure_by_cell({-5, -3})->id(), 5);
    // 10000 - 300 for the path - 2600 for four fences - 100 - 20 = 6980.
    EXPECT_DOUBLE_EQ(money(), 6980.0 + refunds);

    const std::vector<Shown> saved = shown();
    EXPECT_EQ(saved, (std::vector<Shown>{{1, 54, Cell{-12, -1}, FENCE::SMALL},
                                         {3, 36, Cell{1, -1}, FENCE::CONCRETE},
                                         {4, 36, Cell{8, -1}, FENCE::STEEL},
                                         {5, 36, Cell{-7, -1}, FENCE::SMALL}}));
    leave();

    enter(true);
    EXPECT_EQ(shown(), saved) << "cells, gates and fences";
    EXPECT_EQ(entrance_cells().size(), 4u);
    EXPECT_DOUBLE_EQ(money(), 6980.0 + refunds) << "rebuilding charged nothing";
    // Numbering goes on above the highest loaded id, 5; starting again at 1 would hand out ids
    // already in use.
    EXPECT_EQ(zoo_manager().generate_enclosure_id(), 6);
}

}  // namespace
}  // namespace zoo::testing
