/*
 * Draws one staff member's screen anew in each frame from what the screen object answers at that
 * moment, and calls its handlers while drawing, as soon as a button reports a press. The draw
 * method updates the screen, empties its widget rectangles, opens the tabbed window and passes the
 * window's draw list and content area to the function of the shown tab. Those functions keep no
 * state between frames: most take rows one after another from a RowCursor, while the thoughts get
 * a scrolling child window.
 */
#include "platform/ui/staff/staff_screen_view.h"

#include <imgui.h>
#include <imgui_internal.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/engine_services.h"
#include "platform/ui/hud_widgets.h"
#include "platform/ui/popup_frame.h"
#include "platform/ui/staff/staff_pictures.h"
#include "platform/ui/staff/staff_view_parts.h"

namespace platform {

namespace {

using TABS = zoo::StaffScreen::TABS;
using staff_view::text_line;
namespace color = theme::color;

namespace size {
// Lengths that go through frame.px at each use; none of them is a number of screen pixels by
// itself.
constexpr float GAP = 10.0f;
constexpr float kIdentity = 104.0f;
constexpr float kFace = 56.0f;
constexpr float kPayRow = 48.0f;
constexpr float kSalaryButton = 44.0f;
constexpr float kStarRow = 34.0f;
constexpr float kStar = 24.0f;
constexpr float kThoughtPad = 10.0f;
}  // namespace size

// The name gets the room left between the portrait and the mood, so both squares have to be known
// before its rectangle.
void draw_identity(const PopupFrame& frame, ImDrawList& list, StaffPictures& pictures,
                   const zoo::StaffScreen& screen, const ImRect& row) {
    const ImRect picture = staff_view::left_square(row, 0.0f);
    pictures.draw_portrait(list, screen.portrait(), picture);
    frame.place("Portrait", picture);
    const float face = frame.px(size::kFace);
    // Pinned to the right edge and centred in height: in a row from 0 to 104, a face of 56 spans
    // 24 to 80.
    const ImRect mood(row.Max.x - face, row.GetCenter().y - face * 0.5f, row.Max.x,
                      row.GetCenter().y + face * 0.5f);
    pictures.draw_face(list, screen.happiness(), mood);
    frame.place("HappinessIcon", mood);
    const float left = picture.Max.x + frame.px(size::GAP) * 1.5f;
    const ImRect name(left, row.Min.y, mood.Min.x - frame.px(size::GAP), row.Max.y);
    text_line(frame, list, name, "NameLabel", screen.name(), frame.px(theme::kHeadingSize));
}

// The pay label at the left; the salary between its minus and plus buttons at the right.
void draw_pay(const PopupFrame& frame, ImDrawList& list, zoo::StaffScreen& screen, const ImRect& row) {
    const float body = frame.px(theme::kBodySize);
    text_line(frame, list, row, "SalaryCaption", zoo::tr("UI_STAFF_SALARY"), body, color::kTextDim);
    const std::string& pay = screen.pay_text();
    const float pay_width = hud::text_size(body, pay).x + frame.px(2.0f);  // room for the rounding
    // Without the buttons the salary moves to the right edge, and the early return leaves the
    // press handlers out of reach.
    if (!screen.salary_buttons_visible()) {
        const ImRect value(row.Max.x - pay_width, row.Min.y, row.Max.x, row.Max.y);
        text_line(frame, list, value, "SalaryLabel", pay, body);
        return;
    }
    const float button = frame.px(size::kSalaryButton);
    const float top = row.GetCenter().y - button * 0.5f;
    // Laid out from the right edge inwards, since the width of the value changes with its text.
    // With the edge at 500, buttons of 44, gaps of 10 and a value 60 wide, plus spans 456 to 500,
    // the value 386 to 446 and minus 332 to 376.
    const ImRect plus(row.Max.x - button, top, row.Max.x, top + button);
    const float gap = frame.px(size::GAP);
    const ImRect value(plus.Min.x - gap - pay_width, row.Min.y, plus.Min.x - gap, row.Max.y);
    const ImRect minus(value.Min.x - gap - button, top, value.Min.x - gap, top + button);
    text_line(frame, list, value, "SalaryLabel", pay, body);
    if (staff_view::icon_button(frame, "SalaryDown", minus, HudIcon::MINUS, theme::ButtonKind::NEUTRAL))
        screen.on_salary_down_pressed();
    if (staff_view::icon_button(frame, "SalaryUp", plus, HudIcon::PLUS, theme::ButtonKind::NEUTRAL))
        screen.on_salary_up_pressed();
}

void draw_info(const PopupFrame& frame, ImDrawList& list, StaffPictures& pictures, zoo::StaffScreen& screen,
               const ImRect& area) {
    RowCursor rows(frame, list, area);
    draw_identity(frame, list, pictures, screen, rows.take(frame.px(size::kIdentity)));
    draw_pay(frame, list, screen, rows.take(frame.px(size::kPayRow)));
    // A row is taken only when it is shown, so without the energy bar the state line moves up into
    // its place. A missing energy value shows as an empty bar.
    if (screen.energy_bar_visible()) {
        rows.bar("EnergyBar", zoo::tr("UI_STAFF_ENERGY"),
                 static_cast<float>(screen.energy_fraction().value_or(0.0)), im_color(screen.energy_color()));
    }
    // The line can be visible while there is no state to name; the empty key then leaves the row
    // out.
    if (screen.state_line_visible() && !screen.state_key().empty())
        rows.label_value("StateLabel", zoo::tr("UI_STAFF_STATE"), zoo::tr(screen.state_key()));
}

void draw_actions(const PopupFrame& frame, ImDrawList& list, zoo::StaffScreen& screen, const ImRect& area) {
    RowCursor rows(frame, list, area);
    if (rows.button("ReturnButton", HudIcon::BACK, zoo::tr("UI_STAFF_RETURN"))) screen.on_return_pressed();
    // The visibility test has to come first: it keeps a hidden fire button from being drawn,
    // taking a row or being pressed.
    if (screen.fire_button_visible() &&
        rows.button("FireButton", HudIcon::CLOSE, zoo::tr("UI_STAFF_FIRE"), false, theme::ButtonKind::DANGER))
        screen.on_fire_pressed();
}

// A skill's label at the left and its stars at the right, closer together when many.
void draw_star_row(const PopupFrame& frame, ImDrawList& list, StaffPictures& pictures,
                   const zoo::SkillStarsRow& skill, std::size_t index, const ImRect& row) {
    const float body = frame.px(theme::kBodySize);
    const float half = row.GetWidth() * 0.45f;
    const std::string name = "SkillRow/" + std::to_string(index);
    text_line(frame, list, ImRect(row.Min.x, row.Min.y, row.Min.x + half, row.Max.y), name + "/Label",
              zoo::tr(skill.label_key), body, color::kTextDim);
    const float star = frame.px(size::kStar);
    const float room = row.GetWidth() - half;
    // Stars stand 1.1 widths apart until they would pass the row's right edge, then they move
    // closer and may overlap. In a row 400 wide the room is 220: 5 stars of 24 take the step 26.4,
    // while 10 take 196 / 9, about 21.8, and the last one ends at the edge. The test for more than
    // one star also avoids dividing by zero.
    const float step =
        skill.stars > 1 ? std::min(star * 1.1f, (room - star) / static_cast<float>(skill.stars - 1)) : star;
    const float left = row.Min.x + half;
    const float top = row.GetCenter().y - star * 0.5f;
    for (int i = 0; i < skill.stars; ++i) {
        const float star_left = left + step * static_cast<float>(i);
        pictures.draw_star(list, ImRect(star_left, top, star_left + star, top + star));
    }
    // The row's plain name stands for the stars' part alone, from the end of the label to the
    // right edge, even when there are no stars.
    frame.place(name, ImRect(left, row.Min.y, row.Max.x, row.Max.y));
}

void draw_stats(const PopupFrame& frame, ImDrawList& list, StaffPictures& pictures,
                const zoo::StaffScreen& screen, const ImRect& area) {
    RowCursor rows(frame, list, area);
    const float body = frame.px(theme::kBodySize);
    text_line(frame, list, rows.take(frame.px(size::kStarRow)), "ExperienceLabel", screen.experience_text(),
              body);
    text_line(frame, list, rows.take(frame.px(size::kStarRow)), "HiredLabel", screen.hired_text(), body);
    // An empty row that sets the skills apart from the two lines above.
    rows.take(frame.px(size::GAP));
    const auto& skills = screen.skill_rows();
    // The index becomes part of the widget names, so the first skill is "SkillRow/0" and a change
    // in the order of skills moves the names too.
    for (std::size_t i = 0; i < skills.size(); ++i)
        draw_star_row(frame, list, pictures, skills[i], i, rows.take(frame.px(size::kStarRow)));
}

// Each thought in a box of its own, the newest at the bottom, scrolled to it when the tab opens.
void draw_thoughts(const PopupFrame& frame, const zoo::StaffScreen& screen, const ImRect& area) {
    frame.place("ThoughtsList", area);
    // A child window opens at the cursor, so the cursor has to be at the area's corner before
    // BeginChild.
    ImGui::SetCursorScreenPos(area.Min);
    ImGui::PushStyleColor(ImGuiCol_ScrollbarBg, 0);
    if (ImGui::BeginChild("##StaffThoughts", area.GetSize(), false, ImGuiWindowFlags_NoBackground)) {
        ImDrawList& list = *ImGui::GetWindowDrawList();
        const float body = frame.px(theme::kBodySize);
        const float pad = frame.px(size::kThoughtPad);
        const float width = ImGui::GetContentRegionAvail().x;
        for (const std::string& thought : screen.thoughts()) {
            // Measured with the same font, size and wrap width as the AddText below; if they
            // differed, the box would not fit its text. At a width of 300 and a pad of 10 the text
            // wraps at 280, and text 40 high gives a box 60 high.
            const ImVec2 text =
                ImGui::GetFont()->CalcTextSizeA(body, FLT_MAX, width - 2.0f * pad, thought.c_str());
            const ImVec2 top = ImGui::GetCursorScreenPos();
            const ImRect box(top, {top.x + width, top.y + text.y + 2.0f * pad});
            staff_view::draw_card(frame, list, box);
            list.AddText(ImGui::GetFont(), body, {box.Min.x + pad, box.Min.y + pad}, color::kText,
                         thought.c_str(), nullptr, width - 2.0f * pad);
            // Drawing into the list does not move ImGui's cursor. The dummy item does, which puts
            // the next box below this one and gives the child its scrolling height.
            ImGui::Dummy({width, box.GetHeight() + frame.px(size::GAP) * 0.5f});
        }
        // Has to follow the loop, when the cursor is below the last thought. It acts only in the
        // frame in which the child appears, so the player's own scrolling is kept afterwards.
        if (ImGui::IsWindowAppearing()) ImGui::SetScrollHereY(1.0f);
    }
    // EndChild is due even when BeginChild returned false, and the pop pairs with the colour
    // pushed before it.
    ImGui::EndChild();
    ImGui::PopStyleColor();
}

void draw_debug(const PopupFrame& frame, ImDrawList& list, zoo::StaffScreen& screen, const ImRect& area) {
    RowCursor rows(frame, list, area);
    if (rows.button("DebugPathfinding", HudIcon::GEAR, "Toggle path")) screen.on_debug_path_pressed();
    if (rows.button("DebugReset", HudIcon::GEAR, "Reset")) screen.on_return_pressed();
}

}  // namespace

void StaffScreenView::draw(zoo::StaffScreen& screen, float scale) {
    // Comes before everything else is read, so that the whole frame shows the updated screen.
    screen.update();
    // Emptied in each frame, so that parts no longer drawn leave no rectangle behind.
    screen.widget_rects().clear();
    const PopupFrame frame{screen.widget_rects(), scale, ImGui::GetIO().DisplaySize};
    const ImRect panel = popup_panel_rect(frame, screen.minimum_size(), screen.is_portrait());

    // The index of a pressed button is cast to TABS below, so the buttons have to stand in the
    // order of the enum's values.
    std::vector<TabButton> tabs = {
        {"InfoButton", zoo::tr("UI_STAFF_TAB_INFO"), screen.shown_tab() == TABS::INFO},
        {"ActionsButton", zoo::tr("UI_STAFF_TAB_ACTIONS"), screen.shown_tab() == TABS::ACTIONS},
        {"StatsButton", zoo::tr("UI_STAFF_TAB_STATS"), screen.shown_tab() == TABS::STATS},
        {"ThoughtsButton", zoo::tr("UI_STAFF_TAB_THOUGHTS"), screen.shown_tab() == TABS::THOUGHTS},
    };
    // Added last, so its presence or absence does not shift the index of the other tabs.
    if (screen.debug_tab_visible())
        tabs.push_back({"DebugButton", zoo::tr("UI_STAFF_TAB_DEBUG"), screen.shown_tab() == TABS::DEBUG});
    const TabbedScreen shown = begin_tabbed_screen(
        frame, panel, {"##StaffScreen", "StaffScreen", zoo::tr(screen.title_key()), HudIcon::PERSON}, tabs);
    if (shown.closed) screen.on_close_pressed();
    // A negative index means that no tab was pressed. The switch below asks for the shown tab
    // again, so a change made by this press already counts for the contents, while the buttons
    // were drawn with the earlier answer.
    if (shown.pressed_tab >= 0) screen.on_tab_pressed(static_cast<TABS>(shown.pressed_tab));
    if (shown.list) {
        ImDrawList& list = *shown.list;
        const ImRect& area = shown.area;
        switch (screen.shown_tab()) {
            case TABS::INFO:
                draw_info(frame, list, pictures_, screen, area);
                break;
            case TABS::ACTIONS:
                draw_actions(frame, list, screen, area);
                break;
            case TABS::STATS:
                draw_stats(frame, list, pictures_, screen, area);
                break;
            case TABS::THOUGHTS:
                draw_thoughts(frame, screen, area);
                break;
            case TABS::DEBUG:
                // The debug tab can still be the shown one while its button is hidden; the area
                // then stays empty.
                if (screen.debug_tab_visible()) draw_debug(frame, list, screen, area);
                break;
        }
    }
    // Closes the window opened by begin_tabbed_screen, also when it gave no list to draw into.
    ImGui::End();
}

}  // namespace platform
