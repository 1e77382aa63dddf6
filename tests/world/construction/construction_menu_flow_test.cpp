/*
 * Takes the choice of a path through the in-game screen, the popup manager and a real
 * ConstructionMenu. A tap on a screen button makes the manager build the menu from the template,
 * confirming a card sends the tool back to the screen, and going back opens a second menu.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "ui/in_game_screen_fixture.h"
#include "ui/popup_manager.h"
#include "world/construction/construction_menu.h"
#include "world/construction/nth_record.h"

namespace zoo::testing {
namespace {

using IdRefs::CONSTRUCTION_MENUS;
using Strings = std::vector<std::string>;

PopupTemplates construction_templates() {
    PopupTemplates templates;
    templates.construction_menu = [](CONSTRUCTION_MENUS menu) {
        return std::make_unique<ConstructionMenu>(menu);
    };
    return templates;
}

class ConstructionMenuFlow : public InGameScreenFixture {
  protected:
    ConstructionMenu* opened_menu() const { return dynamic_cast<ConstructionMenu*>(popups.opened_popup()); }

    void tap_menu_button(CONSTRUCTION_MENUS menu) {
        const auto& buttons = InGameScreen::kConstructionMenuButtons;
        // The index is the menu's place in the screen's button table. A menu missing from the
        // table would give the table's size, one past the last button, so callers must pass a
        // listed one.
        const auto index = static_cast<std::size_t>(
            std::ranges::find(buttons, menu, &InGameScreen::MenuButton::menu) - buttons.begin());
        TapOnlyButton& button = screen.construction_menu_button(index);
        // The release comes 2 right and 1 down of the press, so the button has to accept a tap
        // that drifts slightly.
        button.handle(engine::TouchPress{0, {40, 600}});
        button.handle(engine::TouchRelease{0, {42, 601}});
    }

    PopupManager popups{display_manager(), construction_templates()};
};

TEST_F(ConstructionMenuFlow, APathChosenInTheMenuBecomesTheToolAndTheMenuWaitsHidden) {
    const path_resource& path = nth(services().content_manager.paths, 0);
    // Unlocked before the tap, because the cards are listed when the menu is built; this one
    // unlock accounts for the single card expected below.
    services().research_manager.make_unlock(&path);
    screen.on_build_mode_button_toggled(true);
    // Drops what entering build mode raised, so the list below starts with the opening of the
    // menu.
    events.clear();

    tap_menu_button(CONSTRUCTION_MENUS::PATH);
    ConstructionMenu* menu = opened_menu();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->menu_type(), CONSTRUCTION_MENUS::PATH);
    ASSERT_EQ(menu->element_list().size(), 1u);

    menu->element_list().front()->press();
    menu->on_confirm_button_pressed();
    EXPECT_EQ(events.events(), (Strings{"open_construction_menu(PATH)", "tool_selected(PATH, with record)"}));
    EXPECT_EQ(screen.stored_tool(), IdRefs::TOOLS::PATH);
    EXPECT_EQ(screen.stored_tool_data().selected_res, &path);
    EXPECT_EQ(opened_menu(), menu);
    EXPECT_FALSE(menu->is_visible());

    // Going back brings a fresh menu of the same kind, on its first category.
    screen.on_go_back();
    ConstructionMenu* reopened = opened_menu();
    ASSERT_NE(reopened, nullptr);
    EXPECT_NE(reopened, menu);
    EXPECT_TRUE(reopened->is_visible());
    EXPECT_EQ(reopened->current_category(), ConstructionMenu::CATEGORIES::PATH);
    EXPECT_EQ(reopened->selected_element(), nullptr);
}

}  // namespace
}  // namespace zoo::testing
