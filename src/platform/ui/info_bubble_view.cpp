/*
 * Draws a card with a pointer over an object in the world and passes a press on its round button
 * to the bubble. The layout is in the bubble's own units, multiplied throughout by one factor, k,
 * so text, padding and button grow together. The card is painted into ImGui's background list,
 * while presses are caught by a small invisible window laid over the painted button. Both are
 * placed from the same centre and radius.
 */
#include "platform/ui/info_bubble_view.h"

#include <imgui.h>
#include <imgui_internal.h>

#include <algorithm>
#include <string>

#include "platform/ui/hud_widgets.h"
#include "ui/info_bubble.h"

namespace platform {

namespace {

namespace color = theme::color;

// The bubble's layout in its own units, before its zoom scale and the world's view scale it.
constexpr float kNameSize = 16.0f;
constexpr float kInfoSize = 13.0f;
constexpr float kPadding = 10.0f;
constexpr float kButton = 26.0f;
constexpr float kPointer = 8.0f;
constexpr float kMaxTextWidth = 220.0f;
constexpr float kMinSize = 0.05f;  // smaller than this, a growing bubble is not drawn yet
constexpr ImGuiWindowFlags kButtonFlags =
    ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoBackground | ImGuiWindowFlags_NoSavedSettings |
    ImGuiWindowFlags_NoFocusOnAppearing | ImGuiWindowFlags_NoNav | ImGuiWindowFlags_NoMove;

// Presses the more-info button over `rect`.
bool more_info_pressed(const zoo::InfoBubble& bubble, const ImRect& rect) {
    // The address tells the bubbles apart, so those on screen together each get a window of their
    // own.
    const std::string name = "##more_info_" + std::to_string(reinterpret_cast<std::uintptr_t>(&bubble));
    ImGui::SetNextWindowPos(rect.Min);
    ImGui::SetNextWindowSize(rect.GetSize());
    ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, {0.0f, 0.0f});
    // ImGui's default minimum window size is larger than a small button: at k = 0.5 the button is
    // 13 pixels, and the window would catch presses around it.
    ImGui::PushStyleVar(ImGuiStyleVar_WindowMinSize, {1.0f, 1.0f});
    bool pressed = false;
    if (ImGui::Begin(name.c_str(), nullptr, kButtonFlags))
        pressed = ImGui::InvisibleButton("MoreInfoButton", rect.GetSize());
    // ImGui wants End after Begin even when Begin returned false.
    ImGui::End();
    ImGui::PopStyleVar(2);
    return pressed;
}

}  // namespace

void draw_info_bubble(zoo::InfoBubble& bubble, const engine::View& view) {
    // Only the horizontal scale is read, so the bubble keeps its proportions. A scale of 0.5 at
    // zoom 1.2 gives k = 0.6.
    const float k = static_cast<float>(bubble.scale().x * view.zoom);
    if (!bubble.is_visible() || k < kMinSize) return;
    const zoo::InfoBubbleLines& lines = bubble.lines();
    const std::string name = hud::fit_text(lines.name, kNameSize * k, kMaxTextWidth * k);
    // Without an info line the text is empty and measures no width, so the name alone decides.
    const std::string info = lines.info ? hud::fit_text(*lines.info, kInfoSize * k, kMaxTextWidth * k) : "";
    const float text_width =
        std::max(hud::text_size(kNameSize * k, name).x, hud::text_size(kInfoSize * k, info).x);
    // Three paddings: left of the text, between text and button, and right of the button. At k =
    // 1, text of 100 gives 100 + 30 + 26 = 156.
    const float width = text_width + (3.0f * kPadding + kButton) * k;
    const float text_height = (kNameSize + (lines.info ? kInfoSize + 4.0f : 0.0f)) * k;
    // The button sets the least height. At k = 1, two lines take 33 and give 53 with padding; a
    // name alone takes 16, less than the button's 26, and gives 46.
    const float height = std::max(text_height, kButton * k) + 2.0f * kPadding * k;

    const engine::Vec2 anchor = view.to_screen(bubble.global_position());
    const float tip_y = static_cast<float>(anchor.y + bubble.panel_offset() * view.zoom);
    const float centre_x = static_cast<float>(anchor.x);
    // The pointer's tip is the fixed point and the card is built upwards from it. At k = 1, a tip
    // at 200 and a height of 53 put the card from 139 to 192.
    const ImRect card({centre_x - width * 0.5f, tip_y - kPointer * k - height},
                      {centre_x + width * 0.5f, tip_y - kPointer * k});

    ImDrawList& list = *ImGui::GetBackgroundDrawList();
    const float rounding = 10.0f * k;
    list.AddRectFilled({card.Min.x, card.Min.y + 3.0f * k}, {card.Max.x, card.Max.y + 3.0f * k},
                       color::SHADOW, rounding);
    list.AddTriangleFilled({centre_x - kPointer * k, card.Max.y - 1.0f},
                           {centre_x + kPointer * k, card.Max.y - 1.0f}, {centre_x, tip_y}, color::kCardEdge);
    list.AddRectFilled(card.Min, card.Max, color::kCard, rounding);
    list.AddRect(card.Min, card.Max, color::kCardEdge, rounding, 0, std::max(1.0f, 2.0f * k));
    // This smaller triangle covers the card's lower edge line above the pointer, so the two look
    // like one shape. It has to come after the card and its outline.
    list.AddTriangleFilled({centre_x - (kPointer - 2.0f) * k, card.Max.y - 2.0f * k},
                           {centre_x + (kPointer - 2.0f) * k, card.Max.y - 2.0f * k},
                           {centre_x, tip_y - 3.0f * k}, color::kCard);

    const float text_left = card.Min.x + kPadding * k;
    const float text_top = card.GetCenter().y - text_height * 0.5f;
    list.AddText(ImGui::GetFont(), kNameSize * k, {text_left, text_top}, color::kTextDark, name.c_str());
    if (lines.info) {
        list.AddText(ImGui::GetFont(), kInfoSize * k, {text_left, text_top + (kNameSize + 4.0f) * k},
                     IM_COL32(112, 84, 56, 255), info.c_str());
    }

    // The centre lies 10 + 13 = 23 units in from the card's right edge, which matches the width
    // worked out above.
    const ImVec2 button_centre{card.Max.x - (kPadding + kButton * 0.5f) * k, card.GetCenter().y};
    const float radius = kButton * 0.5f * k;
    const theme::ButtonColors blue = theme::button_colors(theme::ButtonKind::INFO);
    list.AddCircleFilled({button_centre.x, button_centre.y + 2.0f * k}, radius, blue.lip, 24);
    list.AddCircleFilled(button_centre, radius, blue.bottom, 24);
    draw_icon(list, HudIcon::INFO, button_centre, radius * 1.2f, color::kText, blue.bottom);
    const ImRect button({button_centre.x - radius, button_centre.y - radius},
                        {button_centre.x + radius, button_centre.y + radius});
    if (more_info_pressed(bubble, button)) bubble.on_more_info_pressed();
}

}  // namespace platform
