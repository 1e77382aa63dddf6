/*
 * Tests what visitor groups do at buildings and benches: choosing and paying for products, ruling
 * out places that cannot serve them, using toilets, eating in restaurants and claiming a seat.
 * Each test sets up a small scene with the helpers of ShoppingTest and then either calls one step
 * of the group directly or plays the game clock until the step happens by itself. A group, its
 * target building and its bench share state, so the tests look at several sides of one event, such
 * as money, stock, thoughts and review. Groups and buildings stay in the world between table rows
 * unless a test removes them.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "buildings/building.h"
#include "peeps/group_fixture.h"
#include "services/finance_manager.h"
#include "world/fixtures/fixture.h"
#include "world/fixtures/fixture_manager.h"

namespace zoo::testing {
namespace {

using E = IdRefs::REVIEW_ELEMENT_IDS;
using PEEP_THOUGHTS = IdRefs::PEEP_THOUGHTS;
using IdRefs::BUILDINGS;
using IdRefs::DIRECTIONS;
using IdRefs::PRODUCTS;
using Offers = std::vector<std::pair<PRODUCTS, double>>;

class ShoppingTest : public GroupFixture {
  protected:
    // Building costs money, and build() throws when nothing gets built, so the grant has to come
    // before the first test step.
    ShoppingTest() { finance_manager().add_money(50000.0, IdRefs::PAYMENT_ADD_TYPES::GRANT); }

    // Buildings are kept in four separate lists by kind, so each is searched in turn. An unknown
    // id throws, which fails the test at once, since a reference cannot stand for "not found".
    static const building_resource& record(BUILDINGS id) {
        const ContentManager& content = content_manager();
        for (const auto* list : {&content.eateries, &content.restaurants, &content.services, &content.shops})
            if (const building_resource* found = list->find(id)) return *found;
        throw std::runtime_error("no building record");
    }
    // The result of find is dereferenced unchecked, so the id must exist in the content.
    static const product_resource& product(PRODUCTS id) { return *content_manager().products.find(id); }

    // East of the path, facing it.
    Building& build(BUILDINGS id, engine::Cell start, const Offers& offers = {}) {
        Building* built = main().building_manager.build_building(&record(id), start, DIRECTIONS::W);
        if (!built) throw std::runtime_error("not built");
        // Offers go in one by one in the order given, and the choice between equal products
        // depends on that order. Each product is put on sale before its price is set.
        for (const auto& [product_id, price] : offers) {
            built->add_product(product(product_id));
            built->update_product_price(product_id, price);
        }
        return *built;
    }
    FixtureBench& bench_at(engine::Cell cell) {
        main().fixture_manager.place_fixture(TileMapRef::cell_to_position(cell),
                                             content_manager().fixtures.at(IdRefs::FIXTURES::WOODEN_BENCH),
                                             true, DIRECTIONS::E);
        // The fixture just placed is the last in the list. If it were not a bench, the cast to a
        // reference would throw instead of giving null.
        return dynamic_cast<FixtureBench&>(*main().fixture_manager.fixtures().back());
    }
    // A set-up group of `members` standing at the building and aiming at it, accepting any food price.
    PeepGroup& group_at(Building& building, int members = 3) {
        // new_group() plays the clock through the group's set-up, so the values assigned below
        // come after it and are not replaced by what the set-up chooses.
        PeepGroup& group = new_group();
        group.peep_count = members;
        group.place_at(building.position);
        group.target_building = engine::Handle<Building>(&building);
        group.min_utility_score_tolerance = PeepGroup::kLeastTolerance;
        return group;
    }
    // Keeps the order in which the thoughts came up, so tests can compare the whole sequence.
    static std::vector<PEEP_THOUGHTS> thoughts_of(const PeepGroup& group) {
        std::vector<PEEP_THOUGHTS> ids;
        for (const Thought& thought : group.thoughts) ids.push_back(static_cast<PEEP_THOUGHTS>(thought.id));
        return ids;
    }
    static std::vector<PEEP_THOUGHTS> remarks_of(const Building& building) {
        return {building.peep_thoughts().begin(), building.peep_thoughts().end()};
    }
    static bool visited(const PeepGroup& group, const Building& building) {
        return std::ranges::find(group.visited_buildings, building.id) != group.visited_buildings.end();
    }
    // Plays one step at a time and stops at the first one that shows the state, so a state that
    // passes quickly is not missed. Returns false if the state has not come within the given game
    // seconds.
    bool reaches(PeepGroup& group, group_states state, double seconds = 60.0) {
        for (double played = 0.0; played < seconds && group.group_state != state;
             played += engine::GameClock::kStepSeconds)
            play(engine::GameClock::kStepSeconds);
        return group.group_state == state;
    }
};

// One offer situation: what the building sells, what the group asks for, and the outcome. An empty
// `chosen` means the group buys nothing, and `thoughts` then gives the reasons in order.
struct ChoiceCase {
    const char* name;
    BUILDINGS building;
    Offers offers;
    int min_level;
    double tolerance;
    double souvenir_desireability;
    bool owns_everything;
    std::optional<PRODUCTS> chosen;
    std::vector<PEEP_THOUGHTS> thoughts;  // also the building's remarks
};

// Level-1 products draw nothing: at its level a product's utility is perceived value / price x 1.25.
TEST_F(ShoppingTest, ProductChoiceTakesTheBestAcceptableOfferOrSaysWhyNot) {
    using enum PEEP_THOUGHTS;
    // The cone is worth 3.5 to a visitor, so at a price of 2 its utility is 3.5 / 2 x 1.25 =
    // 2.1875.
    const double cone_at_2 = 3.5 / 2.0 * 1.25;
    // A tolerance of exactly 2.1875 accepts the cone, and the next larger double refuses it, so
    // the limit itself still counts as acceptable. In the tie, the cone at 3.5 has a utility of
    // 3.5 / 3.5 x 1.25 = 1.25, the shake at 4.6 has the same, and the one offered first wins. With
    // level 2 asked, the cone no longer passes 1.7, though its 2.1875 would do at level 1, and the
    // group complains of the level and not of the price.
    const std::vector<ChoiceCase> cases = {
        {"a free cone beats a cheap shake",
         BUILDINGS::ICE_CREAM_STALL,
         {{PRODUCTS::ICE_CREAM_CONE, 0.0}, {PRODUCTS::MILK_SHAKE, 0.5}},
         1,
         1.0,
         0.0,
         false,
         PRODUCTS::ICE_CREAM_CONE,
         {}},
        {"exactly at the tolerance",
         BUILDINGS::ICE_CREAM_STALL,
         {{PRODUCTS::ICE_CREAM_CONE, 2.0}},
         1,
         cone_at_2,
         0.0,
         false,
         PRODUCTS::ICE_CREAM_CONE,
         {}},
        {"just below the tolerance",
         BUILDINGS::ICE_CREAM_STALL,
         {{PRODUCTS::ICE_CREAM_CONE, 2.0}},
         1,
         std::nextafter(cone_at_2, 10.0),
         0.0,
         false,
         std::nullopt,
         {TOO_EXPENSIVE}},
        {"too dear, and not of the level asked",
         BUILDINGS::ICE_CREAM_STALL,
         {{PRODUCTS::ICE_CREAM_CONE, 2.0}},
         2,
         1.7,
         0.0,
         false,
         std::nullopt,
         {NO_PRODUCTS_OF_DESIRED_LEVEL}},
        {"equal utilities keep the earlier",
         BUILDINGS::ICE_CREAM_STALL,
         {{PRODUCTS::ICE_CREAM_CONE, 3.5}, {PRODUCTS::MILK_SHAKE, 4.6}},
         1,
         1.0,
         0.0,
         false,
         PRODUCTS::ICE_CREAM_CONE,
         {}},
        {"all owned, the level offered",
         BUILDINGS::ICE_CREAM_STALL,
         {{PRODUCTS::ICE_CREAM_CONE, 2.0}, {PRODUCTS::MILK_SHAKE, 2.0}},
         1,
         0.2,
         0.0,
         true,
         std::nullopt,
         {NO_DESIRABLE_QUALITY, TOO_EXPENSIVE, TOO_EXPENSIVE}},
        {"all owned, the level not offered",
         BUILDINGS::ICE_CREAM_STALL,
         {{PRODUCTS::ICE_CREAM_CONE, 2.0}, {PRODUCTS::MILK_SHAKE, 2.0}},
         3,
         0.2,
         0.0,
         true,
         std::nullopt,
         {NO_DESIRABLE_QUALITY, NO_PRODUCTS_OF_DESIRED_LEVEL}},
        {"a souvenir below its own tolerance",
         BUILDINGS::SOURVENIR_STALL,
         {{PRODUCTS::STICKERS, 3.4}},
         1,
         0.2,
         0.0,
         false,
         std::nullopt,
         {TOO_EXPENSIVE}},
        {"a souvenir for a group that longs for one",
         BUILDINGS::SOURVENIR_STALL,
         {{PRODUCTS::STICKERS, 3.4}},
         1,
         0.2,
         1.7,
         false,
         PRODUCTS::STICKERS,
         {}},
    };
    int row = 0;
    for (const ChoiceCase& choice : cases) {
        SCOPED_TRACE(choice.name);
        // The buildings of earlier rows stay standing, so each row builds two cells further along:
        // y is -20, then -18, and so on.
        Building& building = build(choice.building, {3, -20 + 2 * row++}, choice.offers);
        PeepGroup& group = group_at(building);
        group.min_product_level = choice.min_level;
        group.min_utility_score_tolerance = choice.tolerance;
        group.set_souvenir_desireability(choice.souvenir_desireability);
        // The inventory is filled from the building's own offers, so whatever the row sells is
        // already owned.
        if (choice.owns_everything)
            for (const ProductOffer& offer : building.available_products())
                group.peep_group_inventory.push_back(offer.product);
        const std::optional<ProductChoice> chosen = group.select_product_to_buy(building);
        // Comparing optional ids covers both outcomes in one check: the wrong product, and a
        // purchase where none was expected.
        EXPECT_EQ(chosen ? std::optional(chosen->product->id) : std::nullopt, choice.chosen);
        EXPECT_EQ(thoughts_of(group), choice.thoughts);
        // The building collects the same remarks as the group has thoughts, in the same order.
        EXPECT_EQ(remarks_of(building), choice.thoughts);
        // The thoughts name the building through the text value "0"; NO_DESIRABLE_QUALITY is left
        // out of this check.
        for (const Thought& thought : group.thoughts)
            if (thought.id != static_cast<int>(NO_DESIRABLE_QUALITY))
                EXPECT_EQ(thought.string_data.at("0"), tr(building.building_name));
    }
}

// One sale to a group of three. An empty `element` means that none of the five review elements for
// free or great-value items may appear.
struct SaleCase {
    const char* name;
    BUILDINGS building;
    PRODUCTS product;
    double price;
    std::optional<E> element;
    bool great_value_food;
};

TEST_F(ShoppingTest, ASaleBooksTheGroupsMoneyAndItsFreeOrGreatValueItem) {
    // The cone earns the great-value element at a price of 1 and nothing at 3. Free items get an
    // element of their own and not the great-value one, and cheap stickers count as great value in
    // the review but do not bring the remark about food.
    const std::vector<SaleCase> cases = {
        {"free cone", BUILDINGS::ICE_CREAM_STALL, PRODUCTS::ICE_CREAM_CONE, 0.0, E::FREE_FOOD_ITEM, false},
        {"free stickers", BUILDINGS::SOURVENIR_STALL, PRODUCTS::STICKERS, 0.0, E::FREE_SOUVENIR_ITEM, false},
        {"cheap cone", BUILDINGS::ICE_CREAM_STALL, PRODUCTS::ICE_CREAM_CONE, 1.0, E::GREAT_VALUE_SNACK, true},
        {"cheap stickers", BUILDINGS::SOURVENIR_STALL, PRODUCTS::STICKERS, 1.0, E::GREAT_VALUE_SOUVENIR,
         false},
        {"cheap burger", BUILDINGS::RESTAURANT, PRODUCTS::HAMBURGUER_WITH_FRIES, 5.0, E::GREAT_VALUE_MEAL,
         true},
        {"a fair cone", BUILDINGS::ICE_CREAM_STALL, PRODUCTS::ICE_CREAM_CONE, 3.0, std::nullopt, false},
    };
    int row = 0;
    for (const SaleCase& sale : cases) {
        SCOPED_TRACE(sale.name);
        Building& building = build(sale.building, {4, -20 + 4 * row++}, {{sale.product, sale.price}});
        PeepGroup& group = group_at(building, 3);
        // Without this wish the sticker rows could fail at the souvenir tolerance, as the choice
        // table shows for stickers at 3.4.
        group.set_souvenir_desireability(1.7);
        const bool at_shop = building.building_type == IdRefs::BUILDING_TYPES::SOUVENIR_SHOP;
        at_shop ? group.buy_at_shop() : group.buy_food();
        // Each member pays and is counted as a sale: three cones at 1.0 cost the group 3.0.
        EXPECT_DOUBLE_EQ(group.spent_money, 3 * sale.price);
        EXPECT_DOUBLE_EQ(building.shop_product_data().at(sale.product).lifetime.sell_count, 3.0);
        // The inventory gets one entry for the whole group, not one per member. The pointers are
        // compared, so it must refer to the content's own product record.
        EXPECT_EQ(group.peep_group_inventory, std::vector{&product(sale.product)});
        // The money bubble is expected in every row, even when the item was free.
        for (const auto& member : group.peeps()) EXPECT_TRUE(member->money_bubble());
        // An empty optional equals no element, so for the fair cone all five checks expect the
        // element to be absent.
        for (const E element : {E::FREE_FOOD_ITEM, E::FREE_SOUVENIR_ITEM, E::GREAT_VALUE_SNACK,
                                E::GREAT_VALUE_SOUVENIR, E::GREAT_VALUE_MEAL})
            EXPECT_EQ(group.review().contains(element), sale.element == element) << static_cast<int>(element);
        const std::vector<PEEP_THOUGHTS> remarks = remarks_of(building);
        EXPECT_EQ(std::ranges::count(remarks, PEEP_THOUGHTS::GREAT_VALUE_FOOD),
                  sale.great_value_food ? 1 : 0);
        const auto great = std::ranges::find(group.thoughts,
                                             static_cast<int>(PEEP_THOUGHTS::GREAT_VALUE_FOOD), &Thought::id);
        // An ASSERT, since the next line reads through the iterator and must not run on the end of
        // the list.
        ASSERT_EQ(great != group.thoughts.end(), sale.great_value_food);
        if (sale.great_value_food) EXPECT_EQ(great->string_data.at("0"), tr(product(sale.product).tr_name));
        // Buying a souvenir ends the wish for one: the desire falls from 1.7 to 0 and the
        // tolerance goes to its highest value.
        if (at_shop) {
            EXPECT_FALSE(group.wants_souvenir);
            EXPECT_DOUBLE_EQ(group.souvenir_desireability(), 0.0);
            EXPECT_DOUBLE_EQ(group.min_souvenir_utility_score_tolerance, PeepGroup::kMostSouvenirTolerance);
        }
    }
}

TEST_F(ShoppingTest, ARefusedSaleBooksNothingAndRulesTheStallOut) {
    Building& stall = build(BUILDINGS::ICE_CREAM_STALL, {1, 38}, {{PRODUCTS::ICE_CREAM_CONE, 4.0}});
    // With automatic restocking on, the stock could fill up again and the loop below might not get
    // down to 2.
    stall.toggle_auto_restock(PRODUCTS::ICE_CREAM_CONE, false);
    // Leaves two cones for a group of three, so the group finds a product it wants but the sale as
    // a whole is refused.
    while (stall.find_offer(PRODUCTS::ICE_CREAM_CONE)->current_stock > 2)
        stall.buy(PRODUCTS::ICE_CREAM_CONE, 1);
    // Copied after the stall was sold down, so those sales are part of the starting point. The
    // money is read after them for the same reason.
    const ProductStats sold = stall.shop_product_data().at(PRODUCTS::ICE_CREAM_CONE);
    PeepGroup& group = group_at(stall, 3);
    group.set_needs_hunger(40.0);
    const double money = finance_manager().current_money();
    group.buy_food();
    EXPECT_DOUBLE_EQ(group.spent_money, 0.0) << "nothing is counted before the sale";
    EXPECT_DOUBLE_EQ(finance_manager().current_money(), money);
    EXPECT_EQ(stall.shop_product_data().at(PRODUCTS::ICE_CREAM_CONE), sold);
    // The two cones left are not sold to part of the group.
    EXPECT_EQ(stall.find_offer(PRODUCTS::ICE_CREAM_CONE)->current_stock, 2);
    EXPECT_TRUE(group.peep_group_inventory.empty());
    EXPECT_TRUE(group.review().group_review_list().empty());
    for (const auto& member : group.peeps()) EXPECT_FALSE(member->money_bubble());
    // After the refusal the stall counts as visited and is no longer the target, which is what
    // keeps the group from returning to it while it is still hungry.
    EXPECT_TRUE(visited(group, stall));
    EXPECT_FALSE(group.target_building);
    EXPECT_EQ(group.group_state, group_states::STOPPED);
    EXPECT_TRUE(group.searching_food_spot) << "still hungry";
    EXPECT_FALSE(group.search_food_place()) << "a visited stall is not tried again";
}

// A building that cannot serve the group, either because the group stands `away` beyond its reach
// or because it offers nothing. `unreachable` tells whether the building also goes on the group's
// list of places it cannot get to.
struct RuledOutCase {
    const char* name;
    BUILDINGS building;
    bool stocked;
    double away;
    PEEP_THOUGHTS thought;
    bool unreachable;
};

TEST_F(ShoppingTest, AFarOrEmptyBuildingIsRuledOutWithItsName) {
    const std::vector<RuledOutCase> cases = {
        {"far food", BUILDINGS::ICE_CREAM_STALL, true, PeepGroup::kFoodPlaceReach + 1.0,
         PEEP_THOUGHTS::UNREACHEABLE_BUILDING, true},
        {"empty food", BUILDINGS::ICE_CREAM_STALL, false, 0.0, PEEP_THOUGHTS::EMPTY_SHOP, false},
        {"far shop", BUILDINGS::SOURVENIR_STALL, true, PeepGroup::kShopReach + 1.0,
         PEEP_THOUGHTS::UNREACHEABLE_BUILDING, true},
        {"empty shop", BUILDINGS::SOURVENIR_STALL, false, 0.0, PEEP_THOUGHTS::EMPTY_SHOP, false},
    };
    int row = 0;
    for (const RuledOutCase& ruled : cases) {
        SCOPED_TRACE(ruled.name);
        const bool shop = ruled.building == BUILDINGS::SOURVENIR_STALL;
        const Offers offers = {{shop ? PRODUCTS::STICKERS : PRODUCTS::ICE_CREAM_CONE, 1.0}};
        Building& building = build(ruled.building, {3, -20 + 3 * row++}, ruled.stocked ? offers : Offers{});
        PeepGroup& group = group_at(building);
        // The group starts at the building's position and is moved one unit past the reach in the
        // far rows, so the limit is tested from just outside.
        group.position += {ruled.away, 0.0};
        shop ? group.buy_at_shop() : group.buy_food();
        EXPECT_EQ(thoughts_of(group), std::vector{ruled.thought});
        EXPECT_EQ(group.thoughts.back().string_data.at("0"), tr(building.building_name));
        // A click fills the info bubble with the latest thought. The text has to carry the
        // building's name, with no "{0}" left unfilled.
        group.click_detector().clicked.emit();
        const std::string shown = group.info_bubble().lines().info.value_or("");
        EXPECT_NE(shown.find(tr(building.building_name)), std::string::npos) << shown;
        EXPECT_EQ(shown.find("{0}"), std::string::npos) << shown;
        EXPECT_TRUE(visited(group, building));
        // Both kinds of failure mark the building as visited, but an empty one can still be
        // reached and stays off this list.
        EXPECT_EQ(group.unreacheable_buildings.size(), ruled.unreachable ? 1u : 0u);
        // An empty shop is remarked on at the building itself; one that is too far away gets no
        // remark.
        EXPECT_EQ(remarks_of(building).size(), ruled.stocked ? 0u : 1u);
        EXPECT_EQ(group.group_state, group_states::STOPPED);
    }
}

TEST_F(ShoppingTest, TheNearerToiletIsChosenAndAnOutOfReachOneSkipped) {
    Building& near = build(BUILDINGS::SMALL_BATHROOM, {1, 37});
    Building& far = build(BUILDINGS::SMALL_BATHROOM, {1, 31});
    PeepGroup& group = new_group();
    // The group stands at (0, 36), one row from the toilet at (1, 37) and five rows from the one
    // at (1, 31).
    group.position = TileMapRef::cell_to_position({0, 36});
    EXPECT_EQ(group.search_toilet().get(), &near);

    group.target_toilet = engine::Handle<Building>(&near);
    // The target is the near toilet while the group stands at the far one, so the attempt fails by
    // distance and the near toilet is ruled out.
    group.position = far.position;
    group.use_toilet();
    EXPECT_EQ(group.group_state, group_states::STOPPED);
    EXPECT_TRUE(group.thoughts.empty()) << "an out-of-reach toilet forms no thought";
    group.position = TileMapRef::cell_to_position({0, 36});
    EXPECT_EQ(group.search_toilet().get(), &far) << "the near one is out of reach from now on";

    // This time target and position agree, so the visit goes through. Unlike a food place, a
    // toilet is not ruled out by having been used.
    group.target_toilet = engine::Handle<Building>(&far);
    group.position = far.position;
    group.use_toilet();
    EXPECT_EQ(group.search_toilet().get(), &far) << "a used toilet serves again";
    // Now both toilets are on the list of unreachable ones, so the search comes back empty and
    // leaves a thought and a review element behind.
    group.unreacheable_buildings.push_back(engine::Handle<Building>(&far));
    EXPECT_FALSE(group.search_toilet());
    EXPECT_EQ(thoughts_of(group).back(), PEEP_THOUGHTS::NO_TOILET);
    EXPECT_TRUE(group.review().contains(E::NO_TOILET_IN_RANGE));
}

TEST_F(ShoppingTest, FoodSearchPrefersRestaurantsSkipsVisitedAndTellsOfFarOnes) {
    Building& stall = build(BUILDINGS::ICE_CREAM_STALL, {1, 38});
    Building& restaurant = build(BUILDINGS::RESTAURANT, {3, 32});
    PeepGroup& group = new_group();
    // The group stands right at the stall, so distance alone would always pick the stall, and
    // choosing the restaurant can only come from the preference.
    group.position = stall.position;
    group.prefers_restaurants = false;
    EXPECT_EQ(group.search_food_place().get(), &stall);
    group.prefers_restaurants = true;
    EXPECT_EQ(group.search_food_place().get(), &restaurant) << "farther, but a restaurant";
    group.visited_buildings.push_back(restaurant.id);
    EXPECT_EQ(group.search_food_place().get(), &stall);
    EXPECT_TRUE(group.thoughts.empty());

    // Far outside the search range, with the restaurant already visited, the stall is the one
    // place left that could be out of range, and the group says so.
    group.position = {PeepGroup::kFoodPlaceRange * 2.0, 0.0};
    EXPECT_FALSE(group.search_food_place());
    EXPECT_EQ(thoughts_of(group), std::vector{PEEP_THOUGHTS::NO_FOOD_SHOP_IN_RANGE});
    EXPECT_TRUE(group.review().contains(E::NO_FOOD_IN_RANGE));
    // With both places visited there is no candidate left, so the search fails without adding a
    // second thought.
    group.visited_buildings.push_back(stall.id);
    EXPECT_FALSE(group.search_food_place());
    EXPECT_EQ(group.thoughts.size(), 1u) << "nothing left to rule out beyond the range";
}

TEST_F(ShoppingTest, ARestaurantMealKeepsTheGroupInsideOnTheGameClock) {
    Building& restaurant = build(BUILDINGS::RESTAURANT, {3, 32}, {{PRODUCTS::HAMBURGUER_WITH_FRIES, 11.0}});
    PeepGroup& group = group_at(restaurant, 3);
    group.set_needs_hunger(30.0);
    // The toilet need starts low as well, to show that the meal fills it along with hunger.
    group.set_needs_toilet(50.0);
    group.buy_food();
    EXPECT_EQ(group.group_state, group_states::INSIDE_RESTAURANT);
    EXPECT_FALSE(group.is_visible());
    EXPECT_FALSE(group.searching_food_spot);
    // The restaurant counts visitors, not groups: one group of three adds 3.
    EXPECT_EQ(restaurant.number_of_peeps_inside(), 3);
    for (const auto& member : group.peeps()) EXPECT_FALSE(member->is_sprite_visible());
    // The two calls enclose the end of the meal: the group is still inside 0.1 seconds before it
    // and out again 0.1 seconds after.
    play(PeepGroup::kRestaurantSeconds - 0.1);
    EXPECT_EQ(group.group_state, group_states::INSIDE_RESTAURANT);
    play(0.2);
    EXPECT_EQ(group.group_state, group_states::STOPPED);
    EXPECT_TRUE(group.is_visible());
    EXPECT_EQ(restaurant.number_of_peeps_inside(), 0);
    // One meal fills hunger, toilet and rest together.
    EXPECT_DOUBLE_EQ(group.needs_hunger(), 100.0);
    EXPECT_DOUBLE_EQ(group.needs_toilet(), 100.0);
    EXPECT_DOUBLE_EQ(group.needs_rest(), 100.0);
    EXPECT_EQ(thoughts_of(group).back(), PEEP_THOUGHTS::ATE_AT_RESTAURANT);
    EXPECT_TRUE(group.review().contains(E::FOUND_RESTAURANT_MEAL));
    EXPECT_TRUE(visited(group, restaurant));
    EXPECT_FALSE(group.target_building);
    EXPECT_FALSE(group.holding_item) << "a restaurant meal is eaten inside";
}

TEST_F(ShoppingTest, AGroupResetInsideComesOut) {
    Building& restaurant = build(BUILDINGS::RESTAURANT, {3, 32}, {{PRODUCTS::HAMBURGUER_WITH_FRIES, 11.0}});
    PeepGroup& group = group_at(restaurant, 2);
    group.buy_food();
    ASSERT_EQ(group.group_state, group_states::INSIDE_RESTAURANT);
    // The reset comes in the middle of the meal and has to undo the visit at once: the group is
    // shown again and the restaurant's count goes back to 0.
    group.reset_state();
    EXPECT_TRUE(group.is_visible());
    EXPECT_EQ(restaurant.number_of_peeps_inside(), 0);
    // Plays the full length of a meal, so a meal end still pending from before the reset would
    // show up as a review element.
    play(PeepGroup::kRestaurantSeconds);
    EXPECT_FALSE(group.review().contains(E::FOUND_RESTAURANT_MEAL)) << "the meal was cut short";
}

TEST_F(ShoppingTest, AToiletVisitTakesTenGameSecondsAndCostsNothing) {
    Building& toilet = build(BUILDINGS::SMALL_BATHROOM, {1, 38});
    // Built without group_at, because a toilet visit uses target_toilet and not target_building.
    PeepGroup& group = new_group();
    group.peep_count = 2;
    group.set_needs_toilet(20.0);
    group.position = toilet.position;
    group.target_toilet = engine::Handle<Building>(&toilet);
    const double money = finance_manager().current_money();
    group.use_toilet();
    EXPECT_EQ(group.group_state, group_states::USING_TOILET);
    EXPECT_EQ(thoughts_of(group), std::vector{PEEP_THOUGHTS::USED_TOILET});
    EXPECT_FALSE(group.is_visible());
    EXPECT_FALSE(group.searching_toilet);
    // The need is full as soon as the visit starts, not when the group comes out.
    EXPECT_DOUBLE_EQ(group.needs_toilet(), 100.0);
    EXPECT_EQ(toilet.number_of_peeps_inside(), 2);
    play(PeepGroup::kToiletSeconds - 0.1);
    EXPECT_EQ(group.group_state, group_states::USING_TOILET);
    play(0.2);
    // The state after the visit is left open, because the group picks its next one in the same
    // step.
    EXPECT_NE(group.group_state, group_states::USING_TOILET) << "it decided at once";
    EXPECT_TRUE(group.is_visible());
    EXPECT_EQ(toilet.number_of_peeps_inside(), 0);
    EXPECT_DOUBLE_EQ(finance_manager().current_money(), money);
}

TEST_F(ShoppingTest, AfterASnackTheGroupClaimsABenchItSeesAndFreesItAfterItsRest) {
    Building& stall = build(BUILDINGS::ICE_CREAM_STALL, {1, 38}, {{PRODUCTS::ICE_CREAM_CONE, 3.0}});
    PeepGroup& group = group_at(stall, 2);
    group.set_needs_hunger(40.0);
    group.buy_food();
    EXPECT_DOUBLE_EQ(group.needs_hunger(), 100.0);
    EXPECT_TRUE(group.holding_item);
    for (const auto& member : group.peeps()) EXPECT_TRUE(member->holding_item);
    EXPECT_EQ(thoughts_of(group), std::vector{PEEP_THOUGHTS::ATE_FOOD});
    // The group is not tired, so the search for a bench comes from the snack and not from a low
    // need for rest.
    EXPECT_GT(group.needs_rest(), PeepGroup::kTiredBelow);
    EXPECT_TRUE(group.searching_rest_spot) << "it looks for a bench to eat on";

    // The bench is placed after the purchase, and the steps below give the overlap world time to
    // show it to the group.
    FixtureBench& seat = bench_at({0, 37});
    play(engine::GameClock::kStepSeconds * 2);
    EXPECT_EQ(group.group_state, group_states::GOING_TO_BENCH);
    EXPECT_EQ(group.bench.get(), &seat);
    // The bench is taken from the moment the group heads for it, so no other group can claim it
    // during the walk.
    EXPECT_FALSE(seat.is_available());
    ASSERT_TRUE(reaches(group, group_states::RESTING));
    EXPECT_FALSE(group.searching_rest_spot);
    // Once the rest is over, the claim has to end on both sides: the bench is free and the group
    // no longer refers to it.
    play(PeepGroup::kRestingSeconds + 0.1);
    EXPECT_TRUE(seat.is_available());
    EXPECT_FALSE(group.bench);
}

// The ways in which a group can give up its bench: by turning to an animal, by a reset, by being
// removed from the zoo, or by claiming another bench.
enum class LEAVES { WATCHING, RESET, FREED, ANOTHER_BENCH };

TEST_F(ShoppingTest, ABenchClaimEndsWhenTheGroupGoesElsewhereOrIsFreed) {
    // Each way is tried both on the walk to the bench and while resting on it, eight rounds in
    // all.
    for (const bool resting : {false, true}) {
        for (const LEAVES leaves : {LEAVES::WATCHING, LEAVES::RESET, LEAVES::FREED, LEAVES::ANOTHER_BENCH}) {
            SCOPED_TRACE(std::string(resting ? "resting, " : "on its way, ") +
                         std::to_string(static_cast<int>(leaves)));
            PeepGroup& group = new_group();
            FixtureBench& first = bench_at({0, 38});
            FixtureBench& second = bench_at({0, 36});
            // Set by hand, so the group takes the bench it is shown next without having to become
            // tired first.
            group.searching_rest_spot = true;
            group.on_bench_seen(first);
            ASSERT_EQ(group.bench.get(), &first);
            if (resting) group.change_state(group_states::RESTING);
            switch (leaves) {
                case LEAVES::WATCHING:
                    group.change_state(group_states::OBSERVING);
                    break;
                case LEAVES::RESET:
                    group.reset_state();
                    break;
                case LEAVES::FREED:
                    // The group is gone after this, so `group` must not be used again in this
                    // round; the checks below look at the benches alone.
                    peeps().debug_clear_peeps();
                    play(engine::GameClock::kStepSeconds);
                    break;
                case LEAVES::ANOTHER_BENCH:
                    group.searching_rest_spot = true;
                    group.on_bench_seen(second);
                    break;
            }
            EXPECT_TRUE(first.is_available());
            // Just the switch to another bench leaves the second one taken; in the other rounds it
            // was never claimed.
            EXPECT_EQ(second.is_available(), leaves != LEAVES::ANOTHER_BENCH);
            // Clears the round before the next: groups first, so that no bench is removed while it
            // is claimed, then both benches, as the next round places new ones on the same cells.
            peeps().debug_clear_peeps();
            play(engine::GameClock::kStepSeconds);
            main().fixture_manager.on_remove_fixture(first);
            main().fixture_manager.on_remove_fixture(second);
            play(engine::GameClock::kStepSeconds);
        }
    }
}

TEST_F(ShoppingTest, AGroupThatLeftItsAnimalWaitForABenchIsNotStoppedByTheWaitsEnd) {
    PeepGroup& group = new_group();
    group.place_at(TileMapRef::cell_to_position({0, 38}));
    // Entering this state starts the animal wait, whose end would normally stop the group.
    group.change_state(group_states::WAITING_ANIMAL);
    // The bench stands eight rows away, so that the group is still walking when the wait runs out.
    FixtureBench& seat = bench_at({0, kPathNorthEnd});
    group.searching_rest_spot = true;
    group.on_bench_seen(seat);
    // Plays just past the end of the wait. If it still acted on the group, the group would be
    // stopped and not on its way to the bench.
    play(PeepGroup::kAnimalWaitSeconds + 0.1);
    EXPECT_EQ(group.group_state, group_states::GOING_TO_BENCH);
    EXPECT_EQ(group.bench.get(), &seat);
}

TEST_F(ShoppingTest, ABenchGoneWhileClaimedIsForgotten) {
    PeepGroup& group = new_group();
    FixtureBench& seat = bench_at({0, 38});
    group.searching_rest_spot = true;
    group.on_bench_seen(seat);
    main().fixture_manager.on_remove_fixture(seat);
    // The removal takes effect within this step; afterwards the group's handle to the bench has to
    // read as empty.
    play(engine::GameClock::kStepSeconds);
    EXPECT_FALSE(group.bench);
    // Resting needs a bench. Without one the group stops and goes back to searching, and does not
    // stay in a rest that has no seat to free.
    group.change_state(group_states::RESTING);
    EXPECT_EQ(group.group_state, group_states::STOPPED);
    EXPECT_TRUE(group.searching_rest_spot);
}

TEST_F(ShoppingTest, ASouvenirShopSeenTurnsAGroupThatWantsOne) {
    PeepGroup& group = new_group();
    group.min_utility_score_tolerance = 1.0;
    group.set_souvenir_desireability(1.7);
    // Raising the desire is enough to set the wish, and without the wish the group would pass the
    // shop by.
    ASSERT_TRUE(group.wants_souvenir);
    group.place_at(TileMapRef::cell_to_position({0, 38}));
    group.change_state(group_states::WAITING_ANIMAL);  // its sight grows
    play(engine::GameClock::kStepSeconds);
    Building& shop = build(BUILDINGS::SOURVENIR_STALL, {2, 36}, {{PRODUCTS::STICKERS, 3.0}});
    // on_building_seen is not called here: the steps let the overlap world find the shop, so the
    // whole way from sight to decision is tested.
    play(engine::GameClock::kStepSeconds * 2);
    EXPECT_EQ(group.group_state, group_states::GOING_TO_SHOP);
    EXPECT_EQ(group.target_building.get(), &shop);
}

TEST_F(ShoppingTest, TheSouvenirTurnLeavesAGroupOnAnErrandAlone) {
    Building& shop = build(BUILDINGS::SOURVENIR_STALL, {2, 36}, {{PRODUCTS::STICKERS, 3.0}});
    Building& stall = build(BUILDINGS::ICE_CREAM_STALL, {1, 38}, {{PRODUCTS::ICE_CREAM_CONE, 3.0}});
    // A state the group is in when it sees the shop, and whether it then turns towards it.
    struct TurnCase {
        group_states state;
        bool turns;
    };
    // A group that is idle, watching, or heading for an enclosure or the exit turns to the shop.
    // One that is inside a building or on its way to food, a shop or a toilet keeps its state and
    // target.
    for (const TurnCase turn : {TurnCase{group_states::STOPPED, true},
                                {group_states::OBSERVING, true},
                                {group_states::GOING_TO_ENCLOSURE, true},
                                {group_states::GOING_TO_EXIT, true},
                                {group_states::INSIDE_RESTAURANT, false},
                                {group_states::USING_TOILET, false},
                                {group_states::GOING_TO_FOOD, false},
                                {group_states::GOING_TO_SHOP, false},
                                {group_states::GOING_TO_TOILET, false}}) {
        SCOPED_TRACE(static_cast<int>(turn.state));
        PeepGroup& group = new_group();
        group.min_utility_score_tolerance = 1.0;
        group.set_souvenir_desireability(1.7);
        group.target_building = engine::Handle<Building>(&stall);
        // The state is written directly and not through change_state, so no timers or visits start
        // and the decision alone is tested.
        group.group_state = turn.state;
        group.on_building_seen(shop);
        EXPECT_EQ(group.group_state, turn.turns ? group_states::GOING_TO_SHOP : turn.state);
        EXPECT_EQ(group.target_building.get(), turn.turns ? &shop : &stall);
        // Back in a state that would turn, so the visited entry is the one thing that can hold the
        // group back.
        group.group_state = group_states::STOPPED;
        group.visited_buildings.push_back(shop.id);
        group.on_building_seen(shop);
        EXPECT_EQ(group.group_state, group_states::STOPPED) << "a visited shop is passed by";
        peeps().debug_clear_peeps();
        play(engine::GameClock::kStepSeconds);
    }
}

}  // namespace
}  // namespace zoo::testing
