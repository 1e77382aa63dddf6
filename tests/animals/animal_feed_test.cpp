/*
 * Tests the feeding spot's refill price, meal count, warnings, look and save record, and the look
 * of droppings. Most tests run a table of cases or a series of meals against a real AnimalFeed,
 * and watch its signals or the signal bus as well as its return values. The refill test also
 * compares the finance manager's balance before and after.
 */
#include "animals/animal_feed.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "animals/dropping.h"
#include "core/signal_bus.h"
#include "services/finance_manager.h"
#include "support/game_fixture.h"
#include "world/tile_map_ref.h"

namespace zoo {
namespace {

using FEED = IdRefs::FEED_TYPES;

class AnimalFeedTest : public testing::GameFixture {
  protected:
    // GoogleTest builds a new fixture for each test, so every test here starts with the game
    // running.
    AnimalFeedTest() { game_manager().game_running = true; }
};

TEST_F(AnimalFeedTest, ARefillPaysATenthOfTheFullPriceForEachMissingMeal) {
    struct Case {
        FEED type;
        int meals;
        double paid;
    };
    // The price is the full cost times the missing meals over ten. Herbivore feed at 0 meals pays
    // all 200; meat at 7 lacks three, and 3 x 35 = 105. Shrimp at 10 lacks none and pays 0.
    const std::vector<Case> cases = {
        {FEED::HERBIVORE, 0, 200.0}, {FEED::MEAT, 7, 105.0},   {FEED::FISH, 3, 280.0},
        {FEED::SHRIMP, 10, 0.0},     {FEED::BAMBOO, 2, 200.0}, {FEED::TALL_LEAVES, 9, 30.0},
    };
    for (const Case& refill : cases) {
        SCOPED_TRACE(std::string(IdRefs::name_of(refill.type)) + " " + std::to_string(refill.meals));
        AnimalFeed feed({2, 3}, refill.type, refill.meals);
        std::vector<double> shown;
        const engine::Connection tooltip =
            signal_bus().money_tooltip.connect([&](double amount, bool earned, engine::Vec2 at) {
                EXPECT_FALSE(earned);
                EXPECT_EQ(at, TileMapRef::cell_to_position({2, 3}));
                shown.push_back(amount);
            });
        const double before = finance_manager().current_money();
        EXPECT_DOUBLE_EQ(feed.fill(), refill.paid);
        EXPECT_NEAR(before - finance_manager().current_money(), refill.paid, 0.05);
        // Exactly one tooltip is expected per refill, even for the full spot that pays 0.
        EXPECT_EQ(shown, std::vector<double>{refill.paid});
        EXPECT_EQ(feed.meal_count(), AnimalFeed::kFullMealCount);
        EXPECT_EQ(feed.sprite_y(), static_cast<int>(refill.type));
    }
}

TEST_F(AnimalFeedTest, EachMealThatLeavesFewerThanFiveSaysTheSpotIsRunningOut) {
    AnimalFeed feed({0, 0}, FEED::HERBIVORE, AnimalFeed::kFullMealCount);
    std::vector<int> warned_at;
    const engine::Connection warned =
        feed.running_out.connect([&] { warned_at.push_back(feed.meal_count()); });
    // Twelve meals are taken from a spot holding ten. The first five leave 9 to 5 and stay silent,
    // the next five leave 4 to 0 and warn, and the last two find it empty and warn again at 0. The
    // handler reads the count, so the signal must come after the meal is taken off.
    for (int meal = 0; meal < 12; ++meal) feed.eat_meal();
    EXPECT_EQ(warned_at, (std::vector<int>{4, 3, 2, 1, 0, 0, 0})) << "an empty spot stays at none";
}

TEST_F(AnimalFeedTest, TheMealsStayBetweenNoneAndFullAndPickTheLook) {
    struct Case {
        int set;
        int meals;
        int column;
    };
    // Column 2 is empty, 1 is one to seven meals and 0 is eight or more. The cases sit on both
    // sides of each border, while -3 and 14 show the clamping to 0 and 10.
    const std::vector<Case> cases = {{-3, 0, 2}, {0, 0, 2}, {1, 1, 1}, {7, 7, 1}, {8, 8, 0}, {14, 10, 0}};
    AnimalFeed feed({0, 0}, FEED::FRUIT, 0);
    for (const Case& look : cases) {
        SCOPED_TRACE(look.set);
        feed.set_meal_count(look.set);
        EXPECT_EQ(feed.meal_count(), look.meals);
        EXPECT_EQ(feed.sprite_column(), look.column);
    }
}

TEST_F(AnimalFeedTest, ANewTypeBringsItsPriceAndRowAndTheRecordNamesIt) {
    AnimalFeed feed({-4, 6}, FEED::HERBIVORE, 3);
    EXPECT_EQ(feed.feed_cost(), 200);
    // Changing the type must leave the meal count alone: the record below still holds 3.
    feed.set_type(FEED::SHRIMP);
    EXPECT_EQ(feed.feed_cost(), 400);
    EXPECT_EQ(feed.sprite_y(), 4);
    EXPECT_EQ(feed.to_dict(), (engine::Json{{"x", -4}, {"y", 6}, {"meal_count", 3}, {"type", 4}}));
}

TEST_F(AnimalFeedTest, ADroppingsLookIsDrawnAmongTheColumnsOfItsSize) {
    std::set<int> large;
    std::set<int> small;
    // The sets must hold all three columns of a size, so the number of heaps matters. If the
    // columns are equally likely, 60 heaps miss a given one with a chance of (2/3)^60, about 3 in
    // 100 billion.
    for (int heap = 0; heap < 60; ++heap) {
        large.insert(Dropping({0, 0}, IdRefs::DROPPING_SIZES::LARGE).sprite_column());
        small.insert(Dropping({0, 0}, IdRefs::DROPPING_SIZES::SMALL).sprite_column());
    }
    EXPECT_EQ(large, (std::set<int>{0, 1, 2}));
    EXPECT_EQ(small, (std::set<int>{3, 4, 5}));
}

}  // namespace
}  // namespace zoo
