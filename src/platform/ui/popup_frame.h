#pragma once

#include <imgui.h>
#include <imgui_internal.h>

#include <span>
#include <string>
#include <string_view>

#include "engine/color.h"
#include "engine/vec2.h"
#include "platform/ui/hud_icons.h"
#include "platform/ui/theme.h"
#include "ui/widget_rects.h"

namespace platform {

inline ImU32 im_color(engine::Color color) { return IM_COL32(color.r, color.g, color.b, color.a); }

// What one frame of a tabbed screen's view works with: the screen's named rectangles, the UI scale and
// the display's size. Reference sizes times the scale give pixels.
struct PopupFrame {
    zoo::WidgetRects& rects;
    float scale;
    ImVec2 display;

    float px(float reference) const { return reference * scale; }
    void place(std::string_view name, const ImRect& rect) const;
};

// The screen's panel: centred, at least its minimum size (reference pixels) where the display has room,
// the display's whole width in portrait.
ImRect popup_panel_rect(const PopupFrame& frame, engine::Vec2 minimum_size, bool portrait);

// A tabbed screen's regions inside its panel: the header, the tab buttons' row and the shown tab's area.
struct TabbedRegions {
    ImRect header;
    ImRect tabs;
    ImRect area;
};
TabbedRegions tabbed_regions(const PopupFrame& frame, const ImRect& panel);

// The title (drawn as it stands, never as a format) with an optional icon before it, and the close
// button at the right: true when the close button was pressed.
bool draw_popup_header(const PopupFrame& frame, ImDrawList& list, const ImRect& rect, std::string_view title,
                       HudIcon icon, std::string_view close_name);

// One button of a tab row.
struct TabButton {
    std::string_view name;       // its part's name
    std::string caption;         // translated
    bool shown;                  // its tab is the one shown
    ImTextureID icon = nullptr;  // drawn before the caption, tab_icon_pixels wide, when given
};

// The side in pixels of a tab button's icon.
int tab_icon_pixels(const PopupFrame& frame);

// The tab buttons side by side across `rect`: the index of the one pressed, or -1.
int draw_tab_row(const PopupFrame& frame, const ImRect& rect, std::span<const TabButton> tabs);

// What a tabbed screen shows above its tabs: its window's name, the panel's part name, the title (as it
// stands) and the title's icon.
struct TabbedScreenHeading {
    const char* window;
    std::string_view panel_name;
    std::string_view title;
    HudIcon icon;
};

// A tabbed screen's frame as begun: the draw list (null when ImGui draws nothing this frame), the shown
// tab's area, the tab pressed (-1 for none) and whether the close button ("CloseButton") was pressed.
struct TabbedScreen {
    ImDrawList* list = nullptr;
    ImRect area;
    int pressed_tab = -1;
    bool closed = false;
};

// Begins a tabbed screen's window with its panel, header and tab row. ImGui::End() closes the window in
// every case.
TabbedScreen begin_tabbed_screen(const PopupFrame& frame, const ImRect& panel,
                                 const TabbedScreenHeading& heading, std::span<const TabButton> tabs);

// Vertical rows inside a tab's area, top to bottom.
class RowCursor {
  public:
    RowCursor(const PopupFrame& frame, ImDrawList& list, const ImRect& area);

    // A label on the left and its value on the right, both as they stand; `name` places the value.
    void label_value(std::string_view name, std::string_view label, std::string_view value,
                     ImU32 value_color = IM_COL32(255, 244, 222, 255));
    // A label above a bar filled to `fraction` (0 to 1) in `fill`.
    void bar(std::string_view name, std::string_view label, float fraction, ImU32 fill);
    // Wrapped text in a box of its own.
    void text_box(std::string_view name, std::string_view heading, std::string_view text);
    // A full-width button: true when pressed.
    bool button(std::string_view name, HudIcon icon, std::string_view caption, bool disabled = false,
                theme::ButtonKind kind = theme::ButtonKind::INFO);
    // The room left below the rows.
    ImRect take(float height);

  private:
    const PopupFrame& frame_;
    ImDrawList& list_;
    ImRect area_;
    float top_;
};

}  // namespace platform
