/*
 * Drives a build menu card on its own, without a menu around it, made from a catalogue record or
 * from nothing. The cases read back the name and product type it shows, then press it and watch
 * its element_selected signal, its panel tint and the log.
 */
#include "world/construction/build_menu_element.h"

#include <gtest/gtest.h>

#include "engine/log.h"
#include "support/game_fixture.h"
#include "world/construction/nth_record.h"

namespace zoo {
namespace {

using testing::nth;

class BuildMenuElementTest : public testing::GameFixture {};

TEST_F(BuildMenuElementTest, ShowsTheRecordsNameAndOnlyAProductsType) {
    const product_resource& product = nth(services().content_manager.products, 0);
    const tree_resource& tree = nth(services().content_manager.trees, 0);
    const build_menu_element product_card(&product);
    const build_menu_element tree_card(&tree);
    EXPECT_EQ(product_card.name(), tr(product.tr_name));
    EXPECT_EQ(product_card.product_type(),
              tr("PRODUCT_TYPES_" + std::to_string(static_cast<int>(product.type))));
    EXPECT_EQ(tree_card.name(), tr(tree.tr_name));
    EXPECT_EQ(tree_card.product_type(), std::nullopt);
}

TEST_F(BuildMenuElementTest, APressRaisesTheSelectionBeforeTheTint) {
    build_menu_element card(&nth(services().content_manager.rocks, 0));
    // Filled inside the handler, so each entry is the tint at the moment of the signal: white on
    // the first press, and green on the second because nothing deselected the card in between.
    std::vector<engine::Color> tint_when_raised;
    engine::Connection selected = card.element_selected.connect([&](build_menu_element& raised) {
        EXPECT_EQ(&raised, &card);
        tint_when_raised.push_back(raised.panel_tint());
    });
    engine::LogCapture log;
    card.press();
    EXPECT_EQ(log.count("DOUBLE TAP"), 0);
    // A double tap still raises the selection besides being logged, which is why two tints are
    // collected.
    card.press(true);
    EXPECT_EQ(log.count("DOUBLE TAP"), 1);
    EXPECT_EQ(tint_when_raised, (std::vector{engine::kWhite, color_refs().positive_green}));
    EXPECT_EQ(card.panel_tint(), color_refs().positive_green);
    card.deselect();
    EXPECT_EQ(card.panel_tint(), engine::kWhite);
}

TEST_F(BuildMenuElementTest, ACardWithoutARecordIgnoresTouches) {
    build_menu_element card(nullptr);
    int raised = 0;
    engine::Connection selected = card.element_selected.connect([&](build_menu_element&) { ++raised; });
    card.press();
    EXPECT_FALSE(card.takes_input());
    EXPECT_EQ(raised, 0);
    EXPECT_EQ(card.panel_tint(), engine::kWhite);
    EXPECT_EQ(card.name(), "");
}

}  // namespace
}  // namespace zoo
