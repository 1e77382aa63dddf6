/*
 * Draws the layer's floating labels as outlined text on ImGui's background draw list, so they lie
 * beneath the ImGui windows. A label's position goes through the view to the screen, its fill
 * colour decides the edge colour, and its alpha fades edge and fill together.
 */
#include "platform/ui/floating_text_view.h"

#include <imgui.h>

#include <array>
#include <cmath>

#include "platform/ui/theme.h"
#include "ui/floating_text_layer.h"

namespace platform {

namespace {

constexpr float kTextSize = 20.0f;
constexpr ImU32 kDarkOutline = IM_COL32(34, 32, 52, 255);
constexpr ImU32 kLightOutline = IM_COL32(255, 248, 232, 255);

// Scales the colour's own alpha instead of replacing it: 0.5 on an alpha of 200 gives 100. `alpha`
// has to stay within 0 to 1, since a product above 255 no longer fits the eight alpha bits.
ImU32 with_alpha(ImU32 color, double alpha) {
    const auto a = static_cast<unsigned>(std::lround(alpha * ((color >> IM_COL32_A_SHIFT) & 0xFF)));
    return (color & ~IM_COL32_A_MASK) | (a << IM_COL32_A_SHIFT);
}

ImU32 im_color(engine::Color color) { return IM_COL32(color.r, color.g, color.b, color.a); }

// Light texts get a dark edge and dark texts (the money colours) a light one.
ImU32 outline_for(engine::Color fill) {
    // Green weighs most: pure green comes to about 150 and gets the dark edge, pure red to about
    // 76 and gets the light one.
    const double luma = 0.299 * fill.r + 0.587 * fill.g + 0.114 * fill.b;
    return luma > 140.0 ? kDarkOutline : kLightOutline;
}

// Text outlined in the dark ink, readable over grass, water and paths alike.
void draw_outlined(ImDrawList& list, ImVec2 at, float size, engine::Color fill, double alpha,
                   const std::string& text, float scale) {
    ImFont* font = ImGui::GetFont();
    const float o = std::max(1.0f, 1.5f * scale);
    const ImU32 outline = with_alpha(outline_for(fill), alpha);
    static const std::array<ImVec2, 8> kAround = {
        {{-1, -1}, {0, -1}, {1, -1}, {-1, 0}, {1, 0}, {-1, 1}, {0, 1}, {1, 1}}};
    // The edge is eight shifted copies, drawn before the fill so that the fill covers their
    // middle.
    for (const ImVec2& d : kAround)
        list.AddText(font, size, {at.x + d.x * o, at.y + d.y * o}, outline, text.c_str());
    list.AddText(font, size, at, with_alpha(im_color(fill), alpha), text.c_str());
}

}  // namespace

void draw_floating_texts(const zoo::FloatingTextLayer& layer, const engine::View& view, float scale) {
    ImDrawList& list = *ImGui::GetBackgroundDrawList();
    const float size = kTextSize * scale;
    for (const zoo::FloatingLabel& label : layer.labels()) {
        if (label.alpha() <= 0.0) continue;
        const engine::Vec2 at = view.to_screen(label.position());
        draw_outlined(list, {static_cast<float>(at.x), static_cast<float>(at.y)}, size, label.color(),
                      label.alpha(), label.text(), scale);
    }
}

}  // namespace platform
