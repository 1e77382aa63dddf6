/*
 * Draws one card of the build menu and turns a finished click on it into a press. The card is
 * first registered as an ImGui item, so one that is clipped away costs no drawing; then the panel,
 * the picture, the name and the optional product type are painted from top to bottom. Tint and
 * input state are read from the card on each call, and nothing is kept here between frames. The
 * press is delivered last, after the card has been read and drawn.
 */
#include "platform/ui/world/construction/build_menu_element_view.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>

#include "platform/ui/hud_widgets.h"
#include "world/construction/build_menu_element.h"

namespace platform {

namespace {

namespace color = theme::color;

constexpr float kRounding = 12.0f;
constexpr float kInset = 8.0f;
constexpr float kIconShare = 0.62f;  // of the card's width
constexpr ImU32 kHoverGlow = IM_COL32(255, 255, 255, 40);

// Multiplies channel by channel, alpha included, so a white opaque tint leaves the base colour as
// it is.
ImU32 tinted(ImU32 base, engine::Color tint) {
    const ImVec4 b = ImGui::ColorConvertU32ToFloat4(base);
    return ImGui::ColorConvertFloat4ToU32(
        {b.x * static_cast<float>(tint.r) / 255.0f, b.y * static_cast<float>(tint.g) / 255.0f,
         b.z * static_cast<float>(tint.b) / 255.0f, b.w * static_cast<float>(tint.a) / 255.0f});
}

// `text` in at most `max_lines` lines no wider than `width`, each centred on `centre_x`; the last
// line is shortened with "..." when the text goes on. Returns the bottom of the last line.
float draw_centred_lines(ImDrawList& list, std::string_view text, float size, float centre_x, float top,
                         float width, int max_lines, ImU32 ink) {
    ImFont* font = ImGui::GetFont();
    const char* line = text.data();
    const char* const end = line + text.size();
    float y = top;
    for (int count = 1; line < end; ++count, y += size) {
        // The wrap function wants a factor relative to the font's own size, not a size in pixels.
        const char* stop = font->CalcWordWrapPositionA(size / font->FontSize, line, end, width);
        if (stop == line) ++stop;  // a word longer than the line still moves on
        std::string shown(line, stop);
        // The last allowed line is given the whole remaining text instead of the wrapped piece, so
        // that fit_text sees it is too long and shortens it.
        if (count == max_lines && stop < end) shown = hud::fit_text(std::string_view(line, end), size, width);
        const float shown_width = hud::text_size(size, shown).x;
        list.AddText(font, size, {centre_x - shown_width * 0.5f, y}, ink, shown.c_str());
        if (count == max_lines) return y + size;
        line = stop;
        while (line < end && *line == ' ') ++line;
    }
    // Reached when the text ends before `max_lines`. `y` has already stepped past the last line
    // drawn, and is still `top` for empty text.
    return y;
}

void draw_picture(ImDrawList& list, const zoo::build_menu_element& card, RecordIcons& icons, ImVec2 centre,
                  float side) {
    SDL_Texture* texture =
        card.resource() ? icons.get(*card.resource(), static_cast<int>(std::lround(side))) : nullptr;
    if (!texture) {
        // Covers both a card without a resource and a resource for which no texture came back.
        draw_icon(list, HudIcon::HAMMER, centre, side * 0.5f, color::kCardEdge, color::kCard);
        return;
    }
    const ImVec2 half{side * 0.5f, side * 0.5f};
    list.AddImage(texture, {centre.x - half.x, centre.y - half.y}, {centre.x + half.x, centre.y + half.y});
}

}  // namespace

void draw_build_menu_element(zoo::build_menu_element& card, const ImRect& rect, RecordIcons& icons,
                             float scale) {
    // The card's address goes into the ID, since the label "card" is the same for all of them and
    // equal IDs would mix up their hover and press states. The pop comes before the early return
    // below, which keeps the ID stack balanced.
    ImGui::PushID(&card);
    const ImGuiID id = ImGui::GetID("card");
    ImGui::PopID();
    if (!ImGui::ItemAdd(rect, id)) return;  // scrolled out of sight
    bool hovered = false;
    bool held = false;
    // A card is chosen when the finger lifts on it, unless the touch scrolled the list on the way.
    const bool released_on_card = card.takes_input() && ImGui::ButtonBehavior(rect, id, &hovered, &held);
    // ImGui measures the farthest distance since the button went down, so a finger that wanders
    // off and comes back still counts as a drag.
    const bool pressed = released_on_card && !ImGui::IsMouseDragPastThreshold(ImGuiMouseButton_Left);

    ImDrawList& list = *ImGui::GetWindowDrawList();
    // A panel tint other than white counts as selected; it brings the gold, thicker border and
    // leaves out the hover glow.
    const bool selected = card.panel_tint() != engine::kWhite;
    const float rounding = kRounding * scale;
    list.AddRectFilled({rect.Min.x, rect.Min.y + 4.0f * scale}, {rect.Max.x, rect.Max.y + 4.0f * scale},
                       color::SHADOW, rounding);
    list.AddRectFilled(rect.Min, rect.Max, tinted(color::kCard, card.panel_tint()), rounding);
    if (hovered && !selected) list.AddRectFilled(rect.Min, rect.Max, kHoverGlow, rounding);
    list.AddRect(rect.Min, rect.Max, selected ? color::kGold : color::kCardEdge, rounding, 0,
                 (selected ? 3.5f : 2.0f) * scale);

    const float inset = kInset * scale;
    // The tighter of the two limits wins. At scale 1 a card of 124 by 150 allows 76.88 by its
    // width and 84 by its height, so the picture is 76.88 wide.
    const float side = std::min(rect.GetWidth() * kIconShare, rect.GetHeight() * 0.56f);
    draw_picture(list, card, icons, {rect.GetCenter().x, rect.Min.y + inset + side * 0.5f}, side);

    const float caption = theme::kCaptionSize * scale;
    const float text_width = rect.GetWidth() - 2.0f * inset;
    const float name_top = rect.Min.y + 2.0f * inset + side;
    // A product gives up the name's second line for its type, so the text takes at most two lines
    // either way.
    const int name_lines = card.product_type() ? 1 : 2;
    const float name_bottom = draw_centred_lines(list, card.name(), caption, rect.GetCenter().x, name_top,
                                                 text_width, name_lines, color::kTextDark);
    if (card.product_type()) {
        draw_centred_lines(list, *card.product_type(), caption, rect.GetCenter().x, name_bottom, text_width,
                           1, color::kGoldDark);
    }
    // The press is known on release, when MouseClickedCount is already back at zero; the last
    // count still holds the number of clicks, and two or more mean a double click.
    if (pressed) card.press(ImGui::GetIO().MouseClickedLastCount[ImGuiMouseButton_Left] >= 2);
}

}  // namespace platform
