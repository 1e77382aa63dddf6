/*
 * Holds the drawing pieces shared by the shop screens and their overlays: product picture, level
 * stars, money colours, centred overlay panel, label with value, and figure table. They keep no
 * state between calls; positions come in as display pixels and sizes in reference pixels are
 * scaled through the frame. Pieces that take a `name` also place their rectangle under it, and the
 * stars and the table return the room they took so that the caller can lay out what follows.
 */
#include "platform/ui/shops/shop_view_parts.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/color_refs.h"
#include "core/content/records/product_resource.h"
#include "platform/ui/hud_widgets.h"

namespace platform::shop_view {

namespace color = theme::color;

namespace {
constexpr float kRowHeight = 30.0f;
constexpr float kMargin = 12.0f;
// Full alpha, so the screen underneath does not show through an overlay.
constexpr ImU32 kOpaquePanel = IM_COL32(52, 37, 28, 255);
}  // namespace

void draw_product_picture(RecordIcons& icons, ImDrawList& list, const zoo::product_resource& product,
                          ImVec2 centre, float side) {
    // The icon is requested at the size it is drawn, rounded to whole pixels.
    SDL_Texture* texture = icons.get(product, static_cast<int>(std::lround(side)));
    const ImVec2 half{side * 0.5f, side * 0.5f};
    // The square is painted first and serves as background for both the picture and the cart.
    list.AddRectFilled({centre.x - half.x, centre.y - half.y}, {centre.x + half.x, centre.y + half.y},
                       color::kCard, side * 0.15f);
    if (!texture) {
        draw_icon(list, HudIcon::CART, centre, side * 0.7f, color::kCardEdge, color::kCard);
        return;
    }
    list.AddImage(texture, {centre.x - half.x, centre.y - half.y}, {centre.x + half.x, centre.y + half.y});
}

float draw_level_stars(ImDrawList& list, ImVec2 left, float radius, int level) {
    // A star is 2 radii wide, so a step of 2.2 leaves 0.2 between neighbours. With radius 8 the
    // step is 17.6 and three stars return 52.8, which includes the space after the last.
    const float step = radius * 2.2f;
    for (int i = 0; i < level; ++i)
        draw_star(list, {left.x + radius + static_cast<float>(i) * step, left.y}, radius, StarFill::FULL,
                  color::kGold, color::kStarEmpty);
    // A negative level draws nothing and must not return a negative width, which would pull the
    // caller's next text to the left.
    return static_cast<float>(std::max(level, 0)) * step;
}

ImU32 gain_color(bool positive) {
    const zoo::ColorRefs& colors = zoo::color_refs();
    return im_color(positive ? colors.positive_green : colors.negative_red);
}

// Zero and gains keep the plain text colour; this never returns the green.
ImU32 money_color(double value) { return value < 0.0 ? gain_color(false) : color::kText; }

ImRect overlay_panel_rect(const PopupFrame& frame, ImVec2 reference) {
    const float margin = frame.px(kMargin);
    // At scale 1 on an 800 x 600 display, a reference of 560 x 700 gives a width of min(776, 560)
    // = 560 and a height of min(576, 700) = 576, with the origin at (120, 12).
    const float width = std::min(frame.display.x - 2.0f * margin, frame.px(reference.x));
    const float height = std::min(frame.display.y - 2.0f * margin, frame.px(reference.y));
    const ImVec2 origin{(frame.display.x - width) * 0.5f, (frame.display.y - height) * 0.5f};
    return {origin, {origin.x + width, origin.y + height}};
}

ImDrawList* begin_overlay(const char* name, const ImRect& panel, float scale) {
    ImDrawList* list = hud::begin_screen_panel(name, panel, scale);
    // Only the painting depends on the list; the caller must call ImGui::End() even when null is
    // returned.
    if (list) hud::draw_panel(*list, panel, scale, kOpaquePanel);
    return list;
}

void label_value(const PopupFrame& frame, ImDrawList& list, const ImRect& rect, std::string_view name,
                 std::string_view label, std::string_view value, ImU32 value_color) {
    const float body = frame.px(theme::kBodySize);
    const float top = rect.GetCenter().y - body * 0.55f;
    // The value may take at most half the width, so a long one is shortened and the label keeps
    // its share.
    const std::string shown = hud::fit_text(value, body, rect.GetWidth() * 0.5f);
    const float value_width = hud::text_size(body, shown).x;
    hud::draw_text(list, {rect.Min.x, top}, body, color::kTextDim,
                   hud::fit_text(label, body, rect.GetWidth() - value_width - frame.px(8.0f)), frame.scale);
    hud::draw_text(list, {rect.Max.x - value_width, top}, body, value_color, shown, frame.scale);
    frame.place(name, ImRect(rect.Max.x - value_width, rect.Min.y, rect.Max.x, rect.Max.y));
}

float draw_figure_table(const PopupFrame& frame, ImDrawList& list, const ImRect& rect, std::string_view name,
                        const std::vector<std::string>& captions, const std::vector<FigureRow>& rows) {
    const float row_height = frame.px(kRowHeight);
    const float body = frame.px(theme::kBodySize);
    const float caption = frame.px(theme::kCaptionSize);
    const auto columns = static_cast<float>(captions.size());
    // In a table 500 wide with three captions the labels take 170 and each column 110, so the
    // columns end at 280, 390 and 500. The max avoids a division by zero when there are no
    // captions.
    const float label_width = rect.GetWidth() * 0.34f;
    const float column_width = (rect.GetWidth() - label_width) / std::max(columns, 1.0f);
    const auto column_right = [&](std::size_t i) {
        return rect.Min.x + label_width + column_width * static_cast<float>(i + 1);
    };
    float top = rect.Min.y;
    for (std::size_t i = 0; i < captions.size(); ++i) {
        const std::string shown = hud::fit_text(captions[i], caption, column_width - frame.px(4.0f));
        hud::draw_text(list, {column_right(i) - hud::text_size(caption, shown).x, top}, caption, color::kGold,
                       shown, frame.scale);
    }
    top += caption * 1.6f;
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const ImRect line(rect.Min.x, top, rect.Max.x, top + row_height);
        // Shades rows 0, 2, 4 and so on, to lead the eye along a line.
        if (r % 2 == 0) list.AddRectFilled(line.Min, line.Max, color::kPanelInner, frame.px(6.0f));
        const float text_top = line.GetCenter().y - body * 0.55f;
        hud::draw_text(list, {line.Min.x + frame.px(6.0f), text_top}, body, color::kTextDim,
                       hud::fit_text(rows[r].label, body, label_width - frame.px(8.0f)), frame.scale);
        // Values beyond the last caption are not drawn. `colors` must reach as far as the values
        // that are, since it is read without a check.
        for (std::size_t i = 0; i < rows[r].values.size() && i < captions.size(); ++i) {
            const std::string shown = hud::fit_text(rows[r].values[i], body, column_width - frame.px(4.0f));
            // The last column ends 6 reference pixels inside the shaded line, matching the label's
            // inset on the left.
            const float right = column_right(i) - frame.px(i + 1 == captions.size() ? 6.0f : 0.0f);
            hud::draw_text(list, {right - hud::text_size(body, shown).x, text_top}, body, rows[r].colors[i],
                           shown, frame.scale);
        }
        top += row_height + frame.px(2.0f);
    }
    // Counts the header, the rows and the small gap after each row. The height of `rect` is not
    // consulted, so many rows can reach below it.
    const float height = top - rect.Min.y;
    frame.place(name, ImRect(rect.Min.x, rect.Min.y, rect.Max.x, rect.Min.y + height));
    return height;
}

}  // namespace platform::shop_view
