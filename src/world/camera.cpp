/*
 * Keeps the current position and magnification apart from the targets they head for. Input calls
 * change only the targets; each update then glides toward them or, while a followed object exists,
 * moves the position toward that object. Panning, zooming or jumping ends the following first.
 * Zoom is counted in whole units, from which the step, the magnification and the drag sensitivity
 * are derived.
 */
#include "world/camera.h"

#include <algorithm>
#include <cmath>

#include "audio/soundscape_manager.h"
#include "core/signal_bus.h"
#include "services/display_manager.h"
#include "services/game_manager.h"

namespace zoo {

namespace {

using engine::Vec2;

// Each low must not exceed its high, as std::clamp requires.
Vec2 clamped(Vec2 point, Vec2 low, Vec2 high) {
    return {std::clamp(point.x, low.x, high.x), std::clamp(point.y, low.y, high.y)};
}

}  // namespace

GameCamera::GameCamera(DisplayManager& display, CameraSettings settings)
    : display_(display), settings_(settings), position_(settings.start_position) {
    apply_zoom();
    // Starts at the target magnification, so the first frames show no zoom glide.
    zoom_ = new_zoom_;
    SignalBus& bus = signal_bus();
    connections_.push_back(display_.ui_scale_changed.connect([this] { on_ui_scale_changed(); }));
    connections_.push_back(bus.move_camera_to.connect([this](Vec2 place) { on_move_camera_to(place); }));
    connections_.push_back(
        bus.camera_follow.connect([this](engine::Object* node) { add_followed_node(node); }));
}

void GameCamera::on_camera_zoom(int direction) {
    stop_following();
    set_zoom_units(zoom_units_ + direction);
    // Comes after the units are set, because it reads the step index they give.
    apply_zoom();
}

void GameCamera::on_camera_move(Vec2 mouse_delta) {
    stop_following();
    const double speed = sensitivity_ * game_manager().global_sensitivity_multiplier;
    target_position_ =
        clamped(target_position_ - mouse_delta * speed, settings_.min_bounds, settings_.max_bounds);
}

void GameCamera::on_directional_camera_move(Vec2 move_direction) {
    stop_following();
    // Divided by the magnification, so a call covers the same stretch of screen at each zoom: 30
    // world units at 1, 10 at 3.
    target_position_ += move_direction * (kEdgeScrollStep / zoom_);
    target_position_ = clamped(target_position_, Vec2{} - kEdgeScrollLimit, kEdgeScrollLimit);
}

void GameCamera::on_move_camera_to(Vec2 global_pos) {
    stop_following();
    target_position_ = global_pos;
    // 4 * 20 = 80 units, which is step 4 and a magnification of 5 before the UI scale is divided
    // out.
    set_zoom_units(kMoveToZoomIndex * kUnitsPerZoomStep);
    apply_zoom();
}

void GameCamera::add_followed_node(engine::Object* node) {
    // Null, or an object that is no CameraTarget, ends the current following.
    followed_node_ = dynamic_cast<CameraTarget*>(node) ? node : nullptr;
}

void GameCamera::update(double frame_seconds) {
    // A longer frame counts as 1/30 s, so the camera does not leap after a stall.
    const double seconds = std::min(frame_seconds, kLongestFrameSeconds);
    const auto* followed = dynamic_cast<const CameraTarget*>(followed_node_.get());
    if (followed) {
        follow(followed->camera_target_position(), seconds);
    } else {
        glide(seconds);
    }
}

engine::View GameCamera::view() const {
    return engine::View::centred_on(position_, visible_size(), zoom_ * display_.content_scale_factor());
}

Vec2 GameCamera::visible_size() const { return display_.size(); }

void GameCamera::apply_zoom() {
    const auto step = static_cast<std::size_t>(current_zoom_index_);
    // Step 2 at a UI scale of 2 gives 3.0 / 2 = 1.5; view() multiplies the 2 back in.
    new_zoom_ = possible_zoom_values[step] / display_.content_scale_factor();
    sensitivity_ = settings_.basis_sensitivity + zoom_sensitivity_modifier[step];
    game_manager().current_camera_zoom_index = current_zoom_index_;
    soundscape_manager().set_camera_zoom_index(current_zoom_index_);
    signal_bus().zoom_changed.emit();
}

// The step is the value rounded to the nearest whole step, halves upward: it changes each time the
// value crosses a half.
void GameCamera::set_zoom_units(int units) {
    constexpr int kMaxUnits = (kZoomSteps - 1) * kUnitsPerZoomStep;
    zoom_units_ = std::clamp(units, 0, kMaxUnits);
    // Adding half a step before the whole division does the rounding: 49 units give 59 / 20 = 2,
    // and 50 give 60 / 20 = 3.
    current_zoom_index_ = (zoom_units_ + kUnitsPerZoomStep / 2) / kUnitsPerZoomStep;
}

void GameCamera::glide(double seconds) {
    // The exponential makes the glide independent of the frame rate: two short frames cover as
    // much as one of their total length.
    const double share = 1.0 - std::exp(-kSmoothingSpeed * seconds);
    position_ += (target_position_ - position_) * share;
    zoom_ += (new_zoom_ - zoom_) * share;
}

// The same share per 60 Hz frame at any frame rate: the part of the distance left after a frame of
// `seconds` is (1 - share) to the power of the 60 Hz frames it spans.
void GameCamera::follow(Vec2 followed_position, double seconds) {
    // A frame of 1/30 s spans two 60 Hz frames: 1 - 0.8 * 0.8 = 0.36 of the distance.
    const double share = 1.0 - std::pow(1.0 - kFollowShareAt60Hz, seconds * 60.0);
    position_ += (followed_position - position_) * share;
    // Keeps the glide target on the camera, so it does not slide back to an old target when the
    // following ends.
    target_position_ = position_;
}

}  // namespace zoo
