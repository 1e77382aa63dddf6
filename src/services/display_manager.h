#pragma once

#include <array>

#include "core/id_refs.h"
#include "engine/signal.h"
#include "engine/vec2.h"

namespace zoo {

// The visible area's orientation, the default sizes of popups and the player's UI scale step. The
// platform measures the window and reports every resize; the whole display, interface and world, is
// drawn at `content_scale_factor()` over the reference size of the current orientation.
class DisplayManager {
  public:
    static constexpr int kScaleSteps = 6;
    static constexpr std::array<double, kScaleSteps> possible_scales = {1.0, 1.15, 1.3, 1.45, 1.6, 1.8};
    // The largest step on a small screen: landscape at most 1280 wide, portrait at most 720 wide.
    static constexpr int kSmallScreenMaxStep = 3;
    static constexpr int kFirstRunLargeScreenStep = 2;
    static constexpr engine::Vec2 kLandscapeReferenceSize{1280, 720};
    static constexpr engine::Vec2 kPortraitReferenceSize{720, 1280};
    static constexpr engine::Vec2 kDefaultVisibleArea{1280, 720};  // the window's size when it opens

    // Measures `visible_area` as after a resize (a landscape area flips at once) and applies step 0.
    explicit DisplayManager(engine::Vec2 visible_area = kDefaultVisibleArea);
    DisplayManager(const DisplayManager&) = delete;
    DisplayManager& operator=(const DisplayManager&) = delete;

    // The window's visible area after a resize.
    void on_window_resized(engine::Vec2 visible_area);
    // The player's scale step; steps outside 0..5 are clamped, and small screens stop at step 3.
    void apply_ui_scaling(int index);
    // The step for a player without settings: step 2 on a screen longer than 1280 along its long side.
    void set_default_ui_scaling();

    bool is_landscape() const { return is_landscape_; }
    const IdRefs::SCREEN_ORIENTATIONS& current_orientation() const { return current_orientation_; }
    engine::Vec2 size() const { return size_; }
    engine::Vec2 default_popup_v_size() const { return default_popup_v_size_; }
    engine::Vec2 default_popup_h_size() const { return default_popup_h_size_; }
    int ui_scale_index() const { return ui_scale_index_; }
    double content_scale_factor() const { return possible_scales[static_cast<std::size_t>(ui_scale_index_)]; }
    engine::Vec2 reference_size() const { return reference_size_; }

    // After every resize, with the orientation after it. The bus's event fires only on a flip.
    engine::Signal<IdRefs::SCREEN_ORIENTATIONS> screen_size_changed;
    engine::Signal<> ui_scale_changed;

  private:
    void flip_to(IdRefs::SCREEN_ORIENTATIONS orientation);

    bool is_landscape_ = false;
    IdRefs::SCREEN_ORIENTATIONS current_orientation_ = IdRefs::SCREEN_ORIENTATIONS::PORTRAIT;
    engine::Vec2 size_;
    engine::Vec2 default_popup_v_size_{520, 720};
    engine::Vec2 default_popup_h_size_{720, 520};
    int ui_scale_index_ = 0;
    engine::Vec2 reference_size_ = kPortraitReferenceSize;
};

// The program's one DisplayManager, owned by the services owner.
DisplayManager& display_manager();

}  // namespace zoo
