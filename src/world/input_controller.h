#pragma once

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "core/id_refs.h"
#include "core/tool_data.h"
#include "engine/input_events.h"
#include "engine/object.h"
#include "engine/overlap_world.h"
#include "engine/signal.h"
#include "engine/timer.h"
#include "engine/vec2.h"
#include "services/fast_forward_hold.h"
#include "world/tools/area_tool.h"
#include "world/tools/bulldozer.h"
#include "world/tools/footprint_tool.h"
#include "world/tools/water_tool.h"

namespace zoo {

class GameCamera;

// Turns the player's pointer input on the map into camera movement, object selection and construction.
// It reads only the input that the screen's controls did not consume, holds the active tool chosen on
// the bus, and on every event decides whether the event drives the camera, selects a world object, or
// goes to the active tool. A game-scene object beside the game camera, whose own events it drives.
class InputController : public engine::Object {
  public:
    using TOOLS = IdRefs::TOOLS;

    // World pixels between the start and the current position beyond which a touch has moved.
    static constexpr double kToolDragDistance = 20.0;  // a single-tap tool's touch turns into a pan
    static constexpr double kTapDistance = 10.0;       // a touch no longer selects
    static constexpr double kEdgeScrollShare = 0.1;    // of the visible width and height
    static constexpr double kPinchMinDistance = 10.0;
    static constexpr double kPanGestureMinDelta = 0.3;
    // A wheel notch is a press and a release of the wheel button, each a zoom event.
    static constexpr int kZoomEventsPerWheelNotch = 2;
    static constexpr double kProbeStaySeconds = 0.1;
    static constexpr double kProbeRadius = 4.0;
    static constexpr std::uint32_t kClickDetectorLayers = engine::collision_layer(1);
    static constexpr engine::Vec2 kParkedPosition = Bulldozer::kParkedPosition;

    // Drives `camera`, probes `overlaps` for taps, sweeps its bulldozer over them and builds with
    // `targets`. Listens to the router's unhandled input, the bus's tool events and the game clock's fixed
    // steps.
    InputController(GameCamera& camera, engine::OverlapWorld& overlaps, ToolTargets targets);
    InputController(const InputController&) = delete;
    InputController& operator=(const InputController&) = delete;
    ~InputController() override;

    void on_input(const engine::InputEvent& event);
    // The fixed-rate update: scrolls the camera while a touch of an area tool rests near the screen's edge.
    void border_camera_movement();

    // The tool life cycle. An empty or missing payload keeps the one held.
    void apply_tool(TOOLS tool, const std::optional<ToolData>& data);
    void deselect_tool();
    // Drops the selected cells and their preview.
    void on_cancel_placement();
    void clear_highlight(bool change_ui);
    bool is_screen_drag() const;

    TOOLS current_tool() const { return current_tool_; }
    const ToolData& tool_data() const { return tool_data_; }
    bool free_camera_mode() const { return free_camera_mode_; }
    bool is_pressing() const { return is_pressing_; }
    std::size_t fingers_touching() const { return fingers_touching_.size(); }
    // Where the latest finger came down, in world pixels; also where a tooltip without a place shows.
    engine::Vec2 touch_start_global_pos() const { return touch_start_global_pos_; }
    engine::Vec2 touch_current_global_pos() const { return touch_current_global_pos_; }
    bool has_drag_started() const { return has_drag_started_; }
    bool two_tap_camera_mode() const { return two_tap_camera_mode_; }
    bool zoom_started() const { return zoom_started_; }
    bool pressing_canceled() const { return pressing_canceled_; }
    const std::vector<engine::Cell>& cells() const { return area_tool_.cells(); }
    // The tap probe `DetectableCollider`: click detectors listen to it.
    engine::ShapeId detectable_collider() const { return detectable_collider_; }
    // The sweep bulldozer `BulldozerCollider`: removal areas listen to it.
    const Bulldozer& bulldozer() const { return bulldozer_; }
    // The footprint being placed; its `build_allowed` enables the in-game screen's Build button.
    FootprintTool& footprint_tool() { return footprint_tool_; }
    const FootprintTool& footprint_tool() const { return footprint_tool_; }
    // The lake outline being drawn with the water tool.
    const WaterTool& water_tool() const { return water_tool_; }

    // Handled by the game camera.
    engine::Signal<int> zoom_camera;                        // +1 in, -1 out
    engine::Signal<engine::Vec2> move_camera;               // a drag step in screen pixels
    engine::Signal<engine::Vec2> move_camera_in_direction;  // components -1, 0 or +1
    // The developer key that shows or hides the in-game screen.
    engine::Signal<> toggle_ui;

  private:
    void track_gesture(const engine::InputEvent& event);
    void on_press(const engine::TouchPress& press);
    void on_release(const engine::TouchRelease& release);
    void on_drag(const engine::TouchDrag& drag);
    void dispatch(const engine::InputEvent& event);
    void camera_input(const engine::InputEvent& event);
    void pan_and_pinch();
    void handle_selection(const engine::InputEvent& event);
    void tool_input(const engine::InputEvent& event);
    void tool_drag();
    void tool_release();
    void area_release();
    void developer_keys(const engine::InputEvent& event);
    void probe_at(engine::Vec2 position);
    bool drag_in_playable_area() const;

    GameCamera& camera_;
    engine::OverlapWorld& overlaps_;
    ToolTargets targets_;
    AreaTool area_tool_;
    FootprintTool footprint_tool_;
    WaterTool water_tool_;
    Bulldozer bulldozer_;

    TOOLS current_tool_ = TOOLS::NONE;
    ToolData tool_data_;
    FastForwardHold fast_forward_;
    bool free_camera_mode_ = false;

    bool is_pressing_ = false;
    std::vector<std::pair<int, engine::Vec2>> fingers_touching_;  // in the order they came down
    engine::Vec2 touch_start_global_pos_;
    engine::Vec2 touch_current_global_pos_;
    engine::Vec2 touch_current_local_pos_;
    engine::Vec2 touch_previous_local_pos_;
    bool has_drag_started_ = false;
    bool two_tap_camera_mode_ = false;
    std::optional<engine::Vec2> two_tap_previous_pos_;
    double previous_touches_distance_ = 0.0;
    bool zoom_started_ = false;
    bool pressing_canceled_ = false;

    double x_camera_threshhold_;
    double y_camera_threshhold_;

    engine::ShapeId detectable_collider_;
    engine::Timer probe_stay_;
    std::vector<engine::Connection> connections_;
};

}  // namespace zoo
