/*
 * Draws the debug box off screen and works it by taps, holds and drags, checking the layout of its
 * tabs and the effect of its buttons on the game's services. A Scene owns the box together with
 * the frames and the view that draw it. Each drawn frame refreshes the box's widget rectangles,
 * and taps are aimed at the centres of those. After a change of tab another frame is therefore
 * drawn before the new tab's widgets are looked up.
 */
#include <gtest/gtest.h>
#include <imgui.h>

#include <algorithm>
#include <cctype>
#include <optional>
#include <string>
#include <vector>

#include "animals/animal_storage_manager.h"
#include "core/content/records/animal_resource.h"
#include "core/engine_services.h"
#include "core/signal_bus.h"
#include "engine/game_clock.h"
#include "platform/offscreen.h"
#include "platform/picture_folder.h"
#include "platform/ui/debug_box_view.h"
#include "platform/ui_frames.h"
#include "services/fast_forward_hold.h"
#include "services/finance_manager.h"
#include "services/game_manager.h"
#include "support/game_fixture.h"
#include "ui/debug_box.h"

namespace platform {
namespace {

using testing::kLayouts;
using testing::Layout;
using testing::UiFrames;

using zoo::DEBUG_TABS;

const char* const kParts[] = {"Title",          "CloseMenu",    "AnimalButton", "ActionsButton",
                              "MonitorsButton", "ShaderButton", "SaveButton",   "FpsLabel",
                              "DebugButton",    "AnimalList",   "ControlList"};
constexpr double kListPadAndScrollBar = 2 * 8.0 + 18.0;  // at scale 1; a pixel more is rounding

// The smallest scale step of the phone-sized screens gives each tab's two pictures:
// "debug_actions_portrait.png".
std::optional<std::string> picture_name(const zoo::DebugTab& tab, const Layout& layout) {
    if (layout.scale_step != 0) return std::nullopt;
    // Keeps what follows the last underscore, so a caption ending in "_ACTIONS" gives "actions".
    // Without an underscore rfind returns npos, adding 1 wraps to 0, and the whole caption is
    // kept.
    std::string name(tab.caption.substr(tab.caption.rfind('_') + 1));
    // Taking unsigned char keeps tolower's argument in its valid range.
    std::ranges::transform(name, name.begin(), [](unsigned char c) { return std::tolower(c); });
    if (layout.width == 720 && layout.height == 1280) return "debug_" + name + "_portrait.png";
    if (layout.width == 1280 && layout.height == 720) return "debug_" + name + "_landscape.png";
    return std::nullopt;
}

// The debug box drawn on the software renderer over a plain backdrop.
class DebugBoxRender : public zoo::testing::GameFixture {
  protected:
    // Unlike the view, the box is public: tests switch tabs and read its rectangles directly.
    class Scene {
      public:
        explicit Scene(const Layout& layout)
            : frames_(layout.width, layout.height, testing::set_layout(zoo::display_manager(), layout)) {}

        float scale() const { return frames_.scale(); }
        engine::Image frame(ImVec2 pointer = UiFrames::kPointerAway, bool pressed = false) {
            return frames_.frame(backdrop(), view(), pointer, pressed);
        }
        void tap(std::string_view part) { frames_.tap(backdrop(), view(), centre_of(part)); }
        ImVec2 centre_of(std::string_view part) const {
            const auto rect = box.widget_rects().find(part);
            // An ASSERT can't be used in a function that returns a value, so a missing part is
            // recorded as a failure and the pointer goes to its away position instead of an empty
            // rectangle being read.
            EXPECT_TRUE(rect) << part;
            if (!rect) return UiFrames::kPointerAway;
            return {static_cast<float>(rect->position.x + rect->size.x / 2),
                    static_cast<float>(rect->position.y + rect->size.y / 2)};
        }

        zoo::DebugBox box;

      private:
        UiFrames::Draw backdrop() {
            return [this] { frames_.target().canvas().clear(engine::Color::hex(0x5f8f3e)); };
        }
        UiFrames::Draw view() {
            return [this] { view_.draw(box, frames_.scale()); };
        }

        UiFrames frames_;
        DebugBoxView view_;
    };

    // The base fixture is built before this member, so the content records are available here. It
    // is a reference to the record, not a copy.
    const zoo::animal_resource& first_species = *zoo::content_manager().animals.begin();
};

TEST_F(DebugBoxRender, EveryLayoutShowsEachTabUnderTheHeaderAndTabButtons) {
    for (const Layout& layout : kLayouts) {
        Scene scene(layout);
        // Gives the new scene a frame before the loop, so that the first tab's picture, like the
        // later ones, has an earlier frame behind it.
        scene.frame();
        for (const zoo::DebugTab& tab : zoo::DebugBox::tabs()) {
            SCOPED_TRACE(layout.name + " " + std::string(tab.button));
            // Switches without a tap, so a misplaced tab button can't stop the other tabs from
            // being checked.
            scene.box.show_tab(tab.tab);
            const engine::Image image = scene.frame();
            if (const auto name = picture_name(tab, layout))
                EXPECT_TRUE(write_png(image, testing::picture_folder("animal_screens") / *name));

            const zoo::WidgetRects& rects = scene.box.widget_rects();
            const auto panel = rects.find("DebugMenu");
            ASSERT_TRUE(panel);
            testing::expect_tidy(rects, kParts, *panel);
            // Exactly the shown tab's container may have a rectangle; one left over from the tab
            // before would fail here.
            for (const zoo::DebugTab& button : zoo::DebugBox::tabs())
                EXPECT_EQ(rects.find(button.container).has_value(), button.tab == tab.tab)
                    << button.container;
            // A 720 by 1280 screen needs a panel of at least 648 by 1152. In landscape only the
            // height is checked, so the box may be narrower there.
            if (layout.height > layout.width) {
                EXPECT_GE(panel->size.x, 0.9 * layout.width) << "portrait takes the screen's width";
            }
            EXPECT_GE(panel->size.y, 0.9 * layout.height);
        }
    }
}

TEST_F(DebugBoxRender, TheAnimalsTabShowsFullWidthSpeciesButtonsInPortrait) {
    Scene scene(kLayouts[2]);
    scene.box.show_tab(DEBUG_TABS::ANIMALS);
    scene.frame();
    const engine::Image image = scene.frame();
    const auto list = scene.box.widget_rects().find("AnimalList");
    // A species button is registered under its record's path, which is also the name used to tap
    // it.
    const auto button = scene.box.widget_rects().find(first_species.path);
    ASSERT_TRUE(list && button);
    // At scale 2 the allowance is 68 pixels plus 1 for rounding, so a list 600 pixels wide needs a
    // button of at least 531.
    EXPECT_GE(button->size.x, list->size.x - kListPadAndScrollBar * scene.scale() - 1.0)
        << "as wide as the list";
    // Samples 6 pixels in from the left edge at half the height, to read the button's face and not
    // its border.
    const engine::Color face = image.pixel(static_cast<int>(button->position.x + 6),
                                           static_cast<int>(button->position.y + button->size.y / 2));
    EXPECT_GT(face.g, face.r + 40) << "an animal button's teal face";
}

// The landscape box has room for every action in two columns.
TEST_F(DebugBoxRender, TheActionsTabShowsEveryActionAndItsButtonsAct) {
    Scene scene(kLayouts[0]);
    scene.frame();
    scene.tap("ActionsButton");
    EXPECT_EQ(scene.box.shown_tab(), DEBUG_TABS::ACTIONS);
    // The tap has only changed the tab; this frame lays out the action buttons that the loop looks
    // for.
    scene.frame();
    for (const zoo::DebugControl& control : zoo::DebugBox::controls()) {
        if (control.tab == DEBUG_TABS::ACTIONS) {
            EXPECT_TRUE(scene.box.widget_rects().find(control.name)) << control.name;
        }
    }

    scene.tap("DebugAddMoney");
    EXPECT_DOUBLE_EQ(zoo::finance_manager().current_money(), 11000.0);

    // The centre is taken once and the button is held by hand, since a tap would also release it.
    // Two pressed frames show that the speed lasts while the finger stays down, and the first
    // frame without a press must bring it back to 1.
    const ImVec2 speed = scene.centre_of("DebugSpeedTime");
    scene.frame(speed, true);
    scene.frame(speed, true);
    EXPECT_DOUBLE_EQ(zoo::game_clock().time_scale(), zoo::FastForwardHold::kScale) << "while held";
    scene.frame(speed, false);
    EXPECT_DOUBLE_EQ(zoo::game_clock().time_scale(), 1.0) << "let go";
}

TEST_F(DebugBoxRender, TheMonitorsTabsDebugButtonSwitchesDebugModeAndTheSaveTabKeepsTransfersDisabled) {
    Scene scene(kLayouts[2]);
    scene.frame();
    // No tab is chosen first, so this relies on the box opening with the tab that holds this
    // button.
    scene.tap("DebugButton");
    EXPECT_TRUE(zoo::game_manager().is_debug_mode);
    EXPECT_EQ(scene.box.debug_button_text(), "Debug ON");

    int pictures = 0;
    // Counts requests for a picture. Export and import must leave it at 0, so the single request
    // at the end can only come from the image button.
    const engine::Connection counted = zoo::signal_bus().generate_zoo_png.connect([&] { ++pictures; });
    scene.tap("SaveButton");
    // Draws the save tab once so that its buttons have rectangles to tap.
    scene.frame();
    scene.tap("ExportSavesButton");
    scene.tap("ImportSavesButton");
    EXPECT_EQ(pictures, 0);
    scene.tap("SaveImageButton");
    EXPECT_EQ(pictures, 1);
}

TEST_F(DebugBoxRender, TappingASpeciesStoresOneAnimalAndCloseClosesTheBox) {
    Scene scene(kLayouts[0]);
    scene.box.show_tab(DEBUG_TABS::ANIMALS);
    int closes = 0;
    const engine::Connection closed = zoo::signal_bus().popup_closed.connect([&] { ++closes; });
    scene.frame();

    scene.tap(first_species.path);
    zoo::AnimalStorageManager& storage = zoo::animal_storage_manager();
    EXPECT_EQ(storage.current_stored_count(), 1);
    EXPECT_TRUE(storage.stored_animals().contains(first_species.id));
    // Storing an animal must leave the box open, so that several can be added in a row.
    EXPECT_EQ(closes, 0);

    scene.tap("CloseMenu");
    EXPECT_EQ(closes, 1);
    // Closing must not store a second animal or drop the first.
    EXPECT_EQ(storage.current_stored_count(), 1);
}

// A finger that drags the list scrolls it and stores nothing.
TEST_F(DebugBoxRender, DraggingTheListScrollsItWithoutStoringAnything) {
    Scene scene(kLayouts[0]);
    scene.box.show_tab(DEBUG_TABS::ANIMALS);
    scene.frame();
    // Read before the drag, because the button has no rectangle once it is scrolled out of view.
    const ImVec2 start = scene.centre_of(first_species.path);

    scene.frame(start, false);
    scene.frame(start, true);
    // Screen y grows downwards, so the finger moves up by 30, 60, 90 and then 120 pixels, which
    // pushes the list's top rows out of view.
    for (float moved = 30.0f; moved <= 120.0f; moved += 30.0f) scene.frame({start.x, start.y - moved}, true);
    scene.frame({start.x, start.y - 120.0f}, false);
    // One more frame lets the rectangles reflect the final scroll position before they are
    // checked.
    scene.frame();

    EXPECT_EQ(zoo::animal_storage_manager().current_stored_count(), 0);
    EXPECT_FALSE(scene.box.widget_rects().find(first_species.path)) << "scrolled out of the list's view";
}

}  // namespace
}  // namespace platform
