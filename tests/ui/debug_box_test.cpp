/*
 * Presses the controls of the debug box by name and reads the result from the services they act
 * on. Single tests follow the species list, the tabs, the debug switch, the money button and the
 * held speed button; the last one walks a table of controls and measures how far each press moves
 * a probed value. What the presses change lives in the services and not in the box, so it carries
 * over from one press to the next within a test.
 */
#include "ui/debug_box.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "animals/animal_storage_manager.h"
#include "core/content/records/animal_resource.h"
#include "engine/game_clock.h"
#include "progression/expedition/expedition_manager.h"
#include "progression/quests/quest_manager.h"
#include "services/fast_forward_hold.h"
#include "services/finance_manager.h"
#include "services/game_manager.h"
#include "services/research_manager.h"
#include "services/time_manager.h"
#include "services/zoo_manager.h"
#include "support/game_fixture.h"

namespace zoo {
namespace {

using IdRefs::ANIMAL_SPECIES;

class DebugBoxTest : public testing::GameFixture {};

TEST_F(DebugBoxTest, ListsEverySpeciesInCatalogueOrderByItsTranslatedName) {
    const DebugBox box;

    std::vector<std::string> expected;
    // Built from the catalogue itself, so the test still holds when species are added; the
    // comparison checks the order too.
    for (const animal_resource& species : content_manager().animals) expected.push_back(tr(species.tr_name));
    std::vector<std::string> labels;
    for (const DebugBox::SpeciesButton& button : box.animal_list()) labels.push_back(button.label);
    EXPECT_EQ(labels, expected);
    // Guards the comparison above: if tr merely gave back the key, both lists would match with
    // nothing translated.
    EXPECT_NE(labels.front(), content_manager().animals.begin()->tr_name) << "translated, not the key";
}

TEST_F(DebugBoxTest, EveryPressOfASpeciesStoresANewAnimalOfIt) {
    DebugBox box;
    const animal_resource& zebra = content_manager().animals.at(ANIMAL_SPECIES::ZEBRA);
    AnimalStorageManager& storage = animal_storage_manager();
    int updates = 0;
    const engine::Connection counted = storage.stored_animals_updated.connect([&] { ++updates; });

    box.on_species_pressed(zebra);
    box.on_species_pressed(zebra);

    // An ASSERT, because the lines below read the first two entries and must not run with fewer.
    ASSERT_EQ(storage.current_stored_count(), 2);
    EXPECT_EQ(updates, 2);
    const auto& zebras = storage.stored_animals().at(ANIMAL_SPECIES::ZEBRA);
    EXPECT_NE(zebras[0]->id, zebras[1]->id);
    EXPECT_EQ(zebras[0]->source, IdRefs::ANIMAL_SOURCES::NONE);
}

TEST_F(DebugBoxTest, TheCloseButtonRaisesPopupClosed) {
    DebugBox box;
    int closes = 0;
    const engine::Connection counted = signal_bus().popup_closed.connect([&] { ++closes; });
    box.on_close_pressed();
    EXPECT_EQ(closes, 1);
}

TEST_F(DebugBoxTest, OpensOnTheMonitorsTabAndEachTabButtonShowsItsTabAlone) {
    DebugBox box;
    EXPECT_EQ(box.shown_tab(), DEBUG_TABS::MONITORS);
    // The box reports a single shown tab, so each call has to replace the tab of the one before.
    for (const DebugTab& tab : DebugBox::tabs()) {
        box.show_tab(tab.tab);
        EXPECT_EQ(box.shown_tab(), tab.tab) << tab.button;
    }
}

TEST_F(DebugBoxTest, TheDebugButtonSwitchesDebugModeAndItsText) {
    DebugBox box;
    EXPECT_EQ(box.debug_button_text(), "Debug OFF");
    box.press(DebugBox::kDebugButton);
    // The mode is kept in the game manager, so it does not depend on the box that switched it.
    EXPECT_TRUE(game_manager().is_debug_mode);
    EXPECT_EQ(box.debug_button_text(), "Debug ON");
    box.press(DebugBox::kDebugButton);
    EXPECT_FALSE(game_manager().is_debug_mode);
    EXPECT_EQ(box.debug_button_text(), "Debug OFF");

    game_manager().is_debug_mode = true;
    EXPECT_EQ(DebugBox().debug_button_text(), "Debug ON") << "a new box reads the mode";
}

TEST_F(DebugBoxTest, AddMoneyRaisesTheBalanceWithoutBookingIncome) {
    DebugBox box;
    ASSERT_DOUBLE_EQ(finance_manager().current_money(), 10000.0);
    double shown = 0.0;
    const engine::Connection money = signal_bus().money_changed.connect([&](double value) { shown = value; });
    // One press adds 1000: the balance goes from 10000 to 11000, and the signal carries the new
    // balance, not the amount added.
    box.press("DebugAddMoney");
    EXPECT_DOUBLE_EQ(finance_manager().current_money(), 11000.0);
    EXPECT_DOUBLE_EQ(shown, 11000.0);
    // The map stays empty, so the added money does not show up as earnings in the month's figures.
    EXPECT_TRUE(finance_manager().current_month_stats().income.empty());
}

// The speed button runs the game fast while held, and at normal speed once let go, once the window
// loses its focus, and once the box goes.
TEST_F(DebugBoxTest, TheSpeedHoldEndsOnReleaseFocusLossAndTheBoxGoing) {
    engine::GameClock& clock = game_clock();
    // Held by pointer so the test can destroy the box in the middle of a hold.
    auto box = std::make_unique<DebugBox>();
    box->press("DebugSpeedTime");
    EXPECT_DOUBLE_EQ(clock.time_scale(), FastForwardHold::kScale);
    box->release("DebugSpeedTime");
    EXPECT_DOUBLE_EQ(clock.time_scale(), 1.0);

    box->press("DebugSpeedTime");
    signal_bus().focus_lost.emit();
    EXPECT_DOUBLE_EQ(clock.time_scale(), 1.0);
    // The hold is already over, so this speed is not the box's to change. Any value but 1.0
    // serves: at 1.0, a late release that reset the speed would go unnoticed.
    clock.set_time_scale(2.0);
    box->release("DebugSpeedTime");
    EXPECT_DOUBLE_EQ(clock.time_scale(), 2.0) << "a release after the hold ended changes nothing";

    // This hold starts at a speed of 2.0 and still ends at 1.0: its end sets the normal speed, not
    // the one from before the press.
    box->press("DebugSpeedTime");
    box.reset();
    EXPECT_DOUBLE_EQ(clock.time_scale(), 1.0);
}

// Each control and what its press changes in the game.
TEST_F(DebugBoxTest, EveryControlActsOnItsService) {
    int events = 0;
    std::vector<engine::Connection> counted;
    // Four signals share one counter, so a press that raises one of them once moves it by 1.
    for (engine::Signal<>* event :
         {&signal_bus().debug_clear_peeps, &signal_bus().debug_spawn_peeps, &signal_bus().generate_zoo_png,
          &animal_storage_manager().store_animals_updated})
        counted.push_back(event->connect([&] { ++events; }));
    // Turned into a double because the probes return doubles and the lock case needs a negative
    // count, which an unsigned size cannot hold.
    const auto count = [](const auto& map) { return static_cast<double>(map.size()); };
    ResearchManager& research = research_manager();
    struct Case {
        const char* control;
        // Read just before and just after the press; the change is the second reading minus the
        // first.
        std::function<double()> probe;
        double change;
    };
    // The order matters, as the presses act on one game in turn. Animals are unlocked before they
    // are locked, so their number rises from none to the whole catalogue and falls back. The
    // expected changes are worked out here, before the first press, so the number of tutorial
    // quests still pending must not move until its own entry is reached. An entry with 0 must
    // leave its probe as it was; for the two save buttons that means none of the counted signals
    // is raised.
    const Case cases[] = {
        {"DebugRemovePeeps", [&] { return events; }, 1},
        {"DebugSpawnPeep", [&] { return events; }, 1},
        {"SaveImageButton", [&] { return events; }, 1},
        {"DebugToggleDay", [] { return game_manager().is_day ? 1.0 : 0.0; }, -1},
        {"DebugUnlockAnimals", [&] { return count(research.unlocked_animals); },
         count(content_manager().animals)},
        {"DebugRefreshStore", [&] { return events; }, 1},
        {"DebugLockAnimals", [&] { return count(research.unlocked_animals); },
         -count(content_manager().animals)},
        {"DebugUnlockConstruction", [&] { return count(research.unlocked_fixtures); },
         count(content_manager().fixtures)},
        {"DebugProductUnlock", [&] { return count(research.unlocked_products); },
         count(content_manager().products)},
        {"DebugExpeditionTicket", [] { return expedition_manager().expedition_tickets(); }, 1},
        {"DebugPassMonth", [] { return time_manager().current_month; }, 1},
        {"DebugAdvanceZooLevel", [] { return static_cast<double>(zoo_manager().zoo_level()); }, 1},
        {"DebugExpeditionUnlock", [] { return expedition_manager().expedition_passes; }, 1},
        {"DebugSkipTutorial",
         [] { return static_cast<double>(quest_manager().pending_tutorial_quests().size()); },
         -static_cast<double>(quest_manager().pending_tutorial_quests().size())},
        {"DebugCompleteQuest", [] { return static_cast<double>(quest_manager().completed_quests().size()); },
         0},
        {"ExportSavesButton", [&] { return events; }, 0},
        {"ImportSavesButton", [&] { return events; }, 0},
    };
    // One below the maximum leaves room for the ticket case to rise by 1, which ends exactly at
    // the maximum.
    expedition_manager().set_expedition_tickets(ExpeditionManager::maximum_tickets - 1);
    DebugBox box;
    for (const Case& c : cases) {
        // Read anew for each entry, so what earlier presses changed does not count towards this
        // one.
        const double before = c.probe();
        box.press(c.control);
        EXPECT_DOUBLE_EQ(c.probe() - before, c.change) << c.control;
    }
}

}  // namespace
}  // namespace zoo
