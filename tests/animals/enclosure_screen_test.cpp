/*
 * Opens an EnclosureScreen over an enclosure built on the game map and checks that its rows,
 * animal count, visit line and buttons keep in step with the animals and with the enclosure
 * itself. The fixture places the animals before a test creates its screen, so the rows start as
 * ids 1, 2 and 3. When a test changes the animals or the enclosure without going through the
 * screen, it calls play() to let game time pass before it reads the screen again. Handlers on the
 * shared signal bus record what the screen tells the rest of the game.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "animals/animal_fixture.h"
#include "animals/animal_storage_manager.h"
#include "animals/enclosure_screen.h"
#include "core/engine_services.h"
#include "services/display_manager.h"
#include "services/zoo_manager.h"

namespace zoo {
namespace {

using G = IdRefs::ANIMAL_GENDERS;
using SRC = IdRefs::ANIMAL_SOURCES;

// A 6 x 6 enclosure with three zebras of different ages, sexes and origins.
class EnclosureScreenTest : public testing::AnimalFixture {
  protected:
    EnclosureScreenTest() : enclosure(build({0, -6}, {5, -1})) {
        add(1, 30, G::MALE, SRC::STORE);
        add(2, 90, G::FEMALE, SRC::BORN_IN_ZOO);
        add(3, 10, G::MALE, SRC::EXPEDITION);
    }

    // The id also picks the cell: ids 1 to 3 stand at x 2 to 4 with y -3, inside the corners (0,
    // -6) and (5, -1). The three sorted properties are written over an otherwise complete saved
    // state, so the animals differ in nothing else a test sorts by.
    Animal& add(int id, int months, G gender, SRC source) {
        engine::Json saved = state(id);
        saved["months_of_life"] = months;
        saved["animal_gender"] = static_cast<int>(gender);
        saved["source"] = static_cast<int>(source);
        return *place(IdRefs::ANIMAL_SPECIES::ZEBRA, {1 + id, -3}, saved);
    }

    static std::vector<int> ids(EnclosureScreen& screen) {
        std::vector<int> out;
        for (const auto& row : screen.rows()) out.push_back(row->id);
        return out;
    }

    Enclosure& enclosure;
};

// Ages 30, 90 and 10 give the order 3, 1, 2. By gender the female comes first, and the two males
// tie and stay in the order 1, 3, so equal animals must not swap places.
TEST_F(EnclosureScreenTest, RowsSortAscendingByTheChosenPropertyAndKeepItAfterAStore) {
    struct Case {
        ANIMAL_SORTS sort;
        std::vector<int> order;
        std::vector<int> after_storing_2;
    };
    for (const Case& c :
         {Case{ANIMAL_SORTS::NONE, {1, 2, 3}, {1, 3}}, Case{ANIMAL_SORTS::AGE, {3, 1, 2}, {3, 1}},
          Case{ANIMAL_SORTS::GENDER, {2, 1, 3}, {1, 3}}, Case{ANIMAL_SORTS::ORIGIN, {3, 1, 2}, {3, 1}}}) {
        EnclosureScreen screen(display_manager(), enclosure);
        screen.sort_entries_by(c.sort);
        EXPECT_EQ(ids(screen), c.order) << static_cast<int>(c.sort);
        // All cases share the fixture's enclosure, so an animal is stored in the last case alone;
        // done earlier, animal 2 would be missing from the orders that follow. Sorted by origin it
        // stands last, at index 2.
        if (c.sort == ANIMAL_SORTS::ORIGIN) {
            screen.on_store_animal_pressed(*screen.rows()[2]);
            EXPECT_EQ(ids(screen), c.after_storing_2);
            EXPECT_EQ(screen.animal_count(), 2) << "the count follows every change";
            EXPECT_EQ(animal_storage_manager().current_stored_count(), 1);
        }
    }
}

TEST_F(EnclosureScreenTest, ARowClosesWhenItsAnimalGoesAnotherWay) {
    EnclosureScreen screen(display_manager(), enclosure);
    Animal& leaving = *screen.rows()[0];
    leaving.remove_animal();
    // The removal did not go through the screen, so time has to pass before the row is gone.
    play(0.1);
    EXPECT_EQ(ids(screen), (std::vector<int>{2, 3}));
    EXPECT_EQ(screen.animal_count(), 2);
}

// Closing must be repeatable: close_if_gone() answers true on each call once the enclosure is
// gone, but popup_closed may be emitted a single time.
TEST_F(EnclosureScreenTest, TheScreenClosesOnceWhenItsEnclosureGoes) {
    EnclosureScreen screen(display_manager(), enclosure);
    int closed = 0;
    connections.push_back(signal_bus().popup_closed.connect([&] { ++closed; }));
    EXPECT_FALSE(screen.close_if_gone());
    enclosures.remove_enclosure_cells(testing::rect_cells({0, -6}, {5, -1}));
    play(0.5);
    EXPECT_TRUE(screen.close_if_gone());
    EXPECT_TRUE(screen.close_if_gone());
    EXPECT_EQ(closed, 1);
    EXPECT_TRUE(screen.rows().empty());
    EXPECT_EQ(screen.animal_count(), 0);
}

TEST_F(EnclosureScreenTest, TheDeadAndAFullStorageCannotBeStored) {
    EnclosureScreen screen(display_manager(), enclosure);
    Animal& dead = *screen.rows()[0];
    dead.die(IdRefs::CAUSE_OF_DEATH::OLD_AGE);
    play(0.1);
    ASSERT_EQ(screen.rows().size(), 3u) << "the dead wait for a zookeeper";
    EXPECT_FALSE(EnclosureScreen::can_store(dead));
    // The press is tried even though can_store() refuses, because the handler has to hold the rule
    // itself and not rely on a disabled button.
    screen.on_store_animal_pressed(dead);
    EXPECT_EQ(screen.rows().size(), 3u);
    EXPECT_EQ(animal_storage_manager().current_stored_count(), 0) << "no dead animal is stored";

    Animal& living = *screen.rows()[1];
    AnimalStorageManager& storage = animal_storage_manager();
    // Fills the storage to its limit, so the living animal is refused for lack of room and not for
    // its own state.
    while (storage.current_stored_count() < AnimalStorageManager::maximum_storage)
        storage.add_animal_data(storage.create_animal(species(IdRefs::ANIMAL_SPECIES::ZEBRA), SRC::NONE),
                                false);
    EXPECT_FALSE(EnclosureScreen::can_store(living));
    screen.on_store_animal_pressed(living);
    EXPECT_EQ(screen.rows().size(), 3u);
}

TEST_F(EnclosureScreenTest, TheVisitLineIsTranslatedAndARequestJoinsTheQueueOnce) {
    EXPECT_EQ(EnclosureScreen(display_manager(), enclosure).zookeeper_visit(), "");
    // The zookeeper's handle is of the general Object type, so an animal can fill the place and no
    // zookeeper has to be set up.
    enclosure.assign_zookeeper(engine::Handle<engine::Object>(enclosure.enclosure_animals()[0].get()));
    EnclosureScreen screen(display_manager(), enclosure);
    EXPECT_EQ(screen.zookeeper_visit(), tr(EnclosureScreen::kZookeeperVisitKey));
    // The check above would also pass if tr() handed the key back, so this one proves that a
    // translation exists.
    EXPECT_NE(screen.zookeeper_visit(), EnclosureScreen::kZookeeperVisitKey);

    enclosure.remove_from_work_queue();  // the animals may have called for food already
    screen.on_request_zookeeper_pressed();
    screen.on_request_zookeeper_pressed();
    EXPECT_EQ(
        std::ranges::count(zoo_manager().enclosures_needing_work, engine::Handle<Enclosure>(&enclosure)), 1);
    ASSERT_TRUE(screen.happiness());
}

// The handlers write to one list, which is what makes the order between three separate signals
// testable.
TEST_F(EnclosureScreenTest, GoingToAnAnimalClosesThenMovesTheCameraThenOpensItsScreen) {
    EnclosureScreen screen(display_manager(), enclosure);
    std::vector<std::string> events;
    Animal& animal = *screen.rows()[1];
    connections.push_back(signal_bus().popup_closed.connect([&] { events.push_back("closed"); }));
    connections.push_back(signal_bus().move_camera_to.connect([&](engine::Vec2 at) {
        EXPECT_EQ(at, animal.position());
        events.push_back("camera");
    }));
    connections.push_back(
        signal_bus().open_popup.connect([&](SignalBus::OptionalPosition, engine::Object* shown) {
            EXPECT_EQ(shown, &animal);
            events.push_back("open");
        }));
    screen.on_go_to_animal_pressed(animal);
    EXPECT_EQ(events, (std::vector<std::string>{"closed", "camera", "open"}));
}

}  // namespace
}  // namespace zoo
