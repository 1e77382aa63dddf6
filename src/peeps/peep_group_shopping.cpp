/*
 * Covers a group's dealings with buildings, benches and toilets: noticing or searching for them,
 * choosing a product, paying and coming out again. A sighting or a search leads to a target
 * handle, and on arrival buy_food, buy_at_shop or use_toilet works on it. Both kinds of purchase
 * share visit_building, which calls back for the part that differs. A restaurant visit stays open
 * after the sale until finish_meal, while other sales close at once through end_visit.
 * visited_buildings and unreacheable_buildings are the group's memory, which later searches
 * consult.
 */
#include <algorithm>
#include <limits>

#include "animals/animal.h"
#include "buildings/building.h"
#include "core/engine_services.h"
#include "engine/log.h"
#include "peeps/peep_group.h"
#include "services/helpers.h"
#include "services/zoo_manager.h"
#include "world/fixtures/fixture.h"

namespace zoo {

namespace {

using REVIEW_ELEMENT_IDS = IdRefs::REVIEW_ELEMENT_IDS;
using PEEP_THOUGHTS = IdRefs::PEEP_THOUGHTS;
using IdRefs::BUILDING_TYPES;
using IdRefs::PRODUCT_CATEGORIES;
using IdRefs::PRODUCT_TYPES;

// The nearest usable building of the registry within range (the earlier of equals); usable ones beyond
// the range are counted.
template <typename Usable>
engine::Handle<Building> nearest_building(const ZooManager::BuildingRegistry<Building>& registry,
                                          engine::Vec2 from, double range, const Usable& usable,
                                          int& out_of_range) {
    engine::Handle<Building> nearest;
    // Starting at infinity lets the first usable building in range win. With a range of 100 and
    // distances of 120, 40 and 40, the first raises out_of_range by 1, the second is taken and the
    // third loses on the strict comparison.
    double nearest_distance = std::numeric_limits<double>::infinity();
    for (const auto& [building_id, placed] : registry) {
        if (!placed.scene || !usable(*placed.scene)) continue;
        const double distance = from.distance_to(placed.position);
        // A distance equal to the range is still in. The counter is added to and not reset, so a
        // caller can run several registries into one count.
        if (distance > range) {
            ++out_of_range;
        } else if (distance < nearest_distance) {
            nearest = placed.scene;
            nearest_distance = distance;
        }
    }
    return nearest;
}

ThoughtManager::StringData named(const Building& building) { return {{"0", tr(building.building_name)}}; }

REVIEW_ELEMENT_IDS great_value_element(const product_resource& product) {
    // Category or type alone makes a souvenir, and this is asked before the meal test. Whatever is
    // neither souvenir nor meal counts as a snack.
    if (product.category == PRODUCT_CATEGORIES::SOUVENIR || product.type == PRODUCT_TYPES::SOUVENIR)
        return REVIEW_ELEMENT_IDS::GREAT_VALUE_SOUVENIR;
    return product.type == PRODUCT_TYPES::MEAL ? REVIEW_ELEMENT_IDS::GREAT_VALUE_MEAL
                                               : REVIEW_ELEMENT_IDS::GREAT_VALUE_SNACK;
}

bool sells_souvenirs(const Building& building) {
    return building.building_type == BUILDING_TYPES::SHOP ||
           building.building_type == BUILDING_TYPES::SOUVENIR_SHOP;
}

}  // namespace

void PeepGroup::on_seen(engine::Object& seen) {
    // The first cast that succeeds handles the sighting; an object of another type is ignored.
    if (auto* animal = dynamic_cast<Animal*>(&seen)) {
        on_animal_seen(*animal);
    } else if (auto* building = dynamic_cast<Building*>(&seen)) {
        on_building_seen(*building);
    } else if (auto* seen_bench = dynamic_cast<FixtureBench*>(&seen)) {
        on_bench_seen(*seen_bench);
    }
}

bool PeepGroup::is_on_an_errand() const {
    // Walking to a bench and resting are not listed, so a souvenir shop can still draw the group
    // away from them.
    switch (group_state) {
        case group_states::INSIDE_RESTAURANT:
        case group_states::USING_TOILET:
        case group_states::GOING_TO_FOOD:
        case group_states::GOING_TO_RESTAURANT:
        case group_states::GOING_TO_SHOP:
        case group_states::GOING_TO_TOILET:
            return true;
        default:
            return false;
    }
}

void PeepGroup::on_building_seen(Building& building) {
    if (!initialized_ || has_left_ || !wants_souvenir || is_on_an_errand()) return;
    if (!sells_souvenirs(building) || was_visited(building.id)) return;
    // Stored before the state changes, since buy_at_shop takes the shop from this handle on
    // arrival. An earlier target is overwritten.
    target_building = engine::Handle<Building>(&building);
    change_state(group_states::GOING_TO_SHOP);
}

// A claim held before goes back; the new one is walked to from here.
void PeepGroup::on_bench_seen(FixtureBench& seen) {
    if (!initialized_ || has_left_ || !searching_rest_spot || is_on_an_errand() || !seen.is_available())
        return;
    // Has to come before bench is overwritten, or the old claim could no longer be given back.
    free_bench();
    bench = seen.get_available();
    head_for(seen.position());
    change_state(group_states::GOING_TO_BENCH);
}

bool PeepGroup::was_visited(int building_id) const {
    return std::ranges::find(visited_buildings, building_id) != visited_buildings.end();
}

bool PeepGroup::is_unreachable(const Building& building) const {
    // Compares addresses, where was_visited goes by id.
    return std::ranges::any_of(unreacheable_buildings,
                               [&](const engine::Handle<Building>& far) { return far.get() == &building; });
}

engine::Handle<Building> PeepGroup::search_food_place() {
    const ZooManager& zoo = zoo_manager();
    const auto usable = [this](const Building& place) {
        return !was_visited(place.id) && !is_unreachable(place);
    };
    // One counter spans both searches. The thought and review element arise when usable places
    // exist but all lie too far away; when none is usable, the result is empty without either.
    // get_new_destination sends the group out as hungry in both cases.
    int out_of_range = 0;
    engine::Handle<Building> found;
    if (prefers_restaurants)
        found = nearest_building(zoo.restaurants(), position, kFoodPlaceRange, usable, out_of_range);
    if (!found) found = nearest_building(zoo.eateries(), position, kFoodPlaceRange, usable, out_of_range);
    if (!found && out_of_range > 0) {
        add_thought(PEEP_THOUGHTS::NO_FOOD_SHOP_IN_RANGE);
        review_.add_review_element(REVIEW_ELEMENT_IDS::NO_FOOD_IN_RANGE);
    }
    return found;
}

// Toilets already used may be used again.
engine::Handle<Building> PeepGroup::search_toilet() {
    const auto usable = [this](const Building& toilet) { return !is_unreachable(toilet); };
    // nearest_building needs a counter, but its value plays no part here: a toilet too far away
    // and no toilet at all are noted alike.
    int out_of_range = 0;
    engine::Handle<Building> found =
        nearest_building(zoo_manager().toilets(), position, kToiletRange, usable, out_of_range);
    if (!found) {
        add_thought(PEEP_THOUGHTS::NO_TOILET);
        review_.add_review_element(REVIEW_ELEMENT_IDS::NO_TOILET_IN_RANGE);
    }
    return found;
}

std::optional<ProductChoice> PeepGroup::select_product_to_buy(Building& building) {
    std::optional<ProductChoice> best;
    bool any_not_owned = false;
    for (const ProductOffer& offer : building.available_products()) {
        const product_resource& product = *offer.product;
        // Owned products are recognised by pointer, so offers and inventory must point to the same
        // product objects.
        if (std::ranges::find(peep_group_inventory, &product) != peep_group_inventory.end()) continue;
        any_not_owned = true;
        // The last argument is how far the product falls short of the wished level: a wish of 3
        // and a level of 1 give 2, the reverse gives -2.
        const double utility =
            Helpers::get_utility_score(product.perceived_value, offer.current_price, product.product_level,
                                       min_product_level - product.product_level);
        // A utility equal to the tolerance passes, unlike at the gate. This filter goes by
        // category and the next by type, so one product may have to pass both.
        if (product.category == PRODUCT_CATEGORIES::FOOD && utility < min_utility_score_tolerance) continue;
        if (product.type == PRODUCT_TYPES::SOUVENIR && utility < min_souvenir_utility_score_tolerance)
            continue;
        // The bar starts at 0.0, so a utility of zero or less is not chosen even if the tolerances
        // let it through. Of 1.2, 1.5 and 1.5 the second wins, as an equal does not replace it.
        if (utility > (best ? best->utility : 0.0))
            best = ProductChoice{&product, offer.current_price, utility};
    }
    // Reached when the group already owns everything on offer. There is no best choice then
    // either, so note_nothing_to_buy adds its own verdict.
    if (!any_not_owned) {
        building.add_peep_modifier(PEEP_THOUGHTS::NO_DESIRABLE_QUALITY);
        add_thought(PEEP_THOUGHTS::NO_DESIRABLE_QUALITY);
    }
    if (!best) note_nothing_to_buy(building);
    return best;
}

// Every product of the level the group asks for was too dear; or none is of that level.
void PeepGroup::note_nothing_to_buy(Building& building) {
    bool any_of_level = false;
    for (const ProductOffer& offer : building.available_products()) {
        // The level must match exactly. Each matching offer adds a modifier and a thought, so
        // three offers give three of both.
        if (offer.product->product_level != min_product_level) continue;
        any_of_level = true;
        building.add_peep_modifier(PEEP_THOUGHTS::TOO_EXPENSIVE);
        add_thought(PEEP_THOUGHTS::TOO_EXPENSIVE, named(building));
    }
    if (any_of_level) return;
    building.add_peep_modifier(PEEP_THOUGHTS::NO_PRODUCTS_OF_DESIRED_LEVEL);
    add_thought(PEEP_THOUGHTS::NO_PRODUCTS_OF_DESIRED_LEVEL, named(building));
}

// A restaurant keeps the group inside until its meal ends; an eatery feeds it at once, and it looks for a
// bench to eat on.
void PeepGroup::buy_food() {
    visit_building(kFoodPlaceReach, [this](Building& place) {
        if (place.building_res->is_building_entereable) {
            go_inside(place);
            // False keeps the visit open and target_building set, which finish_meal relies on when
            // end_visit files the building's id.
            return false;
        }
        eat_at(place);
        return true;
    });
}

void PeepGroup::buy_at_shop() {
    visit_building(kShopReach, [this](Building& shop) {
        // A plain SHOP also passes sells_souvenirs, but a purchase there leaves the wish alone, so
        // the group can still be drawn to another shop.
        if (shop.building_type == BUILDING_TYPES::SOUVENIR_SHOP) {
            wants_souvenir = false;
            set_souvenir_desireability(0.0);
        }
        return true;
    });
}

// Out of reach or with nothing offered, the building is ruled out. Else the group buys for every member
// what it chose; `on_sale` does what the purchase brings and says whether the visit is over.
void PeepGroup::visit_building(double reach, const std::function<bool(Building&)>& on_sale) {
    Building* building = target_building.get();
    if (!building || !building->is_shop) {
        change_state(group_states::STOPPED);
        return;
    }
    if (position.distance_to(building->position) > reach) {
        add_thought(PEEP_THOUGHTS::UNREACHEABLE_BUILDING, named(*building));
        // Filed as visited as well as unreachable because on_building_seen asks was_visited alone;
        // without this entry the same shop could draw the group again.
        visited_buildings.push_back(building->id);
        unreacheable_buildings.push_back(target_building);
        change_state(group_states::STOPPED);
        return;
    }
    if (building->available_products().empty()) {
        building->add_peep_modifier(PEEP_THOUGHTS::EMPTY_SHOP);
        add_thought(PEEP_THOUGHTS::EMPTY_SHOP, named(*building));
        visited_buildings.push_back(building->id);
        change_state(group_states::STOPPED);
        return;
    }
    if (const std::optional<ProductChoice> choice = select_product_to_buy(*building)) {
        // One inventory entry stands for a product bought for all members. A failed purchase books
        // nothing, yet the visit ends and the building is filed as visited, just as when nothing
        // was chosen.
        if (building->buy(choice->product->id, peep_count.value_or(0))) {
            peep_group_inventory.push_back(choice->product);
            book_purchase(*building, *choice);
            if (!on_sale(*building)) return;
        } else {
            engine::log_line("ERROR - Error buying something");
        }
    }
    end_visit();
}

// What a sale brings: the money spent (each member's bubble shows the group's total), and a free or
// great-value item in the review.
void PeepGroup::book_purchase(Building& building, const ProductChoice& choice) {
    // At 5 each for 4 members, 20 is added to spent_money.
    const double total = choice.price * peep_count.value_or(0);
    spent_money += total;
    money_bubble(total);
    if (choice.utility <= kGreatValueAbove) return;
    const product_resource& product = *choice.product;
    // The return in this branch keeps a free item from being noted as great value too.
    if (choice.price == 0.0) {
        review_.add_review_element(product.type == PRODUCT_TYPES::SOUVENIR
                                       ? REVIEW_ELEMENT_IDS::FREE_SOUVENIR_ITEM
                                       : REVIEW_ELEMENT_IDS::FREE_FOOD_ITEM);
        return;
    }
    if (product.category == PRODUCT_CATEGORIES::FOOD) {
        building.add_peep_modifier(PEEP_THOUGHTS::GREAT_VALUE_FOOD);
        add_thought(PEEP_THOUGHTS::GREAT_VALUE_FOOD, {{"0", tr(product.tr_name)}});
        money_bubble(choice.price);
    }
    review_.add_review_element(great_value_element(product));
}

void PeepGroup::eat_at(Building& eatery) {
    set_needs_hunger(kNeedsMax);
    searching_food_spot = false;
    // From here on_bench_seen reacts to a free bench. The state is left to end_visit, which
    // follows once the callback has returned true.
    searching_rest_spot = true;
    add_thought(PEEP_THOUGHTS::ATE_FOOD, named(eatery));
    holding_item = true;
    for (const auto& member : peeps_) member->holding_item = true;
}

void PeepGroup::go_inside(Building& restaurant) {
    // This state counts as an errand, so shops and benches are ignored while the group is inside.
    // Hunger is not refilled until finish_meal.
    change_state(group_states::INSIDE_RESTAURANT);
    searching_food_spot = false;
    set_visible(false);
    // One entry for each member, balanced by as many exits in come_out_of; if peep_count changed
    // in between, the two would no longer match.
    for (int member = 0; member < peep_count.value_or(0); ++member) restaurant.peep_entered();
}

void PeepGroup::finish_meal() {
    set_needs_hunger(kNeedsMax);
    set_needs_toilet(kNeedsMax);
    set_needs_rest(kNeedsMax);
    add_thought(PEEP_THOUGHTS::ATE_AT_RESTAURANT);
    review_.add_review_element(REVIEW_ELEMENT_IDS::FOUND_RESTAURANT_MEAL);
    // Comes last because it clears target_building.
    end_visit();
}

// Stopped; the building is never aimed at again.
void PeepGroup::end_visit() {
    change_state(group_states::STOPPED);
    if (!target_building) {
        engine::log_line("Error - target_building null");
        return;
    }
    // The id has to be read before the handle is cleared. An id filed twice does no harm to
    // was_visited.
    visited_buildings.push_back(target_building->id);
    target_building = nullptr;
}

// A toilet visit costs nothing; the group decides as soon as it comes out.
void PeepGroup::use_toilet() {
    Building* toilet = target_toilet.get();
    if (!toilet) {
        change_state(group_states::STOPPED);
        return;
    }
    if (position.distance_to(toilet->position) > kToiletReach) {
        // searching_toilet stays true, so a later decision looks for another toilet, and this
        // entry keeps search_toilet from returning the same one.
        unreacheable_buildings.push_back(target_toilet);
        change_state(group_states::STOPPED);
        return;
    }
    change_state(group_states::USING_TOILET);
    add_thought(PEEP_THOUGHTS::USED_TOILET);
    set_visible(false);
    for (int member = 0; member < peep_count.value_or(0); ++member) toilet->peep_entered();
    // The need is filled and the search ended on the way in, before the timer starts, not when the
    // group comes out.
    set_needs_toilet(kNeedsMax);
    searching_toilet = false;
    toilet_timer_.start();
}

void PeepGroup::come_out_of(const engine::Handle<Building>& building) {
    // Done before the handle is tested, so the group reappears even without a building. A caller
    // passing target_building has to do so before end_visit clears it, or no exits are counted.
    set_visible(true);
    if (!building) return;
    for (int member = 0; member < peep_count.value_or(0); ++member) building->peep_exited();
}

void PeepGroup::set_visible(bool visible) {
    // The group's flag and its members change together, so they have to be switched through this
    // method.
    visible_ = visible;
    for (const auto& member : peeps_) visible ? member->show_peep() : member->hide_peep();
}

}  // namespace zoo
