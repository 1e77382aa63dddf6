/*
 * Runs one placed building: where people enter and buy, where it can be tapped, and the products
 * and money of a shop. The owner fills in the fields first, then calls start(), which reads the
 * record, the cells and the facing. Sales and restocking book each amount in the product's
 * statistics and in the building's totals, and pass it to the zoo's finances where it applies.
 * Changes to offers or remarks end in stats_updated, so that listeners can refresh.
 */
#include "buildings/building.h"

#include <algorithm>
#include <cmath>

#include "audio/soundscape_manager.h"
#include "core/grid_directions.h"
#include "core/signal_bus.h"
#include "services/effects.h"
#include "services/finance_manager.h"
#include "services/helpers.h"
#include "services/time_manager.h"
#include "world/input_controller.h"
#include "world/tile_map_ref.h"

namespace zoo {

namespace {

using IdRefs::BUILDING_TYPES;

// How far towards the neighbouring cell a guest stands to buy: the front edge of the floor.
constexpr double kSellSpotTowardsFront = 0.35;

std::optional<IdRefs::PAYMENT_ADD_TYPES> sales_payment(BUILDING_TYPES type) {
    switch (type) {
        case BUILDING_TYPES::EATERY:
        case BUILDING_TYPES::RESTAURANT:
            return IdRefs::PAYMENT_ADD_TYPES::FOOD_PRODUCT;
        case BUILDING_TYPES::SHOP:
        case BUILDING_TYPES::SOUVENIR_SHOP:
            return IdRefs::PAYMENT_ADD_TYPES::SOUVENIR_PRODUCT;
        default:
            // For these types buy() still books the sale in the building's own figures but adds no
            // money to the zoo.
            return std::nullopt;
    }
}

bool pays_base_maintenance(BUILDING_TYPES type) {
    return type == BUILDING_TYPES::TOILET || type == BUILDING_TYPES::ZOOKEEPER_STATION;
}

}  // namespace

Building::Building(ClickDetectorAreas* click_areas)
    : click_detector_(*this, ClickDetector::ANSWER::OPEN_POPUP), click_areas_(click_areas) {}

// The tap area exists only after start() and only when a registry was given, so both are checked.
// The registry is not owned and has to outlive the building.
Building::~Building() {
    if (click_areas_ && tap_area_) click_areas_->remove(*tap_area_);
}

void Building::start() {
    building_type = building_res->building_type;
    product_category = building_res->product_category;
    building_name = building_res->tr_name;
    // Each cell of width beyond the first lowers the draw index by one: a size.x of 3 draws two
    // below the start cell's index.
    z_index_ = Helpers::get_current_tile_z_index(position) - (building_res->size.x - 1);
    read_positions();
    place_tap_area();
    if (!product_load_data.is_null()) restore_data(product_load_data);
    // on_month_pass() reads the record and the building type, so the connection waits until both
    // are set.
    month_passed_ = time_manager().on_pass_month.connect([this] { on_month_pass(); });
    effects().wobble(*this, [this](engine::Vec2 scale) { scale_ = scale; });
}

void Building::read_positions() {
    enter_positions_.clear();
    sell_positions_.clear();
    for (const engine::Cell cell : used_coordinates) {
        const engine::Cell front = neighbour_of(cell, direction);
        // A cell whose neighbour in the facing direction is also part of the building is not on
        // the front edge. A 2 by 2 building therefore gets two entrances and two sale spots.
        if (std::ranges::find(used_coordinates, front) != used_coordinates.end()) continue;
        const engine::Vec2 centre = TileMapRef::cell_to_position(cell);
        enter_positions_.push_back(centre);
        // The edge between two cells lies at 0.5 of the way between their centres, so 0.35 keeps
        // the guest on the building's own floor.
        sell_positions_.push_back(centre +
                                  (TileMapRef::cell_to_position(front) - centre) * kSellSpotTowardsFront);
    }
    // With no cells recorded the start cell stands in, so after start() both lists hold at least
    // one position.
    if (enter_positions_.empty()) enter_positions_.push_back(position);
    if (sell_positions_.empty()) sell_positions_.push_back(position);
}

void Building::place_tap_area() {
    engine::Vec2 centre;
    for (const engine::Cell cell : used_coordinates) centre += TileMapRef::cell_to_position(cell);
    // The mean of the cell centres; the empty case is split off because it would divide by zero.
    // The detector gets its position even when there is no registry to add an area to.
    click_detector_.position =
        used_coordinates.empty() ? position : centre / static_cast<double>(used_coordinates.size());
    if (!click_areas_) return;
    tap_area_ = click_areas_->add(click_detector_, footprint_tap_circle(building_res->size),
                                  InputController::kClickDetectorLayers | kSightLayer);
    click_areas_->move(*tap_area_, click_detector_.position);
}

// The pointer goes into the offers vector, so adding or removing a product can invalidate it. Look
// the offer up again instead of keeping it.
const ProductOffer* Building::find_offer(IdRefs::PRODUCTS product_id) const {
    const auto found = std::ranges::find_if(
        offers_, [&](const ProductOffer& offer) { return offer.product->id == product_id; });
    return found == offers_.end() ? nullptr : &*found;
}

// A product that is not listed gets the length of the list as its rank, which is above every
// listed one.
std::ptrdiff_t Building::record_rank(IdRefs::PRODUCTS product_id) const {
    const auto& listed = building_res->possible_products;
    return std::ranges::find(listed, product_id) - listed.begin();
}

ProductOffer* Building::offer_of(IdRefs::PRODUCTS product_id) {
    return const_cast<ProductOffer*>(std::as_const(*this).find_offer(product_id));
}

bool Building::buy(IdRefs::PRODUCTS product_id, int peep_count) {
    ProductOffer* offer = offer_of(product_id);
    // All checks come before the first change, so a refused sale leaves stock, statistics and
    // money as they were.
    if (!offer || peep_count <= 0 || offer->current_stock < peep_count) return false;
    offer->current_stock -= peep_count;
    // A group of 4 at a price of 2.5 pays 10. If the stock was 12 it is now 8, which is below
    // kAutoRestockBelow and triggers the restock at the end when that is switched on.
    const double money = offer->current_price * peep_count;
    shop_earning_data_.current_month += money;
    shop_earning_data_.lifetime += money;
    ProductStats& stats = shop_product_data_[product_id];
    for (ProductPeriod* period : {&stats.current_month, &stats.lifetime}) {
        period->value += money;
        period->sell_count += peep_count;
    }
    if (const auto payment = sales_payment(building_type)) finance_manager().add_money(money, *payment);
    if (on_screen) soundscape_manager().play_cash_register();
    stats_updated.emit();
    if (offer->current_stock < kAutoRestockBelow && offer->auto_restock) replenish_item_stock(product_id);
    return true;
}

void Building::replenish_item_stock(IdRefs::PRODUCTS product_id) {
    ProductOffer* offer = offer_of(product_id);
    if (!offer) return;
    // Stock at or above the maximum gives 0 units, so nothing is booked or charged. With a maximum
    // of 50 and 8 left, 42 units are bought.
    const int units = std::max(0, offer->product->max_stock - offer->current_stock);
    const double cost = units * offer->product->stock_cost;
    if (units > 0) {
        ProductStats& stats = shop_product_data_[product_id];
        stats.current_month.stock_expenditure += cost;
        stats.lifetime.stock_expenditure += cost;
        shop_expenditure_data_.current_month += cost;
        shop_expenditure_data_.lifetime += cost;
        finance_manager().remove_money(cost, IdRefs::PAYMENT_REMOVE_TYPES::RESTOCK);
        signal_bus().money_tooltip.emit(cost, false, position);
    }
    // Taking the larger value leaves a stock that is already above the maximum untouched.
    offer->current_stock = std::max(offer->current_stock, offer->product->max_stock);
    stats_updated.emit();
}

void Building::add_product(const product_resource& product) {
    // A product already on offer keeps its price and stock, and no second stock is charged.
    if (find_offer(product.id)) return;
    // Inserting before the first offer of a higher rank keeps the record's order: with A and C on
    // offer from a list A, B, C, B goes in front of C.
    const auto before = std::ranges::find_if(offers_, [&](const ProductOffer& offer) {
        return record_rank(offer.product->id) > record_rank(product.id);
    });
    // The offer keeps a pointer to the product record, which must therefore outlive it.
    offers_.insert(before, {.product = &product, .current_price = product.base_sell_value});
    shop_product_data_.try_emplace(product.id);
    replenish_item_stock(product.id);
}

void Building::remove_product(IdRefs::PRODUCTS product_id) {
    std::erase_if(offers_, [&](const ProductOffer& offer) { return offer.product->id == product_id; });
    // The product's own statistics go with the offer, while the building's totals keep what it
    // earned and cost.
    shop_product_data_.erase(product_id);
    stats_updated.emit();
}

void Building::update_product_price(IdRefs::PRODUCTS product_id, double new_value) {
    ProductOffer* offer = offer_of(product_id);
    // std::clamp would let NaN through, and it would then spread into every sum made from the
    // price. Finite values are held to the range, so 80 becomes 50.
    if (!offer || !std::isfinite(new_value)) return;
    offer->current_price = std::clamp(new_value, 0.0, kMaxPrice);
    stats_updated.emit();
}

void Building::toggle_auto_restock(IdRefs::PRODUCTS product_id, bool value) {
    ProductOffer* offer = offer_of(product_id);
    if (!offer) return;
    offer->auto_restock = value;
    stats_updated.emit();
}

void Building::add_peep_modifier(IdRefs::PEEP_THOUGHTS modifier) {
    // The oldest remark goes before the new one is added, so the queue does not grow past
    // kFeedbackKept.
    if (peep_thoughts_.size() >= kFeedbackKept) peep_thoughts_.pop_front();
    peep_thoughts_.push_back(modifier);
    stats_updated.emit();
}

void Building::peep_entered() {
    ++number_of_peeps_inside_;
    if (building_res->has_occupied_sprite) shows_occupied_ = true;
}

void Building::peep_exited() {
    number_of_peeps_inside_ = std::max(0, number_of_peeps_inside_ - 1);
    if (number_of_peeps_inside_ == 0) shows_occupied_ = false;
}

void Building::on_month_pass() {
    // The periods roll before the upkeep is booked, so the upkeep counts in the month that begins
    // and not in the one just closed.
    for (auto& [product_id, stats] : shop_product_data_) stats.roll();
    shop_earning_data_.roll();
    shop_expenditure_data_.roll();
    pay_product_maintenance();
    // Base upkeep goes only to the zoo's finances; unlike product upkeep it is not added to the
    // building's expenditure.
    if (pays_base_maintenance(building_type))
        finance_manager().remove_money(building_res->base_maintenance,
                                       IdRefs::PAYMENT_REMOVE_TYPES::FACILITY_MAINTENANCE);
}

void Building::pay_product_maintenance() {
    double total = 0.0;
    for (const ProductOffer& offer : offers_) {
        const double maintenance = offer.product->maintenance;
        ProductStats& stats = shop_product_data_[offer.product->id];
        stats.current_month.maintenance_expenditure += maintenance;
        stats.lifetime.maintenance_expenditure += maintenance;
        total += maintenance;
    }
    shop_expenditure_data_.current_month += total;
    shop_expenditure_data_.lifetime += total;
    // The finances get one charge for all products together, equal to the sum of the amounts
    // booked per product.
    finance_manager().remove_money(total, IdRefs::PAYMENT_REMOVE_TYPES::SHOP_MAINTENANCE);
}

}  // namespace zoo
