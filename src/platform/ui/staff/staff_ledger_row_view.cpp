/*
 * Draws one card of the staff ledger and hands each press to the row while the card is being
 * drawn. The row says once which optional buttons show, and those two answers set both the room
 * the layout keeps for buttons and the order in which they are filled.
 */
#include "platform/ui/staff/staff_ledger_row_view.h"

#include "platform/ui/staff/staff_pictures.h"
#include "platform/ui/staff/staff_view_parts.h"

namespace platform {

void draw_staff_ledger_row(const PopupFrame& frame, ImDrawList& list, StaffPictures& pictures,
                           zoo::StaffLedgerRow& row, const ImRect& rect, const std::string& name) {
    staff_view::draw_card(frame, list, rect);
    frame.place(name, rect);
    const bool has_station = row.station_button_visible();
    const bool can_fire = row.fire_button_visible();
    // Counts the go-to button, which is always drawn, plus the optional ones: 1 with neither, 3
    // with both. The count has to match the buttons taken from the layout below.
    const staff_view::MemberRowLayout layout = staff_view::member_row_layout(
        frame, rect, 1 + static_cast<int>(has_station) + static_cast<int>(can_fire));
    pictures.draw_portrait(list, row.portrait(), layout.portrait);
    frame.place(name + "/Portrait", layout.portrait);
    staff_view::text_line(frame, list, layout.upper_line(), name + "/Name", row.name(),
                          frame.px(theme::kBodySize));
    staff_view::text_line(frame, list, layout.lower_line(), name + "/Pay", row.pay_text(),
                          frame.px(theme::kCaptionSize), theme::color::kGold);
    // Without a mood the layout stays the same and the face's square is left empty.
    if (const auto happiness = row.happiness()) {
        pictures.draw_face(list, *happiness, layout.face);
        frame.place(name + "/Happiness", layout.face);
    }
    // Steps on only past buttons that are drawn, so without a station button the fire button takes
    // the second place.
    auto button = layout.buttons.begin();
    if (staff_view::icon_button(frame, name + "/GoTo", *button++, HudIcon::EYE, theme::ButtonKind::INFO))
        row.on_go_to_member_pressed();
    if (has_station) {
        if (staff_view::icon_button(frame, name + "/Station", *button++, HudIcon::BUILDING,
                                    theme::ButtonKind::INFO, !row.station_button_enabled()))
            row.on_station_pressed();
    }
    if (can_fire &&
        staff_view::icon_button(frame, name + "/Fire", *button, HudIcon::CLOSE, theme::ButtonKind::DANGER))
        row.on_fire_staff_pressed();
}

}  // namespace platform
