#pragma once

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "buildings/shop_products.h"
#include "core/content/records/building_resource.h"
#include "core/content/records/product_resource.h"
#include "core/id_refs.h"
#include "engine/json.h"
#include "engine/object.h"
#include "engine/overlap_world.h"
#include "engine/signal.h"
#include "engine/vec2.h"
#include "ui/click_detector.h"

namespace zoo {

// A shop building or staff station of the zoo, owned by the building manager, which sets its fields
// before it enters the world. A building that sells offers products at the player's prices, keeps their
// stock and the money of every month, and pays its upkeep.
class Building : public engine::Object {
  public:
    static constexpr std::size_t kFeedbackKept = 101;
    static constexpr int kAutoRestockBelow = 10;
    static constexpr double kMaxPrice = 50.0;
    // Visitor groups see the building by its tap area, which is also on this layer.
    static constexpr std::uint32_t kSightLayer = engine::collision_layer(4);

    // Its tap area goes into `click_areas` when given.
    explicit Building(ClickDetectorAreas* click_areas = nullptr);
    Building(const Building&) = delete;
    Building& operator=(const Building&) = delete;
    ~Building() override;

    int id = 0;
    engine::Vec2 start_tile;
    IdRefs::DIRECTIONS direction = IdRefs::DIRECTIONS::E;
    const building_resource* building_res = nullptr;
    IdRefs::BUILDINGS building_res_id = IdRefs::BUILDINGS::ICE_CREAM_SHOP;
    std::vector<engine::Cell> used_coordinates;
    engine::Vec2 position;  // the centre of the start cell
    bool is_shop = false;
    // The "shop_data" of a save, handed in before the building starts; null otherwise.
    engine::Json product_load_data;

    // Taken from the record when the building starts.
    IdRefs::BUILDING_TYPES building_type = IdRefs::BUILDING_TYPES::EATERY;
    IdRefs::PRODUCT_CATEGORIES product_category = IdRefs::PRODUCT_CATEGORIES::FOOD;
    std::string building_name;  // translation key of the name guests' thoughts show

    // Enters the world once its fields are set: draw order, entrances and sale spots of its facing, tap
    // area, saved products, its month and its placement wobble.
    void start();

    // The offers, in the order of the record's possible products.
    const std::vector<ProductOffer>& available_products() const { return offers_; }
    const ProductOffer* find_offer(IdRefs::PRODUCTS product_id) const;
    // One unit for each of `peep_count` members, or nothing at all when the stock is short (false).
    bool buy(IdRefs::PRODUCTS product_id, int peep_count);
    // Offers `product` at its base price and stocks it at once, charging for the stock.
    void add_product(const product_resource& product);
    void remove_product(IdRefs::PRODUCTS product_id);
    // Within 0..kMaxPrice.
    void update_product_price(IdRefs::PRODUCTS product_id, double new_value);
    void toggle_auto_restock(IdRefs::PRODUCTS product_id, bool value);
    // Buys the stock up to the product's maximum; a full offer costs nothing.
    void replenish_item_stock(IdRefs::PRODUCTS product_id);

    const ProductStatsMap& shop_product_data() const { return shop_product_data_; }
    const MoneyPeriods& shop_earning_data() const { return shop_earning_data_; }
    const MoneyPeriods& shop_expenditure_data() const { return shop_expenditure_data_; }

    // A guest's remark on the building; the newest kFeedbackKept are kept.
    void add_peep_modifier(IdRefs::PEEP_THOUGHTS modifier);
    const std::deque<IdRefs::PEEP_THOUGHTS>& peep_thoughts() const { return peep_thoughts_; }

    // Someone goes in or comes out; the count never goes below 0.
    void peep_entered();
    void peep_exited();
    int number_of_peeps_inside() const { return number_of_peeps_inside_; }
    // Row 1 of its picture: someone is inside and the record has an occupied picture.
    bool shows_occupied() const { return shows_occupied_; }

    // Where people go in: the centres of its cells on the side it faces. Where guests stand to buy: the
    // front of those cells. Both fall back to the start cell.
    const std::vector<engine::Vec2>& enter_positions() const { return enter_positions_; }
    const std::vector<engine::Vec2>& sell_positions() const { return sell_positions_; }
    int z_index() const { return z_index_; }
    engine::Vec2 scale() const { return scale_; }
    ClickDetector& click_detector() { return click_detector_; }

    // Set by the world drawing: the till only rings for a building the player can see.
    bool on_screen = false;

    // The products and statistics as the save keeps them ("shop_data").
    engine::Json shop_data() const;
    // Applies a saved "shop_data": offers of products the record no longer lists are dropped, stock is
    // held to 0..max_stock and prices to 0..kMaxPrice.
    void restore_data(const engine::Json& data);

    // The month turns: statistics roll over and the upkeep is paid.
    virtual void on_month_pass();

    // Raised by remove_building(), once the player has confirmed.
    engine::Signal<Building&> building_removed;
    // Sales, stock, prices or remarks changed.
    engine::Signal<> stats_updated;
    engine::Signal<Building&> building_selected;
    void remove_building() { building_removed.emit(*this); }

  private:
    ProductOffer* offer_of(IdRefs::PRODUCTS product_id);
    // Where the record lists the product; unlisted ones come last.
    std::ptrdiff_t record_rank(IdRefs::PRODUCTS product_id) const;
    void pay_product_maintenance();
    void place_tap_area();
    void read_positions();

    std::vector<ProductOffer> offers_;
    ProductStatsMap shop_product_data_;
    MoneyPeriods shop_earning_data_;
    MoneyPeriods shop_expenditure_data_;
    std::deque<IdRefs::PEEP_THOUGHTS> peep_thoughts_;
    int number_of_peeps_inside_ = 0;
    bool shows_occupied_ = false;
    std::vector<engine::Vec2> enter_positions_;
    std::vector<engine::Vec2> sell_positions_;
    int z_index_ = 0;
    engine::Vec2 scale_{1.0, 1.0};
    ClickDetector click_detector_;
    ClickDetectorAreas* click_areas_;
    std::optional<engine::ShapeId> tap_area_;
    engine::Connection month_passed_;
};

}  // namespace zoo
