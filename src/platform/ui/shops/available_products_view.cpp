/*
 * Draws the product cards in an overlay window and turns a press into a single call on the screen.
 * draw_available_products lays out the panel, header and list, while draw_card fills one card and
 * reports whether its button was pressed. Presses are only noted during drawing and passed on
 * after ImGui::End(), so the screen's answer cannot disturb the cards while the loop still walks
 * them. Card positions are computed from the index, and end_list is told the resulting total
 * height.
 */
#include "platform/ui/shops/available_products_view.h"

#include <optional>
#include <string>

#include "core/engine_services.h"
#include "platform/ui/animal_box_parts.h"
#include "platform/ui/hud_widgets.h"
#include "platform/ui/shops/shop_view_parts.h"

namespace platform {

namespace {

using theme::ButtonKind;
namespace color = theme::color;

namespace size {
const ImVec2 kPanel{760.0f, 620.0f};
constexpr float PAD = 14.0f;
constexpr float GAP = 10.0f;
constexpr float kHeader = 52.0f;
constexpr float kPicture = 80.0f;
constexpr float kLine = 24.0f;
constexpr float kButton = 44.0f;
constexpr float kFacts = 100.0f;  // the name and three lines beside the picture
// Comes to 28 + 100 + 10 + 44 = 182 reference pixels. A further fact line needs kFacts raised, or
// it would run into the button.
constexpr float kCard = 2.0f * PAD + kFacts + GAP + kButton;
}  // namespace size

// One card; true when its choose button was pressed.
bool draw_card(const animal_box::BoxFrame& frame, ImDrawList& list, const zoo::AvailableProductCard& card,
               const ImRect& rect, std::size_t index) {
    // The index keeps part names apart: the first card has "ProductCard0" and "Choose0".
    const std::string suffix = std::to_string(index);
    frame.place("ProductCard" + suffix, rect);
    list.AddRectFilled(rect.Min, rect.Max, color::kCard, frame.px(10.0f));
    list.AddRect(rect.Min, rect.Max, color::kCardEdge, frame.px(10.0f), 0, frame.px(2.0f));
    const float pad = frame.px(size::PAD);
    const float gap = frame.px(size::GAP);
    const ImRect inner(rect.Min.x + pad, rect.Min.y + pad, rect.Max.x - pad, rect.Max.y - pad);
    const float picture = frame.px(size::kPicture);
    shop_view::draw_product_picture(frame.icons, list, *card.product,
                                    {inner.Min.x + picture * 0.5f, inner.Min.y + picture * 0.5f}, picture);
    const float left = inner.Min.x + picture + gap;
    const float heading = frame.px(theme::kHeadingSize);
    const float star = frame.px(8.0f);
    // Room kept at the right for the stars, before the name is fitted into the rest: level 3 at
    // scale 1 takes 3 * 8 * 2.2 = 52.8 pixels. A long name is therefore cut to end a gap before
    // the stars.
    const float stars_width = static_cast<float>(card.product->product_level) * star * 2.2f;
    hud::draw_text(
        list, {left, inner.Min.y}, heading, color::kTextDark,
        hud::fit_text(zoo::tr(card.product->tr_name), heading, inner.Max.x - left - stars_width - gap),
        frame.scale);
    shop_view::draw_level_stars(list, {inner.Max.x - stars_width, inner.Min.y + heading * 0.55f}, star,
                                card.product->product_level);
    const float body = frame.px(theme::kBodySize);
    const float line = frame.px(size::kLine);
    float top = inner.Min.y + heading * 1.3f;
    // Pointers to the card's own texts avoid copying them; they are used only within this call,
    // while the card is alive.
    const std::pair<const char*, const std::string*> facts[] = {
        {"UI_PRODUCT_ELEMENT_STOCK_COST", &card.stock_cost_text},
        {"UI_PRODUCT_ELEMENT_SELL_PRICE", &card.sell_price_text},
        {"UI_PRODUCT_ELEMENT_MAINTENANCE", &card.maintenance_text},
    };
    for (const auto& [key, value] : facts) {
        // Centres the text in its line, as the line is a fixed height and the text size comes from
        // the theme.
        const float text_top = top + (line - body) * 0.5f;
        // The value's width is measured so that it can end at the card's right padding, whatever
        // its length.
        const float width = hud::text_size(body, *value).x;
        hud::draw_text(list, {left, text_top}, body, color::kTextDark, zoo::tr(key), frame.scale);
        hud::draw_text(list, {inner.Max.x - width, text_top}, body, color::kTextDark, *value, frame.scale);
        top += line;
    }
    // Measured up from the bottom: inside the padding a card is 154 high, so the button starts at
    // 110, one gap below the 100 kept for the facts.
    const ImRect choose(inner.Min.x, inner.Max.y - frame.px(size::kButton), inner.Max.x, inner.Max.y);
    return animal_box::caption_button(frame, "Choose" + suffix, choose, zoo::tr("UI_SHOP_EMPTY_SLOT"),
                                      ButtonKind::BUILD, HudIcon::CHECK);
}

}  // namespace

void draw_available_products(const PopupFrame& frame, RecordIcons& icons,
                             zoo::AvailableProductsScreen& screen, int columns, bool& dragging) {
    const ImRect panel = shop_view::overlay_panel_rect(frame, size::kPanel);
    ImDrawList* drawn = shop_view::begin_overlay("##AvailableProducts", panel, frame.scale);
    if (!drawn) {
        // The window has to be ended even when there is nothing to draw, since ImGui pairs each
        // Begin with an End.
        ImGui::End();
        return;
    }
    ImDrawList& list = *drawn;
    const animal_box::BoxFrame box{frame.rects, icons, frame.scale};
    frame.place("AvailableProducts", panel);
    const float pad = frame.px(size::PAD);
    const float gap = frame.px(size::GAP);
    const ImRect inner(panel.Min.x + pad, panel.Min.y + pad, panel.Max.x - pad, panel.Max.y - pad);
    const ImRect header(inner.Min, {inner.Max.x, inner.Min.y + frame.px(size::kHeader)});
    const bool close = draw_popup_header(frame, list, header, zoo::tr("UI_AVAILABLE_PRODUCTS_TITLE"),
                                         HudIcon::CART, "AvailableClose");
    const ImRect area(inner.Min.x, header.Max.y + gap, inner.Max.x, inner.Max.y);
    std::optional<zoo::IdRefs::PRODUCTS> chosen;
    const auto& cards = screen.cards();
    // With no cards the list is not begun at all, and `dragging` keeps the value it came with.
    if (cards.empty()) {
        const float body = frame.px(theme::kBodySize);
        const std::string& none = zoo::tr("UI_AVAILABLE_PRODUCTS_NONE");
        hud::draw_text_centred(list, area, body, color::kTextDim, hud::fit_text(none, body, area.GetWidth()),
                               frame.scale);
        frame.place("NoProducts", area);
    } else {
        const auto region = animal_box::begin_list(box, list, "AvailableProductList", area, dragging);
        // Fetched after begin_list, so the cards go to the window that is current by then and not
        // necessarily to the panel's `list`.
        ImDrawList& cards_list = *ImGui::GetWindowDrawList();
        // `columns` must be at least 1, as the widths, places and line count are all divided by
        // it.
        const auto per_line = static_cast<std::size_t>(columns);
        // The gaps lie only between columns: two columns in a region 732 wide with a gap of 10
        // give cards of (732 - 10) / 2 = 361.
        const float width =
            (region.width - gap * static_cast<float>(columns - 1)) / static_cast<float>(columns);
        const float height = frame.px(size::kCard);
        for (std::size_t i = 0; i < cards.size(); ++i) {
            const float left = region.origin.x + static_cast<float>(i % per_line) * (width + gap);
            const float top = region.origin.y + static_cast<float>(i / per_line) * (height + gap);
            // Gives each card's widgets their own ImGui ID scope; it must be popped on every pass
            // of the loop.
            ImGui::PushID(static_cast<int>(i));
            if (draw_card(box, cards_list, cards[i], ImRect(left, top, left + width, top + height), i))
                chosen = cards[i].product->id;
            ImGui::PopID();
        }
        // Rounds up so that a part-filled last line counts: five cards in two columns make (5 + 1)
        // / 2 = 3 lines. At scale 1 that is 3 * 182 + 2 * 10 = 566 pixels high.
        const auto lines = static_cast<float>((cards.size() + per_line - 1) / per_line);
        // Each button moved the cursor down by its height: the list is only as tall as its cards.
        ImGui::GetCurrentWindow()->DC.CursorMaxPos = region.origin;
        animal_box::end_list(region, lines * height + std::max(lines - 1.0f, 0.0f) * gap);
    }
    ImGui::End();
    // At most one call is made per frame, and a chosen card goes before the close button.
    if (chosen) {
        screen.on_card_pressed(*chosen);
    } else if (close) {
        screen.on_close_pressed();
    }
}

}  // namespace platform
