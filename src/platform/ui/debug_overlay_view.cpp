/*
 * Stacks up to three text blocks downwards while the overlay is visible, starting at three tenths
 * of the screen's height. draw_block() returns where the next block may start, and an empty text
 * returns its own start, so the blocks below close up without a hole.
 */
#include "platform/ui/debug_overlay_view.h"

#include <imgui.h>

#include <string>
#include <string_view>

#include "platform/ui/hud_widgets.h"
#include "ui/debug_label.h"
#include "ui/debug_overlay.h"

namespace platform {

namespace {

constexpr float kMargin = 6.0f;
constexpr float kPad = 6.0f;
constexpr ImU32 kBackdrop = IM_COL32(0, 0, 0, 110);
constexpr ImU32 kInk = IM_COL32(255, 255, 255, 230);

// `text` on a dim backdrop with its top left at `at`; where the next block may start.
float draw_block(ImDrawList& list, ImVec2 at, float size, std::string_view text, float scale) {
    if (text.empty()) return at.y;
    const float pad = kPad * scale;
    const ImVec2 extent =
        ImGui::GetFont()->CalcTextSizeA(size, FLT_MAX, 0.0f, text.data(), text.data() + text.size());
    list.AddRectFilled(at, {at.x + extent.x + 2.0f * pad, at.y + extent.y + 2.0f * pad}, kBackdrop, pad);
    list.AddText(ImGui::GetFont(), size, {at.x + pad, at.y + pad}, kInk, text.data(),
                 text.data() + text.size());
    // For text 16 high at y 300 and scale 1 this is 300 + 16 + 12 + 6 = 334.
    return at.y + extent.y + 2.0f * pad + kMargin * scale;
}

}  // namespace

void draw_debug_layers(const zoo::DebugOverlay& overlay, const zoo::DebugLabel& label, float scale) {
    if (!zoo::DebugOverlay::is_visible()) return;
    // The background list lies behind all ImGui windows and needs no window of its own, so these
    // blocks take no taps.
    ImDrawList& list = *ImGui::GetBackgroundDrawList();
    const float left = kMargin * scale;
    const float body = theme::kBodySize * scale;
    const std::string fps = "FPS: " + std::to_string(static_cast<int>(ImGui::GetIO().Framerate + 0.5f));
    float top = draw_block(list, {left, ImGui::GetIO().DisplaySize.y * 0.3f}, body, fps, scale);
    top = draw_block(list, {left, top}, body, overlay.message(), scale);
    draw_block(list, {left, top}, theme::kCaptionSize * scale, label.text(), scale);
}

}  // namespace platform
