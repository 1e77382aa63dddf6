/*
 * Shows a bar with a round button at its left end and the notification rows below it, all in one
 * ImGui window. The window's size is worked out from the same constants that place the bar and
 * rows, so the two must change together or ImGui clips what sticks out. One helper picks the bar's
 * text for both measuring and drawing, which keeps the width in line with the words. Presses on
 * the button and the rows are handed to the panel, which holds the state.
 */
#include "platform/ui/notification_panel_view.h"

#include <imgui_internal.h>

#include <algorithm>
#include <string>

#include "core/engine_services.h"
#include "platform/ui/hud_widgets.h"
#include "ui/notification_panel.h"

namespace platform {

namespace {

namespace color = theme::color;

constexpr float kBarHeight = 48.0f;
constexpr float kMaxBarWidth = 460.0f;
constexpr float kRowHeight = 40.0f;
constexpr float kRowGap = 6.0f;
constexpr float kTextPadding = 14.0f;
constexpr float kScreenMargin = 16.0f;  // kept free on either side of the bar on a narrow screen
constexpr ImGuiWindowFlags kWindowFlags =
    ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoBackground | ImGuiWindowFlags_NoSavedSettings |
    ImGuiWindowFlags_NoFocusOnAppearing | ImGuiWindowFlags_NoNav | ImGuiWindowFlags_NoMove;

// The text in the bar: the newest notification, or the history's title while the list is open.
std::string bar_text(const zoo::NotificationPanel& panel) {
    // The open list comes first: its title replaces a notification that is being shown.
    if (panel.panel_open()) return zoo::tr("UI_NOTIFICATIONS_TITLE");
    if (panel.is_notification_shown()) return panel.notification_text();
    return {};
}

float bar_width(const zoo::NotificationPanel& panel, float scale) {
    // A collapsed bar is a square just large enough for the button.
    if (!panel.is_bar_expanded()) return kBarHeight * scale;
    const float text = hud::text_size(theme::kBodySize * scale, bar_text(panel)).x;
    const float wanted = kBarHeight * scale + text + 2.0f * kTextPadding * scale;
    const float room = ImGui::GetIO().DisplaySize.x - 2.0f * kScreenMargin * scale;
    const float widest = std::min(kMaxBarWidth * scale, room);
    // The lower limit is itself capped at widest, because std::clamp needs its low bound to be no
    // greater than its high one. On a display of 300 at scale 1, widest is 300 - 32 = 268, and a
    // larger minimum would break that rule.
    return std::clamp(wanted, std::min(zoo::NotificationPanel::kMinBarWidth * scale, widest), widest);
}

void draw_bar(ImDrawList& list, const zoo::NotificationPanel& panel, const ImRect& bar, float scale) {
    if (!panel.is_bar_expanded()) return;
    hud::draw_panel(list, bar, scale);
    const std::string text = bar_text(panel);
    const float size = theme::kBodySize * scale;
    // The text starts just right of the button. At scale 1, text of 100 gives a bar of 48 + 100 +
    // 28 = 176; it starts at 55 and has 107 to fill, so it is not shortened unless the bar was
    // capped.
    const float left = bar.Min.x + kBarHeight * scale + kTextPadding * 0.5f * scale;
    const float room = bar.Max.x - left - kTextPadding * scale;
    const ImU32 ink = panel.panel_open() ? color::kGold : color::kText;
    hud::draw_text(list, {left, bar.GetCenter().y - size * 0.6f}, size, ink, hud::fit_text(text, size, room),
                   scale);
}

void draw_rows(ImDrawList& list, zoo::NotificationPanel& panel, ImVec2 top_left, float width, float scale) {
    const float size = theme::kBodySize * scale;
    const float height = kRowHeight * scale;
    for (std::size_t i = 0; i < panel.rows().size(); ++i) {
        const zoo::NotificationEntry& row = panel.rows()[i];
        // At scale 1 the rows start 54, 100 and 146 below the window's top: the bar and a gap,
        // then 46 for each row before.
        const float top =
            top_left.y + (kBarHeight + kRowGap) * scale + static_cast<float>(i) * (height + kRowGap * scale);
        const ImRect rect({top_left.x, top}, {top_left.x + width, top + height});
        ImGui::SetCursorScreenPos(rect.Min);
        // The rows share the label "row", so the index is what gives each its own ImGui id.
        ImGui::PushID(static_cast<int>(i));
        if (ImGui::InvisibleButton("row", rect.GetSize())) panel.on_row_pressed(i);
        // Only a row with a location lights up under the pointer.
        const bool hovered = ImGui::IsItemHovered() && row.location;
        ImGui::PopID();

        const float rounding = 10.0f * scale;
        list.AddRectFilled({rect.Min.x, rect.Min.y + 2.0f * scale}, {rect.Max.x, rect.Max.y + 3.0f * scale},
                           color::SHADOW, rounding);
        list.AddRectFilled(rect.Min, rect.Max, hovered ? IM_COL32(255, 248, 230, 255) : color::kCard,
                           rounding);
        list.AddRect(rect.Min, rect.Max, color::kCardEdge, rounding, 0, 1.5f * scale);
        // A row without a location has no eye, and its text gets that room: in a row 300 wide at
        // scale 1 the text may take 272, against 250 beside the eye.
        const float icon = row.location ? height * 0.55f : 0.0f;
        const float room = rect.GetWidth() - 2.0f * kTextPadding * scale - icon;
        const std::string text = hud::fit_text(row.text, size, room);
        list.AddText(ImGui::GetFont(), size,
                     {rect.Min.x + kTextPadding * scale, rect.GetCenter().y - size * 0.6f}, color::kTextDark,
                     text.c_str());
        if (row.location) {
            const ImVec2 centre{rect.Max.x - kTextPadding * scale - icon * 0.4f, rect.GetCenter().y};
            draw_icon(list, HudIcon::EYE, centre, icon, color::kGoldDark, color::kCard);
        }
    }
}

}  // namespace

ImVec2 notification_panel_size(const zoo::NotificationPanel& panel, float scale) {
    const auto rows = static_cast<float>(panel.rows().size());
    // Three rows at scale 1 need 6 + 3 * 46 = 144, so the window is 48 + 144 + 4 = 196 high. The
    // extra 4 leave space for the shadow under the bar when there are no rows.
    const float list = rows > 0 ? kRowGap * scale + rows * (kRowHeight + kRowGap) * scale : 0.0f;
    return {bar_width(panel, scale), kBarHeight * scale + list + 4.0f * scale};
}

void draw_notification_panel(zoo::NotificationPanel& panel, ImVec2 top_left, float scale) {
    const ImVec2 size = notification_panel_size(panel, scale);
    ImGui::SetNextWindowPos(top_left);
    ImGui::SetNextWindowSize(size);
    ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, {0.0f, 0.0f});
    if (ImGui::Begin("##notification_panel", nullptr, kWindowFlags)) {
        ImDrawList& list = *ImGui::GetWindowDrawList();
        const float height = kBarHeight * scale;
        // The bar goes first, so that the button is painted over its left end.
        draw_bar(list, panel, ImRect(top_left, {top_left.x + size.x, top_left.y + height}), scale);
        const ImRect button(top_left, {top_left.x + height, top_left.y + height});
        const hud::ButtonLook look{
            HudIcon::EXCLAMATION, theme::ButtonKind::ACTION, {}, panel.panel_open(), true};
        if (hud::button("NotificationPanelButton", button, look, hud::Trigger::CLICK, scale).acted) {
            panel.on_panel_button_pressed();
        }
        draw_rows(list, panel, top_left, size.x, scale);
    }
    // End and the style pop stand outside the condition, because both are due even when Begin
    // returns false.
    ImGui::End();
    ImGui::PopStyleVar();
}

}  // namespace platform
