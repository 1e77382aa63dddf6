/*
 * Keeps one gesture state (fingers down, start and current positions, drag and two-finger flags)
 * and brings it up to date before anything acts on an event. `on_input` then routes the event by
 * the current tool: to the camera through the controller's own signals, to a tap probe in the
 * overlap world, or to the tool classes. The tool and its payload come from the bus. Gesture flags
 * are reset after the routing, so a release is still judged by the gesture it ends. Edge scrolling
 * reads the same state, but runs on the game clock's steps and not on events.
 */
#include "world/input_controller.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "core/engine_services.h"
#include "core/signal_bus.h"
#include "engine/game_clock.h"
#include "engine/input_bindings.h"
#include "engine/input_router.h"
#include "services/game_manager.h"
#include "world/camera.h"
#include "world/tile_map_ref.h"
#include "world/tools/tap_tools.h"
#include "world/tools/tool_groups.h"

namespace zoo {

namespace {

using engine::InputEvent;
using engine::KeyState;
using engine::Vec2;

// Null both for another kind of event and for an action of another name; `is_pressed` and
// `is_released` accept that null, so the calls can be nested without a check.
const engine::ActionInput* action_of(const InputEvent& event, std::string_view name) {
    const auto* action = std::get_if<engine::ActionInput>(&event);
    return action && action->action == name ? action : nullptr;
}

// An ECHO is neither pressed nor released, so holding a key down acts once.
bool is_pressed(const engine::ActionInput* action) { return action && action->state == KeyState::PRESSED; }
bool is_released(const engine::ActionInput* action) { return action && action->state == KeyState::RELEASED; }

// Zero would count as -1, so callers rule it out first: no wheel steps, a pinch factor of 1 and
// tiny pans do not get here.
int sign_of(double value) { return value > 0.0 ? 1 : -1; }

}  // namespace

// The edge margins are worked out once, here: a visible width of 1280 gives 128 pixels at the left
// and right. The probe starts parked, and `probe_stay_` sends it back there when its time runs
// out.
InputController::InputController(GameCamera& camera, engine::OverlapWorld& overlaps, ToolTargets targets)
    : camera_(camera),
      overlaps_(overlaps),
      targets_(targets),
      area_tool_(targets),
      water_tool_(targets.water_manager),
      bulldozer_(overlaps),
      x_camera_threshhold_(camera.visible_size().x * kEdgeScrollShare),
      y_camera_threshhold_(camera.visible_size().y * kEdgeScrollShare),
      detectable_collider_(
          overlaps.add_probe({kParkedPosition, engine::CircleShape{kProbeRadius}, 0, kClickDetectorLayers})),
      probe_stay_(game_clock(), kProbeStaySeconds, [this] { probe_at(kParkedPosition); }) {
    SignalBus& bus = signal_bus();
    // The handlers capture `this`, so the connections are kept in a member and the class is not
    // copyable.
    connections_.push_back(
        input_router().unhandled_input.connect([this](const InputEvent& e) { on_input(e); }));
    connections_.push_back(game_clock().stepped.connect([this](double) { border_camera_movement(); }));
    connections_.push_back(bus.tool_selected.connect(
        [this](TOOLS tool, const std::optional<ToolData>& data) { apply_tool(tool, data); }));
    connections_.push_back(bus.tool_deselected.connect([this] { deselect_tool(); }));
    connections_.push_back(bus.free_camera.connect([this](bool on) { free_camera_mode_ = on; }));
    // This signal also carries the wanted state: it sets the mode and does not flip it.
    connections_.push_back(bus.toggle_free_camera.connect([this](bool on) { free_camera_mode_ = on; }));
    connections_.push_back(bus.cancel_placement.connect([this] { on_cancel_placement(); }));
    // While the flag is up, drags do nothing for the tool and a release cancels instead of
    // building. Passing false clears the preview without raising `highlight_ended`, because the
    // gesture may still go on.
    connections_.push_back(bus.cancel_placement_entered.connect([this](bool entered) {
        pressing_canceled_ = entered;
        clear_highlight(false);
    }));
    // The bus signal says nothing about the tool, so a rotation is dropped unless the current tool
    // places a footprint.
    connections_.push_back(bus.rotate_building.connect([this] {
        if (FootprintTool::handles(current_tool_)) footprint_tool_.rotate(tool_data_);
    }));
    connections_.push_back(bus.building_built.connect([this] {
        if (FootprintTool::handles(current_tool_)) footprint_tool_.build(targets_);
    }));
    // The controller drives the camera through its own signals, so input code emits and does not
    // call the camera's movement methods directly.
    connections_.push_back(zoom_camera.connect([this](int direction) { camera_.on_camera_zoom(direction); }));
    connections_.push_back(move_camera.connect([this](Vec2 delta) { camera_.on_camera_move(delta); }));
    connections_.push_back(move_camera_in_direction.connect(
        [this](Vec2 direction) { camera_.on_directional_camera_move(direction); }));
}

// The overlap world is only referenced here, so the probe added in the constructor has to be taken
// out by hand.
InputController::~InputController() { overlaps_.remove(detectable_collider_); }

// Every event: Escape, the gesture state, the dispatch to camera, selection and tool, the end of a
// release, and last the developer keys.
void InputController::on_input(const InputEvent& event) {
    const engine::ActionInput* escape = action_of(event, engine::action::kEscape);
    // Both the press and the release of Escape cancel; the repeats in between do not.
    if (escape && escape->state != KeyState::ECHO) on_cancel_placement();
    // Counted before `track_gesture`, which already removes the lifted finger from the list.
    const std::size_t fingers_before = fingers_touching_.size();
    track_gesture(event);
    dispatch(event);
    // The reset comes after `dispatch` on purpose. When two fingers lift, the first release counts
    // 2 and keeps camera mode; the second counts 1, is still sent to the camera and then ends the
    // mode. Resetting earlier would let that second release build something.
    if (std::holds_alternative<engine::TouchRelease>(event)) {
        // The release that ends a two-finger gesture still went to the camera.
        if (fingers_before != 2) {
            two_tap_camera_mode_ = false;
            two_tap_previous_pos_.reset();
        }
        has_drag_started_ = false;
    }
    developer_keys(event);
}

// A drag counts only while `is_pressing_` holds. Any release clears that flag, so after one of two
// fingers lifts, the other moves nothing until a new press.
void InputController::track_gesture(const InputEvent& event) {
    if (const auto* press = std::get_if<engine::TouchPress>(&event)) on_press(*press);
    if (const auto* release = std::get_if<engine::TouchRelease>(&event)) on_release(*release);
    if (const auto* drag = std::get_if<engine::TouchDrag>(&event); drag && is_pressing_) on_drag(*drag);
}

// Every new finger restarts the start and current positions, so they belong to the finger that
// came down last.
void InputController::on_press(const engine::TouchPress& press) {
    pressing_canceled_ = false;
    is_pressing_ = true;
    touch_start_global_pos_ = camera_.screen_to_world(press.position);
    touch_current_global_pos_ = touch_start_global_pos_;
    touch_current_local_pos_ = press.position;
    touch_previous_local_pos_ = press.position;
    // A finger id that is pressed again without a release is moved to the end of the list and not
    // listed twice, which would look like a two-finger gesture.
    std::erase_if(fingers_touching_, [&](const auto& finger) { return finger.first == press.finger; });
    fingers_touching_.emplace_back(press.finger, press.position);
    // Tested for exactly two, so a third finger does not drop the tools' work again.
    if (fingers_touching_.size() == 2) {
        // A second finger turns the gesture into a camera gesture and drops the placement in progress.
        two_tap_camera_mode_ = true;
        area_tool_.clear();
        water_tool_.drop();
        clear_highlight(true);
    }
}

void InputController::on_release(const engine::TouchRelease& release) {
    std::erase_if(fingers_touching_, [&](const auto& finger) { return finger.first == release.finger; });
    is_pressing_ = false;
}

void InputController::on_drag(const engine::TouchDrag& drag) {
    // Tools in `highlight_tools` are left out, because their drags select cells and must not
    // become pans. The distance uses the position stored by the previous drag, as this event is
    // applied further down.
    if (!tool_groups::contains(tool_groups::highlight_tools, current_tool_) &&
        touch_start_global_pos_.distance_to(touch_current_global_pos_) > kToolDragDistance) {
        has_drag_started_ = true;
    }
    const auto finger = std::ranges::find(fingers_touching_, drag.finger, &std::pair<int, Vec2>::first);
    // A drag of a finger that is not in the list has no position to update.
    if (finger == fingers_touching_.end()) return;
    finger->second = drag.position;
    // Only the finger that came down last moves the current position; the others just update their
    // list entry, which the pinch reads.
    if (finger + 1 == fingers_touching_.end()) {
        touch_current_global_pos_ = camera_.screen_to_world(drag.position);
        touch_current_local_pos_ = drag.position;
    }
}

// The camera road (free-camera tools and the free camera), the bulldozers, and the other tools, whose
// gestures turn into camera gestures once they are two-finger gestures or drags. The camera gets each
// event once. Off the bulldozers' road the sweep bulldozer is parked.
void InputController::dispatch(const InputEvent& event) {
    // Free camera mode takes this road whatever the tool is, and the checks below then keep the
    // event away from the tool.
    const bool camera_road =
        tool_groups::contains(tool_groups::free_cam_tools, current_tool_) || free_camera_mode_;
    if (camera_road) {
        handle_selection(event);
        camera_input(event);
    }
    const bool bulldozing =
        !free_camera_mode_ && tool_groups::contains(tool_groups::bulldozer_tools, current_tool_);
    // Returns before the parking below, so the sweep bulldozer stays where the drag put it.
    if (bulldozing) {
        tool_input(event);
        return;
    }
    bulldozer_.park();
    if (free_camera_mode_ || current_tool_ == TOOLS::NONE) return;
    // Once the gesture belongs to the camera, its release goes there too, so panning with a
    // building tool places nothing at the end.
    if (two_tap_camera_mode_ || has_drag_started_) {
        if (!camera_road) camera_input(event);
    } else {
        tool_input(event);
    }
}

void InputController::camera_input(const InputEvent& event) {
    if (const auto* wheel = std::get_if<engine::WheelScroll>(&event); wheel && wheel->steps != 0) {
        // Two steps down give four events of -1.
        for (int i = 0; i < std::abs(wheel->steps) * kZoomEventsPerWheelNotch; ++i)
            zoom_camera.emit(sign_of(wheel->steps));
    }
    if (const auto* pan = std::get_if<engine::PanGesture>(&event)) {
        // Blocks one-finger panning until no finger is down, so a zoom does not also drag the map.
        zoom_started_ = true;
        if (std::abs(pan->delta.y) > kPanGestureMinDelta) zoom_camera.emit(sign_of(pan->delta.y));
    }
    if (const auto* pinch = std::get_if<engine::PinchGesture>(&event); pinch && pinch->factor != 1.0) {
        zoom_started_ = true;
        zoom_camera.emit(sign_of(pinch->factor - 1.0));
    }
    // Without a finger on the screen there is nothing to pan, and the next touch starts with
    // panning allowed.
    if (fingers_touching_.empty()) {
        zoom_started_ = false;
        return;
    }
    if (std::holds_alternative<engine::TouchDrag>(event) && is_pressing_) pan_and_pinch();
}

void InputController::pan_and_pinch() {
    if (fingers_touching_.size() == 1) {
        if (zoom_started_) return;
        // Sends the step since the last drag, not the whole way: from x 100 to 112 and then 115 it
        // emits 12 and 3. The previous position has to be stored afterwards for this to hold.
        move_camera.emit(touch_current_local_pos_ - touch_previous_local_pos_);
        touch_previous_local_pos_ = touch_current_local_pos_;
        return;
    }
    const Vec2 first = fingers_touching_[0].second;
    const Vec2 second = fingers_touching_[1].second;
    const Vec2 midpoint = (first + second) / 2.0;
    // The first drag of a two-finger gesture only stores the midpoint; with nothing to compare it
    // to, a move would make the map jump.
    if (two_tap_previous_pos_) move_camera.emit(midpoint - *two_tap_previous_pos_);
    two_tap_previous_pos_ = midpoint;
    const double distance = first.distance_to(second);
    // The multiplier changes how far apart the fingers must be, not the size of the zoom: at 0.5
    // they need more than 20 pixels. Going from 100 to 120 apart emits +1.
    if (distance * game_manager().zoom_sensitivity_multiplier > kPinchMinDistance) {
        zoom_started_ = true;
        zoom_camera.emit(distance > previous_touches_distance_ ? 1 : -1);
    }
    previous_touches_distance_ = distance;
}

// A tap with no tool sends the probe to where the touch began for a moment; the click detectors it
// reaches answer.
void InputController::handle_selection(const InputEvent& event) {
    if (current_tool_ != TOOLS::NONE || !std::holds_alternative<engine::TouchRelease>(event)) return;
    if (is_screen_drag()) return;
    // The handle covers the controller being destroyed before the deferred call runs. The position
    // is copied, because a new press would overwrite the member.
    game_clock().defer([self = engine::Handle<InputController>(this), tapped = touch_start_global_pos_] {
        if (!self) return;
        self->probe_at(tapped);
        self->probe_stay_.start();
    });
}

void InputController::tool_input(const InputEvent& event) {
    if (std::holds_alternative<engine::TouchPress>(event) && current_tool_ == TOOLS::WATER)
        water_tool_.start(touch_start_global_pos_);
    // A release has already cleared `is_pressing_`, so only the drag asks for it.
    if (std::holds_alternative<engine::TouchDrag>(event) && is_pressing_) tool_drag();
    if (std::holds_alternative<engine::TouchRelease>(event)) tool_release();
}

// The area tools raise no `ui_visibility` with false: the in-game screen takes a hidden interface for an
// open screen and would drop the tool in the middle of its drag.
void InputController::tool_drag() {
    // The outline or area keeps the state it had when the pointer entered the cancel zone.
    if (pressing_canceled_) return;
    if (current_tool_ == TOOLS::WATER) water_tool_.extend(touch_current_global_pos_);
    // Both ends must be playable from here on; the water tool has had its point before this check.
    if (!drag_in_playable_area()) return;
    if (AreaTool::handles(current_tool_))
        area_tool_.highlight_area(current_tool_, touch_start_global_pos_, touch_current_global_pos_);
    if (Bulldozer::sweeps(current_tool_)) bulldozer_.move_to(touch_current_global_pos_);
}

// A release is handled wherever it happens; the taps act where the touch began.
void InputController::tool_release() {
    // Cancelling also lowers the flag, so the next gesture starts normally.
    if (pressing_canceled_) {
        on_cancel_placement();
        return;
    }
    signal_bus().ui_visibility.emit(true);
    if (AreaTool::handles(current_tool_)) {
        area_release();
    } else if (current_tool_ == TOOLS::WATER) {
        water_tool_.finish();
    } else if (Bulldozer::sweeps(current_tool_)) {
        clear_highlight(true);
        bulldozer_.release(current_tool_);
    } else if (FootprintTool::handles(current_tool_)) {
        // The footprint goes on the cell where the touch began, even if the finger slid a little
        // before lifting.
        footprint_tool_.place(current_tool_, tool_data_,
                              TileMapRef::position_to_cell(touch_start_global_pos_));
    } else {
        act_on_tap(current_tool_, tool_data_, touch_start_global_pos_, touch_current_global_pos_, targets_);
    }
}

// One whose touch began outside the playable area has no cells to build on, since the drags of such a
// touch are ignored.
void InputController::area_release() {
    // The preview goes first, then `commit` uses the cells gathered by the drags, and only then
    // are they cleared. If `commit` returns false the path tool is put away, while other area
    // tools stay selected.
    clear_highlight(true);
    if (!area_tool_.commit(current_tool_, tool_data_, touch_current_global_pos_) &&
        current_tool_ == TOOLS::PATH)
        current_tool_ = TOOLS::NONE;
    area_tool_.clear();
}

void InputController::developer_keys(const InputEvent& event) {
    namespace action = engine::action;
    if (is_pressed(action_of(event, action::kDebugMenu)))
        signal_bus().open_box.emit(IdRefs::UI_BOXES::DEBUG_MENU);
    if (is_pressed(action_of(event, action::kDebugToggleUi))) toggle_ui.emit();
    if (is_pressed(action_of(event, action::kDebugToggleGrid))) {
        TileLayer& grid = tile_map_ref().layers().grid;
        grid.visible = !grid.visible;
    }
    const engine::ActionInput* occupied_cells = action_of(event, action::kDebugShowOccupiedCells);
    // Runs once on the press and once on the release.
    if (is_pressed(occupied_cells) || is_released(occupied_cells)) tile_map_ref().debug_highlight_occupied();
    const engine::ActionInput* free_camera = action_of(event, action::kDebugFreeCamera);
    // Free camera lasts as long as the key is held; the release ends it even if the bus had turned
    // it on.
    if (is_pressed(free_camera)) free_camera_mode_ = true;
    if (is_released(free_camera)) free_camera_mode_ = false;
    const engine::ActionInput* fast_forward = action_of(event, action::kDebugFastForward);
    if (is_pressed(fast_forward)) fast_forward_.hold();
    if (is_released(fast_forward)) fast_forward_.release();
}

void InputController::border_camera_movement() {
    if (!is_pressing_ || free_camera_mode_ || !tool_groups::is_edge_scrolling(current_tool_)) return;
    const Vec2 visible = camera_.visible_size();
    // With an extent of 1000 and a margin of 100, 50 gives -1, 950 gives 1, and 100 to 900 gives
    // 0.
    const auto direction = [](double at, double margin, double extent) {
        if (at < margin) return -1.0;
        return at > extent - margin ? 1.0 : 0.0;
    };
    move_camera_in_direction.emit({direction(touch_current_local_pos_.x, x_camera_threshhold_, visible.x),
                                   direction(touch_current_local_pos_.y, y_camera_threshhold_, visible.y)});
}

void InputController::apply_tool(TOOLS tool, const std::optional<ToolData>& data) {
    // Stored before `keep_only` below, which is handed the payload that belongs to the new tool.
    if (data && !data->empty()) tool_data_ = *data;
    current_tool_ = tool;
    footprint_tool_.keep_only(tool, tool_data_);
    if (tool != TOOLS::WATER) water_tool_.drop();
    bulldozer_.set_bulldozer_filters(tool);
}

// Unlike a cancel, this also forgets the tool and its payload and leaves free camera mode.
void InputController::deselect_tool() {
    tool_data_ = {};
    current_tool_ = TOOLS::NONE;
    free_camera_mode_ = false;
    footprint_tool_.drop();
    water_tool_.drop();
    clear_highlight(true);
}

// The tool and its payload stay selected, so the player can start again at once.
void InputController::on_cancel_placement() {
    area_tool_.clear();
    water_tool_.drop();
    clear_highlight(true);
    pressing_canceled_ = false;
}

void InputController::clear_highlight(bool change_ui) {
    tile_map_ref().clear_highlight(TileMapRef::LAYERS::HIGHLIGHT);
    // Callers pass false to wipe the tiles without telling the interface that highlighting is
    // over.
    if (change_ui) signal_bus().highlight_ended.emit();
}

bool InputController::is_screen_drag() const {
    return touch_start_global_pos_.distance_to(touch_current_global_pos_) > kTapDistance;
}

void InputController::probe_at(Vec2 position) { overlaps_.move(detectable_collider_, position); }

// Checking the start as well means that a drag begun off the map selects nothing, even once it
// reaches the map.
bool InputController::drag_in_playable_area() const {
    return TileMapRef::is_valid_position(touch_start_global_pos_) &&
           TileMapRef::is_valid_position(touch_current_global_pos_);
}

}  // namespace zoo
