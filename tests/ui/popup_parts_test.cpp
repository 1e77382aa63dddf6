/*
 * Checks two parts of popup layout against a display of a chosen size: the margins around a popup,
 * and the tabbed template with its shown tab, grid, minimum size and closing signal. A container
 * keeps following the display it was built on, so a resize reported to the display shows in its
 * margins with no call on the container.
 */
#include <vector>

#include "services/display_manager.h"
#include "support/game_fixture.h"
#include "ui/popup_template.h"
#include "ui/responsive_margin_container.h"

namespace zoo {
namespace {

using PopupPartsTest = testing::GameFixture;

TEST_F(PopupPartsTest, MarginsFollowTheWindowHeight) {
    EXPECT_EQ(ResponsiveMarginContainer::margins_for(1079), (Margins{50, 50, 50, 50}));
    EXPECT_EQ(ResponsiveMarginContainer::margins_for(1080), (Margins{100, 150, 200, 200}));

    DisplayManager display({1920, 1080});
    const ResponsiveMarginContainer container(display);
    EXPECT_EQ(container.margins(), (Margins{100, 150, 200, 200}));
    // The width stays at 1920 and the height drops by one pixel, so the height alone causes the
    // change.
    display.on_window_resized({1920, 1079});
    EXPECT_EQ(container.margins(), (Margins{50, 50, 50, 50}));
}

TEST_F(PopupPartsTest, TheTabbedTemplateShowsOneTabAndLaysItsGridOutPerOrientation) {
    const DisplayManager display({1920, 1080});
    PopupTemplate popup(display);
    EXPECT_EQ(popup.shown_tab(), PopupTemplate::TABS::TAB_A);
    popup.on_change_tab(PopupTemplate::TABS::TAB_C);
    EXPECT_EQ(popup.shown_tab(), PopupTemplate::TABS::TAB_C);

    popup.apply_responsiveness(IdRefs::SCREEN_ORIENTATIONS::LANDSCAPE);
    EXPECT_EQ(popup.grid_columns(), 2);
    EXPECT_EQ(popup.minimum_size(), display.default_popup_h_size());
    popup.apply_responsiveness(IdRefs::SCREEN_ORIENTATIONS::PORTRAIT);
    EXPECT_EQ(popup.grid_columns(), 1);
    EXPECT_EQ(popup.minimum_size(), display.default_popup_v_size());

    // Declared before the connection, because the lambda counts through a reference to it.
    int closes = 0;
    engine::Connection closed = signal_bus().popup_closed.connect([&] { ++closes; });
    popup.on_popup_closed();
    EXPECT_EQ(closes, 1);
}

}  // namespace
}  // namespace zoo
