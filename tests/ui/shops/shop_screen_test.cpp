/*
 * Drives the building screens as a player would, by tapping a building, pressing buttons and
 * answering questions, and checks the result on the screen, in the building and in the money. Shop
 * tests start with an ice cream stall whose screen is already open, while the plain building tests
 * open their own. Demolition and product removal pass through a question held by the fixture's
 * confirmation host, and take effect only when it is accepted. Freed objects go at the end of a
 * step, so several tests play one before they look.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/engine_services.h"
#include "services/game_manager.h"
#include "services/research_manager.h"
#include "ui/shops/building_screen.h"
#include "ui/shops/shop_screen.h"
#include "ui/shops/shop_screen_fixture.h"

namespace zoo {
namespace {

using IdRefs::BUILDINGS;
using IdRefs::PRODUCTS;
using testing::product;

// The base fixture is complete before the stall is built, and the stall before the constructor
// body runs, so the product is on sale by the time the tap opens the screen.
class ShopScreenTest : public testing::ShopScreenFixture {
  protected:
    // An ice cream stall (two slots) selling cones, and its screen opened by a tap.
    ShopScreenTest() {
        stall.add_product(product(PRODUCTS::ICE_CREAM_CONE));
        tap(stall);
    }

    // Looked up afresh on each call, so a test never works on a screen that has been replaced. The
    // cast also gives null when nothing is open, so both cases end in the exception.
    ShopScreen& screen() const {
        auto* shown = dynamic_cast<ShopScreen*>(opened());
        if (!shown) throw std::runtime_error("no shop screen");
        return *shown;
    }
    // Rows are made again when an offer's restock flag changes, so a row should be fetched for
    // each use and not kept. The product must be on the screen, as the pointer is not checked.
    ProductRow& cone_row() const { return *screen().product_row(PRODUCTS::ICE_CREAM_CONE); }
    // Requires the cone to be on offer; tests that remove it ask the stall directly instead.
    const ProductOffer& cone() const { return *stall.find_offer(PRODUCTS::ICE_CREAM_CONE); }

    Building& stall = build(BUILDINGS::ICE_CREAM_STALL);
};

TEST_F(ShopScreenTest, PriceStepsAreTenthsWithinZeroToFifty) {
    struct Case {
        double record_price;
        int direction;
        double held_seconds;
        double set_price;
        const char* shown;
    };
    // A press alone makes one step, and the result lands on a whole tenth: 2.34 goes up to 2.44
    // and is set to 2.4. Holding for 0.45 s adds two more steps, so 1.0 becomes 1.3, while 0.19 s
    // adds none. 49.95 and 0.05 would pass the ends and stop at 50 and 0.
    for (const Case& c : std::vector<Case>{{49.95, +1, 1.0, 50.0, "$50.00"},
                                           {0.05, -1, 0.0, 0.0, "$0.00"},
                                           {2.34, +1, 0.0, 2.4, "$2.40"},
                                           {1.0, +1, 0.45, 1.3, "$1.30"},
                                           {1.0, -1, 0.19, 0.9, "$0.90"}}) {
        SCOPED_TRACE(c.record_price);
        stall.update_product_price(PRODUCTS::ICE_CREAM_CONE, c.record_price);
        cone_row().on_price_button_down(c.direction);
        cone_row().advance(c.held_seconds);
        cone_row().on_price_button_up();
        // A further second after the release must leave the price alone.
        cone_row().advance(1.0);
        EXPECT_NEAR(cone().current_price, c.set_price, 1e-9);
        EXPECT_EQ(cone_row().price_text(), c.shown);
    }
}

TEST_F(ShopScreenTest, EmptySlotsFillTheRecordsProductCount) {
    // The stall has two slots and the cone takes one.
    EXPECT_EQ(screen().empty_slot_count(), 1);
    research_manager().unlock_all_products();
    screen().on_add_product_pressed();
    ASSERT_TRUE(screen().available_products_screen());
    EXPECT_EQ(screen().available_products_screen()->product_ids(),
              (std::vector<PRODUCTS>{PRODUCTS::MILK_SHAKE, PRODUCTS::REAL_FRUIT_ICE_CREAM}))
        << "unlocked, not offered, in the record's order";

    // Read before the card is pressed, because choosing a product pays for a full stock at once.
    const double before = money();
    const product_resource& shake = product(PRODUCTS::MILK_SHAKE);
    screen().available_products_screen()->on_card_pressed(PRODUCTS::MILK_SHAKE);
    EXPECT_FALSE(screen().available_products_screen()) << "a choice closes the choice";
    ASSERT_NE(stall.find_offer(PRODUCTS::MILK_SHAKE), nullptr);
    EXPECT_DOUBLE_EQ(before - money(), shake.max_stock * shake.stock_cost) << "stocked at once";
    ASSERT_EQ(screen().product_elements().size(), 2u);
    EXPECT_EQ(screen().empty_slot_count(), 0) << "a full building has no empty slot";
    EXPECT_EQ(screen().product_elements()[1]->stock_text(),
              std::to_string(shake.max_stock) + " / " + std::to_string(shake.max_stock));
}

TEST_F(ShopScreenTest, WithNothingUnlockedTheChoiceIsEmpty) {
    // Takes back what was unlocked, so there is nothing to choose. The cone already on sale is not
    // affected, as the last check shows.
    research_manager().reset();
    screen().on_add_product_pressed();
    ASSERT_TRUE(screen().available_products_screen());
    EXPECT_TRUE(screen().available_products_screen()->cards().empty());
    screen().available_products_screen()->on_close_pressed();
    EXPECT_FALSE(screen().available_products_screen());
    EXPECT_EQ(stall.available_products().size(), 1u);
}

TEST_F(ShopScreenTest, ChangingTheRestockFlagRebuildsTheRowsAndClosesTheProductScreen) {
    // The order matters: the loop ends with the flag off and the product screen open, so switching
    // it on below is a real change.
    for (const bool flag : {true, false}) {
        stall.toggle_auto_restock(PRODUCTS::ICE_CREAM_CONE, flag);
        screen().open_product_screen(PRODUCTS::ICE_CREAM_CONE);
        ASSERT_TRUE(screen().product_screen());
        EXPECT_EQ(screen().product_screen()->auto_replenish_checked(), flag) << "starts at the offer's flag";
    }
    // Leaves the old row with its button held. If the row survived the change it would still say
    // so, which makes the held state a mark of the old row.
    cone_row().on_price_button_down(+1);
    screen().product_screen()->on_auto_replenish_toggled(true);
    EXPECT_TRUE(cone().auto_restock);
    EXPECT_FALSE(screen().product_screen());
    EXPECT_FALSE(cone_row().price_button_held()) << "the rows are made again";
    EXPECT_TRUE(cone_row().auto_restock());
    play(engine::GameClock::kStepSeconds);  // the closed product screen is freed
}

TEST_F(ShopScreenTest, TheProductScreenRestocksAndShowsTheFiguresLive) {
    // With automatic restocking off, the sale below leaves a gap in the stock to be seen and then
    // filled by hand.
    stall.toggle_auto_restock(PRODUCTS::ICE_CREAM_CONE, false);
    stall.update_product_price(PRODUCTS::ICE_CREAM_CONE, 3.0);
    screen().open_product_screen(PRODUCTS::ICE_CREAM_CONE);
    // Bought while the product screen is open, so the figures have to follow the sale. Four cones
    // at 3.0 bring in 12.
    ASSERT_TRUE(stall.buy(PRODUCTS::ICE_CREAM_CONE, 4));
    const int max_stock = product(PRODUCTS::ICE_CREAM_CONE).max_stock;
    EXPECT_EQ(cone_row().stock_text(), std::to_string(max_stock - 4) + " / " + std::to_string(max_stock));
    const auto figures = screen().product_screen()->figures();
    EXPECT_DOUBLE_EQ(figures[1].units_sold, 4.0);
    EXPECT_DOUBLE_EQ(figures[1].revenue, 12.0);
    EXPECT_DOUBLE_EQ(screen().money_lines()[1].income, 12.0);
    EXPECT_DOUBLE_EQ(screen().money_lines()[2].total(),
                     stall.shop_earning_data().lifetime - stall.shop_expenditure_data().lifetime);

    const double before = money();
    screen().product_screen()->on_replenish_pressed();
    EXPECT_EQ(cone().current_stock, max_stock);
    // Just the four missing units are paid for, not a whole new stock.
    EXPECT_DOUBLE_EQ(before - money(), 4 * product(PRODUCTS::ICE_CREAM_CONE).stock_cost);
    EXPECT_TRUE(screen().product_screen()) << "restocking keeps it open";
}

TEST_F(ShopScreenTest, RemovingAProductIsAskedFirst) {
    cone_row().on_remove_pressed();
    ASSERT_TRUE(question());
    EXPECT_EQ(question()->text(), tr("POPUP_CONFIRM_PRODUCT_REMOVAL"));
    EXPECT_EQ(question()->request().data,
              (ConfirmationData{{"id", static_cast<int>(PRODUCTS::ICE_CREAM_CONE)}}));
    // Refusing must leave the offer in place, so that the second way of removing it, from the
    // product screen, still has something to remove.
    question()->refuse();
    EXPECT_NE(stall.find_offer(PRODUCTS::ICE_CREAM_CONE), nullptr);

    screen().open_product_screen(PRODUCTS::ICE_CREAM_CONE);
    screen().product_screen()->on_remove_pressed();
    // The product screen closes as soon as the question is asked, before any answer.
    EXPECT_FALSE(screen().product_screen());
    ASSERT_TRUE(question());
    question()->accept();
    EXPECT_EQ(stall.find_offer(PRODUCTS::ICE_CREAM_CONE), nullptr);
    EXPECT_TRUE(screen().product_elements().empty());
    EXPECT_EQ(screen().empty_slot_count(), 2);
    play(engine::GameClock::kStepSeconds);
}

TEST_F(ShopScreenTest, DemolishingIsAskedAndClosesTheScreen) {
    // The handle turns false once the building is freed, which can be tested when the reference to
    // the stall is no longer usable.
    const engine::Handle<Building> standing(&stall);
    screen().on_delete_pressed();
    confirm_demolition();
    EXPECT_FALSE(standing);
    EXPECT_TRUE(buildings.buildings().empty());
}

TEST_F(ShopScreenTest, AQuestionAboutADemolishedBuildingDoesNothing) {
    cone_row().on_remove_pressed();
    ASSERT_TRUE(question());
    ShopScreen& shown = screen();
    // The building goes while the question about its product is still waiting. The step that
    // follows frees it, so neither the screen nor the answer may touch it any more.
    stall.remove_building();
    play(engine::GameClock::kStepSeconds);
    EXPECT_TRUE(shown.close_if_gone());
    EXPECT_EQ(opened(), nullptr) << "the screen of a building that has gone closes";
    question()->accept();
    // The answer has no product to remove, yet the question itself is still cleared away.
    EXPECT_TRUE(confirmations.popups().empty());
}

TEST_F(ShopScreenTest, TheDebugTabShowsOnlyInDebugMode) {
    EXPECT_FALSE(screen().debug_tab_visible());
    game_manager().is_debug_mode = true;
    // The screen from the constructor was opened before the flag was set, so a new tap opens it
    // again in debug mode.
    tap(stall);
    EXPECT_TRUE(screen().debug_tab_visible());
    EXPECT_EQ(screen().debug_lines().front(),
              "available product ids: [" + std::to_string(static_cast<int>(PRODUCTS::ICE_CREAM_CONE)) + "]");
}

class BuildingScreenTest : public testing::ShopScreenFixture {};

TEST_F(BuildingScreenTest, TapsChooseTheShopOrThePlainScreen) {
    Building& toilet = build(BUILDINGS::SMALL_BATHROOM, {20, 20});
    tap(toilet);
    auto* plain = dynamic_cast<BuildingScreen*>(opened());
    ASSERT_TRUE(plain);
    EXPECT_EQ(plain->title(), tr("BUILDING_SMALL_BATHROOM"));
    // The text is searched for the amount only, so the wording around it may change.
    EXPECT_NE(plain->maintenance_text().find("$40"), std::string::npos) << plain->maintenance_text();

    Building& stall = build(BUILDINGS::SOURVENIR_STALL, {30, 30});
    tap(stall);
    auto* shop = dynamic_cast<ShopScreen*>(opened());
    ASSERT_TRUE(shop);
    EXPECT_EQ(shop->title(), tr("BUILDING_SOURVENIR_STALL"));
    EXPECT_EQ(shop->building_id(), BUILDINGS::SOURVENIR_STALL);
}

TEST_F(BuildingScreenTest, NoMaintenanceLineAtZero) {
    // A copy, so that setting the maintenance to zero does not alter the shared record that other
    // tests read. It is declared before the building that points to it and so outlives it.
    building_resource free_record = testing::building_record(BUILDINGS::SMALL_BATHROOM);
    free_record.base_maintenance = 0.0;
    Building building;
    building.building_res = &free_record;
    BuildingScreen screen(display_manager(), confirmations, building);
    EXPECT_TRUE(screen.maintenance_text().empty());
}

TEST_F(BuildingScreenTest, DemolishingIsAskedAndClosesTheScreen) {
    Building& toilet = build(BUILDINGS::SMALL_BATHROOM, {20, 20});
    tap(toilet);
    auto* plain = dynamic_cast<BuildingScreen*>(opened());
    ASSERT_TRUE(plain);
    plain->on_delete_pressed();
    confirm_demolition();
    EXPECT_TRUE(buildings.buildings().empty());
}

}  // namespace
}  // namespace zoo
