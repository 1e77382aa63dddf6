/*
 * Measures and draws the pieces of a list row: fitted text, icon buttons, the card behind a row
 * and the rectangles its parts go in. The layout functions only compute rectangles, so a view asks
 * for them first and hands them on to the drawing functions. The drawing functions that take a
 * name also place their rectangle under it in the frame.
 */
#include "platform/ui/staff/staff_view_parts.h"

#include <string>

#include "platform/ui/hud_widgets.h"

namespace platform::staff_view {

void text_line(const PopupFrame& frame, ImDrawList& list, const ImRect& row, std::string_view name,
               std::string_view text, float size, ImU32 color) {
    const std::string shown = hud::fit_text(text, size, row.GetWidth());
    // The factor 0.55 sets the line a little above exact centring: at size 20 in a row centred on
    // y 100 the text starts at 89.
    const float top = row.GetCenter().y - size * 0.55f;
    hud::draw_text(list, {row.Min.x, top}, size, color, shown, frame.scale);
    // The placed rectangle is as wide as the shortened text but as tall as the whole row.
    frame.place(name, ImRect(row.Min.x, row.Min.y, row.Min.x + hud::text_size(size, shown).x, row.Max.y));
}

bool icon_button(const PopupFrame& frame, std::string_view name, const ImRect& rect, HudIcon icon,
                 theme::ButtonKind kind, bool disabled) {
    frame.place(name, rect);
    const hud::ButtonLook look{.icon = icon, .kind = kind, .disabled = disabled};
    return hud::button(name, rect, look, hud::Trigger::CLICK, frame.scale).acted;
}

void draw_card(const PopupFrame& frame, ImDrawList& list, const ImRect& rect) {
    list.AddRectFilled(rect.Min, rect.Max, theme::color::kPanelInner, frame.px(10.0f));
}

ImRect left_square(const ImRect& row, float inset) {
    const float side = row.GetHeight() - 2.0f * inset;
    return {row.Min.x + inset, row.Min.y + inset, row.Min.x + inset + side, row.Min.y + inset + side};
}

MemberRowLayout member_row_layout(const PopupFrame& frame, const ImRect& row, int buttons) {
    const float inset = frame.px(8.0f);
    const float gap = frame.px(8.0f);
    MemberRowLayout layout;
    layout.portrait = left_square(row, inset);
    const float button = frame.px(48.0f);
    float right = row.Max.x - inset;
    for (int i = 0; i < buttons; ++i) {
        const float top = row.GetCenter().y - button * 0.5f;
        // Buttons are laid from the right edge inwards, and inserting at the front keeps index 0
        // the leftmost. At scale 1 with a row ending at x 400, two buttons span 288 to 336 and 344
        // to 392.
        layout.buttons.insert(layout.buttons.begin(), ImRect(right - button, top, right, top + button));
        right -= button + gap;
    }
    const float face = frame.px(40.0f);
    // `right` has already moved a gap past the last button; without buttons the face sits at the
    // row's inset.
    layout.face =
        ImRect(right - face, row.GetCenter().y - face * 0.5f, right, row.GetCenter().y + face * 0.5f);
    layout.text = ImRect(layout.portrait.Max.x + gap * 1.5f, row.Min.y + inset, layout.face.Min.x - gap,
                         row.Max.y - inset);
    return layout;
}

}  // namespace platform::staff_view
