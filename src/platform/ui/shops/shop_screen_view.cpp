/*
 * Draws one frame of the shop screen with ImGui and hands what is pressed to zoo::ShopScreen.
 * ShopScreenView::draw lays out the panel, header, tab row and demolish button and fills the
 * middle with the shown tab; a product screen or choice of products is drawn afterwards as a
 * window of its own. The placed rectangles go into the screen's widget_rects, which is emptied at
 * the start of each draw. In the products tab, presses that may rebuild the rows are stored in
 * `pending` and run after the list has ended, while price changes reach the row at once.
 */
#include "platform/ui/shops/shop_screen_view.h"

#include <functional>
#include <string>
#include <vector>

#include "core/engine_services.h"
#include "platform/ui/animal_box_parts.h"
#include "platform/ui/hud_widgets.h"
#include "platform/ui/popup_frame.h"
#include "platform/ui/shops/available_products_view.h"
#include "platform/ui/shops/product_screen_view.h"
#include "platform/ui/shops/shop_view_parts.h"
#include "services/helpers.h"

namespace platform {

namespace {

using TABS = zoo::ShopScreen::TABS;
using theme::ButtonKind;
namespace color = theme::color;

namespace size {
constexpr float GAP = 8.0f;
constexpr float PAD = 10.0f;
constexpr float kButton = 44.0f;
constexpr float kPicture = 56.0f;
constexpr float kLine = 24.0f;
constexpr float kCard = 2.0f * PAD + kPicture + GAP + kButton + GAP + kLine + GAP + kButton;
constexpr float kDelete = 50.0f;
}  // namespace size

// The row's price, held down on its minus or plus button.
void draw_price_buttons(const animal_box::BoxFrame& frame, ImDrawList& list, zoo::ProductRow& row,
                        const ImRect& rect, std::size_t index) {
    // Both buttons are squares as high as the row; the price gets the width between them.
    const float button = rect.GetHeight();
    const std::string suffix = std::to_string(index);
    const ImRect down(rect.Min, {rect.Min.x + button, rect.Max.y});
    const ImRect up({rect.Max.x - button, rect.Min.y}, rect.Max);
    const std::string down_name = "PriceDown" + suffix;
    const std::string up_name = "PriceUp" + suffix;
    frame.place(down_name, down);
    frame.place(up_name, up);
    const hud::ButtonLook minus{.icon = HudIcon::CHEVRON_LEFT, .kind = ButtonKind::NEUTRAL};
    const hud::ButtonLook plus{.icon = HudIcon::CHEVRON_RIGHT, .kind = ButtonKind::NEUTRAL};
    const hud::ButtonInput lower = hud::button(down_name, down, minus, hud::Trigger::DOWN, frame.scale);
    const hud::ButtonInput raise = hud::button(up_name, up, plus, hud::Trigger::DOWN, frame.scale);
    // These calls run while the list is still being drawn, unlike the card's other buttons, so
    // on_price_button_down must not remake the rows.
    if (lower.activated) row.on_price_button_down(-1);
    if (raise.activated) row.on_price_button_down(+1);
    // The row itself remembers that it is held. The hold ends once neither button is held any
    // more, and this is checked before time is added, so a row that has been let go is asked again
    // and need not advance on that frame.
    if (row.price_button_held() && !lower.held && !raise.held) row.on_price_button_up();
    if (row.price_button_held()) row.advance(ImGui::GetIO().DeltaTime);

    const float figure = frame.px(theme::kFigureSize);
    const ImRect price(down.Max.x, rect.Min.y, up.Min.x, rect.Max.y);
    hud::draw_text_centred(list, price, figure, color::kTextDark, row.price_text(), frame.scale);
    frame.place("Price" + suffix, price);
}

// A label on the left of `rect` and its value on its right, in dark ink on a card; `name` places the
// value.
void card_figure(const animal_box::BoxFrame& frame, ImDrawList& list, const ImRect& rect,
                 const std::string& name, const std::string& label, const std::string& value,
                 ImU32 value_color) {
    const float body = frame.px(theme::kBodySize);
    // Starts the text 0.55 of its size above the middle of the line: 11 pixels above it for a 20
    // pixel font.
    const float text_top = rect.GetCenter().y - body * 0.55f;
    const float value_width = hud::text_size(body, value).x;
    // The value is measured first and shown whole; only the label is shortened, to the width left
    // after the value and a gap.
    hud::draw_text(list, {rect.Min.x, text_top}, body, color::kTextDark,
                   hud::fit_text(label, body, rect.GetWidth() - value_width - frame.px(size::GAP)),
                   frame.scale);
    hud::draw_text(list, {rect.Max.x - value_width, text_top}, body, value_color, value, frame.scale);
    frame.place(name, ImRect(rect.Max.x - value_width, rect.Min.y, rect.Max.x, rect.Max.y));
}

// One offer's card; what its buttons ask is run by the caller after the list.
void draw_product_card(const animal_box::BoxFrame& frame, ImDrawList& list, zoo::ProductRow& row,
                       const ImRect& card, std::size_t index, std::function<void()>& pending) {
    // The index keeps widget names apart between cards, as in "Details0" and "Details1".
    const std::string suffix = std::to_string(index);
    frame.place("ProductRow" + suffix, card);
    list.AddRectFilled(card.Min, card.Max, color::kCard, frame.px(10.0f));
    list.AddRect(card.Min, card.Max, color::kCardEdge, frame.px(10.0f), 0, frame.px(2.0f));
    const float pad = frame.px(size::PAD);
    const float gap = frame.px(size::GAP);
    const float button = frame.px(size::kButton);
    const ImRect inner(card.Min.x + pad, card.Min.y + pad, card.Max.x - pad, card.Max.y - pad);

    const float picture = frame.px(size::kPicture);
    shop_view::draw_product_picture(frame.icons, list, row.product(),
                                    {inner.Min.x + picture * 0.5f, inner.Min.y + picture * 0.5f}, picture);
    const ImRect details(inner.Max.x - button, inner.Min.y, inner.Max.x, inner.Min.y + button);
    const float text_left = inner.Min.x + picture + gap;
    const float heading = frame.px(theme::kHeadingSize);
    // The name may run from the picture's right side to one gap before the details button, so it
    // never reaches under the button.
    const float room = details.Min.x - gap - text_left;
    hud::draw_text(list, {text_left, inner.Min.y}, heading, color::kTextDark,
                   hud::fit_text(zoo::tr(row.name_key()), heading, room), frame.scale);
    const float caption = frame.px(theme::kCaptionSize);
    // The stars' middle line lies 0.6 of a caption above the picture's bottom and the maintenance
    // text starts 1.2 above it, so both share about the same middle.
    const float star = frame.px(8.0f);
    const float stars = shop_view::draw_level_stars(list, {text_left, inner.Min.y + picture - caption * 0.6f},
                                                    star, row.product_level());
    // The text starts after the width the stars took, so a higher level leaves it less room before
    // it is shortened.
    const float maintenance_left = text_left + stars + gap;
    hud::draw_text(list, {maintenance_left, inner.Min.y + picture - caption * 1.2f}, caption,
                   color::kTextDark,
                   hud::fit_text(zoo::tr("UI_CONST_MAINTENANCE") + " " + row.maintenance_text(), caption,
                                 inner.Max.x - maintenance_left),
                   frame.scale);
    frame.place("Details" + suffix, details);
    if (hud::button("Details" + suffix, details, {.icon = HudIcon::INFO, .kind = ButtonKind::INFO},
                    hud::Trigger::CLICK, frame.scale)
            .acted)
        pending = [&row] { row.on_details_pressed(); };

    // From here `top` moves down the card row by row, in the order in which kCard adds up the
    // heights.
    float top = inner.Min.y + picture + gap;
    const float half = (inner.GetWidth() - gap) * 0.5f;
    const float right_left = inner.Min.x + half + gap;
    draw_price_buttons(frame, list, row, ImRect(inner.Min.x, top, inner.Min.x + half, top + button), index);
    const float line = frame.px(size::kLine);
    // Centres two lines of 24 on the price row of 44. At scale 1 that is (44 - 48) / 2 = -2, so
    // the pair starts 2 pixels above the row and ends 2 below it, inside the gaps of 8.
    const float figures_top = top + (button - 2.0f * line) * 0.5f;
    card_figure(frame, list, ImRect(right_left, figures_top, inner.Max.x, figures_top + line),
                "Stock" + suffix, zoo::tr("UI_SHOP_STOCK"), row.stock_text(), color::kTextDark);
    const zoo::MarginText margin = row.margin_text();
    card_figure(frame, list, ImRect(right_left, figures_top + line, inner.Max.x, figures_top + 2.0f * line),
                "Margin" + suffix, zoo::tr("UI_SHOP_MARGIN"), margin.text,
                shop_view::gain_color(margin.positive));
    top += button + gap;
    card_figure(frame, list, ImRect(inner.Min.x, top, inner.Max.x, top + line), "Sold" + suffix,
                zoo::tr("UI_SHOP_SOLD"), row.sold_text(), color::kTextDark);
    top += line + gap;

    // Three equal columns with two gaps: an inner width of 316 at scale 1 gives (316 - 16) / 3 =
    // 100, with columns starting at 0, 108 and 216.
    const float third = (inner.GetWidth() - 2.0f * gap) / 3.0f;
    const auto action = [&](int column) {
        const float left = inner.Min.x + static_cast<float>(column) * (third + gap);
        return ImRect(left, top, left + third, top + button);
    };
    // The actions below share the one `pending` slot with the details button, so at most one runs
    // per frame and a later one replaces an earlier one. Each captures the row by reference and
    // must run before the rows are remade.
    if (animal_box::caption_button(frame, "Restock" + suffix, action(0), zoo::tr("UI_SHOP_RESTOCK"),
                                   ButtonKind::ACTION, HudIcon::CRATE))
        pending = [&row] { row.on_replenish_pressed(); };
    // The present state goes to the button as its last argument. The new state is worked out when
    // the action runs, from the value the row has then.
    if (animal_box::caption_button(frame, "AutoRestock" + suffix, action(1), zoo::tr("UI_SHOP_AUTO"),
                                   ButtonKind::NEUTRAL, HudIcon::CHECK, row.auto_restock()))
        pending = [&row] { row.on_auto_replenish_toggled(!row.auto_restock()); };
    if (animal_box::caption_button(frame, "Remove" + suffix, action(2), zoo::tr("UI_SHOP_REMOVE_PRODUCT"),
                                   ButtonKind::DANGER, HudIcon::CLOSE))
        pending = [&row] { row.on_remove_pressed(); };
}

// Draws an outlined cell with a button across its middle. `pressed` is only ever set to true here,
// so one flag can serve all slots and the caller starts it at false.
void draw_empty_slot(const animal_box::BoxFrame& frame, ImDrawList& list, const ImRect& card,
                     std::size_t index, bool& pressed) {
    const std::string name = "EmptySlot" + std::to_string(index);
    list.AddRect(card.Min, card.Max, color::kCardEdge, frame.px(10.0f), 0, frame.px(2.0f));
    const float button = frame.px(size::kButton);
    const ImRect add(card.Min.x + frame.px(24.0f), card.GetCenter().y - button * 0.5f,
                     card.Max.x - frame.px(24.0f), card.GetCenter().y + button * 0.5f);
    if (animal_box::caption_button(frame, name, add, zoo::tr("UI_SHOP_EMPTY_SLOT"), ButtonKind::BUILD,
                                   HudIcon::CART))
        pressed = true;
}

void draw_products(const animal_box::BoxFrame& frame, ImDrawList& list, zoo::ShopScreen& screen,
                   const ImRect& area, bool& dragging) {
    const auto region = animal_box::begin_list(frame, list, "ProductList", area, dragging);
    // Taken after begin_list, so the cards go to the draw list of the window that is current then
    // and not to the panel's `list`.
    ImDrawList& cards = *ImGui::GetWindowDrawList();
    // Must be at least 1, since the cell width is divided by it and cells are placed by its
    // remainder.
    const auto columns = static_cast<std::size_t>(screen.grid_columns());
    const float gap = frame.px(size::GAP);
    const float width = (region.width - gap * static_cast<float>(columns - 1)) / static_cast<float>(columns);
    const float height = frame.px(size::kCard);
    const auto cell = [&](std::size_t i) {
        const float left = region.origin.x + static_cast<float>(i % columns) * (width + gap);
        const float top = region.origin.y + static_cast<float>(i / columns) * (height + gap);
        return ImRect(left, top, left + width, top + height);
    };
    // Filled by at most one press below and run after the list is closed, because it may replace
    // the very rows the loop walks through.
    std::function<void()> pending;
    const auto& rows = screen.product_elements();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        ImGui::PushID(static_cast<int>(i));
        draw_product_card(frame, cards, *rows[i], cell(i), i, pending);
        ImGui::PopID();
    }
    bool add_pressed = false;
    const auto slots = static_cast<std::size_t>(screen.empty_slot_count());
    // Empty slots carry on the numbering after the products: with 3 products in 2 columns the
    // first slot takes cell 3, beside the last product.
    for (std::size_t i = 0; i < slots; ++i)
        draw_empty_slot(frame, cards, cell(rows.size() + i), i, add_pressed);
    const std::size_t cells = rows.size() + slots;
    // Rounds up to whole lines: 5 cells in 2 columns give (5 + 1) / 2 = 3, and no cells give 0.
    const auto lines = static_cast<float>((cells + columns - 1) / columns);
    // Each button moved the cursor down by its height: the list is only as tall as its cards.
    ImGui::GetCurrentWindow()->DC.CursorMaxPos = region.origin;
    // There is one gap fewer than lines, so 3 lines at scale 1 take 3 * 212 + 2 * 8 = 652. The max
    // keeps an empty list at height 0 instead of minus one gap.
    animal_box::end_list(region, lines * height + std::max(lines - 1.0f, 0.0f) * gap);
    // The rows may be made again: only now that none is drawn.
    if (pending) pending();
    if (add_pressed) screen.on_add_product_pressed();
}

void draw_statistics(const PopupFrame& frame, ImDrawList& list, const zoo::ShopScreen& screen,
                     const ImRect& area) {
    // The captions are matched to money_lines() by position, so their order must stay that of the
    // lines.
    const char* periods[] = {"UI_SHOP_PREVIOUS_MONTH", "UI_SHOP_CURRENT_MONTH", "UI_SHOP_LIFETIME"};
    std::vector<shop_view::FigureRow> rows;
    for (std::size_t i = 0; i < 3; ++i) {
        const zoo::ShopScreen::MoneyLine& line = screen.money_lines()[i];
        // Each row has one colour per value, as draw_figure_table reads both by the same index.
        // Only the total's colour depends on its sign.
        rows.push_back({zoo::tr(periods[i]),
                        {zoo::Helpers::money_text(line.income), zoo::Helpers::money_text(line.expenditure),
                         zoo::Helpers::money_text(line.total())},
                        {color::kText, color::kText, shop_view::money_color(line.total())}});
    }
    shop_view::draw_figure_table(
        frame, list, area, "StatisticsTable",
        {zoo::tr("UI_SHOP_INCOME"), zoo::tr("UI_SHOP_EXPENDITURE"), zoo::tr("UI_SHOP_TOTAL")}, rows);
}

void draw_debug(const PopupFrame& frame, ImDrawList& list, const zoo::ShopScreen& screen,
                const ImRect& area) {
    const float caption = frame.px(theme::kCaptionSize);
    float top = area.Min.y;
    for (const std::string& line : screen.debug_lines()) {
        // Stops at the first line that would not fit whole, so nothing is written over the
        // demolish button below; the remaining lines are left out.
        if (top + caption > area.Max.y) break;
        hud::draw_text(list, {area.Min.x, top}, caption, color::kText,
                       hud::fit_text(line, caption, area.GetWidth()), frame.scale);
        top += caption * 1.35f;
    }
    frame.place("DebugLines", ImRect(area.Min.x, area.Min.y, area.Max.x, top));
}

}  // namespace

void ShopScreenView::draw(zoo::ShopScreen& screen, float scale) {
    // Emptied even when the screen is about to close, so no rectangle of the last frame stays
    // behind.
    screen.widget_rects().clear();
    if (screen.close_if_gone()) return;
    const PopupFrame frame{screen.widget_rects(), scale, ImGui::GetIO().DisplaySize};
    // Both frames write to the same rectangle map, so names must be unique across the header, the
    // tabs and the cards.
    const animal_box::BoxFrame box{screen.widget_rects(), icons_, scale};
    // The display's whole height, so that two lines of cards show in landscape.
    const engine::Vec2 least{screen.minimum_size().x, frame.display.y / scale};
    const ImRect panel = popup_panel_rect(frame, least, screen.grid_columns() == 1);
    // While another screen lies over this one, the panel is begun with false as its last argument.
    // The value is read before any press of this frame is handled.
    const bool covered = screen.product_screen() || screen.available_products_screen();
    // With no draw list the contents are skipped, but ImGui::End() below must still run to match
    // the begun window.
    if (ImDrawList* drawn = hud::begin_screen_panel("##ShopScreen", panel, scale, !covered)) {
        ImDrawList& list = *drawn;
        frame.place("ShopScreen", panel);
        const TabbedRegions regions = tabbed_regions(frame, panel);
        // Drawing goes on after this call, so on_close_pressed must leave the screen object alive.
        if (draw_popup_header(frame, list, regions.header, screen.title(), HudIcon::BUILDING, "CloseButton"))
            screen.on_close_pressed();
        // The index of a pressed tab is cast straight to TABS, so the entries must follow the
        // enum's values. The debug tab comes last because it can be left out without shifting the
        // others.
        std::vector<TabButton> tabs = {
            {"StatisticsButton", zoo::tr("UI_SHOP_TAB_STATISTICS"), screen.shown_tab() == TABS::STATISTICS},
            {"ProductsButton", zoo::tr("UI_SHOP_TAB_PRODUCTS"), screen.shown_tab() == TABS::PRODUCTS},
        };
        if (screen.debug_tab_visible())
            tabs.push_back({"DebugButton", zoo::tr("UI_SHOP_TAB_DEBUG"), screen.shown_tab() == TABS::DEBUG});
        // A negative result means that no tab was pressed.
        if (const int pressed = draw_tab_row(frame, regions.tabs, tabs); pressed >= 0)
            screen.on_tab_pressed(static_cast<TABS>(pressed));

        const float delete_height = frame.px(size::kDelete);
        // Keeps 50 + 8 = 58 reference pixels free at the bottom for the demolish button and its
        // gap, whichever tab is shown.
        const ImRect area(regions.area.Min,
                          {regions.area.Max.x, regions.area.Max.y - delete_height - frame.px(size::GAP)});
        // The tab is read again after the tab row, so a change made by a press there already shows
        // in this frame.
        switch (screen.shown_tab()) {
            case TABS::STATISTICS:
                draw_statistics(frame, list, screen, area);
                break;
            case TABS::PRODUCTS:
                draw_products(box, list, screen, area, dragging_list_);
                break;
            case TABS::DEBUG:
                draw_debug(frame, list, screen, area);
                break;
        }
        const ImRect demolish(regions.area.Min.x, regions.area.Max.y - delete_height, regions.area.Max.x,
                              regions.area.Max.y);
        if (animal_box::caption_button(box, "DeleteButton", demolish, zoo::tr("UI_SHOP_DEMOLISH"),
                                       ButtonKind::DANGER, HudIcon::BULLDOZER))
            screen.on_delete_pressed();
    }
    ImGui::End();
    // Drawn after End() so that they are windows of their own. Both are asked for anew here, so a
    // screen opened by a press above appears in the same frame.
    if (zoo::ProductScreen* product = screen.product_screen()) draw_product_screen(frame, icons_, *product);
    if (zoo::AvailableProductsScreen* choice = screen.available_products_screen())
        draw_available_products(frame, icons_, *choice, screen.grid_columns(), dragging_choice_);
}

}  // namespace platform
