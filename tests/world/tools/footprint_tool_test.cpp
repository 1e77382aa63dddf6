/*
 * Drives the footprint tools with simulated touches and bus signals, and compares the preview on
 * the highlight layer with what the managers hold afterwards. A test selects a tool with a record,
 * taps a cell to place the footprint, may emit rotate_building to turn it, and emits
 * building_built to make the preview an object. The order matters, since the tap supplies the
 * start cell that the later signals work from. A table of cases covers which cells make a
 * footprint valid for the different tools.
 */
#include "world/tools/footprint_tool.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <vector>

#include "core/content/records/building_resource.h"
#include "core/content/records/decoration_resource.h"
#include "core/content/records/shelter_resource.h"
#include "core/content_manager.h"
#include "services/helpers.h"
#include "world/tools/tool_scene_fixture.h"

namespace zoo::testing {
namespace {

using engine::Cell;
using engine::Vec2;
using DIRECTIONS = IdRefs::DIRECTIONS;
using HIGHLIGHT_TYPES = IdRefs::HIGHLIGHT_TYPES;
using TILES = TileMapRef::TILES;
using TOOLS = IdRefs::TOOLS;

// The result comes from the position of the current direction in the list. With {E, W}, E goes
// straight to W, as unlisted directions are skipped, and W is the last entry and wraps to E. With
// {S, W}, E has no position and the answer is S.
TEST(NextDirection, FollowsTheListAndStartsAgainAfterItsEnd) {
    struct Case {
        std::vector<DIRECTIONS> directions;
        DIRECTIONS current;
        DIRECTIONS next;
    };
    const Case cases[] = {
        {{DIRECTIONS::E, DIRECTIONS::W}, DIRECTIONS::E, DIRECTIONS::W},
        {{DIRECTIONS::E, DIRECTIONS::W}, DIRECTIONS::W, DIRECTIONS::E},
        {{DIRECTIONS::S, DIRECTIONS::W}, DIRECTIONS::E, DIRECTIONS::S},  // not listed: the first
        {{DIRECTIONS::E, DIRECTIONS::S, DIRECTIONS::W, DIRECTIONS::N}, DIRECTIONS::S, DIRECTIONS::W},
    };
    for (const Case& test : cases) {
        EXPECT_EQ(next_direction(test.directions, test.current), test.next)
            << IdRefs::name_of(test.current) << " in a list of " << test.directions.size();
    }
}

// Footprint records of 2 x 1 cells, facing east or west.
class FootprintTools : public ToolSceneFixture {
  protected:
    // A test that needs other directions changes shop before select_tool. connections_ is declared
    // after build_allowed, so it is destroyed first, while the vector the lambda writes to still
    // exists.
    FootprintTools() {
        shop.size = {2, 1};
        shop.possible_directions = {DIRECTIONS::E, DIRECTIONS::W};
        connections_.push_back(input.footprint_tool().build_allowed.connect(
            [this](bool allowed) { build_allowed.push_back(allowed); }));
    }

    // The cells painted on the highlight layer, and with which type.
    static std::vector<Cell> painted(HIGHLIGHT_TYPES type) {
        std::vector<Cell> cells;
        for (const Cell cell :
             tile_map_ref().highlight_layer(TileMapRef::LAYERS::HIGHLIGHT).get_used_cells()) {
            if (highlight_at(cell) == type) cells.push_back(cell);
        }
        // Sorted by x, then y, just as in footprint(), so comparing the two vectors does not
        // depend on the order in which the layer or the helper lists its cells. {1, 0} comes
        // before {1, 1}, and both before {2, 0}.
        std::ranges::sort(cells, [](Cell a, Cell b) { return a.x != b.x ? a.x < b.x : a.y < b.y; });
        return cells;
    }
    static std::vector<Cell> footprint(Cell start, DIRECTIONS facing) {
        std::vector<Cell> cells = Helpers::get_building_cells({2, 1}, start, facing);
        std::ranges::sort(cells, [](Cell a, Cell b) { return a.x != b.x ? a.x < b.x : a.y < b.y; });
        return cells;
    }

    building_resource shop;
    std::vector<bool> build_allowed;

  private:
    std::vector<engine::Connection> connections_;
};

// The new footprint faces E. One rotation gives W, a second wraps to E, and the preview is
// repainted at the tapped cell. build_allowed gets one entry for the tap and one for either
// rotation, hence true three times.
TEST_F(FootprintTools, ATapPlacesAndPreviewsAndRotateTurnsBetweenTheRecordsDirections) {
    select_tool(TOOLS::BUILDING, &shop);
    tap({0, 0});
    EXPECT_EQ(events, (std::vector<std::string>{"ui_visibility(true)", "building_placed"}));
    EXPECT_EQ(painted(HIGHLIGHT_TYPES::BUILDING_E), footprint({0, 0}, DIRECTIONS::E));

    signal_bus().rotate_building.emit();
    EXPECT_EQ(input.footprint_tool().building_direction(), DIRECTIONS::W);
    EXPECT_EQ(painted(HIGHLIGHT_TYPES::BUILDING_W), footprint({0, 0}, DIRECTIONS::W));
    signal_bus().rotate_building.emit();
    EXPECT_EQ(input.footprint_tool().building_direction(), DIRECTIONS::E);
    EXPECT_EQ(build_allowed, (std::vector<bool>{true, true, true}));
}

TEST_F(FootprintTools, RotateTurnsTheFootprintAboutTheTappedCellAfterACameraDrag) {
    shop.possible_directions = {DIRECTIONS::S, DIRECTIONS::W};
    select_tool(TOOLS::BUILDING, &shop);
    tap({0, 0});
    const Vec2 drag_start = screen_of({3, 3});
    press(drag_start);
    move_to(drag_start + Vec2{90.0, 0.0});   // 30 world pixels
    move_to(drag_start + Vec2{150.0, 0.0});  // beyond 20 before this event: a camera pan
    release(drag_start + Vec2{150.0, 0.0});
    // Makes sure the drag, which began at {3, 3}, has replaced the touch start. Otherwise the
    // checks below could pass although the rotation used the touch start instead of the tool's own
    // start cell.
    ASSERT_NE(input.touch_start_global_pos(), TileMapRef::cell_to_position({0, 0}));

    signal_bus().rotate_building.emit();
    EXPECT_EQ(input.footprint_tool().building_direction(), DIRECTIONS::S) << "E is not listed: the first";
    EXPECT_EQ(input.footprint_tool().start_tile_pos(), (Cell{0, 0}));
    EXPECT_EQ(painted(HIGHLIGHT_TYPES::BUILDING_S), footprint({0, 0}, DIRECTIONS::S));
}

// Without a start cell a rotation has nothing to paint, so the layer stays hidden, yet the
// direction goes from E to W and is kept for the tap that follows.
TEST_F(FootprintTools, RotateBeforeATapOnlyTurnsTheNextFootprint) {
    select_tool(TOOLS::BUILDING, &shop);
    signal_bus().rotate_building.emit();
    EXPECT_FALSE(tile_map_ref().highlight_layer(TileMapRef::LAYERS::HIGHLIGHT).visible);
    tap({0, 0});
    EXPECT_EQ(painted(HIGHLIGHT_TYPES::BUILDING_W), footprint({0, 0}, DIRECTIONS::W));
}

// Two attempts share one count: a touch that moves 120 screen pixels before it lifts, then a tap
// in place while the tool has no record. tool_deselected ends the first selection, so the second
// one starts without shop.
TEST_F(FootprintTools, ADragOrATapWithoutARecordPlacesNothing) {
    select_tool(TOOLS::BUILDING, &shop);
    const Vec2 start = screen_of({0, 0});
    press(start);
    move_to(start + Vec2{0.0, 90.0});
    move_to(start + Vec2{0.0, 120.0});
    release(start + Vec2{0.0, 120.0});
    signal_bus().tool_deselected.emit();
    select_tool(TOOLS::DECORATION);
    tap({0, 0});
    EXPECT_EQ(std::ranges::count(events, "building_placed"), 0);
    EXPECT_FALSE(input.footprint_tool().start_tile_pos());
}

TEST_F(FootprintTools, BuildClearsThePreviewQuietlyAndEndsThePlacement) {
    select_tool(TOOLS::BUILDING, &shop);
    tap({0, 0});
    // The tap has logged ui_visibility(true) and building_placed. Emptied here, the list shows
    // what the build signal alone raises.
    events.clear();
    signal_bus().building_built.emit();
    EXPECT_FALSE(tile_map_ref().highlight_layer(TileMapRef::LAYERS::HIGHLIGHT).visible);
    EXPECT_TRUE(events.empty()) << "no highlight_ended";
    EXPECT_FALSE(input.footprint_tool().start_tile_pos());
    EXPECT_EQ(build_allowed, (std::vector<bool>{true, false}));
}

// The rotation after the tap turns E to W, and the building must take that last facing, with its
// cells computed from {5, 5}.
TEST_F(FootprintTools, BuildPlacesTheBuildingWhereAndAsItWasLastPreviewed) {
    select_tool(TOOLS::RESTAURANT, &shop);
    tap({5, 5});
    signal_bus().rotate_building.emit();
    signal_bus().building_built.emit();
    const std::vector<const Building*> built = building_manager->buildings();
    ASSERT_EQ(built.size(), 1u);
    EXPECT_EQ(built[0]->direction, DIRECTIONS::W);
    EXPECT_EQ(built[0]->used_coordinates, Helpers::get_building_cells({2, 1}, {5, 5}, DIRECTIONS::W));

    // The path lies on the tapped cell itself, so the footprint is invalid and the same signal
    // that built the first building leaves the count at one.
    tile_map_ref().add_occupied_tiles(std::vector<Cell>{{10, 10}}, TILES::PATH);
    select_tool(TOOLS::BUILDING, &shop);
    tap({10, 10});
    signal_bus().building_built.emit();
    EXPECT_EQ(building_manager->buildings().size(), 1u) << "a red footprint builds nothing";
}

// A placement belongs to one record object: selecting shop again keeps it, while kiosk, a copy
// with equal values, ends it. The four build_allowed entries come from the tap, kiosk, the second
// tap and the bulldozer; the repeated selection of shop adds none.
TEST_F(FootprintTools, AnotherRecordOrToolEndsThePlacementAndItsPreview) {
    select_tool(TOOLS::BUILDING, &shop);
    tap({0, 0});
    select_tool(TOOLS::BUILDING, &shop);  // as the free camera gives it back: the placement stays
    EXPECT_EQ(input.footprint_tool().start_tile_pos(), (Cell{0, 0}));
    building_resource kiosk = shop;
    select_tool(TOOLS::BUILDING, &kiosk);
    EXPECT_FALSE(input.footprint_tool().start_tile_pos());

    select_tool(TOOLS::DECORATION, &shop);
    tap({0, 0});
    events.clear();
    select_tool(TOOLS::BULLDOZER_FIXTURE);  // the contextual bulldozer
    EXPECT_FALSE(tile_map_ref().highlight_layer(TileMapRef::LAYERS::HIGHLIGHT).visible);
    EXPECT_TRUE(events.empty()) << "no highlight_ended";
    EXPECT_EQ(build_allowed, (std::vector<bool>{true, false, true, false}));
}

// A tap with a footprint tool over enclosures and occupied cells, the footprint 2 x 2 from the tapped
// cell toward smaller x and y.
struct FootprintCase {
    const char* name = {};
    TOOLS tool = {};
    // Opposite corners of an enclosure, both included: {{-3, 0}, {0, 3}} spans 4 x 4 cells.
    std::vector<std::pair<Cell, Cell>> enclosures = {};
    std::vector<std::pair<Cell, TILES>> tiles = {};
    Cell tapped = {};
    bool valid = {};
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name; without it a
// failure would show the struct as raw bytes.
void PrintTo(const FootprintCase& test, std::ostream* out) { *out << test.name; }

// A 2 x 2 record tapped at {1, 1} covers x 0..1 and y 0..1. An enclosure ending at x 0 holds half
// of a shelter, which is invalid; a second one starting at x 1 leaves no cell outside, which is
// valid. A decoration counts {1, 1} alone, so the enclosure ending at x 0 does not touch it. Feed
// on {0, 0} does not stop a shelter, whereas a path stops a restaurant.
const FootprintCase kFootprintCases[] = {
    {.name = "building_on_free_cells", .tool = TOOLS::BUILDING, .tapped = {1, 1}, .valid = true},
    {.name = "restaurant_on_a_path",
     .tool = TOOLS::RESTAURANT,
     .tiles = {{{1, 1}, TILES::PATH}},
     .tapped = {1, 1},
     .valid = false},
    {.name = "decoration_beside_an_enclosure",  // its one cell is outside
     .tool = TOOLS::DECORATION,
     .enclosures = {{{-3, 0}, {0, 3}}},
     .tapped = {1, 1},
     .valid = true},
    {.name = "decoration_in_an_enclosure",
     .tool = TOOLS::DECORATION,
     .enclosures = {{{-3, 0}, {1, 3}}},
     .tapped = {1, 1},
     .valid = false},
    {.name = "building_over_the_edge_of_the_zoo",
     .tool = TOOLS::BUILDING,
     .tapped = {-45, -45},
     .valid = false},
    {.name = "shelter_inside_an_enclosure",
     .tool = TOOLS::SHELTER,
     .enclosures = {{{-3, -3}, {3, 3}}},
     .tiles = {{{0, 0}, TILES::FEED}},
     .tapped = {1, 1},
     .valid = true},
    {.name = "shelter_partly_outside",
     .tool = TOOLS::SHELTER,
     .enclosures = {{{-3, -3}, {0, 3}}},
     .tapped = {1, 1},
     .valid = false},
    {.name = "shelter_across_two_enclosures",  // its manager refuses it
     .tool = TOOLS::SHELTER,
     .enclosures = {{{-3, -3}, {0, 3}}, {{1, -3}, {3, 3}}},
     .tapped = {1, 1},
     .valid = true},
};

// Records of 2 x 2 cells for each kind of footprint tool.
class FootprintValidity : public FootprintTools, public ::testing::WithParamInterface<FootprintCase> {
  protected:
    // shop keeps E and W from the base class. E is in the direction lists of all three records, so
    // an unrotated footprint faces E, which the test relies on.
    FootprintValidity() {
        shop.size = shelter.size = statue.size = {2, 2};
        shelter.possible_directions = statue.possible_directions = {DIRECTIONS::E};
    }
    const ContentRecord* record_for(TOOLS tool) const {
        if (tool == TOOLS::SHELTER) return &shelter;
        if (tool == TOOLS::DECORATION) return &statue;
        return &shop;
    }

    shelter_resource shelter;
    decoration_resource statue;
};

TEST_P(FootprintValidity, PaintsTheFacingOrRedAndEnablesBuildWhenValid) {
    const FootprintCase& test = GetParam();
    for (const auto& [from, to] : test.enclosures) build_enclosure(from, to);
    for (const auto& [cell, kind] : test.tiles) add_tiles({cell}, kind);
    select_tool(test.tool, record_for(test.tool));
    tap(test.tapped);

    const Cell size = test.tool == TOOLS::DECORATION ? Cell{1, 1} : Cell{2, 2};  // a decoration takes one
    const std::vector<Cell> cells = Helpers::get_building_cells(size, test.tapped, DIRECTIONS::E);
    // One bad cell turns the whole footprint red: in shelter_partly_outside, {0, 0} lies in the
    // enclosure and is still expected red.
    for (const Cell cell : cells) {
        EXPECT_EQ(highlight_at(cell), test.valid ? HIGHLIGHT_TYPES::BUILDING_E : HIGHLIGHT_TYPES::RED)
            << TileMapRef::cell_text(cell);
    }
    EXPECT_EQ(input.footprint_tool().can_build(), test.valid);
    // A refusal is announced too: one tap gives exactly one signal, with false for an invalid
    // footprint.
    EXPECT_EQ(build_allowed, std::vector<bool>{test.valid});
}

// The case names become part of the test names, so they must be unique and made of letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Cases, FootprintValidity, ::testing::ValuesIn(kFootprintCases),
                         [](const ::testing::TestParamInfo<FootprintCase>& shot) { return shot.param.name; });

TEST_F(FootprintTools, BuildPlacesTheShelterWhereAndHowItWasPreviewed) {
    enclosure_manager->build_enclosure(
        {.cells = rect_cells({-4, -4}, {3, 3}), .fence = &*content_manager().fences.begin()});
    const shelter_resource& hut = content_manager().shelters.at(IdRefs::SHELTERS::WOODEN_SMALL);
    select_tool(TOOLS::SHELTER, &hut);
    tap({1, 1});
    signal_bus().rotate_building.emit();
    // The directions come from the content record, so the facing is read from the tool after the
    // rotation instead of being written out.
    const DIRECTIONS facing = input.footprint_tool().building_direction();
    signal_bus().building_built.emit();
    ASSERT_EQ(shelter_manager->shelters().size(), 1u);
    const Shelter& shelter = *shelter_manager->shelters().front();
    EXPECT_EQ(shelter.starting_tile(), (Cell{1, 1}));
    EXPECT_EQ(shelter.direction(), facing);
    EXPECT_EQ(shelter.used_coordinates(), Helpers::get_building_cells(hut.size, {1, 1}, facing));

    select_tool(TOOLS::SHELTER, &hut);
    tap({10, 10});  // outside every enclosure: an invalid preview builds nothing
    signal_bus().building_built.emit();
    EXPECT_EQ(shelter_manager->shelters().size(), 1u);
}

}  // namespace
}  // namespace zoo::testing
