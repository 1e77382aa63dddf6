/*
 * Draws a staff station's screen and hands the player's presses to it. In each frame exactly one
 * of three things fills the panel: the candidate list, the marketing tab's campaign panel, or the
 * station's own tabbed window, tried in that order. The staff tab stacks the maintenance line, the
 * members, the free places and the delete button. Presses that choose a candidate or ask for a
 * hire are noted while the rows are drawn and passed on after the loops, while member rows pass
 * theirs on at once.
 */
#include "platform/ui/staff/staff_station_screen_view.h"

#include <imgui.h>
#include <imgui_internal.h>

#include <string>
#include <vector>

#include "core/engine_services.h"
#include "platform/ui/hud_widgets.h"
#include "platform/ui/popup_frame.h"
#include "platform/ui/staff/staff_pictures.h"
#include "platform/ui/staff/staff_view_parts.h"

namespace platform {

namespace {

using TABS = zoo::StaffStationScreen::TABS;
using staff_view::text_line;
namespace color = theme::color;

namespace size {
constexpr float kLine = 34.0f;
// Used for members and free places alike, so a place keeps its height when it is filled.
constexpr float kMemberRow = 84.0f;
constexpr float kCandidateRow = 132.0f;
constexpr float kCandidatePicture = 104.0f;
constexpr float kHireButton = 150.0f;
}  // namespace size

void draw_member_row(const PopupFrame& frame, ImDrawList& list, StaffPictures& pictures,
                     zoo::StaffMemberRow& row, const ImRect& rect, const std::string& name) {
    staff_view::draw_card(frame, list, rect);
    frame.place(name, rect);
    // Always three buttons here, so the fixed indices 0 to 2 below depend on this count.
    const staff_view::MemberRowLayout layout = staff_view::member_row_layout(frame, rect, 3);
    pictures.draw_portrait(list, row.portrait(), layout.portrait);
    frame.place(name + "/Portrait", layout.portrait);
    text_line(frame, list, layout.text, name + "/Name", row.name(), frame.px(theme::kBodySize));
    pictures.draw_face(list, row.happiness(), layout.face);
    frame.place(name + "/Happiness", layout.face);
    if (staff_view::icon_button(frame, name + "/GoTo", layout.buttons[0], HudIcon::EYE,
                                theme::ButtonKind::INFO))
        row.on_go_to_pressed();
    if (staff_view::icon_button(frame, name + "/Move", layout.buttons[1], HudIcon::MOVE,
                                theme::ButtonKind::NEUTRAL))
        row.on_move_pressed();
    if (staff_view::icon_button(frame, name + "/Fire", layout.buttons[2], HudIcon::CLOSE,
                                theme::ButtonKind::DANGER))
        row.on_fire_pressed();
}

// A free place: its caption and the hire button.
bool draw_hire_slot(const PopupFrame& frame, ImDrawList& list, const zoo::StaffStationScreen& screen,
                    const ImRect& rect, const std::string& name) {
    staff_view::draw_card(frame, list, rect);
    frame.place(name, rect);
    const float inset = frame.px(8.0f);
    // Fills the card's height but for the inset: 68 in a row of 84. The caption gets the width
    // left of it.
    const ImRect button(rect.Max.x - inset - frame.px(size::kHireButton), rect.Min.y + inset,
                        rect.Max.x - inset, rect.Max.y - inset);
    text_line(frame, list, ImRect(rect.Min.x + inset * 2.0f, rect.Min.y, button.Min.x - inset, rect.Max.y),
              name + "/Caption", zoo::tr(screen.hire_key()), frame.px(theme::kBodySize), color::kTextDim);
    frame.place(name + "/HireButton", button);
    const std::string caption = zoo::tr("UI_STAFF_HIRE");
    const hud::ButtonLook look{.icon = HudIcon::PERSON,
                               .kind = theme::ButtonKind::BUILD,
                               .caption = caption,
                               .caption_beside = true};
    return hud::button(name + "/HireButton", button, look, hud::Trigger::CLICK, frame.scale).acted;
}

// Only reports the press through the last parameter and calls no handler, so the caller can finish
// drawing the list first.
void draw_candidate(const PopupFrame& frame, ImDrawList& list, StaffPictures& pictures,
                    const zoo::CandidateRow& row, const ImRect& rect, const std::string& name,
                    bool& pressed) {
    staff_view::draw_card(frame, list, rect);
    frame.place(name, rect);
    const float inset = frame.px(8.0f);
    const float half_picture = frame.px(size::kCandidatePicture) * 0.5f;
    // The square is cut from a band of the picture's height around the middle of the card, not
    // from the full card: in a card of 132 a picture of 104 has 14 above and below.
    const ImRect picture = staff_view::left_square(
        ImRect(rect.Min.x, rect.GetCenter().y - half_picture, rect.Max.x, rect.GetCenter().y + half_picture),
        inset);
    pictures.draw_portrait(list, row.portrait, picture);
    const ImRect button(rect.Max.x - inset - frame.px(size::kHireButton),
                        rect.GetCenter().y - frame.px(26.0f), rect.Max.x - inset,
                        rect.GetCenter().y + frame.px(26.0f));
    const float left = picture.Max.x + inset * 2.0f;
    // Divided by the number of entries in the table below; a card 132 high with insets of 8 gives
    // five lines of 23.2. A further entry needs this divisor changed, or the text runs past the
    // card.
    const float line = (rect.GetHeight() - 2.0f * inset) / 5.0f;
    const float body = frame.px(theme::kBodySize);
    const float caption = frame.px(theme::kCaptionSize);
    const struct {
        const char* part;
        const std::string& text;
        float size;
        ImU32 color;
    } lines[] = {
        {"/Name", row.name, body, color::kText},
        {"/Kind", zoo::tr(row.kind_key), caption, color::kGold},
        {"/Age", row.age_text, caption, color::kTextDim},
        {"/Experience", row.experience_text, caption, color::kTextDim},
        {"/Salary", row.salary_text, caption, color::kTextDim},
    };
    float top = rect.Min.y + inset;
    for (const auto& shown : lines) {
        // The text ends before the hire button, which lies beside the lines at the middle of the
        // card.
        text_line(frame, list, ImRect(left, top, button.Min.x - inset, top + line), name + shown.part,
                  shown.text, shown.size, shown.color);
        top += line;
    }
    frame.place(name + "/HireButton", button);
    const std::string hire = zoo::tr("UI_STAFF_HIRE");
    const hud::ButtonLook look{
        .icon = HudIcon::CHECK, .kind = theme::ButtonKind::BUILD, .caption = hire, .caption_beside = true};
    pressed = hud::button(name + "/HireButton", button, look, hud::Trigger::CLICK, frame.scale).acted;
}

// Over the station's panel: the candidates of its kind, or the empty-list label.
void draw_candidate_list(const PopupFrame& frame, StaffPictures& pictures, zoo::CandidateList& candidates,
                         const ImRect& panel) {
    if (ImDrawList* drawn = hud::begin_screen_panel("##CandidateList", panel, frame.scale)) {
        ImDrawList& list = *drawn;
        frame.place("CandidateList", panel);
        const TabbedRegions regions = tabbed_regions(frame, panel);
        const bool close = draw_popup_header(frame, list, regions.header, zoo::tr("UI_STAFF_CANDIDATES"),
                                             HudIcon::PERSON, "CandidateCloseButton");
        // The list has no tabs, so its rows also take the strip that the station's window uses for
        // the tab buttons.
        const ImRect area(regions.tabs.Min, regions.area.Max);
        RowCursor rows(frame, list, area);
        // Kept until the loop is over, because the handler may change the rows that the loop is
        // reading by reference.
        std::optional<std::size_t> chosen;
        const auto& shown = candidates.rows();
        for (std::size_t i = 0; i < shown.size(); ++i) {
            bool pressed = false;
            draw_candidate(frame, list, pictures, shown[i], rows.take(frame.px(size::kCandidateRow)),
                           "Candidate/" + std::to_string(i), pressed);
            if (pressed) chosen = i;
        }
        // Needs no branch of its own for the rows: with none, the loop draws nothing and this
        // label takes the first row.
        if (candidates.is_empty())
            text_line(frame, list, rows.take(frame.px(size::kLine)), "EmptyListLabel",
                      zoo::tr("UI_STAFF_NO_CANDIDATES"), frame.px(theme::kBodySize), color::kTextDim);
        // At most one handler is called in a frame, and a chosen candidate goes before the close
        // button.
        if (chosen) {
            candidates.on_candidate_pressed(*chosen);
        } else if (close) {
            candidates.on_close_pressed();
        }
    }
    // Stands outside the test because an ImGui window has to be ended even when there is nothing
    // to draw into.
    ImGui::End();
}

}  // namespace

void StaffStationScreenView::draw_staff_tab(const PopupFrame& frame, ImDrawList& list,
                                            zoo::StaffStationScreen& screen, const ImRect& area) {
    RowCursor rows(frame, list, area);
    // Without a maintenance text no row is taken, and the members start at the top.
    if (const auto& maintenance = screen.maintenance_text())
        text_line(frame, list, rows.take(frame.px(size::kLine)), "MaintenanceLabel", *maintenance,
                  frame.px(theme::kBodySize), color::kTextDim);
    const auto& members = screen.member_rows();
    // The index in the name is the member's place in the list, not a lasting identity: after a
    // removal the next member takes over the name.
    for (std::size_t i = 0; i < members.size(); ++i)
        draw_member_row(frame, list, pictures_, *members[i], rows.take(frame.px(size::kMemberRow)),
                        "StaffRow/" + std::to_string(i));
    bool hire = false;
    // The |= still calls the function after a press, so each free place is drawn; with a
    // short-circuiting || the later ones would vanish for that frame. Zero places draw nothing.
    for (int i = 0; i < screen.hire_slots(); ++i)
        hire |= draw_hire_slot(frame, list, screen, rows.take(frame.px(size::kMemberRow)),
                               "HireSlot/" + std::to_string(i));
    // Comes after the members and free places, so it moves down as they grow in number. It is
    // drawn even when deleting is not enabled, with that state passed to the button.
    if (rows.button("DeleteButton", HudIcon::BULLDOZER, zoo::tr("UI_STATION_DELETE"),
                    !screen.delete_enabled(), theme::ButtonKind::DANGER))
        screen.on_delete_pressed();
    // It does not matter which place was pressed: the screen gets a single call, after the loop
    // that asks it for the number of places.
    if (hire) screen.on_hire_pressed();
}

// The order matters: a station that is gone closes the screen first, and only then is visibility
// tested, so nothing below reads a station that no longer exists. Both early ways out for the
// covering panels come before the station's window is begun, so they owe it no End.
void StaffStationScreenView::draw(zoo::StaffStationScreen& screen, float scale) {
    screen.close_if_station_gone();
    if (!screen.is_visible()) return;
    screen.widget_rects().clear();
    const PopupFrame frame{screen.widget_rects(), scale, ImGui::GetIO().DisplaySize};
    const ImRect panel = popup_panel_rect(frame, screen.minimum_size(), screen.is_portrait());
    // The list covers the station's panel, and only one window may hold the focus.
    if (zoo::CandidateList* candidates = screen.candidate_list()) {
        draw_candidate_list(frame, pictures_, *candidates, panel);
        return;
    }
    // Null when the station has no marketing tab to show, so each use below tests it first. The
    // campaign panel draws nothing and returns false while it is not open, and the station's
    // window follows as usual.
    zoo::MarketingTab* marketing = screen.marketing_tab();
    if (marketing && marketing_view_.draw_campaign_panel(frame, *marketing, panel, screen.is_portrait()))
        return;

    // The icons are asked for at the size at which the tab buttons show them.
    const int icon = tab_icon_pixels(frame);
    const zoo::StationTabIcon staff_icon =
        screen.is_social_media() ? zoo::StationTabIcon::SOCIAL_MEDIA : zoo::StationTabIcon::ZOOKEEPERS;
    // The staff tab comes first and marketing second, since the index of a pressed button is cast
    // to TABS below. A station without marketing has index 0 alone.
    std::vector<TabButton> tabs = {{"StaffButton", zoo::tr("UI_STATION_TAB_STAFF"),
                                    screen.shown_tab() == TABS::STAFF, pictures_.tab_icon(staff_icon, icon)}};
    if (screen.marketing_button_visible())
        tabs.push_back({"MarketingButton", zoo::tr("UI_STATION_TAB_MARKETING"),
                        screen.shown_tab() == TABS::MARKETING,
                        pictures_.tab_icon(zoo::StationTabIcon::MARKETING, icon)});
    const TabbedScreen shown = begin_tabbed_screen(
        frame, panel, {"##StaffStationScreen", "StaffStationScreen", screen.title(), HudIcon::BUILDING},
        tabs);
    if (shown.closed) screen.on_close_pressed();
    if (shown.pressed_tab >= 0) screen.on_tab_pressed(static_cast<TABS>(shown.pressed_tab));
    // The shown tab is asked for after the press was handed over, so the contents follow a change
    // of tab within the same frame.
    if (shown.list && screen.shown_tab() == TABS::STAFF)
        draw_staff_tab(frame, *shown.list, screen, shown.area);
    if (shown.list && marketing && screen.shown_tab() == TABS::MARKETING)
        marketing_view_.draw_tab(frame, *shown.list, *marketing, shown.area, screen.is_portrait());
    // Due on this path whether or not the window gave a list.
    ImGui::End();
}

}  // namespace platform
