#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "core/id_refs.h"
#include "engine/object.h"
#include "engine/signal.h"
#include "engine/vec2.h"
#include "ui/popup_screen.h"
#include "ui/shops/available_products_screen.h"
#include "ui/shops/product_row.h"
#include "ui/shops/product_screen.h"
#include "ui/widget_rects.h"

namespace zoo {

class Building;
class ConfirmationHost;
class DisplayManager;

// The screen of a building that sells: its money over the month gone, this month and its life; a row
// per offer, with the price buttons, restock, the restock flag and removal, and an empty slot for each
// free one; demolition; and a debug tab in debug mode. It refreshes on the building's `stats_updated`
// and rebuilds its rows when the offers or a restock flag change, which also closes an open product
// screen. Removals and demolition are asked through the confirmations, with the building as target. It
// holds its building by weak handle and closes once the building has gone.
class ShopScreen : public PopupScreen {
  public:
    enum class TABS { STATISTICS, PRODUCTS, DEBUG };

    // Income, expenditure and their difference over one period.
    struct MoneyLine {
        double income = 0.0;
        double expenditure = 0.0;
        double total() const { return income - expenditure; }
    };

    ShopScreen(const DisplayManager& display, ConfirmationHost& confirmations, Building& popup_data_element,
               IdRefs::BUILDINGS building_id);

    // One column and the portrait size in PORTRAIT, two columns and the landscape size in LANDSCAPE.
    void apply_responsiveness(IdRefs::SCREEN_ORIENTATIONS orientation) override;
    int grid_columns() const { return grid_columns_; }
    engine::Vec2 minimum_size() const { return minimum_size_; }

    // The building while it stands.
    Building* building() const;
    IdRefs::BUILDINGS building_id() const { return building_id_; }
    // Once the building has gone the screen closes (raising `popup_closed` once); true when it has.
    bool close_if_gone();

    const std::string& title() const { return title_; }
    TABS shown_tab() const { return shown_tab_; }
    bool debug_tab_visible() const { return debug_tab_visible_; }
    void on_tab_pressed(TABS tab) { shown_tab_ = tab; }

    // The month gone, this month and lifetime.
    const std::array<MoneyLine, 3>& money_lines() const { return money_lines_; }

    const std::vector<std::unique_ptr<ProductRow>>& product_elements() const { return product_elements_; }
    ProductRow* product_row(IdRefs::PRODUCTS id) const;
    // The record's product slots that no offer fills.
    int empty_slot_count() const { return empty_slot_count_; }

    // An empty slot: the products that may be added, to choose from.
    void on_add_product_pressed();
    AvailableProductsScreen* available_products_screen() const { return available_products_screen_.get(); }
    // A row's details: its product screen, over this one.
    void open_product_screen(IdRefs::PRODUCTS id);
    ProductScreen* product_screen() const { return product_screen_.get(); }

    // Raises `popup_closed`.
    void on_close_pressed() const;
    // Asks whether to demolish the building.
    void on_delete_pressed();

    // The debug tab's lines.
    std::vector<std::string> debug_lines() const;

    // Where the view drew each part in the last frame.
    WidgetRects& widget_rects() { return widget_rects_; }
    const WidgetRects& widget_rects() const { return widget_rects_; }

  private:
    void build_product_tab();
    void refresh();
    void on_price_changed(IdRefs::PRODUCTS id, double new_price);
    void ask_to_remove_product(IdRefs::PRODUCTS id);
    void on_remove_confirmed(IdRefs::PRODUCTS id);
    void on_auto_replenish(IdRefs::PRODUCTS id, bool flag);
    void on_product_selected(IdRefs::PRODUCTS id);
    void close_product_screen();
    void close_available_products_screen();

    const DisplayManager& display_;
    ConfirmationHost& confirmations_;
    engine::Handle<Building> building_;
    IdRefs::BUILDINGS building_id_;
    std::string title_;
    TABS shown_tab_ = TABS::STATISTICS;
    bool debug_tab_visible_ = false;
    bool closed_ = false;
    int grid_columns_ = 1;
    engine::Vec2 minimum_size_;
    std::array<MoneyLine, 3> money_lines_{};
    std::vector<std::unique_ptr<ProductRow>> product_elements_;
    std::vector<engine::Connection> row_connections_;
    int empty_slot_count_ = 0;
    std::unique_ptr<ProductScreen> product_screen_;
    std::vector<engine::Connection> product_screen_connections_;
    std::unique_ptr<AvailableProductsScreen> available_products_screen_;
    std::vector<engine::Connection> available_products_connections_;
    engine::Connection stats_updated_;
    WidgetRects widget_rects_;
};

}  // namespace zoo
