/*
 * Draws the message as a pill on ImGui's foreground draw list, which lies above the windows, with
 * the pill sized around its text. The message's tint colours the text, and the tint's alpha also
 * fades the pill and its shadow.
 */
#include "platform/ui/top_message_view.h"

#include <imgui.h>
#include <imgui_internal.h>

#include "platform/ui/hud_widgets.h"
#include "ui/top_message.h"

namespace platform {

namespace {

constexpr float kPaddingX = 22.0f;
constexpr float kPaddingY = 10.0f;

// Scales only the alpha, so a translucent colour stays in proportion: SHADOW's 90 at half alpha
// comes to 45.
ImU32 faded(ImU32 color, float alpha) {
    ImVec4 c = ImGui::ColorConvertU32ToFloat4(color);
    c.w *= alpha;
    return ImGui::ColorConvertFloat4ToU32(c);
}

}  // namespace

void draw_top_message(const zoo::TopMessage& message, float top, float scale) {
    if (!message.is_visible()) return;
    const engine::Color tint = message.tint();
    const float alpha = static_cast<float>(tint.a) / 255.0f;
    const float size = theme::kHeadingSize * scale;
    const float display_width = ImGui::GetIO().DisplaySize.x;
    // Of the four paddings taken off, two lie inside the pill and two keep it clear of the
    // screen's edges. At scale 1 on 800 pixels the text gets at most 712 and the pill 756, which
    // leaves 22 at either side.
    const std::string text = hud::fit_text(message.text(), size, display_width - 4.0f * kPaddingX * scale);
    const ImVec2 extent = hud::text_size(size, text);
    const float width = extent.x + 2.0f * kPaddingX * scale;
    const float height = extent.y + 2.0f * kPaddingY * scale;
    const ImRect pill({(display_width - width) * 0.5f, top}, {(display_width + width) * 0.5f, top + height});

    ImDrawList& list = *ImGui::GetForegroundDrawList();
    // Half the height turns the pill's ends into half circles.
    const float rounding = height * 0.5f;
    list.AddRectFilled({pill.Min.x, pill.Min.y + 3.0f * scale}, {pill.Max.x, pill.Max.y + 4.0f * scale},
                       faded(theme::color::SHADOW, alpha), rounding);
    list.AddRectFilled(pill.Min, pill.Max, faded(theme::color::kCard, alpha), rounding);
    list.AddRect(pill.Min, pill.Max, faded(theme::color::kGold, alpha), rounding, 0, 2.5f * scale);
    list.AddText(ImGui::GetFont(), size, {pill.Min.x + kPaddingX * scale, pill.Min.y + kPaddingY * scale},
                 IM_COL32(tint.r, tint.g, tint.b, tint.a), text.c_str());
}

}  // namespace platform
