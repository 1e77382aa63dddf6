/*
 * Draws the construction menu off screen in several layouts and checks both its pixels and its
 * behaviour under a pointer. A Scene pairs one screen with one view, while each test owns the menu
 * it passes in. Drawing a frame gives the menu its widget rectangles, which the tests then read to
 * find parts, to aim taps and to choose pixels, so a frame has to come before the first lookup.
 * Menu state, signals and written pictures are the results that get checked.
 */
#include <gtest/gtest.h>
#include <imgui.h>

#include <cctype>
#include <optional>
#include <string>
#include <vector>

#include "platform/offscreen.h"
#include "platform/ui/world/construction/construction_menu_view.h"
#include "platform/ui_frames.h"
#include "support/game_fixture.h"
#include "world/construction/construction_menu.h"

namespace platform {
namespace {

using testing::kLayouts;
using testing::Layout;
using testing::UiFrames;
using zoo::IdRefs::CONSTRUCTION_MENUS;

// The panel's parts that sit side by side: none may cover another.
const char* const kParts[] = {"Title",       "CloseMenu",    "CategoryButtons", "EnclosureOptions",
                              "ElementList", "InfoContainer"};

// A construction menu of a zoo with everything unlocked, drawn on the software renderer.
class ConstructionMenuRender : public zoo::testing::GameFixture {
  protected:
    // One screen that lives through a whole test, so that a press in one frame and the release in
    // a later one reach the same view.
    class Scene {
      public:
        explicit Scene(const Layout& layout)
            : frames_(layout.width, layout.height, testing::set_layout(zoo::display_manager(), layout)) {}

        float scale() const { return frames_.scale(); }

        // Draws frames with the pointer at `pointer` (pressed or not); the last frame's pixels.
        engine::Image frame(zoo::ConstructionMenu& menu, ImVec2 pointer = UiFrames::kPointerAway,
                            bool pressed = false) {
            return frames_.frame(grass(), menu_view(menu), pointer, pressed);
        }

        // A tap at `offset` from the named part's top-left corner (its centre when none).
        void tap(zoo::ConstructionMenu& menu, std::string_view part, std::optional<ImVec2> offset = {}) {
            // The rectangle is looked up at the time of the tap, so it follows the menu's latest
            // layout. A failed assertion leaves only this helper; the calling test carries on.
            const auto rect = menu.widget_rects().find(part);
            ASSERT_TRUE(rect) << part;
            // With no offset, a 100 by 40 part at (200, 300) is tapped at (250, 320). Offsets are
            // in screen pixels and are not multiplied by the scale.
            const ImVec2 from_corner = offset.value_or(
                ImVec2{static_cast<float>(rect->size.x / 2), static_cast<float>(rect->size.y / 2)});
            const ImVec2 at{static_cast<float>(rect->position.x) + from_corner.x,
                            static_cast<float>(rect->position.y) + from_corner.y};
            frames_.tap(grass(), menu_view(menu), at);
        }

      private:
        UiFrames::Draw grass() {
            return [this] { frames_.target().canvas().clear(engine::Color::hex(0x5f8f3e)); };
        }
        UiFrames::Draw menu_view(zoo::ConstructionMenu& menu) {
            // The menu is captured by reference and the scene by pointer, so the returned function
            // must be used while both are alive.
            return [this, &menu] { view_.draw(menu, frames_.scale()); };
        }

        UiFrames frames_;
        // Declared after frames_ because its initialiser takes the renderer from there, and
        // members are built in order of declaration.
        ConstructionMenuView view_{frames_.target().renderer()};
    };

    // Runs before each test body, so everything is unlocked by the time a test builds its menu.
    ConstructionMenuRender() { services().research_manager.unlock_all_construction(); }

    // Every part inside the screen, no two side by side parts overlapping, and the panel at least
    // three quarters of the screen each way.
    static void expect_tidy(const zoo::ConstructionMenu& menu, const Layout& layout) {
        const auto panel = menu.widget_rects().find("ConstructionMenu");
        ASSERT_TRUE(panel);
        // A 1280 by 720 layout, for example, needs a panel of at least 960 by 540.
        EXPECT_GE(panel->size.x, 0.75 * layout.width);
        EXPECT_GE(panel->size.y, 0.75 * layout.height);
        testing::expect_tidy(menu.widget_rects(), kParts, *panel);
    }

    // The colour inside the first card of the list, beside its picture.
    static engine::Color first_card_fill(const zoo::ConstructionMenu& menu, const engine::Image& image,
                                         float scale) {
        const zoo::WidgetRect list = *menu.widget_rects().find("ElementList");
        // The offsets are for scale 1 and grow with the interface: at scale 2 a list at (100, 200)
        // is sampled at (136, 370).
        const double x = list.position.x + 18.0 * scale;  // the list's padding and a little
        const double y = list.position.y + 85.0 * scale;  // half way down the card
        return image.pixel(static_cast<int>(x), static_cast<int>(y));
    }
};

// The parameter of one picture test. The layout is pointed to, not copied, so it must outlive the
// test run.
struct Shot {
    const Layout* layout;
    CONSTRUCTION_MENUS menu;
};

// Pairs every layout with the path and the scenery menu, two shots for each layout. The reference
// in the loop matters: the stored addresses point into kLayouts itself and not at a loop copy.
std::vector<Shot> shots() {
    std::vector<Shot> all;
    for (const Layout& layout : kLayouts) {
        for (CONSTRUCTION_MENUS menu : {CONSTRUCTION_MENUS::PATH, CONSTRUCTION_MENUS::SCENERY})
            all.push_back({&layout, menu});
    }
    return all;
}

// Serves as both the picture's file name and the test's parameter name. GoogleTest wants the
// latter unique and made of letters, digits and underscores, so layout names have to keep to that
// too.
std::string shot_name(const Shot& shot) {
    std::string menu(zoo::IdRefs::name_of(shot.menu));
    // The cast to unsigned char is needed because tolower is undefined for negative values other
    // than EOF.
    for (char& c : menu) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return menu + "_" + shot.layout->name;
}

class ConstructionMenuShots : public ConstructionMenuRender, public ::testing::WithParamInterface<Shot> {};

TEST_P(ConstructionMenuShots, ASelectedCardIsTintedAndTheLayoutStaysTidy) {
    const Layout& layout = *GetParam().layout;
    Scene scene(layout);
    zoo::ConstructionMenu menu(GetParam().menu);
    ASSERT_GE(menu.element_list().size(), 2u);
    // The card is pressed through the menu's own element, not through the pointer, so this test
    // depends on drawing alone and not on hit testing.
    menu.element_list().front()->press();
    // The first picture is dropped. Dear ImGui carries window sizes and scrolling over from frame
    // to frame, so the checks use a frame that has one before it.
    scene.frame(menu);
    const engine::Image image = scene.frame(menu);
    EXPECT_TRUE(write_png(image, "construction_menu_" + shot_name(GetParam()) + ".png"));

    expect_tidy(menu, layout);
    // Every category the menu offers must have been drawn under its own button name.
    for (const zoo::ConstructionMenu::CATEGORIES category : menu.category_buttons()) {
        EXPECT_TRUE(menu.widget_rects().find(zoo::ConstructionMenu::category_button_name(category)))
            << zoo::ConstructionMenu::category_button_name(category);
    }
    for (const char* part : {"Title", "CloseMenu", "ElementList", "InfoContainer", "ConfirmButton"})
        EXPECT_TRUE(menu.widget_rects().find(part)) << part;
    const engine::Color fill = first_card_fill(menu, image, scene.scale());
    // The sum is worked out as an int, so it can't wrap at 255: a red of 90 needs a green of at
    // least 151.
    EXPECT_GT(fill.g, fill.r + 60) << "the selected card is tinted green";
}

INSTANTIATE_TEST_SUITE_P(Shots, ConstructionMenuShots, ::testing::ValuesIn(shots()),
                         [](const ::testing::TestParamInfo<Shot>& shot) { return shot_name(shot.param); });

TEST_F(ConstructionMenuRender, TheEnclosureAndLakeMenusStayTidy) {
    // A new scene and menu for each pair keeps scrolling and selection from carrying over between
    // the pictures.
    for (const Layout* layout : {&kLayouts[1], &kLayouts[3]}) {
        for (CONSTRUCTION_MENUS kind : {CONSTRUCTION_MENUS::ENCLOSURE, CONSTRUCTION_MENUS::LAKE}) {
            Scene scene(*layout);
            zoo::ConstructionMenu menu(kind);
            scene.frame(menu);
            const engine::Image image = scene.frame(menu);
            const std::string name = std::string(zoo::IdRefs::name_of(kind)) + "_" + layout->name;
            EXPECT_TRUE(write_png(image, "construction_menu_" + name + ".png"));
            expect_tidy(menu, *layout);
            // Comparing the two truths checks both directions: the options must be there for an
            // enclosure and must be absent for a lake.
            EXPECT_EQ(menu.widget_rects().find("EnclosureOptions").has_value(),
                      kind == CONSTRUCTION_MENUS::ENCLOSURE)
                << name;
        }
    }
}

TEST_F(ConstructionMenuRender, TappingTheDrawnPartsDrivesTheMenu) {
    Scene scene(kLayouts[0]);
    zoo::ConstructionMenu menu(CONSTRUCTION_MENUS::SCENERY);
    // Both signal handlers append here, so the list records the order between signals as well as
    // their content. It is declared before the connections and therefore outlives them.
    std::vector<std::string> raised;
    engine::Connection tool = zoo::signal_bus().tool_selected.connect(
        [&](zoo::IdRefs::TOOLS selected, const std::optional<zoo::ToolData>& data) {
            raised.push_back(std::string(zoo::IdRefs::name_of(selected)) + (data ? " with record" : ""));
        });
    engine::Connection closed =
        zoo::signal_bus().popup_closed.connect([&] { raised.emplace_back("closed"); });
    scene.frame(menu);

    // The order follows a player's: the category decides which cards are listed, a card has to be
    // selected before confirming, and closing comes last.
    scene.tap(menu, "RockButton");
    EXPECT_EQ(menu.current_category(), zoo::ConstructionMenu::CATEGORIES::ROCK);
    scene.tap(menu, "ElementList", ImVec2{40.0f, 60.0f});  // the first card
    ASSERT_NE(menu.selected_element(), nullptr);
    scene.tap(menu, "ConfirmButton");
    scene.tap(menu, "CloseMenu");
    // The exact list also shows that choosing a category or a card raises neither signal; only
    // confirming and closing do.
    EXPECT_EQ(raised, (std::vector<std::string>{"ROCK with record", "closed"}));
}

// A card is chosen when the finger lifts on it; a touch that scrolls the list chooses nothing.
TEST_F(ConstructionMenuRender, ACardIsChosenOnReleaseAndNotByScrolling) {
    Scene scene(kLayouts[0]);
    zoo::ConstructionMenu menu(CONSTRUCTION_MENUS::SCENERY);
    scene.frame(menu);
    scene.tap(menu, "TreeButton");
    const auto list = menu.widget_rects().find("ElementList");
    ASSERT_TRUE(list);
    // The point is worked out once and reused below, so the drag and the later tap start from the
    // same spot on the screen.
    const ImVec2 card{static_cast<float>(list->position.x) + 40.0f,
                      static_cast<float>(list->position.y) + 60.0f};

    scene.frame(menu, card, true);
    EXPECT_EQ(menu.selected_element(), nullptr) << "not while the finger is down";
    // Ten steps of 4 pixels, the last at exactly 40, move the finger gradually as a real drag
    // would. The release that follows stays at 40, so it adds no movement of its own.
    for (float moved = 4.0f; moved <= 40.0f; moved += 4.0f) scene.frame(menu, {card.x, card.y + moved}, true);
    scene.frame(menu, {card.x, card.y + 40.0f}, false);
    EXPECT_EQ(menu.selected_element(), nullptr) << "the touch scrolled the list";

    // A frame with the pointer up over the card separates the new tap from the finished drag.
    // Press and release then happen at one point, which makes it a tap and not a scroll.
    scene.frame(menu, card, false);
    scene.frame(menu, card, true);
    scene.frame(menu, card, false);
    EXPECT_NE(menu.selected_element(), nullptr) << "a tap chooses the card";
}

}  // namespace
}  // namespace platform
