/*
 * Draws the shop screen and the plain building screen off screen in portrait and landscape, saves
 * pictures of them, and drives them with taps at the places where their buttons were last drawn.
 * Drawing fills a screen's widget rects, and both the layout checks and the taps look parts up
 * there by name, so a frame has to be drawn before either. The view needs the renderer owned by
 * the frames object, so the draw callback captures a still empty optional that must be filled
 * before the first frame. Taps change the real kiosk and the confirmation host, and the tests read
 * their results back from these.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/engine_services.h"
#include "platform/offscreen.h"
#include "platform/picture_folder.h"
#include "platform/ui/shops/building_screen_view.h"
#include "platform/ui/shops/shop_screen_view.h"
#include "platform/ui_frames.h"
#include "services/game_manager.h"
#include "services/research_manager.h"
#include "ui/shops/building_screen.h"
#include "ui/shops/shop_screen.h"
#include "ui/shops/shop_screen_fixture.h"

namespace platform {
namespace {

using testing::kLandscape;
using testing::kPortrait;
using testing::Layout;
using testing::ScreenFrames;
using zoo::IdRefs::BUILDINGS;
using zoo::IdRefs::PRODUCTS;
using TABS = zoo::ShopScreen::TABS;

// An ice cream kiosk (three slots) selling cones at a gain and milk shakes at a loss, with a month of
// figures behind it, and a restroom.
class ShopScreensRender : public zoo::testing::ShopScreenFixture {
  protected:
    // The buildings declared below are member initializers, so they already exist when this body
    // runs. The six cone sales come before the month turns and the four milk shake sales after it,
    // so both the finished month and the running one have figures to show.
    ShopScreensRender() {
        // Set before any screen is built, because the first test expects a DebugButton and taps
        // it.
        zoo::game_manager().is_debug_mode = true;
        kiosk.add_product(zoo::testing::product(PRODUCTS::ICE_CREAM_CONE));
        kiosk.add_product(zoo::testing::product(PRODUCTS::MILK_SHAKE));
        kiosk.update_product_price(PRODUCTS::MILK_SHAKE, 0.5);
        for (int sale = 0; sale < 6; ++sale) kiosk.buy(PRODUCTS::ICE_CREAM_CONE, 3);
        kiosk.on_month_pass();
        for (int sale = 0; sale < 4; ++sale) kiosk.buy(PRODUCTS::MILK_SHAKE, 2);
    }

    static void save(const engine::Image& image, const std::string& name) {
        EXPECT_TRUE(write_png(image, testing::picture_folder("shops") / (name + ".png"))) << name;
    }
    // Each named part was drawn, inside the part `within`, and none overlaps another.
    static void expect_parts(const zoo::WidgetRects& rects, const char* within,
                             const std::vector<const char*>& parts) {
        // The assertion needs a void function and ends just this helper when the outer part is
        // missing, since the lines below dereference the rect. The calling test goes on.
        const auto bounds = rects.find(within);
        ASSERT_TRUE(bounds) << within;
        for (const char* part : parts) EXPECT_TRUE(rects.find(part)) << part;
        testing::expect_tidy(rects, parts, *bounds);
    }
    // Read at the time of the call, so the tests ask for it after the frames object for their
    // layout has been built.
    static zoo::IdRefs::SCREEN_ORIENTATIONS orientation() {
        return zoo::display_manager().current_orientation();
    }

    zoo::Building& kiosk = build(BUILDINGS::ICE_CREAM_KIOSK);
    zoo::Building& toilet = build(BUILDINGS::SMALL_BATHROOM, {20, 20});
};

TEST_F(ShopScreensRender, TheShopScreenItsTabsAndItsSmallScreens) {
    for (const Layout& layout : {kPortrait, kLandscape}) {
        SCOPED_TRACE(layout.name);
        std::optional<ShopScreenView> view;
        std::optional<zoo::ShopScreen> screen;
        ScreenFrames frames(layout, [&](float scale) { view->draw(*screen, scale); });
        view.emplace(frames.renderer());
        screen.emplace(zoo::display_manager(), confirmations, kiosk, kiosk.building_res_id);
        screen->apply_responsiveness(orientation());
        // A reference to the screen's own rects, not a copy, so it follows the tab changes and
        // small screens that later frames draw.
        const zoo::WidgetRects& rects = screen->widget_rects();

        frames.frame();
        save(frames.frame(), "shop_statistics_" + layout.name);
        expect_parts(rects, "ShopScreen",
                     {"Title", "CloseButton", "StatisticsButton", "ProductsButton", "DebugButton",
                      "StatisticsTable", "DeleteButton"});

        frames.tap(rects, "ProductsButton");
        EXPECT_EQ(screen->shown_tab(), TABS::PRODUCTS);
        save(frames.frame(), "shop_products_" + layout.name);
        expect_parts(rects, "ProductRow0",
                     {"PriceDown0", "Price0", "PriceUp0", "Stock0", "Sold0", "Margin0", "Restock0",
                      "AutoRestock0", "Remove0", "Details0"});
        expect_parts(rects, "ProductList", {"ProductRow0"});
        // The kiosk has three slots and the constructor filled two, which leaves two product rows
        // and one empty slot to lay out side by side.
        testing::expect_tidy(rects, std::vector<const char*>{"ProductRow0", "ProductRow1", "EmptySlot0"},
                             *rects.find("ShopScreen"));

        // Read anew in each pass because both layouts work on the same kiosk. Starting from a
        // price p, the portrait pass leaves p + 0.1 and the landscape pass then expects p + 0.2.
        // The tolerance covers the rounding of adding 0.1 in doubles.
        const double price = kiosk.find_offer(PRODUCTS::ICE_CREAM_CONE)->current_price;
        frames.tap(rects, "PriceUp0");
        EXPECT_NEAR(kiosk.find_offer(PRODUCTS::ICE_CREAM_CONE)->current_price, price + 0.1, 1e-9)
            << "one tap is one step";

        frames.tap(rects, "Details0");
        // A fatal check, as the lines below read the product screen's parts and tap its close
        // button.
        ASSERT_TRUE(screen->product_screen());
        frames.frame();
        save(frames.frame(), "shop_product_" + layout.name);
        expect_parts(rects, "ProductScreen",
                     {"ProductClose", "ProductPicture", "ProductMaintenance", "ProductStockCost",
                      "ProductFigures", "AutoRestockCheck", "ProductRestock", "ProductRemove"});
        frames.tap(rects, "ProductClose");
        EXPECT_FALSE(screen->product_screen());

        // Unlocked before the list is opened, so that there is at least one card, ProductCard0, to
        // check.
        zoo::research_manager().unlock_all_products();
        frames.tap(rects, "EmptySlot0");
        ASSERT_TRUE(screen->available_products_screen());
        frames.frame();
        save(frames.frame(), "shop_available_products_" + layout.name);
        expect_parts(rects, "AvailableProducts", {"AvailableClose", "AvailableProductList"});
        expect_parts(rects, "ProductCard0", {"Choose0"});
        frames.tap(rects, "AvailableClose");
        EXPECT_FALSE(screen->available_products_screen());

        frames.tap(rects, "DebugButton");
        save(frames.frame(), "shop_debug_" + layout.name);
        expect_parts(rects, "ShopScreen", {"DebugLines", "DeleteButton"});
        // Plays one clock step while this layout's screen is still alive, before the next pass
        // builds its own.
        play(engine::GameClock::kStepSeconds);
    }
}

TEST_F(ShopScreensRender, ChoosingACardOffersTheProduct) {
    zoo::research_manager().unlock_all_products();
    std::optional<ShopScreenView> view;
    zoo::ShopScreen screen(zoo::display_manager(), confirmations, kiosk, kiosk.building_res_id);
    ScreenFrames frames(kPortrait, [&](float scale) { view->draw(screen, scale); });
    view.emplace(frames.renderer());
    screen.apply_responsiveness(orientation());
    // The screen's handlers are called directly here, since the other shop test already reaches
    // this list by taps. One frame is then enough to give the cards their rects.
    screen.on_tab_pressed(TABS::PRODUCTS);
    screen.on_add_product_pressed();
    frames.frame();
    // Taken before the tap, because choosing a card closes the list that holds the cards.
    const PRODUCTS first = screen.available_products_screen()->cards().front().product->id;
    frames.tap(screen.widget_rects(), "Choose0");
    EXPECT_NE(kiosk.find_offer(first), nullptr);
    EXPECT_FALSE(screen.available_products_screen());
    // Three slots, two of them filled by the constructor and the last by this tap, leave none.
    EXPECT_EQ(screen.empty_slot_count(), 0);
    play(engine::GameClock::kStepSeconds);
}

TEST_F(ShopScreensRender, ThePlainBuildingScreen) {
    for (const Layout& layout : {kPortrait, kLandscape}) {
        SCOPED_TRACE(layout.name);
        std::optional<BuildingScreenView> view;
        std::optional<zoo::BuildingScreen> screen;
        ScreenFrames frames(layout, [&](float scale) { view->draw(*screen, scale); });
        view.emplace(frames.renderer());
        screen.emplace(zoo::display_manager(), confirmations, toilet);
        screen->apply_responsiveness(orientation());
        frames.frame();
        save(frames.frame(), "building_" + layout.name);
        expect_parts(screen->widget_rects(), "BuildingScreen",
                     {"Title", "CloseButton", "BuildingPicture", "MaintenanceLabel", "DeleteButton"});
        // Asking to delete opens one question, and refusing it keeps the restroom for the second
        // layout. That pass again expects exactly one popup, so the refused one has to be gone by
        // then.
        frames.tap(screen->widget_rects(), "DeleteButton");
        ASSERT_EQ(confirmations.popups().size(), 1u);
        confirmations.popups().front()->refuse();
        play(engine::GameClock::kStepSeconds);
    }
}

}  // namespace
}  // namespace platform
