/*
 * Drives the bulldozer with taps, drags, keys and tool changes, and checks its position, its
 * collision layers and the probes it reaches. A move reaches a probe only when overlaps.update()
 * runs, so the tests decide whether the last position of a sweep is seen before the release, after
 * it, or after the next tool is chosen. Scenery and water sweeps park after a time; a fixture
 * sweep waits for an event under another tool and for its last position to have been seen.
 */
#include "world/tools/bulldozer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <deque>
#include <initializer_list>
#include <string>
#include <vector>

#include "world/tools/tool_scene_fixture.h"

namespace zoo::testing {
namespace {

using engine::Cell;
using engine::Vec2;
using TOOLS = IdRefs::TOOLS;

// ORs the masks of the numbered layers into one set; an empty list gives 0.
std::uint32_t layers(std::initializer_list<int> numbers) {
    std::uint32_t set = 0;
    for (const int number : numbers) set |= engine::collision_layer(number);
    return set;
}

// The sweep bulldozer over removal areas: probes on the layer of their kind that count the bulldozer's
// arrivals.
class SweepBulldozer : public ToolSceneFixture {
  protected:
    struct RemovalArea {
        engine::ShapeId probe;
        int reached = 0;
    };

    // Places a circle of radius 8 at the centre of the cell, on the one layer given. The returned
    // reference stays valid when more areas are added.
    RemovalArea& add_removal_area(Cell cell, int layer) {
        RemovalArea& area = areas_.emplace_back();
        area.probe = overlaps.add_probe({TileMapRef::cell_to_position(cell), engine::CircleShape{8.0}, 0,
                                         engine::collision_layer(layer)});
        connections_.push_back(overlaps.entered(area.probe).connect([this, &area](engine::ShapeId shape) {
            // Other shapes may enter the probe too; only the bulldozer's own shape counts.
            if (input.bulldozer().is_bulldozer(shape)) ++area.reached;
        }));
        return area;
    }

    enum class LastPosition { SEEN, UNSEEN };

    // A sweep from the cell west of `to` onto it, then lifted; the overlap world sees its last position
    // before the release, or not yet.
    void sweep_onto(Cell to, LastPosition last = LastPosition::SEEN) {
        // The press lands one cell to the west because only a drag moves the bulldozer. For (0, 0)
        // the press is at (-1, 0) and the move ends on the target.
        press(screen_of(to + Cell{-1, 0}));
        move_to(screen_of(to));
        // Without this update the release comes while the overlap world still holds the position
        // from before the sweep.
        if (last == LastPosition::SEEN) overlaps.update();
        release(screen_of(to));
    }

    Vec2 bulldozer_position() const { return input.bulldozer().position(); }
    static Vec2 centre_of(Cell cell) { return TileMapRef::cell_to_position(cell); }

  private:
    // A deque, because adding at its end leaves references to earlier elements valid; the handlers
    // and the tests hold such references, which a growing vector could break.
    std::deque<RemovalArea> areas_;
    // Declared after areas_ and so destroyed before it, as the handlers refer to its elements.
    std::vector<engine::Connection> connections_;
};

TEST_F(SweepBulldozer, EachToolSwitchesOnItsOwnLayersAlone) {
    struct Case {
        TOOLS tool;
        std::uint32_t layers;
    };
    const Case cases[] = {
        {TOOLS::BULLDOZER_FIXTURE, layers({19, 20})},
        {TOOLS::BULLDOZER_WATER, layers({12})},
        {TOOLS::BULLDOZER_SCENERY, layers({17, 18, 21})},
        {TOOLS::BULLDOZER_PATH, 0},
        {TOOLS::PATH, 0},
    };
    // No drag happens between the choices, so the bulldozer stays parked and each set applies at
    // once. A set replaces the one before: water after fixture leaves 12 alone, without 19 and 20.
    for (const Case& test : cases) {
        select_tool(test.tool);
        EXPECT_EQ(input.bulldozer().layers(), test.layers) << IdRefs::name_of(test.tool);
        EXPECT_EQ(bulldozer_position(), Bulldozer::kParkedPosition);
    }
}

TEST_F(SweepBulldozer, EachDragMovesItAndATapRemovesNothing) {
    RemovalArea& tree = add_removal_area({0, 0}, 17);
    select_tool(TOOLS::BULLDOZER_SCENERY);
    // The tap is on the probe's own cell, and the update after it would count an arrival if the
    // tap had moved the bulldozer.
    tap({0, 0});
    overlaps.update();
    EXPECT_EQ(bulldozer_position(), Bulldozer::kParkedPosition);
    EXPECT_EQ(tree.reached, 0);

    press(screen_of({-2, 0}));
    // The drag crosses the probe from west to east with an update at each cell, yet the arrival
    // counts once, at (0, 0).
    for (const Cell cell : {Cell{-1, 0}, Cell{0, 0}, Cell{1, 0}}) {
        move_to(screen_of(cell));
        EXPECT_EQ(bulldozer_position(), input.touch_current_global_pos());
        overlaps.update();
    }
    release(screen_of({1, 0}));
    EXPECT_EQ(tree.reached, 1);
    EXPECT_EQ(events, (std::vector<std::string>{"ui_visibility(true)", "highlight_ended",
                                                "ui_visibility(true)", "highlight_ended"}));
}

TEST_F(SweepBulldozer, TheSceneryAndLakeSweepsStayASecondAfterTheirRelease) {
    for (const TOOLS tool : {TOOLS::BULLDOZER_SCENERY, TOOLS::BULLDOZER_WATER}) {
        select_tool(tool);
        sweep_onto({0, 0});
        // 0.9 seconds is short of the one second stay, and 0.2 more makes 1.1, past it.
        play(0.9);
        EXPECT_EQ(bulldozer_position(), centre_of({0, 0})) << IdRefs::name_of(tool);
        play(0.2);
        EXPECT_EQ(bulldozer_position(), Bulldozer::kParkedPosition) << IdRefs::name_of(tool);
    }
}

// Switched on where the scenery sweep ended, the fixture layers would take the decoration there.
TEST_F(SweepBulldozer, AChosenToolParksItBeforeItsLayersChange) {
    RemovalArea& decoration = add_removal_area({0, 0}, 20);
    select_tool(TOOLS::BULLDOZER_SCENERY);
    sweep_onto({0, 0});
    // Chosen with no time played since the release, so the park comes from the choice of tool and
    // not from the stay running out. Layer 20 belongs to the fixture set but not to the scenery
    // set.
    select_tool(TOOLS::BULLDOZER_FIXTURE);
    overlaps.update();
    EXPECT_EQ(bulldozer_position(), Bulldozer::kParkedPosition);
    EXPECT_EQ(decoration.reached, 0);
}

TEST_F(SweepBulldozer, TheFixtureSweepStaysUntilAnEventUnderAnotherTool) {
    select_tool(TOOLS::BULLDOZER_FIXTURE);
    sweep_onto({0, 0});
    overlaps.update();
    // Twice the stay of the other sweeps, to show that time alone does not park this one.
    play(2.0);
    press_key(engine::Key::NUM_2);
    EXPECT_EQ(bulldozer_position(), centre_of({0, 0})) << "events under the fixture bulldozer keep it";

    // Deselecting moves nothing by itself; the key release after it is the first event to arrive
    // under another tool, and that one parks the bulldozer.
    signal_bus().tool_deselected.emit();
    EXPECT_EQ(bulldozer_position(), centre_of({0, 0}));
    release_key(engine::Key::NUM_2);
    EXPECT_EQ(bulldozer_position(), Bulldozer::kParkedPosition);
}

// The release and the next tool come within one frame: the sweep's last cell is still swept.
TEST_F(SweepBulldozer, TheFixtureSweepIsParkedOnlyOnceItsLastPositionWasSeen) {
    RemovalArea& fixture = add_removal_area({0, 0}, 19);
    select_tool(TOOLS::BULLDOZER_FIXTURE);
    sweep_onto({0, 0}, LastPosition::UNSEEN);
    signal_bus().tool_deselected.emit();
    press(screen_of({3, 3}));  // an event under no tool
    // This event would park it, but its last position has not been seen yet, so the park is put
    // off until after the update and one clock step.
    EXPECT_EQ(bulldozer_position(), centre_of({0, 0}));

    overlaps.update();
    EXPECT_EQ(fixture.reached, 1);
    play(engine::GameClock::kStepSeconds);
    EXPECT_EQ(bulldozer_position(), Bulldozer::kParkedPosition);
    EXPECT_EQ(input.bulldozer().layers(), layers({19, 20})) << "no tool chose other layers";
}

TEST_F(SweepBulldozer, AToolChosenBeforeTheLastPositionWasSeenTakesItsLayersAfterThePark) {
    RemovalArea& decoration = add_removal_area({0, 0}, 20);
    select_tool(TOOLS::BULLDOZER_FIXTURE);
    sweep_onto({0, 0}, LastPosition::UNSEEN);
    select_tool(TOOLS::BULLDOZER_WATER);
    // The new layers wait as well. With only layer 12 switched on now, the coming update would
    // pass over the decoration on layer 20, and the last cell would go unswept.
    EXPECT_EQ(input.bulldozer().layers(), layers({19, 20}));

    overlaps.update();
    play(engine::GameClock::kStepSeconds);
    EXPECT_EQ(decoration.reached, 1);
    EXPECT_EQ(bulldozer_position(), Bulldozer::kParkedPosition);
    EXPECT_EQ(input.bulldozer().layers(), layers({12}));
}

}  // namespace
}  // namespace zoo::testing
