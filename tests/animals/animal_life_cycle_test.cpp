/*
 * Follows zebras through ageing, hatching, mating, pregnancy, birth and death. Months are turned
 * by emitting the month signal by hand, while play lets seconds pass for waits, walks and
 * decisions. Old age and birth need both: the month's turn starts a wait, and the event comes only
 * when that wait has run out. Where a random roll matters, a seed is planted to take effect as the
 * month turns, so the roll and the wait after it are known in advance.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "animals/animal_fixture.h"
#include "engine/random.h"
#include "engine/translator.h"
#include "progression/conservation/conservation_manager.h"
#include "services/time_manager.h"

namespace zoo {
namespace {

using engine::Cell;
using S = ANIMAL_STATES;
using SPECIES = IdRefs::ANIMAL_SPECIES;
using GENDER = IdRefs::ANIMAL_GENDERS;

// Zebras in a 6 x 6 enclosure whose path runs along y = 0; months turned by hand.
class AnimalLifeCycleTest : public testing::AnimalFixture {
  protected:
    // Heard before any zebra's month: the draws of the services' months (the hire lists) come first.
    AnimalLifeCycleTest()
        : animals_seed_(time_manager().on_pass_month.connect([this] {
              // The exchange empties the optional, so a planted seed serves one month; later
              // months carry on with the generator as it stands.
              if (animals_month_seed_) rng().seed(*std::exchange(animals_month_seed_, std::nullopt));
          })) {
        build({0, -6}, {5, -1});
    }

    // Seeds the random generator at the next month's turn, just before the zebras' own monthly step.
    void seed_animals_month(std::uint64_t seed) { animals_month_seed_ = seed; }

    // The entries of extra are merged last and so win over both the default state and the gender.
    Animal& zebra(Cell cell, int id, GENDER gender, engine::Json extra = engine::Json::object()) {
        engine::Json saved = state(id);
        saved["animal_gender"] = static_cast<int>(gender);
        saved.update(extra);
        return *place(SPECIES::ZEBRA, cell, saved);
    }
    // Only the signal is sent: no seconds pass, so waits started by the month do not advance until
    // play is called.
    static void pass_month() { time_manager().on_pass_month.emit(); }
    static const animal_resource& zebras() { return species(SPECIES::ZEBRA); }

  private:
    std::optional<std::uint64_t> animals_month_seed_;
    engine::Connection animals_seed_;
};

TEST_F(AnimalLifeCycleTest, EachMonthAgesTheLivingAndCountsTheDeadAndTheEggs) {
    const animal_resource& kind = zebras();
    // Needs is_egg as well as an age of 0; hatching is counted in months_as_egg, apart from
    // months_of_life.
    Animal& egg =
        zebra({1, -5}, 1, GENDER::FEMALE, {{"is_egg", true}, {"months_of_life", 0}, {"is_infant", true}});
    // state() saves is_infant as false, yet the animal must come up as an infant: an age below
    // adulthood is enough.
    Animal& infant = zebra({2, -5}, 2, GENDER::MALE, {{"months_of_life", kind.months_to_adulthood - 1}});
    // The cast cuts the fraction, so the age starts at or just under nine tenths of the lifetime,
    // and the month's step then adds one.
    Animal& old = zebra({3, -5}, 3, GENDER::MALE,
                        {{"months_of_life", static_cast<int>(0.9 * kind.months_of_expected_lifetime)}});
    Animal& dead = zebra({4, -5}, 4, GENDER::MALE);
    dead.die(IdRefs::CAUSE_OF_DEATH::UNDETERMINED);
    // Read after the death, to show that later months leave the age alone.
    const int dead_age = dead.months_of_life;
    ASSERT_TRUE(infant.is_infant);

    pass_month();
    EXPECT_EQ(egg.months_as_egg, 1);
    EXPECT_EQ(egg.months_of_life, 0) << "an egg does not age";
    EXPECT_EQ(egg.months_in_zoo, 0);
    EXPECT_FALSE(infant.is_infant) << "grown up at adulthood";
    EXPECT_TRUE(old.is_elderly);
    EXPECT_EQ(dead.months_dead, 1);
    // Time in the zoo still counts for a dead animal, unlike its age.
    EXPECT_EQ(dead.months_in_zoo, 1);
    EXPECT_EQ(dead.months_of_life, dead_age);
    pass_month();
    EXPECT_TRUE(egg.is_egg);
    pass_month();
    EXPECT_FALSE(egg.is_egg) << "hatched at its third step";
    EXPECT_TRUE(egg.is_infant);
}

TEST_F(AnimalLifeCycleTest, InfantsEggsAndSwimmersDoNotDieAndADeathIsBookedOnce) {
    Animal& infant = zebra({1, -5}, 1, GENDER::MALE, {{"months_of_life", 1}});
    // An infant refuses the death entirely, so it adds nothing to the counts and notifications
    // checked below.
    infant.die(IdRefs::CAUSE_OF_DEATH::HUNGER);
    EXPECT_FALSE(infant.is_dead);

    // Saved as looking for a mate, so that the check after the death shows the wish being cleared.
    Animal& adult = zebra({2, -5}, 2, GENDER::FEMALE, {{"is_looking_for_mate", true}});
    const int score = conservation_manager().conservation_score();
    adult.die(IdRefs::CAUSE_OF_DEATH::HUNGER);
    // The second death must change nothing: the first cause stays, and score, count and
    // notification are booked once.
    adult.die(IdRefs::CAUSE_OF_DEATH::LOW_HEALTH);
    EXPECT_TRUE(adult.is_dead);
    EXPECT_EQ(adult.reason_of_death, IdRefs::CAUSE_OF_DEATH::HUNGER);
    EXPECT_FALSE(adult.is_looking_for_mate);
    EXPECT_EQ(conservation_manager().deaths(IdRefs::CAUSE_OF_DEATH::HUNGER), 1);
    // A death costs 100 points but the score stops at 0: from 50 it would go to 0, not to -50.
    EXPECT_EQ(conservation_manager().conservation_score(), std::max(0, score - 100));
    EXPECT_EQ(notifications.size(), 1u);
}

// A seed whose first draw is `roll`, and the death wait that follows it.
std::pair<std::uint64_t, int> old_age_roll_seed(int roll) {
    // Tries seeds in turn until the first draw fits. Both bounds can be drawn, so a roll of 100 is
    // found too. The two draws must keep the order and ranges of the animal's monthly step, roll
    // first and wait second, or the predicted wait would be wrong. The shared generator is left
    // changed, which does no harm because the month's turn seeds it again.
    for (std::uint64_t seed = 1;; ++seed) {
        rng().seed(seed);
        if (rng().randi_range(0, 100) != roll) continue;
        return {seed, rng().randi_range(Animal::kShortestWaitSeconds, Animal::kLongestWaitSeconds)};
    }
}

// One zebra, `months_past` months past its expected lifetime after the month turns, with a forced roll.
struct OldAgeCase {
    // Shown by SCOPED_TRACE in the message of a failing row.
    const char* name;
    int months_past;
    int roll;
    bool infant;
    bool swimming_at_the_end;  // in the water when the wait ends
    bool dies;
};

TEST_F(AnimalLifeCycleTest, PastItsLifetimeAnAnimalDiesOfOldAgeOnARollAbove70AfterItsWait) {
    // Both limits are strict: an animal exactly at its lifetime lives even on a roll of 100, and a
    // roll of 70 spares it where 71 does not. Swimmers and infants live although their age and
    // roll would kill them.
    const std::vector<OldAgeCase> cases{
        {"at its lifetime", 0, 100, false, false, false},
        {"roll of 70", 1, 70, false, false, false},
        {"roll of 71", 1, 71, false, false, true},
        {"roll of 100, long past", 30, 100, false, false, true},
        {"swimming", 1, 100, false, true, false},
        {"infant", 1, 100, true, false, false},
    };
    const int lifetime = zebras().months_of_expected_lifetime;
    int id = 0;
    for (const OldAgeCase& c : cases) {
        SCOPED_TRACE(c.name);
        notifications.clear();
        const int deaths = conservation_manager().deaths(IdRefs::CAUSE_OF_DEATH::OLD_AGE);
        // One month is taken off because the turn adds it back: with months_past 1 the animal is
        // saved at its lifetime and is one month past it when it rolls.
        Animal& old = zebra({1 + id % 4, -5}, ++id, GENDER::MALE,
                            {{"months_of_life", lifetime + c.months_past - 1}, {"is_infant", c.infant}});
        const auto [seed, wait] = old_age_roll_seed(c.roll);
        seed_animals_month(seed);
        pass_month();
        // Stops a second before the wait ends; the two seconds played further down cross that
        // moment.
        play(wait - 1.0);
        EXPECT_FALSE(old.is_dead) << "not before its wait";
        // Changed this late so that the animal is swimming when the wait ends, which is when it
        // matters, not when the roll is made.
        if (c.swimming_at_the_end) old.change_state(S::SWIMMING);
        play(2.0);
        EXPECT_EQ(old.is_dead, c.dies);
        EXPECT_EQ(conservation_manager().deaths(IdRefs::CAUSE_OF_DEATH::OLD_AGE), deaths + (c.dies ? 1 : 0));
        EXPECT_EQ(notifications.size(), c.dies ? 1u : 0u);
        if (c.dies) {
            EXPECT_EQ(old.reason_of_death, IdRefs::CAUSE_OF_DEATH::OLD_AGE);
        } else {
            EXPECT_TRUE(old.is_elderly) << "the rest of the month's step ran";
        }
        // A zebra left behind would take its own step, and perhaps its own draws, in the next
        // row's month.
        old.remove_animal();
    }
}

TEST_F(AnimalLifeCycleTest, ASeekerMeetsTheFirstLookingAnimalOfTheOtherGenderAndTheFemaleCarries) {
    Animal& male = zebra({1, -5}, 1, GENDER::MALE, {{"is_looking_for_mate", true}});
    zebra({4, -2}, 2, GENDER::FEMALE);  // not looking
    // Of the other gender as the zebra before it is, but not of the seeker's choice: a male, so
    // the search must pass over both to reach the fourth.
    zebra({3, -3}, 3, GENDER::MALE);
    Animal& female = zebra({4, -4}, 4, GENDER::FEMALE, {{"is_looking_for_mate", true}});
    // Called directly, so the test need not wait for the male to decide on it.
    male.look_for_mate();
    ASSERT_EQ(male.current_state(), S::MOVING_TOWARDS_MATE);
    EXPECT_EQ(male.found_mate.get(), &female);
    EXPECT_EQ(female.current_state(), S::WAITING);
    // Plays single clock steps, at most 1800, and stops as soon as the wait ends, so that mating
    // is seen before it is over.
    for (int step = 0; step < 60 * 30 && female.current_state() == S::WAITING; ++step)
        play(engine::GameClock::kStepSeconds);
    ASSERT_EQ(female.current_state(), S::MATING);
    EXPECT_EQ(male.current_state(), S::MATING);
    EXPECT_FALSE(male.is_looking_for_mate);
    EXPECT_FALSE(female.is_looking_for_mate);
    EXPECT_EQ(male.floating_icon()->icon, ANIMAL_ICONS::HEART);
    // Pregnancy comes when the mating ends, a decision time after it began; the extra 0.1 s steps
    // past that moment.
    play(Animal::kDecisionSeconds + 0.1);
    EXPECT_TRUE(female.is_animal_pregnant);
    EXPECT_FALSE(male.is_animal_pregnant);
}

TEST_F(AnimalLifeCycleTest, APartnerIsFreedWhenItsSeekerDiesOrTheWaitRunsOut) {
    Animal& male = zebra({1, -5}, 1, GENDER::MALE);
    Animal& female = zebra({4, -2}, 2, GENDER::FEMALE);
    // Sets up by hand what a search does: the partner waits, and the seeker remembers her and
    // walks.
    female.wait_for_mate(male);
    male.found_mate = &female;
    male.change_state(S::MOVING_TOWARDS_MATE);
    male.die(IdRefs::CAUSE_OF_DEATH::UNDETERMINED);
    EXPECT_NE(female.current_state(), S::WAITING);

    Animal& other = zebra({2, -3}, 3, GENDER::MALE);
    // This male is never sent walking, so only the timeout can end her wait.
    female.wait_for_mate(other);
    play(Animal::kMateWaitSeconds - 1.0);
    EXPECT_EQ(female.current_state(), S::WAITING);
    play(2.0);
    EXPECT_NE(female.current_state(), S::WAITING) << "no wait past its timeout";
}

TEST_F(AnimalLifeCycleTest, TheUnfitNeverWishToMate) {
    // Saved with the wish already set, so the monthly step has to take it away and not merely
    // avoid giving it.
    Animal& elderly =
        zebra({1, -5}, 1, GENDER::MALE,
              {{"months_of_life", zebras().months_of_expected_lifetime - 1}, {"is_looking_for_mate", true}});
    for (int month = 0; month < 24; ++month) {
        pass_month();
        EXPECT_FALSE(elderly.is_looking_for_mate && elderly.is_elderly);
        if (elderly.is_dead) break;
    }
}

TEST_F(AnimalLifeCycleTest, APregnancyEndsInABirthBelowTheMotherAnnouncedAndBookedOnce) {
    const int months = zebras().months_of_pregnancy;
    Animal& mother =
        zebra({2, -4}, 1, GENDER::FEMALE, {{"is_animal_pregnant", true}, {"months_pregnant", 0}});
    const int score = conservation_manager().conservation_score();
    const auto play_fed = [&](double seconds) {  // as a zookeeper keeps her
        // Feeds before every slice of 10 s and rounds the time up to whole slices: 12 s asked for
        // would play 20. Left unfed, she could lose health to hunger during the waits.
        for (double played = 0.0; played < seconds; played += 10.0) {
            mother.set_needs_hunger(95.0);
            play(10.0);
        }
    };
    // Turns one month fewer than the pregnancy lasts.
    for (int month = 1; month < months; ++month) pass_month();
    // Plays longer than the longest wait, so a birth set off too early would have happened by now.
    play_fed(Animal::kLongestWaitSeconds + 1.0);
    EXPECT_EQ(animals.animal_count(), 1u) << "not before month " << months;
    pass_month();
    play_fed(Animal::kLongestWaitSeconds + 1.0);
    ASSERT_EQ(animals.animal_count(), 2u);
    // The newborn is the last entry in the manager's list.
    const Animal& cub = *animals.animals().back();
    EXPECT_TRUE(cub.is_infant);
    EXPECT_EQ(cub.source, IdRefs::ANIMAL_SOURCES::BORN_IN_ZOO);
    EXPECT_EQ(cub.enclosure(), mother.enclosure());
    EXPECT_FALSE(mother.is_animal_pregnant);
    EXPECT_EQ(mother.months_pregnant, 0);
    // Counts only the birth message with this cub's name, so other notifications do not disturb
    // the check.
    EXPECT_EQ(
        std::ranges::count(notifications, engine::format(tr("NOTIFICATION_ANIMAL_BORN"),
                                                         std::span<const std::string>(&cub.animal_name, 1))),
        1);
    // A birth adds 10 points, up to the maximum score.
    EXPECT_EQ(conservation_manager().conservation_score(),
              std::min(ConservationManager::kMaximumScore, score + 10));
    EXPECT_TRUE(tooltips.empty()) << "a newborn's spot is checked quietly";
}

}  // namespace
}  // namespace zoo
