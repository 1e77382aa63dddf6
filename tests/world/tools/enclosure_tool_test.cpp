/*
 * Checks the enclosure tools at two levels: the pure choice of a preview from a set of checks, and
 * input played on a scene. The drag table sends each row through one test that builds the
 * enclosures, lays the tiles, drags, compares the highlight before the release, and compares
 * tooltips and enclosures one clock step after it. Single tests cover a missing fence record, the
 * bulldozer, the entrance and the feed spots, where the order of recorded events is part of the
 * result.
 */
#include "world/tools/enclosure_tool.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "world/tools/tool_scene_fixture.h"

namespace zoo::testing {
namespace {

using engine::Cell;
using HIGHLIGHT_TYPES = IdRefs::HIGHLIGHT_TYPES;
using TILES = TileMapRef::TILES;

TEST(EnclosurePreview, ChecksInTheirOrder) {
    struct Case {
        const char* name;
        EnclosureChecks checks;
        EnclosurePreview expected;
    };
    // Red goes without the merged area, so a refused extension does not paint the enclosure it
    // touches.
    const auto red = EnclosurePreview{HIGHLIGHT_TYPES::RED, false};
    const auto blue_merged = EnclosurePreview{HIGHLIGHT_TYPES::BLUE, true};
    // The first two rows also touch an enclosure, which alone would give blue, so the refusing
    // checks have to win over the count. Animals block a merge only when more than one enclosure
    // holds them: three touched with two holding animals is red, two touched with one is blue.
    const Case cases[] = {
        {"a cell that cannot be fenced", {.has_unfenceable_cell = true, .touched = 1}, red},
        {"a lake on the merged border", {.border_crosses_lake = true, .touched = 1}, red},
        {"a new enclosure over a lake", {.border_crosses_lake = true}, red},
        {"no enclosure touched", {}, {HIGHLIGHT_TYPES::YELLOW, false}},
        {"one enclosure, holding animals", {.touched = 1, .touched_with_species = 1}, blue_merged},
        {"two enclosures, one holding animals", {.touched = 2, .touched_with_species = 1}, blue_merged},
        {"three enclosures, two holding animals", {.touched = 3, .touched_with_species = 2}, red},
    };
    for (const Case& test : cases) {
        const EnclosurePreview preview = enclosure_preview(test.checks);
        EXPECT_EQ(preview.type, test.expected.type) << test.name;
        EXPECT_EQ(preview.shows_merged_area, test.expected.shows_merged_area) << test.name;
    }
}

// A drag of the enclosure tool over a world of enclosures, then lakes and occupied cells laid on it.
struct DragCase {
    // Also becomes the name of the test case, so it must still be unique once spaces and
    // punctuation have turned into underscores.
    const char* name = {};
    // Opposite corners, both included: (0, 0) to (3, 3) makes 16 cells.
    std::vector<std::pair<Cell, Cell>> enclosures = {};
    std::vector<std::pair<Cell, TILES>> tiles = {};
    Cell from = {};
    Cell to = {};
    std::vector<std::pair<Cell, std::optional<HIGHLIGHT_TYPES>>> preview = {};  // none: not painted
    // The refusal's tooltip: at the centre of `refused_cell`, or without one where the touch is.
    std::optional<std::string_view> refusal = {};
    // When several cells are in the way the tooltip names one: with a path at (1, 1) and a
    // building at (2, 2) it stands at (1, 1).
    std::optional<Cell> refused_cell = {};
    // After the release: how many enclosures, and how many cells the one holding `probe` has.
    std::size_t enclosures_after = {};
    // Read only when enclosures_after is not 0, so rows that leave no enclosure can omit it.
    Cell probe = {};
    // A merge keeps the union of the cells, not the rectangle around them. Two enclosures of 2 by
    // 4 cells give 16, and a drag from (1, 1) to (4, 2) adds the four cells in columns 2 and 3,
    // which makes 20; (2, 0) stays outside.
    std::size_t probe_cells = {};
};

// GoogleTest finds this overload through the namespace of DragCase and prints the name in place of
// the object's raw bytes.
void PrintTo(const DragCase& test, std::ostream* out) { *out << test.name; }

// Preview and refusal are separate expectations: a new enclosure over a lake shows red but is
// built, without a tooltip, while an extension over a lake outside the enclosure shows red and is
// refused. A lake already inside the enclosure does not stop an extension, even under the merged
// border. A shelter counts only when the drag itself covers it: from (1, 1) it refuses, from (3,
// 0) the same enclosure grows from 16 cells by columns 4 and 5 to 24.
const DragCase kDragCases[] = {
    {.name = "a new enclosure",
     .from = {0, 0},
     .to = {2, 2},
     .preview = {{{1, 1}, HIGHLIGHT_TYPES::YELLOW}},
     .enclosures_after = 1,
     .probe = {1, 1},
     .probe_cells = 9},
    {.name = "over a path",
     .tiles = {{{1, 1}, TILES::PATH}, {{2, 2}, TILES::BUILDING}},
     .from = {0, 0},
     .to = {2, 2},
     .preview = {{{0, 0}, HIGHLIGHT_TYPES::RED}},
     .refusal = "TOOLTIP_INVALID_ENCLOSURE_PLACEMENT",
     .refused_cell = Cell{1, 1},
     .enclosures_after = 0},
    {.name = "over the shelter of an enclosure",
     .enclosures = {{{0, 0}, {3, 3}}},
     .tiles = {{{1, 1}, TILES::SHELTER}},
     .from = {1, 1},
     .to = {5, 2},
     .preview = {{{5, 2}, HIGHLIGHT_TYPES::RED}, {{0, 0}, std::nullopt}},
     .refusal = "TOOLTIP_INVALID_ENCLOSURE_PLACEMENT",
     .refused_cell = Cell{1, 1},
     .enclosures_after = 1,
     .probe = {0, 0},
     .probe_cells = 16},
    {.name = "into an enclosure that holds a shelter, from free cells beside it",
     .enclosures = {{{0, 0}, {3, 3}}},
     .tiles = {{{1, 1}, TILES::SHELTER}},
     .from = {3, 0},
     .to = {5, 3},
     .preview = {{{5, 3}, HIGHLIGHT_TYPES::BLUE}, {{0, 0}, HIGHLIGHT_TYPES::BLUE}},
     .enclosures_after = 1,
     .probe = {0, 0},
     .probe_cells = 24},
    {.name = "an extension over a lake outside the enclosure",
     .enclosures = {{{0, 0}, {3, 3}}},
     .tiles = {{{5, 0}, TILES::WATER}},
     .from = {3, 0},
     .to = {5, 1},
     .preview = {{{4, 0}, HIGHLIGHT_TYPES::RED}, {{0, 0}, std::nullopt}},
     .refusal = "TOOLTIP_FENCE_LAKE_OVERLAP",
     .enclosures_after = 1,
     .probe = {0, 0},
     .probe_cells = 16},
    {.name = "a new enclosure over a lake",
     .tiles = {{{0, 1}, TILES::WATER}},
     .from = {0, 0},
     .to = {2, 2},
     .preview = {{{1, 1}, HIGHLIGHT_TYPES::RED}},
     .enclosures_after = 1,
     .probe = {1, 1},
     .probe_cells = 9},
    {.name = "an extension whose merged border runs over the enclosure's own lake",
     .enclosures = {{{0, 0}, {3, 3}}},
     .tiles = {{{3, 0}, TILES::WATER}, {{0, 3}, TILES::WATER}},
     .from = {3, 0},
     .to = {5, 3},
     .preview = {{{5, 3}, HIGHLIGHT_TYPES::BLUE}, {{0, 0}, HIGHLIGHT_TYPES::BLUE}},
     .enclosures_after = 1,
     .probe = {0, 0},
     .probe_cells = 24},
    {.name = "two empty enclosures",
     .enclosures = {{{0, 0}, {1, 3}}, {{4, 0}, {5, 3}}},
     .from = {1, 1},
     .to = {4, 2},
     .preview = {{{0, 0}, HIGHLIGHT_TYPES::BLUE}, {{5, 3}, HIGHLIGHT_TYPES::BLUE}, {{2, 0}, std::nullopt}},
     .enclosures_after = 1,
     .probe = {5, 3},
     .probe_cells = 20},
};

// ToolSceneFixture already brings the test base class, so only the parameter interface is added.
// The leading :: is needed because a plain `testing` in here means zoo::testing.
class EnclosureDrag : public ToolSceneFixture, public ::testing::WithParamInterface<DragCase> {};

TEST_P(EnclosureDrag, PreviewsThenBuildsOrRefuses) {
    const DragCase& test = GetParam();
    for (const auto& [from, to] : test.enclosures) build_enclosure(from, to);
    // Tiles follow the enclosures because some rows lay a shelter or a lake inside one that has to
    // exist by then.
    for (const auto& [cell, kind] : test.tiles) add_tiles({cell}, kind);
    // Any fence record will do, so the first is taken; without one the tool builds nothing.
    select_tool(TOOLS::ENCLOSURE, &*content_manager().fences.begin());

    press(screen_of(test.from));
    move_to(screen_of(test.to));
    // Compared while the touch is still down, since the preview belongs to the drag. A type of
    // nullopt demands that the cell is not painted.
    for (const auto& [cell, type] : test.preview)
        EXPECT_EQ(highlight_at(cell), type) << TileMapRef::cell_text(cell);
    release(screen_of(test.to));
    // One clock step lets the result of the release take effect before the scene is examined.
    play(engine::GameClock::kStepSeconds);

    if (test.refusal) {
        // A refusal without a cell of its own, such as the lake overlap, is expected where the
        // touch ended.
        const engine::Vec2 at = test.refused_cell ? TileMapRef::cell_to_position(*test.refused_cell)
                                                  : input.touch_current_global_pos();
        // Comparing the whole list also rules out a second tooltip.
        EXPECT_EQ(tooltips, (std::vector<Tooltip>{{tr(*test.refusal), at}}));
    } else {
        EXPECT_TRUE(tooltips.empty());
    }
    EXPECT_EQ(enclosure_manager->enclosure_count(), test.enclosures_after);
    if (test.enclosures_after == 0) return;
    const Enclosure* probed = enclosure_manager->get_enclosure_by_cell(test.probe);
    // An ASSERT, as the next line reads through the pointer.
    ASSERT_NE(probed, nullptr);
    EXPECT_EQ(probed->cells().size(), test.probe_cells);
}

INSTANTIATE_TEST_SUITE_P(Cases, EnclosureDrag, ::testing::ValuesIn(kDragCases),
                         [](const ::testing::TestParamInfo<DragCase>& shot) {
                             std::string name = shot.param.name;
                             // GoogleTest does not accept spaces or commas in parameter names, so
                             // "over a path" becomes "over_a_path".
                             std::ranges::replace_if(
                                 name, [](char c) { return !std::isalnum(c); }, '_');
                             return name;
                         });

class EnclosureTools : public ToolSceneFixture {};

TEST_F(EnclosureTools, WithoutAFenceRecordNothingIsBuilt) {
    select_tool(TOOLS::ENCLOSURE);
    drag({0, 0}, {2, 2});
    EXPECT_EQ(enclosure_manager->enclosure_count(), 0u);
    // The failed drag leaves the tool selected.
    EXPECT_EQ(input.current_tool(), TOOLS::ENCLOSURE);
}

TEST_F(EnclosureTools, TheBulldozerCutsAColumnOutAndTheRestSplits) {
    // Five columns by four rows. Taking out column 2 from top to bottom leaves columns 0 and 1 cut
    // off from 3 and 4, which is what forces the split; a shorter cut would leave them joined.
    build_enclosure({0, 0}, {4, 3});
    select_tool(TOOLS::BULLDOZER_ENCLOSURE);
    press(screen_of({2, 0}));
    move_to(screen_of({2, 3}));
    EXPECT_EQ(highlight_at({2, 1}), HIGHLIGHT_TYPES::RED);
    // Only the dragged cells are painted, not the rest of the enclosure they belong to.
    EXPECT_EQ(highlight_at({1, 1}), std::nullopt);
    release(screen_of({2, 3}));
    play(engine::GameClock::kStepSeconds);

    EXPECT_EQ(enclosure_manager->get_enclosure_by_cell({2, 1}), nullptr);
    EXPECT_FALSE(tile_map_ref().is_enclosure_tile({2, 1}));
    ASSERT_EQ(enclosure_manager->enclosure_count(), 2u);
    // With the count of two this shows that the opposite corners now belong to different
    // enclosures.
    EXPECT_NE(enclosure_manager->get_enclosure_by_cell({0, 0}),
              enclosure_manager->get_enclosure_by_cell({4, 3}));
    EXPECT_EQ(events, (std::vector<std::string>{"ui_visibility(true)", "highlight_ended"}));
}

TEST_F(EnclosureTools, TheEntranceTapReachesTheEnclosureBesideIt) {
    Enclosure& enclosure = build_enclosure({0, -6}, {5, -1});
    select_tool(TOOLS::ENTRANCE);
    tap({-1, -3});  // west of the west side
    // The door goes on the enclosure's own side and not on the tapped cell: x moves from -1 to 0
    // and y stays -3. The second tap finds no enclosure and must leave the door there.
    EXPECT_EQ(enclosure.entrance_door_cell(), (Cell{0, -3}));
    tap({-3, -3});  // two cells away: no enclosure
    EXPECT_EQ(enclosure.entrance_door_cell(), (Cell{0, -3}));
}

TEST_F(EnclosureTools, TheFeedToolShowsTheFeedSpotsOnlyInsideAnEnclosure) {
    build_enclosure({0, 0}, {3, 3});
    select_tool(TOOLS::TOGGLE_FEED);
    tap({5, 5});
    tap({1, 2});
    // Both taps report the visibility change, but only the one at (1, 2), inside the enclosure,
    // adds the feed event, so it comes once and last.
    EXPECT_EQ(events, (std::vector<std::string>{"ui_visibility(true)", "ui_visibility(true)",
                                                "highlight_feed_tyles"}));
}

TEST_F(EnclosureTools, AFeedTapTogglesTheSpotAndEveryFeedCellShowsGreen) {
    Enclosure& enclosure = build_enclosure({0, 0}, {3, 3});
    enclosure.set_enclosure_species(&content_manager().animals.at(IdRefs::ANIMAL_SPECIES::ZEBRA));
    select_tool(TOOLS::TOGGLE_FEED);
    tap({1, 2});
    tap({2, 1});
    ASSERT_EQ(enclosure.feed_instances().size(), 2u);
    // A reference to the live layer, so the comparison after the third tap sees the repainted
    // cells without fetching it again.
    const TileLayer& highlight = tile_map_ref().highlight_layer(TileMapRef::LAYERS::HIGHLIGHT);
    // The full list of used cells shows that both spots stay painted and that nothing else in the
    // enclosure is.
    EXPECT_EQ(highlight.get_used_cells(), (std::vector<Cell>{{1, 2}, {2, 1}}));
    // A second tap on the same spot removes it, and its highlight goes with it while (2, 1) keeps
    // both.
    tap({1, 2});
    EXPECT_EQ(enclosure.feed_instances().size(), 1u);
    EXPECT_EQ(highlight.get_used_cells(), (std::vector<Cell>{{2, 1}}));
}

}  // namespace
}  // namespace zoo::testing
