/*
 * Drives the animal screen as a player would, by calling its button handlers, and reads the result
 * from the screen, the animal, the storage and a list of bus events. The fixture puts one zebra in
 * an enclosure and turns each signal of interest into a short word in that list, so tests can
 * compare both what was raised and in which order. Steps of play let the screen notice that its
 * animal has gone. The last test goes through the popup manager instead, from the animal's bubble
 * to the species sheet and back.
 */
#include "animals/animal_screen.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "animals/animal.h"
#include "animals/animal_fixture.h"
#include "animals/animal_screen_templates.h"
#include "animals/animal_storage_manager.h"
#include "animals/animal_kind_sheet.h"
#include "core/engine_services.h"
#include "services/display_manager.h"
#include "services/game_manager.h"
#include "services/helpers.h"
#include "ui/popup_manager.h"

namespace zoo {
namespace {

using TABS = AnimalScreen::TABS;

// A zebra in its enclosure and the bus events its screen raises.
class AnimalScreenTest : public testing::AnimalFixture {
  protected:
    // The slots are connected in the body, after the member initialisers have built the enclosure,
    // the zebra and the event list they use.
    AnimalScreenTest() {
        SignalBus& bus = signal_bus();
        connections.push_back(bus.popup_closed.connect([this] { events.push_back("closed"); }));
        connections.push_back(bus.camera_follow.connect([this](engine::Object* followed) {
            events.push_back(followed == zebra_in_pen ? "follow zebra" : "follow other");
        }));
        connections.push_back(
            bus.open_popup_with_data.connect([this](const std::string& type, const PopupData& data) {
                // Compares addresses: the popup data must point to the very record the zebra uses,
                // not to an equal copy.
                events.push_back(type + (data.resource == &zebra_in_pen->animal_res() ? " zebra" : " other"));
            }));
    }

    Animal* zebra_with(engine::Json state) { return place(IdRefs::ANIMAL_SPECIES::ZEBRA, {3, 3}, state); }

    static void fill_storage() {
        AnimalStorageManager& storage = animal_storage_manager();
        const animal_resource& kind = species(IdRefs::ANIMAL_SPECIES::ZEBRA);
        // Ends only because each added animal raises the stored count.
        while (storage.current_stored_count() < AnimalStorageManager::maximum_storage)
            storage.add_animal_data(storage.create_animal(kind, IdRefs::ANIMAL_SOURCES::NONE), false);
    }

    // Must stay above zebra_in_pen, so that the enclosure stands before the zebra is placed in it.
    Enclosure& pen = build({1, 1}, {8, 8});
    Animal* zebra_in_pen = zebra_with(state(1));
    std::vector<std::string> events;
};

TEST_F(AnimalScreenTest, InfoTabTakesTheAnimalsValuesAndLeavesItsStateAlone) {
    engine::Json looking = state(2);
    looking["is_looking_for_mate"] = true;
    // A month beyond a full year: the two checks below make sure the extra month shows in the
    // text.
    looking["months_in_zoo"] = 13;
    looking["source"] = static_cast<int>(IdRefs::ANIMAL_SOURCES::BORN_IN_ZOO);
    Animal& animal = *zebra_with(looking);

    const AnimalScreen screen(animal);
    EXPECT_EQ(screen.shown_tab(), TABS::INFO);
    EXPECT_EQ(screen.mate_status_key(), "UI_ANIMAL_WANTS_TO_MATE");
    EXPECT_TRUE(animal.is_looking_for_mate);
    EXPECT_EQ(screen.zoo_time_text(), Helpers::format_months_to_years_and_months(13));
    EXPECT_NE(screen.zoo_time_text(), Helpers::format_months_to_years_and_months(12));
    // The key ends in the number of the saved source.
    EXPECT_EQ(screen.source_key(), "UI_ANIMAL_SOURCE_3");
    EXPECT_EQ(screen.name_field(), animal.animal_name);
    EXPECT_EQ(screen.hunger(), animal.needs_hunger());

    // The fixture's zebra is saved without months in the zoo, so it gets the arrival text in place
    // of a duration.
    EXPECT_EQ(AnimalScreen(*zebra_in_pen).zoo_time_text(), tr("UI_ANIMAL_JUST_ARRIVED"));
}

TEST_F(AnimalScreenTest, StoreButtonByStorageRoomAndDeath) {
    {
        const AnimalScreen screen(*zebra_in_pen);
        EXPECT_TRUE(screen.can_store());
        EXPECT_EQ(screen.storage_label_key(), "UI_ANIMAL_STORE");
    }
    zebra_in_pen->die(IdRefs::CAUSE_OF_DEATH::HUNGER);
    {
        const AnimalScreen screen(*zebra_in_pen);
        EXPECT_FALSE(screen.can_store()) << "a dead animal, with free storage";
        // The label speaks only of room in the storage: it stays the same for a dead animal,
        // though the button is disabled.
        EXPECT_EQ(screen.storage_label_key(), "UI_ANIMAL_STORE");
        EXPECT_EQ(screen.cause_of_death_key(), "UI_ANIMAL_CAUSE_OF_DEATH_1");
    }
    // A living animal, so that the full storage is the only reason left to refuse.
    Animal& living = *zebra_with(state(2));
    fill_storage();
    AnimalScreen full(living);
    EXPECT_FALSE(full.can_store());
    EXPECT_EQ(full.storage_label_key(), "UI_ANIMAL_STORAGE_FULL");
    // Pressed in spite of the disabled state: the handler must refuse by itself, without storing
    // or closing.
    full.on_store_pressed();
    EXPECT_EQ(animal_storage_manager().current_stored_count(), AnimalStorageManager::maximum_storage);
    EXPECT_TRUE(events.empty());
}

// The animal dies while its screen is open: the store button no longer stores it.
TEST_F(AnimalScreenTest, AnAnimalThatDiedWhileShownIsNotStored) {
    // Built while the zebra could still be stored, so the handler has to look at the animal again
    // when pressed.
    AnimalScreen screen(*zebra_in_pen);
    zebra_in_pen->die(IdRefs::CAUSE_OF_DEATH::OLD_AGE);
    screen.on_store_pressed();
    EXPECT_EQ(animal_storage_manager().current_stored_count(), 0);
    EXPECT_TRUE(events.empty());
}

TEST_F(AnimalScreenTest, StoringSendsTheAnimalAwayAndClosesOnce) {
    AnimalScreen screen(*zebra_in_pen);
    screen.on_store_pressed();
    // Gives the screen time to notice that its animal has left, which must not raise a second
    // close.
    play(1.0);
    EXPECT_EQ(animal_storage_manager().current_stored_count(), 1);
    EXPECT_EQ(events, std::vector<std::string>{"closed"});
}

TEST_F(AnimalScreenTest, TheScreenClosesOnTheStepAfterItsAnimalHasGone) {
    AnimalScreen screen(*zebra_in_pen);
    // Steps with the animal still present must not close the screen.
    play(0.5);
    EXPECT_TRUE(events.empty());
    zebra_in_pen->remove_animal();
    play(1.0);
    EXPECT_EQ(events, std::vector<std::string>{"closed"});
    // The screen object outlives its close event here, so its accessors have to answer without an
    // animal: null and an empty optional.
    EXPECT_EQ(screen.animal(), nullptr);
    EXPECT_EQ(screen.hunger(), std::nullopt);
    screen.on_name_changed("Gone");
    screen.on_debug_hungry_pressed();
    screen.on_species_pressed();
    EXPECT_EQ(events, std::vector<std::string>{"closed"}) << "controls of a gone animal do nothing";
}

TEST_F(AnimalScreenTest, GoToClosesThenFollowsAndTheSpeciesButtonAsksForTheSheet) {
    AnimalScreen screen(*zebra_in_pen);
    screen.on_species_pressed();
    screen.on_go_to_pressed();
    // Closing comes before following; the species button asks for its sheet without closing the
    // screen itself.
    EXPECT_EQ(events, (std::vector<std::string>{"AnimalInfo zebra", "closed", "follow zebra"}));
}

TEST_F(AnimalScreenTest, TypedNamesAreKeptCleanedWithEveryChange) {
    AnimalScreen screen(*zebra_in_pen);
    struct Case {
        std::string typed, kept;
    };
    // A line break is dropped while a percent sign stays, 40 letters are cut to 32, and an empty
    // name is accepted. The field must show the cleaned name, not the typed one.
    const Case cases[] = {
        {"Z", "Z"},
        {"Ze\nbra %s", "Zebra %s"},
        {std::string(40, 'a'), std::string(32, 'a')},
        {"", ""},
    };
    for (const Case& c : cases) {
        screen.on_name_changed(c.typed);
        EXPECT_EQ(zebra_in_pen->animal_name, c.kept);
        EXPECT_EQ(screen.name_field(), c.kept);
    }
}

TEST_F(AnimalScreenTest, DebugControlsPushTheAnimal) {
    // Set before the screen is built; the check at the end builds another screen after switching
    // it off.
    game_manager().is_debug_mode = true;
    AnimalScreen screen(*zebra_in_pen);
    EXPECT_TRUE(screen.debug_tab_visible());
    screen.on_tab_pressed(TABS::Debug);
    EXPECT_EQ(screen.shown_tab(), TABS::Debug);

    screen.on_debug_pathfinding_pressed();
    EXPECT_TRUE(zebra_in_pen->draws_path());
    // The same button switches the path off again.
    screen.on_debug_pathfinding_pressed();
    EXPECT_FALSE(zebra_in_pen->draws_path());
    screen.on_debug_hungry_pressed();
    screen.on_debug_tired_pressed();
    screen.on_debug_bored_pressed();
    EXPECT_EQ(zebra_in_pen->needs_hunger(), 5.0);
    EXPECT_EQ(zebra_in_pen->needs_rest(), 5.0);
    EXPECT_EQ(zebra_in_pen->needs_play(), 5.0);
    screen.on_debug_die_pressed();
    EXPECT_TRUE(zebra_in_pen->is_dead);
    EXPECT_EQ(zebra_in_pen->reason_of_death, IdRefs::CAUSE_OF_DEATH::UNDETERMINED);

    game_manager().is_debug_mode = false;
    EXPECT_FALSE(AnimalScreen(*zebra_in_pen).debug_tab_visible());
}

TEST_F(AnimalScreenTest, LayoutFollowsTheOrientation) {
    AnimalScreen screen(*zebra_in_pen);
    // One screen is laid out twice, so the second call must replace both the columns and the size
    // set by the first.
    screen.apply_responsiveness(IdRefs::SCREEN_ORIENTATIONS::LANDSCAPE);
    EXPECT_EQ(screen.grid_columns(), 2);
    EXPECT_EQ(screen.minimum_size(), display_manager().default_popup_h_size());
    screen.apply_responsiveness(IdRefs::SCREEN_ORIENTATIONS::PORTRAIT);
    EXPECT_EQ(screen.grid_columns(), 1);
    EXPECT_EQ(screen.minimum_size(), display_manager().default_popup_v_size());
}

// Through the popup manager: the bubble's more-info button opens the animal's screen, then its species
// sheet, and going back returns to the same animal.
TEST_F(AnimalScreenTest, GoingBackFromTheSheetReopensTheSameAnimal) {
    PopupTemplates templates;
    add_animal_screens(templates);
    // Has to exist before the click, as it is what turns the popup requests on the bus into open
    // popups.
    PopupManager popups(display_manager(), std::move(templates));

    zebra_in_pen->on_clicked();
    zebra_in_pen->info_bubble().on_more_info_pressed();
    // The cast gives null for any other kind of popup, and the assertion then ends the test before
    // the pointer is used.
    auto* screen = dynamic_cast<AnimalScreen*>(popups.opened_popup());
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->animal(), zebra_in_pen);

    screen->on_species_pressed();
    auto* sheet = dynamic_cast<SpeciesSheet*>(popups.opened_popup());
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(&sheet->animal_res(), &zebra_in_pen->animal_res());

    sheet->on_go_back_pressed();
    // Fetched again, because going back opens a screen anew and the earlier pointer may no longer
    // be valid.
    screen = dynamic_cast<AnimalScreen*>(popups.opened_popup());
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->animal(), zebra_in_pen);

    // Data without a species must leave the open animal screen in place.
    signal_bus().open_popup_with_data.emit(std::string(data_popup::kAnimalInfo), PopupData{});
    EXPECT_NE(dynamic_cast<AnimalScreen*>(popups.opened_popup()), nullptr) << "no species, no sheet";
}

}  // namespace
}  // namespace zoo
