/*
 * Keeps a set of margins in step with the window's height, recomputing them on each resize.
 */
#include "ui/responsive_margin_container.h"

#include "services/display_manager.h"

namespace zoo {

// The display's own event fires on every resize.
ResponsiveMarginContainer::ResponsiveMarginContainer(DisplayManager& display)
    : display_(display),
      margins_(margins_for(display.size().y)),
      resized_(display.screen_size_changed.connect(
          [this](IdRefs::SCREEN_ORIENTATIONS) { margins_ = margins_for(display_.size().y); })) {}

Margins ResponsiveMarginContainer::margins_for(double window_height) {
    // The bound is exclusive: 1079 gives 50 all round, 1080 already gives the wide margins.
    if (window_height < kTallWindowHeight) return {50, 50, 50, 50};
    return {100, 150, 200, 200};
}

}  // namespace zoo
