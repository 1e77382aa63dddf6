/*
 * Turns each reported window size into a popup size and an orientation, and limits the UI scale
 * step by the width. The stored orientation starts as portrait, so a landscape area flips it
 * during construction. A square area changes neither the orientation nor the popup sizes, but
 * listeners still hear of the resize.
 */
#include "services/display_manager.h"

#include <algorithm>

#include "core/signal_bus.h"
#include "engine/log.h"

namespace zoo {

namespace {

using ORIENTATION = IdRefs::SCREEN_ORIENTATIONS;

constexpr double kSmallLongSide = 1280.0;
constexpr double kLargeLongSide = 1920.0;

// Popups take a share of a landscape area that shrinks as the area grows.
double landscape_popup_share(double width) {
    // Widths of 1280, 1600 and 1920 give popups 1024, 1200 and 1344 wide.
    if (width <= kSmallLongSide) return 0.8;
    if (width >= kLargeLongSide) return 0.7;
    return 0.75;
}

engine::Vec2 portrait_popup_share(double height) {
    if (height <= kSmallLongSide) return {0.85, 0.8};
    if (height >= kLargeLongSide) return {0.8, 0.7};
    return {0.75, 0.7};
}

}  // namespace

DisplayManager::DisplayManager(engine::Vec2 visible_area) {
    // Has to come first, since apply_ui_scaling reads the size and orientation set here.
    on_window_resized(visible_area);
    apply_ui_scaling(0);
}

void DisplayManager::on_window_resized(engine::Vec2 visible_area) {
    size_ = visible_area;
    if (size_.x > size_.y) {
        default_popup_h_size_ = size_ * landscape_popup_share(size_.x);
        if (current_orientation_ == ORIENTATION::PORTRAIT) flip_to(ORIENTATION::LANDSCAPE);
    } else if (size_.y > size_.x) {
        const engine::Vec2 share = portrait_popup_share(size_.y);
        default_popup_v_size_ = {size_.x * share.x, size_.y * share.y};
        if (current_orientation_ == ORIENTATION::LANDSCAPE) flip_to(ORIENTATION::PORTRAIT);
    }
    // Comes after any flip, so listeners receive the new orientation.
    screen_size_changed.emit(current_orientation_);
}

// The bus's handlers run before the flags change, so they read the orientation from the event.
void DisplayManager::flip_to(IdRefs::SCREEN_ORIENTATIONS orientation) {
    signal_bus().screen_size_changed.emit(orientation);
    const bool landscape = orientation == ORIENTATION::LANDSCAPE;
    reference_size_ = landscape ? kLandscapeReferenceSize : kPortraitReferenceSize;
    is_landscape_ = landscape;
    current_orientation_ = orientation;
}

void DisplayManager::apply_ui_scaling(int index) {
    const double small_width = is_landscape_ ? kLandscapeReferenceSize.x : kPortraitReferenceSize.x;
    // A landscape area 1280 wide stops at step 3, a scale of 1.45, while one 1281 wide may go up
    // to step 5, a scale of 1.8.
    const int max_step = size_.x <= small_width ? kSmallScreenMaxStep : kScaleSteps - 1;
    ui_scale_index_ = std::clamp(index, 0, max_step);
    ui_scale_changed.emit();
}

void DisplayManager::set_default_ui_scaling() {
    engine::log_line("Setting default UI scaling for first time run");
    const bool wide = size_.x > size_.y;
    const double long_side = wide ? size_.x : size_.y;
    // On shorter screens the current step stays and ui_scale_changed isn't raised.
    if (long_side > kSmallLongSide) apply_ui_scaling(kFirstRunLargeScreenStep);
}

}  // namespace zoo
