/*
 * Draws a product's overlay from the top down: header, picture beside two cost lines, table of
 * figures, then the automatic restock switch. The restock and remove buttons are instead held to
 * the panel's bottom edge. Presses are kept as flags while the window is open, and after
 * ImGui::End() at most one of them is passed to the screen.
 */
#include "platform/ui/shops/product_screen_view.h"

#include <cmath>
#include <string>
#include <vector>

#include "core/engine_services.h"
#include "platform/ui/hud_widgets.h"
#include "platform/ui/shops/shop_view_parts.h"
#include "services/helpers.h"

namespace platform {

namespace {

using theme::ButtonKind;
namespace color = theme::color;

namespace size {
const ImVec2 kPanel{600.0f, 540.0f};
constexpr float PAD = 14.0f;
constexpr float GAP = 10.0f;
constexpr float kHeader = 52.0f;
constexpr float kLine = 30.0f;
constexpr float kPicture = 72.0f;
constexpr float kButton = 50.0f;
}  // namespace size

}  // namespace

void draw_product_screen(const PopupFrame& frame, RecordIcons& icons, zoo::ProductScreen& screen) {
    const ImRect panel = shop_view::overlay_panel_rect(frame, size::kPanel);
    ImDrawList* drawn = shop_view::begin_overlay("##ProductScreen", panel, frame.scale);
    if (!drawn) {
        // The window is ended on this early way out too, as ImGui needs an End for each Begin.
        ImGui::End();
        return;
    }
    ImDrawList& list = *drawn;
    frame.place("ProductScreen", panel);
    const float pad = frame.px(size::PAD);
    const float gap = frame.px(size::GAP);
    const ImRect inner(panel.Min.x + pad, panel.Min.y + pad, panel.Max.x - pad, panel.Max.y - pad);
    const ImRect header(inner.Min, {inner.Max.x, inner.Min.y + frame.px(size::kHeader)});
    const bool close =
        draw_popup_header(frame, list, header, zoo::tr(screen.name_key()), HudIcon::CART, "ProductClose");
    // `top` is the running position: each block is drawn from it and then moves it down by its own
    // height and a gap.
    float top = header.Max.y + gap;

    const float picture = frame.px(size::kPicture);
    shop_view::draw_product_picture(icons, list, screen.product(),
                                    {inner.Min.x + picture * 0.5f, top + picture * 0.5f}, picture);
    frame.place("ProductPicture", ImRect(inner.Min.x, top, inner.Min.x + picture, top + picture));
    const float line = frame.px(size::kLine);
    const ImRect facts(inner.Min.x + picture + gap, top, inner.Max.x, top + picture);
    // Starting one line above the middle centres the two lines on the picture: at scale 1 the
    // middle is at 36, so they run from 6 to 66 of its 72 pixels.
    const float facts_top = facts.GetCenter().y - line;
    shop_view::label_value(frame, list, ImRect(facts.Min.x, facts_top, facts.Max.x, facts_top + line),
                           "ProductMaintenance", zoo::tr("UI_CONST_MAINTENANCE"), screen.maintenance_text(),
                           color::kText);
    shop_view::label_value(
        frame, list, ImRect(facts.Min.x, facts_top + line, facts.Max.x, facts_top + 2 * line),
        "ProductStockCost", zoo::tr("UI_PRODUCT_STOCK_UNIT_COST"), screen.stock_cost_text(), color::kText);
    top += picture + gap;

    // Matched to the screen's figures by index, so both must keep the same order, and a fourth
    // period needs a fourth name here.
    const char* periods[] = {"UI_SHOP_PREVIOUS_MONTH", "UI_SHOP_CURRENT_MONTH", "UI_SHOP_LIFETIME"};
    const auto figures = screen.figures();
    std::vector<shop_view::FigureRow> rows;
    for (std::size_t i = 0; i < figures.size(); ++i) {
        const zoo::ProductScreen::Figures& f = figures[i];
        // The cells and their colours follow the order of the headings passed to
        // draw_figure_table: units, revenue, expenditures, total. Units are rounded to a whole
        // number, halves away from zero, so 12.5 shows as 13. Only the total's colour depends on
        // its amount.
        rows.push_back({zoo::tr(periods[i]),
                        {std::to_string(std::llround(f.units_sold)), zoo::Helpers::money_text(f.revenue),
                         zoo::Helpers::money_text(f.expenditures), zoo::Helpers::money_text(f.total())},
                        {color::kText, color::kText, color::kText, shop_view::money_color(f.total())}});
    }
    // The table is offered all the height down to the panel's inner edge, and the returned height
    // moves `top`, so the switch below follows the table's real size.
    top += shop_view::draw_figure_table(frame, list, ImRect(inner.Min.x, top, inner.Max.x, inner.Max.y),
                                        "ProductFigures",
                                        {zoo::tr("UI_PRODUCT_UNITS_SOLD"), zoo::tr("UI_PRODUCT_REVENUE"),
                                         zoo::tr("UI_PRODUCT_EXPENDITURES"), zoo::tr("UI_PRODUCT_TOTAL")},
                                        rows) +
           gap;

    const float button = frame.px(size::kButton);
    const ImRect check(inner.Min.x, top, inner.Max.x, top + button);
    frame.place("AutoRestockCheck", check);
    // Read once, so the button's look and the value sent after a press come from the same state.
    const bool checked = screen.auto_replenish_checked();
    // The state shows three ways, by icon, by kind and by `toggled`; all of them must follow
    // `checked`.
    const hud::ButtonLook check_look{.icon = checked ? HudIcon::CHECK : HudIcon::CLOSE,
                                     .kind = checked ? ButtonKind::BUILD : ButtonKind::NEUTRAL,
                                     .caption = zoo::tr("UI_SHOP_AUTO_RESTOCK"),
                                     .toggled = checked,
                                     .caption_beside = true};
    const bool toggled =
        hud::button("AutoRestockCheck", check, check_look, hud::Trigger::CLICK, frame.scale).acted;

    // Placed from the bottom and not from `top`, so these buttons stay put however tall the table
    // is.
    const ImRect actions(inner.Min.x, inner.Max.y - button, inner.Max.x, inner.Max.y);
    // Two equal halves with one gap between: an inner width of 572 gives (572 - 10) / 2 = 281
    // each.
    const float half = (actions.GetWidth() - gap) * 0.5f;
    const ImRect restock(actions.Min, {actions.Min.x + half, actions.Max.y});
    const ImRect remove({actions.Max.x - half, actions.Min.y}, actions.Max);
    frame.place("ProductRestock", restock);
    frame.place("ProductRemove", remove);
    // Both action buttons are drawn whatever was pressed above, so a press on one part does not
    // make another vanish for a frame.
    const bool restocked = hud::button("ProductRestock", restock,
                                       {.icon = HudIcon::CRATE,
                                        .kind = ButtonKind::ACTION,
                                        .caption = zoo::tr("UI_SHOP_RESTOCK"),
                                        .caption_beside = true},
                                       hud::Trigger::CLICK, frame.scale)
                               .acted;
    const bool removed = hud::button("ProductRemove", remove,
                                     {.icon = HudIcon::CLOSE,
                                      .kind = ButtonKind::DANGER,
                                      .caption = zoo::tr("UI_SHOP_REMOVE_PRODUCT"),
                                      .caption_beside = true},
                                     hud::Trigger::CLICK, frame.scale)
                             .acted;
    ImGui::End();
    // Each may close the screen: one at most, after it has been drawn.
    if (close) {
        screen.on_close_pressed();
    } else if (toggled) {
        // The screen is given the wanted new state, the opposite of the one drawn this frame.
        screen.on_auto_replenish_toggled(!checked);
    } else if (restocked) {
        screen.on_replenish_pressed();
    } else if (removed) {
        screen.on_remove_pressed();
    }
}

}  // namespace platform
