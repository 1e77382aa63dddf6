/*
 * Checks how the conservation score moves as animals enter and leave the zoo, and which animals
 * may be released. The tests build bare animal records, hand them to the shared conservation
 * manager and read the score back. A record's source and species decide the change on arrival,
 * while its age flags and health decide whether a release earns anything. The manager keeps a
 * running score between calls, so the expected numbers within a test build on one another.
 */
#include "progression/conservation/conservation_manager.h"

#include <gtest/gtest.h>

#include "animals/stored_animal.h"
#include "support/game_fixture.h"

namespace zoo {
namespace {

using IdRefs::ANIMAL_SOURCES;
using IdRefs::ANIMAL_SPECIES;
using RELEASE_STATUS = ConservationManager::RELEASE_STATUS;

// The other fields keep StoredAnimal's defaults. The release tests rely on those defaults
// describing an adult healthy enough to release: they expect 60, 15 and 30 points from records
// that come straight from here.
StoredAnimal animal_of(ANIMAL_SPECIES species, ANIMAL_SOURCES source) {
    StoredAnimal animal;
    animal.species_id = species;
    animal.source = source;
    return animal;
}

using ConservationManagerTest = testing::GameFixture;

TEST_F(ConservationManagerTest, NewAnimalsScoreBySourceAndRarity) {
    ConservationManager& conservation = conservation_manager();
    // Starting at 60 keeps the loss of 20 clear of the floor at 0, where part of it would be
    // swallowed. The steps run 60 - 20 = 40, then 40 + 10 = 50, and the store animal changes
    // nothing.
    conservation.set_conservation_score(60);
    conservation.add_new_animal(animal_of(ANIMAL_SPECIES::PANDA_BEAR, ANIMAL_SOURCES::EXPEDITION));
    EXPECT_EQ(conservation.conservation_score(), 40) << "a rare find costs 20";
    conservation.add_new_animal(animal_of(ANIMAL_SPECIES::ZEBRA, ANIMAL_SOURCES::BORN_IN_ZOO));
    EXPECT_EQ(conservation.conservation_score(), 50) << "a common birth earns 10";
    conservation.add_new_animal(animal_of(ANIMAL_SPECIES::AFRICAN_LION, ANIMAL_SOURCES::STORE));
    EXPECT_EQ(conservation.conservation_score(), 50);
}

TEST_F(ConservationManagerTest, ScoreStaysBetweenZeroAndAThousand) {
    ConservationManager& conservation = conservation_manager();
    // The score starts at 0, so the 20 points this find costs would take it below zero without the
    // clamp.
    conservation.add_new_animal(animal_of(ANIMAL_SPECIES::PANDA_BEAR, ANIMAL_SOURCES::EXPEDITION));
    EXPECT_EQ(conservation.conservation_score(), 0);
    conservation.set_conservation_score(1200);
    EXPECT_EQ(conservation.conservation_score(), ConservationManager::kMaximumScore);
}

TEST_F(ConservationManagerTest, ReleaseStatusIsTestedInfantFirstThenElderlyThenHealth) {
    StoredAnimal animal = animal_of(ANIMAL_SPECIES::ZEBRA, ANIMAL_SOURCES::QUEST);
    const ConservationManager& conservation = conservation_manager();
    // The health limit is inclusive: exactly kReleasableHealth passes and 0.89 does not. The
    // faults below pile up on the same record without being reset, so the last check sees an
    // animal that is unhealthy, elderly and an infant at once and must still read IS_INFANT.
    animal.total_health = ConservationManager::kReleasableHealth;
    EXPECT_EQ(conservation.is_animal_releaseable(animal), RELEASE_STATUS::RELEASEABLE);
    animal.total_health = 0.89;
    EXPECT_EQ(conservation.is_animal_releaseable(animal), RELEASE_STATUS::IS_UNHEALTHY);
    animal.is_elderly = true;
    EXPECT_EQ(conservation.is_animal_releaseable(animal), RELEASE_STATUS::IS_ELDERLY);
    animal.is_infant = true;
    EXPECT_EQ(conservation.is_animal_releaseable(animal), RELEASE_STATUS::IS_INFANT);
}

TEST_F(ConservationManagerTest, OnlyAReleasableAnimalEarnsItsReleaseScore) {
    ConservationManager& conservation = conservation_manager();
    StoredAnimal born = animal_of(ANIMAL_SPECIES::BENGAL_TIGER, ANIMAL_SOURCES::BORN_IN_ZOO);
    EXPECT_EQ(conservation.get_release_score(born), 60);
    born.is_elderly = true;
    conservation.add_released_animal(born);
    EXPECT_EQ(conservation.conservation_score(), 0);
    EXPECT_EQ(conservation.get_release_score(born), 0) << "the score shown is what the release earns";

    conservation.add_released_animal(animal_of(ANIMAL_SPECIES::AFRICAN_LION, ANIMAL_SOURCES::QUEST));
    EXPECT_EQ(conservation.conservation_score(), 15);
}

TEST_F(ConservationManagerTest, ARecordThatCannotBeReleasedReadsNoScore) {
    const ConservationManager& conservation = conservation_manager();
    const auto infant = [](StoredAnimal& animal) { animal.is_infant = true; };
    const auto elderly = [](StoredAnimal& animal) { animal.is_elderly = true; };
    const auto unhealthy = [](StoredAnimal& animal) { animal.total_health = 0.89; };
    // The unary plus turns each lambda into a plain function pointer. Without it the three
    // closures have different types and the braced list has no common element type to loop over.
    for (const auto& make_unreleasable : {+infant, +elderly, +unhealthy}) {
        StoredAnimal animal = animal_of(ANIMAL_SPECIES::PANDA_BEAR, ANIMAL_SOURCES::QUEST);
        // Asserting 30 first shows that the 0 below comes from the one change made to this fresh
        // record, not from its species or source.
        ASSERT_EQ(conservation.get_release_score(animal), 30);
        make_unreleasable(animal);
        EXPECT_EQ(conservation.get_release_score(animal), 0);
    }
}

TEST_F(ConservationManagerTest, LeavingTheGameStartsTheNextZooAtZero) {
    conservation_manager().set_conservation_score(300);
    signal_bus().exiting_game_scene.emit();
    EXPECT_EQ(conservation_manager().conservation_score(), 0);
}

}  // namespace
}  // namespace zoo
