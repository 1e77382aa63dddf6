#pragma once

#include "core/id_refs.h"
#include "engine/vec2.h"
#include "ui/popup_screen.h"

namespace zoo {

class DisplayManager;

// The least size of a screen in `orientation`: the display's default popup size for it.
engine::Vec2 popup_minimum_size(const DisplayManager& display, IdRefs::SCREEN_ORIENTATIONS orientation);

// The pattern of a screen with four tabs (`ui_popup_template`): `ButtonA` to `ButtonD` show the pages
// `TabA` to `TabD`, one at a time; its field grid has one column in portrait and two in landscape.
class PopupTemplate : public PopupScreen {
  public:
    enum class TABS { TAB_A, TAB_B, TAB_C, TAB_D };

    explicit PopupTemplate(const DisplayManager& display) : display_(display) {}

    // Hides every page and shows `tab`.
    void on_change_tab(TABS tab) { shown_tab_ = tab; }
    // For the close control: raises `popup_closed`.
    void on_popup_closed() const;
    void apply_responsiveness(IdRefs::SCREEN_ORIENTATIONS orientation) override;

    TABS shown_tab() const { return shown_tab_; }
    int grid_columns() const { return grid_columns_; }
    engine::Vec2 minimum_size() const { return minimum_size_; }

  private:
    const DisplayManager& display_;
    TABS shown_tab_ = TABS::TAB_A;
    int grid_columns_ = 1;
    engine::Vec2 minimum_size_;
};

}  // namespace zoo
