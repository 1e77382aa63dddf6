/*
 * Presses the buy buttons of the animal shop popup and reads the effect back from the finance and
 * storage managers. A box is built over stock that the fixture has already unlocked and drawn,
 * since the manager offers nothing while no species is unlocked. The cards are read again from the
 * box after a purchase or a renewal, which shows that the box follows the manager without being
 * rebuilt.
 */
#include <gtest/gtest.h>

#include "animals/animal_shop_box.h"
#include "animals/animal_storage_manager.h"
#include "core/content/records/animal_resource.h"
#include "scene/services.h"
#include "services/display_manager.h"
#include "services/finance_manager.h"
#include "services/game_manager.h"
#include "services/research_manager.h"
#include "support/game_fixture.h"

namespace zoo {
namespace {

class AnimalShopBoxTest : public testing::GameFixture {
  protected:
    AnimalShopBoxTest() {
        game_manager().game_running = true;
        services().research_manager.unlock_all_animals();
        animal_storage_manager().renew_available_store_animals();
    }
};

TEST_F(AnimalShopBoxTest, BuyingPaysTheCostOnceAndStoresTheAnimalAsNew) {
    AnimalShopBox box(display_manager());
    ASSERT_GE(box.cards().size(), 2u);
    FinanceManager& finance = finance_manager();
    const double before = finance.current_money();
    const double cost = box.cards()[0].species->cost;
    box.on_buy_pressed(0);
    // The second press meets a bought card and must change nothing: one cost is paid and one
    // animal is stored, not two.
    box.on_buy_pressed(0);
    EXPECT_TRUE(box.cards()[0].bought);
    EXPECT_FALSE(box.can_buy(0)) << "a bought card keeps its bought face";
    EXPECT_DOUBLE_EQ(finance.current_money(), before - cost);
    const double* booked =
        finance.current_month_stats().expenditures.find(IdRefs::PAYMENT_REMOVE_TYPES::ANIMAL_STORE);
    ASSERT_TRUE(booked);
    EXPECT_DOUBLE_EQ(*booked, cost);
    EXPECT_EQ(animal_storage_manager().current_stored_count(), 1);
}

TEST_F(AnimalShopBoxTest, WithoutTheMoneyNothingIsBought) {
    AnimalShopBox box(display_manager());
    FinanceManager& finance = finance_manager();
    // Taking out the whole balance leaves nothing to pay the first card with.
    finance.remove_money(finance.current_money(), IdRefs::PAYMENT_REMOVE_TYPES::CONSTRUCTION);
    EXPECT_FALSE(box.can_buy(0));
    box.on_buy_pressed(0);
    EXPECT_FALSE(box.cards()[0].bought);
    EXPECT_EQ(animal_storage_manager().current_stored_count(), 0);
}

TEST_F(AnimalShopBoxTest, ARenewalReplacesEveryCardBoughtOnesIncluded) {
    AnimalShopBox box(display_manager());
    box.on_buy_pressed(0);
    const int first_id = box.cards()[0].record.id;
    animal_storage_manager().renew_available_store_animals();
    ASSERT_FALSE(box.cards().empty());
    for (const AnimalShopBox::Card& card : box.cards()) {
        EXPECT_FALSE(card.bought);
        EXPECT_NE(card.record.id, first_id);
    }
    // No time is played here, so the text shows the full wait of 150 seconds.
    EXPECT_EQ(AnimalShopBox::time_left_text(), "00:02:30");
}

}  // namespace
}  // namespace zoo
