/*
 * Draws the animal screen and the species sheet into offscreen frames, taps their buttons by
 * widget name and checks which tab shows and which parts were laid out. A screen holds the state
 * and the widget rects, a view draws it, and a frames object calls that view with a scale. Rects
 * come from drawing, so a frame is run before a tap or a lookup. The PNG pictures are saved for
 * people to look at; the checks read rects and state.
 */
#include <gtest/gtest.h>
#include <imgui.h>

#include <functional>
#include <string>
#include <vector>

#include "animals/animal.h"
#include "animals/animal_fixture.h"
#include "animals/animal_kind_sheet.h"
#include "animals/animal_screen.h"
#include "animals/animal_storage_manager.h"
#include "core/engine_services.h"
#include "platform/offscreen.h"
#include "platform/picture_folder.h"
#include "platform/ui/animal_kind_sheet_view.h"
#include "platform/ui/animal_screen_view.h"
#include "platform/ui_frames.h"
#include "services/game_manager.h"

namespace platform {
namespace {

using testing::kLandscape;
using testing::kPortrait;
using testing::Layout;
using testing::ScreenFrames;
using testing::UiFrames;
using Frames = testing::ScreenFrames;
using TABS = zoo::AnimalScreen::TABS;
using SHEET_TABS = zoo::SpeciesSheet::TABS;

class AnimalScreensRender : public zoo::testing::AnimalFixture {
  protected:
    // Runs after the member initialisers below, so the pen and the zebra exist before debug mode
    // goes on. The tab test relies on it when it taps DebugButton.
    AnimalScreensRender() { zoo::game_manager().is_debug_mode = true; }

    void save(const engine::Image& image, const std::string& name) {
        EXPECT_TRUE(write_png(image, testing::picture_folder("animal_screens") / (name + ".png"))) << name;
    }

    // Declared before the zebra because members are initialised in declaration order, and {3, 3}
    // lies inside this pen.
    zoo::Enclosure& pen = build({1, 1}, {8, 8});
    zoo::Animal& animal = zebra({3, 3});
};

// One tab to visit: the widget to tap, the word for the picture's file name, and the widgets that
// must have a rect once the tab is drawn.
struct TabCase {
    TABS tab;
    const char* button;
    const char* picture;
    std::vector<const char*> parts;
};

TEST_F(AnimalScreensRender, EveryTabInBothOrientationsShowsItsParts) {
    const TabCase tabs[] = {
        {TABS::INFO,
         "InfoButton",
         "info",
         {"AnimalName", "AgeLabel", "ZooTimeLabel", "SourceLabel", "HungerProgressBar"}},
        {TABS::ACTIONS, "ActionsButton", "actions", {"StoreAnimal", "GoTo", "AnimalInfoButton"}},
        {TABS::UI_ANIMAL_HABITAT,
         "HabitatButton",
         "habitat",
         {"overall_happiness_bar", "terrain_bar", "density_bar"}},
        {TABS::HEALTH, "HealthButton", "health", {"HealthSmile"}},
        {TABS::Debug, "DebugButton", "debug", {"DebugPathfinding", "DebugDie", "DebugSpawn"}},
    };
    // Holds both a printf and a brace placeholder, so a view that took the name for a pattern
    // would trip over one of them.
    animal.animal_name = "Listra %s {0}";
    for (const Layout& layout : {kPortrait, kLandscape}) {
        zoo::AnimalScreen screen(animal);
        // Wider than tall means landscape. This is set before the first frame, so no frame is laid
        // out for the wrong orientation.
        screen.apply_responsiveness(layout.width > layout.height
                                        ? zoo::IdRefs::SCREEN_ORIENTATIONS::LANDSCAPE
                                        : zoo::IdRefs::SCREEN_ORIENTATIONS::PORTRAIT);
        AnimalScreenView view;
        ScreenFrames frames(layout, [&](float scale) { view.draw(screen, scale); });
        frames.frame();
        for (const TabCase& tab : tabs) {
            SCOPED_TRACE(layout.name + " " + tab.picture);
            frames.tap(screen.widget_rects(), tab.button);
            EXPECT_EQ(screen.shown_tab(), tab.tab);
            // Two frames per tab: this one lets the newly shown tab lay itself out, the next one
            // is the picture.
            frames.frame();
            save(frames.frame(), "animal_" + std::string(tab.picture) + "_" + layout.name);
            const auto panel = screen.widget_rects().find("AnimalScreen");
            // An assertion, because the rect is dereferenced right after; a missing panel ends the
            // whole test, not just this tab.
            ASSERT_TRUE(panel);
            EXPECT_LE(panel->position.x + panel->size.x, layout.width);
            EXPECT_LE(panel->position.y + panel->size.y, layout.height);
            for (const char* part : tab.parts) {
                EXPECT_TRUE(screen.widget_rects().find(part)) << part;
            }
            testing::expect_tidy(screen.widget_rects(), tab.parts, *panel);
        }
        EXPECT_EQ(animal.animal_name, "Listra %s {0}") << "drawn as typed, not as a format";
    }
}

TEST_F(AnimalScreensRender, ADeadAnimalShowsItsCauseAndADisabledStoreButton) {
    animal.die(zoo::IdRefs::CAUSE_OF_DEATH::UNDETERMINED);
    zoo::AnimalScreen screen(animal);
    AnimalScreenView view;
    ScreenFrames frames(kPortrait, [&](float scale) { view.draw(screen, scale); });
    // The tab is set on the screen itself, so no frame is needed beforehand to find a button.
    screen.on_tab_pressed(TABS::HEALTH);
    frames.frame();
    save(frames.frame(), "animal_health_dead_portrait");
    EXPECT_TRUE(screen.widget_rects().find("Death"));
    EXPECT_FALSE(screen.widget_rects().find("HealthTip"));

    screen.on_tab_pressed(TABS::ACTIONS);
    frames.frame();
    // The button still has a rect to tap; a count that stays at 0 shows the tap stored nothing.
    frames.tap(screen.widget_rects(), "StoreAnimal");
    EXPECT_EQ(zoo::animal_storage_manager().current_stored_count(), 0);
}

// Typing in the focused name field renames the animal at once, kept to 32 characters.
TEST_F(AnimalScreensRender, TypingInTheNameFieldRenamesTheAnimal) {
    animal.animal_name.clear();
    zoo::AnimalScreen screen(animal);
    AnimalScreenView view;
    ScreenFrames frames(kPortrait, [&](float scale) { view.draw(screen, scale); });
    frames.frame();
    // The tap gives the field the focus, and ImGui hands queued characters to the focused field on
    // the next frame.
    frames.tap(screen.widget_rects(), "AnimalName");
    ImGui::GetIO().AddInputCharactersUTF8("Dona Zé");
    frames.frame();
    EXPECT_EQ(animal.animal_name, "Dona Zé");
    ImGui::GetIO().AddInputCharactersUTF8(std::string(40, 'a').c_str());
    frames.frame();
    frames.frame();
    // "Dona Zé" is 7 characters, so 25 of the 40 letters fit: 7 + 25 = 32. The é takes two bytes
    // in UTF-8 but counts once, so the limit is in characters, not bytes.
    EXPECT_EQ(animal.animal_name, "Dona Zé" + std::string(25, 'a'));
    save(frames.frame(), "animal_info_typing_portrait");
}

// With the game paused no step runs: the view's frame closes the screen of an animal that has gone.
TEST_F(AnimalScreensRender, AFrameAfterTheAnimalHasGoneClosesTheScreenOnce) {
    int closes = 0;
    const engine::Connection closed = zoo::signal_bus().popup_closed.connect([&] { ++closes; });
    zoo::AnimalScreen screen(animal);
    AnimalScreenView view;
    ScreenFrames frames(kPortrait, [&](float scale) { view.draw(screen, scale); });
    frames.frame();
    EXPECT_EQ(closes, 0);
    zoo::game_clock().set_paused(true);
    animal.remove_animal();
    play(0.5);  // the manager lets the removed animal go; no step runs
    // The screen's pointer is already null here, yet no close has been signalled: that waits for
    // the next drawn frame.
    ASSERT_EQ(screen.animal(), nullptr);
    EXPECT_EQ(closes, 0);
    // Two frames, because a view that signalled the close on each frame would bring the count to
    // 2.
    frames.frame();
    frames.frame();
    EXPECT_EQ(closes, 1);
}

TEST_F(AnimalScreensRender, TheSpeciesSheetsTabsInBothOrientations) {
    for (const Layout& layout : {kPortrait, kLandscape}) {
        // Made from the species data rather than the animal. It opens on the requirements, so the
        // first picture and the first two lookups need no tap.
        zoo::SpeciesSheet sheet(animal.animal_res());
        SpeciesSheetView view;
        ScreenFrames frames(layout, [&](float scale) { view.draw(sheet, scale); });
        frames.frame();
        save(frames.frame(), "species_requirements_" + layout.name);
        EXPECT_TRUE(sheet.widget_rects().find("BiomeLabel"));
        EXPECT_TRUE(sheet.widget_rects().find("TerrainLabels/0"));
        frames.tap(sheet.widget_rects(), "AnimalInfoButton");
        EXPECT_EQ(sheet.shown_tab(), SHEET_TABS::ANIMAL_INFO);
        frames.frame();
        save(frames.frame(), "species_facts_" + layout.name);
        EXPECT_TRUE(sheet.widget_rects().find("Rarity"));
        EXPECT_TRUE(sheet.widget_rects().find("Curiosity"));
    }
}

}  // namespace
}  // namespace platform
