/*
 * Turns a shop building's offers and figures into the JSON kept in the save, and reads them back.
 * shop_data writes and restore_data reads the same keys, so a key renamed on one side must be
 * renamed on the other. The helpers come in matching pairs, one for a single figure and one for
 * its three periods. restore_data relies on id and building_res, so both must be set before it
 * runs.
 */
#include <algorithm>
#include <cmath>
#include <string>

#include "buildings/building.h"
#include "core/content_manager.h"
#include "engine/log.h"

// The "shop_data" a shop building keeps in the save: its offers and its statistics.
namespace zoo {

namespace {

using engine::Json;
using IdRefs::PRODUCTS;

// These four keys are the ones read_period looks up; a key it misses comes back as 0.
Json period_json(const ProductPeriod& period) {
    return {{"value", period.value},
            {"sell_count", period.sell_count},
            {"stock_expenditure", period.stock_expenditure},
            {"maintenance_expenditure", period.maintenance_expenditure}};
}

// The converter is passed in so that one function serves both product figures and plain money
// amounts.
template <typename Figure, typename ToJson>
Json periods_json(const ThreePeriods<Figure>& periods, ToJson to_json) {
    return {{"previous_month", to_json(periods.previous_month)},
            {"current_month", to_json(periods.current_month)},
            {"lifetime", to_json(periods.lifetime)}};
}

// A missing amount reads as 0, and so does NaN or infinity, which would otherwise spoil every sum
// it entered.
double read_amount(const Json& object, std::string_view key, std::string_view context) {
    const double amount = engine::read_or(object, key, 0.0, context);
    return std::isfinite(amount) ? amount : 0.0;
}

ProductPeriod read_period(const Json& period, std::string_view context) {
    return {.value = read_amount(period, "value", context),
            .sell_count = read_amount(period, "sell_count", context),
            .stock_expenditure = read_amount(period, "stock_expenditure", context),
            .maintenance_expenditure = read_amount(period, "maintenance_expenditure", context)};
}

// The reader gets the whole object and a key, not the value, so it decides itself what a missing
// period means. Anything but an object gives zeros for all three periods.
template <typename Figure, typename ReadFigure>
ThreePeriods<Figure> read_periods(const Json& periods, ReadFigure read) {
    if (!periods.is_object()) return {};
    return {.previous_month = read(periods, "previous_month"),
            .current_month = read(periods, "current_month"),
            .lifetime = read(periods, "lifetime")};
}

// The object test comes before the lookup, so statistics of another shape or without this key give
// three zeros.
MoneyPeriods read_money(const Json& stats, std::string_view key, const std::string& context) {
    const Json* periods = stats.is_object() && stats.contains(key) ? &stats.at(std::string(key)) : nullptr;
    if (!periods) return {};
    return read_periods<double>(*periods, [&](const Json& object, std::string_view period) {
        return read_amount(object, period, context);
    });
}

}  // namespace

// Each offer is keyed by its product id as text: product 7 is stored under "7" and repeats 7 as
// "product_id". restore_data takes the id of an offer from that field, but the id of a statistic
// from its key.
Json Building::shop_data() const {
    Json products = Json::object();
    for (const ProductOffer& offer : offers_) {
        const int product_id = static_cast<int>(offer.product->id);
        products[std::to_string(product_id)] = {{"product_id", product_id},
                                                {"current_price", offer.current_price},
                                                {"current_stock", offer.current_stock},
                                                {"auto_restock", offer.auto_restock}};
    }
    // Statistics are written from their own map, not from the offers, so a product with figures
    // but no offer is still saved.
    Json product_stats = Json::object();
    for (const auto& [product_id, stats] : shop_product_data_)
        product_stats[std::to_string(static_cast<int>(product_id))] = periods_json(stats, period_json);
    const auto money = [](double amount) { return Json(amount); };
    return {{"product_data", {{"products", std::move(products)}}},
            {"shop_stats",
             {{"shop_product_stats", std::move(product_stats)},
              {"shop_earning_stats", periods_json(shop_earning_data_, money)},
              {"shop_expenditure_stats", periods_json(shop_expenditure_data_, money)}}}};
}

void Building::restore_data(const Json& data) {
    const std::string context = "save: building " + std::to_string(id) + " shop data";
    if (!data.is_object()) {
        engine::log_line(context + " is no object; the shop starts empty");
        return;
    }
    // Each key is tested before it is indexed, because data is const and indexing a const object
    // by a missing key is undefined.
    const Json* products = data.contains("product_data") && data["product_data"].is_object() &&
                                   data["product_data"].contains("products")
                               ? &data["product_data"]["products"]
                               : nullptr;
    // The present offers are dropped only once a saved list is found. Without one they stay; an
    // empty list leaves the shop with no offers.
    if (products) {
        offers_.clear();
        for (const engine::NumberedItem& item : engine::numbered_items(*products, context)) {
            const Json& saved = *item.value;
            const auto product_id = engine::read_or<PRODUCTS>(saved, "product_id", PRODUCTS{}, context);
            const auto& listed = building_res->possible_products;
            const product_resource* product = content_manager().products.find(product_id);
            // The null test also guards max_stock below and keeps ProductOffer's product from
            // being null.
            if (!product || std::ranges::find(listed, product_id) == listed.end()) {
                engine::log_line(context + ": product " + std::to_string(item.key) +
                                 " is not sold here; its offer is dropped");
                continue;
            }
            const int stock = engine::read_or(saved, "current_stock", 0, context);
            const double price = engine::read_or(saved, "current_price", 0.0, context);
            // Stock is held between 0 and the product's maximum: with a maximum of 50, a saved 80
            // becomes 50 and -3 becomes 0. The finite test is needed because clamp lets NaN
            // through.
            ProductOffer offer{
                .product = product,
                .current_price = std::isfinite(price) ? std::clamp(price, 0.0, kMaxPrice) : 0.0,
                .current_stock = std::clamp(stock, 0, product->max_stock),
                .auto_restock = engine::read_or(saved, "auto_restock", false, context)};
            if (offer.current_stock != stock || offer.current_price != price)
                engine::log_line(context + ": product " + std::to_string(item.key) +
                                 " had its stock or price out of range; held within");
            // When a product is listed twice, the first offer stays and later ones are ignored.
            if (!find_offer(product_id)) offers_.push_back(offer);
        }
        // Sorting by record_rank makes the order independent of how the save listed the products.
        std::ranges::sort(offers_, {},
                          [&](const ProductOffer& offer) { return record_rank(offer.product->id); });
    }
    const Json* stats = data.contains("shop_stats") ? &data["shop_stats"] : nullptr;
    if (!stats) return;
    shop_product_data_.clear();
    const Json product_stats = stats->is_object() ? stats->value("shop_product_stats", Json()) : Json();
    for (const engine::NumberedItem& item : engine::numbered_items(product_stats, context)) {
        // The key itself is the product id here. An entry whose key does not convert is skipped
        // without a log line, and possible_products is not consulted, so figures of a product no
        // longer sold survive.
        const auto product_id = engine::json_as<PRODUCTS>(Json(item.key));
        if (!product_id) continue;
        shop_product_data_[*product_id] =
            read_periods<ProductPeriod>(*item.value, [&](const Json& object, std::string_view period) {
                return object.contains(period) ? read_period(object[std::string(period)], context)
                                               : ProductPeriod{};
            });
    }
    shop_earning_data_ = read_money(*stats, "shop_earning_stats", context);
    shop_expenditure_data_ = read_money(*stats, "shop_expenditure_stats", context);
}

}  // namespace zoo
