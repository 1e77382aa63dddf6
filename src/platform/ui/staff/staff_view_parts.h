#pragma once

#include <imgui.h>
#include <imgui_internal.h>

#include <string_view>
#include <vector>

#include "platform/ui/hud_icons.h"
#include "platform/ui/popup_frame.h"
#include "platform/ui/theme.h"

namespace platform::staff_view {

// Pieces the staff screens' views share, sized by the frame's scale.

// A line of text, shortened to fit, its left edge at the row's and centred on its height; `name` places
// what was drawn.
void text_line(const PopupFrame& frame, ImDrawList& list, const ImRect& row, std::string_view name,
               std::string_view text, float size, ImU32 color = theme::color::kText);
// A square button with only an icon: true when pressed.
bool icon_button(const PopupFrame& frame, std::string_view name, const ImRect& rect, HudIcon icon,
                 theme::ButtonKind kind, bool disabled = false);
// The rounded inner box of one row of a list.
void draw_card(const PopupFrame& frame, ImDrawList& list, const ImRect& rect);
// The row's rectangle cut into a square at its left, of the row's height less `inset` on each side.
ImRect left_square(const ImRect& row, float inset);

// A list row of one member, left to right: the portrait, the text lines, the happiness face and
// `buttons` square buttons.
struct MemberRowLayout {
    ImRect portrait;
    ImRect text;  // the name in its upper half, a second line in its lower half
    ImRect face;
    std::vector<ImRect> buttons;

    ImRect upper_line() const { return {text.Min, {text.Max.x, text.GetCenter().y}}; }
    ImRect lower_line() const { return {{text.Min.x, text.GetCenter().y}, text.Max}; }
};
MemberRowLayout member_row_layout(const PopupFrame& frame, const ImRect& row, int buttons);

}  // namespace platform::staff_view
