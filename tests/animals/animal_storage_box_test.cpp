/*
 * Checks the two tabs of the animal storage popup against live services. Stored records are put in
 * through the storage manager and living zebras stand in an enclosure, then the box is asked to
 * release, store or place them. The tests read groups and rows from the box after such changes, so
 * they depend on the box rebuilding its lists when the storage or the zoo changes. A record
 * reference is good only while the record is stored, so nothing reads it after a release.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "animals/animal_fixture.h"
#include "animals/animal_storage_box.h"
#include "animals/animal_storage_manager.h"
#include "core/tool_data.h"
#include "progression/conservation/conservation_manager.h"
#include "services/display_manager.h"
#include "services/zoo_manager.h"

namespace zoo {
namespace {

using SPECIES = IdRefs::ANIMAL_SPECIES;
using SRC = IdRefs::ANIMAL_SOURCES;

// Two zebras in a 6 x 6 enclosure, and storage filled through the service itself.
class AnimalStorageBoxTest : public testing::AnimalFixture {
  protected:
    AnimalStorageBoxTest() : enclosure(build({0, -6}, {5, -1})) {
        zebra({2, -3}, 1);
        zebra({3, -3}, 2);
    }

    // Returns a reference taken before the owning pointer moves into storage; the move hands over
    // the pointer and leaves the record where it is. Passing false stores the animal without
    // booking it as new, so the conservation score stays as it was.
    const StoredAnimal& stock(SPECIES id, int months = 60, bool infant = false) {
        AnimalStorageManager& storage = animal_storage_manager();
        auto record = storage.create_animal(species(id), SRC::STORE);
        record->months_of_life = months;
        record->is_infant = infant;
        const StoredAnimal& kept = *record;
        storage.add_animal_data(std::move(record), false);
        return kept;
    }

    static std::vector<int> months(const AnimalStorageBox::StoredGroup& group) {
        std::vector<int> out;
        for (const StoredAnimal* record : group.rows) out.push_back(record->months_of_life);
        return out;
    }

    Enclosure& enclosure;
};

TEST_F(AnimalStorageBoxTest, TheStorageTabFollowsEveryChangeAndKeepsFoldsAndSorts) {
    stock(SPECIES::ZEBRA, 50);
    stock(SPECIES::ZEBRA, 20);
    const StoredAnimal& capybara = stock(SPECIES::CAPYBARA);
    AnimalStorageBox box(display_manager());
    ASSERT_EQ(box.stored_groups().size(), 2u);
    // The order of the groups is not fixed here, so the zebra group is looked up by species.
    const std::size_t zebras = box.stored_groups()[0].species->id == SPECIES::ZEBRA ? 0 : 1;
    EXPECT_TRUE(box.stored_groups()[zebras].folded);
    box.toggle_stored_group(zebras);
    box.sort_stored_group(zebras, ANIMAL_SORTS::AGE);
    EXPECT_EQ(months(box.stored_groups()[zebras]), (std::vector<int>{20, 50}));

    // Age 5 must appear first in the next check, which shows that the chosen sort is applied again
    // to a new record and not just to the rows present when it was chosen.
    stock(SPECIES::ZEBRA, 5);
    AnimalStorageBox::on_release_animal_pressed(capybara);
    ASSERT_EQ(box.stored_groups().size(), 1u) << "the released last of its species takes its group";
    EXPECT_FALSE(box.stored_groups()[0].folded);
    EXPECT_EQ(months(box.stored_groups()[0]), (std::vector<int>{5, 20, 50}));
    EXPECT_EQ(AnimalStorageBox::storage_count_text(), "3/25");

    AnimalStorageBox::on_release_all_pressed();
    EXPECT_TRUE(box.stored_groups().empty());
    EXPECT_EQ(animal_storage_manager().current_stored_count(), 0);
}

TEST_F(AnimalStorageBoxTest, AReleasableAnimalEarnsItsScoreAndAnyOtherIsSentAwayForNothing) {
    struct Case {
        const char* name;
        bool infant;
    };
    for (const Case& c : {Case{"adult", false}, Case{"infant", true}}) {
        const StoredAnimal& record = stock(SPECIES::ZEBRA, c.infant ? 2 : 60, c.infant);
        ConservationManager& conservation = conservation_manager();
        const bool releasable =
            conservation.is_animal_releaseable(record) == ConservationManager::RELEASE_STATUS::RELEASEABLE;
        EXPECT_EQ(releasable, !c.infant) << c.name;
        // Worked out before the release, which changes the score and takes the record away. The
        // second case starts from the score the first one left.
        const int expected =
            conservation.conservation_score() + (releasable ? conservation.get_release_score(record) : 0);
        AnimalStorageBox::on_release_animal_pressed(record);
        EXPECT_EQ(conservation.conservation_score(), std::min(expected, ConservationManager::kMaximumScore))
            << c.name;
        EXPECT_EQ(animal_storage_manager().current_stored_count(), 0) << c.name;
    }
}

TEST_F(AnimalStorageBoxTest, StoringFromTheZooTabPassesTheMaximumButNeverTakesTheDead) {
    // Fills storage to its limit of 25, so the zebra stored from the zoo tab becomes number 26.
    for (int i = 0; i < AnimalStorageManager::maximum_storage; ++i) stock(SPECIES::CAPYBARA);
    AnimalStorageBox box(display_manager());
    ASSERT_EQ(box.zoo_groups().size(), 1u);
    ASSERT_EQ(box.zoo_groups()[0].rows.size(), 2u);
    EXPECT_EQ(AnimalStorageBox::animal_count(), 2);

    Animal& dead = *box.zoo_groups()[0].rows[0];
    dead.die(IdRefs::CAUSE_OF_DEATH::OLD_AGE);
    // The dead zebra is refused and keeps row 0, so the living one is still found in row 1.
    box.on_store_animal_pressed(dead);
    Animal& living = *box.zoo_groups()[0].rows[1];
    box.on_store_animal_pressed(living);
    play(0.1);
    EXPECT_EQ(AnimalStorageBox::storage_count_text(), "26/25");
    ASSERT_EQ(box.zoo_groups()[0].rows.size(), 1u);
    EXPECT_EQ(box.zoo_groups()[0].rows[0].get(), &dead);

    dead.remove_animal();
    play(0.1);
    ASSERT_EQ(box.zoo_groups().size(), 1u) << "a species without animals keeps its empty group";
    EXPECT_TRUE(box.zoo_groups()[0].rows.empty());
}

// Closing shows the in-game screen's default layout, which drops the tool; so the box closes first.
TEST_F(AnimalStorageBoxTest, PlacingClosesTheBoxThenPicksTheAnimalToolWithTheRecord) {
    const StoredAnimal& record = stock(SPECIES::ZEBRA);
    std::vector<std::string> events;
    connections.push_back(
        signal_bus().tool_selected.connect([&](IdRefs::TOOLS tool, const std::optional<ToolData>& data) {
            EXPECT_EQ(tool, IdRefs::TOOLS::ANIMAL);
            // A failed assert leaves just this handler, so "tool" would be missing from the events
            // and the order check below would fail as well.
            ASSERT_TRUE(data && data->stored_animal_id);
            EXPECT_EQ(*data->stored_animal_id, record.id);
            events.push_back("tool");
        }));
    connections.push_back(signal_bus().popup_closed.connect([&] { events.push_back("closed"); }));
    AnimalStorageBox::on_place_animal_pressed(record);
    EXPECT_EQ(events, (std::vector<std::string>{"closed", "tool"}));
}

}  // namespace
}  // namespace zoo
