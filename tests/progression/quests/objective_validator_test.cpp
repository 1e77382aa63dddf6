/*
 * Checks when a quest objective counts as met for a given amount. The tests put the zoo, research,
 * score and finance managers into a known state and then ask the quest manager's validator through
 * met(). Goals fall into three kinds: some count from a baseline that update_stats() records, some
 * compare the zoo's present state, and income goals read the last closed month. An objective value
 * the validator does not know is refused and logged.
 */
#include "progression/quests/objective_validator.h"

#include <gtest/gtest.h>

#include "engine/log.h"
#include "support/game_fixture.h"

namespace zoo {
namespace {

using IdRefs::ANIMAL_SPECIES;
using IdRefs::PAYMENT_ADD_TYPES;
using IdRefs::QUEST_OBJECTIVES;

class ObjectiveValidatorTest : public testing::GameFixture {
  protected:
    bool met(QUEST_OBJECTIVES objective, int amount) const {
        return quest_manager().objective_validator.validate_objective(objective, amount);
    }
};

TEST_F(ObjectiveValidatorTest, CountedGoalsMeasureProgressSinceTheBaseline) {
    ObjectiveValidator& validator = quest_manager().objective_validator;
    zoo_manager().add_animal(ANIMAL_SPECIES::ZEBRA, 1, nullptr);
    zoo_manager().add_animal(ANIMAL_SPECIES::ZEBRA, 2, nullptr);
    research_manager().unlock_animal(ANIMAL_SPECIES::ZEBRA);
    EXPECT_TRUE(met(QUEST_OBJECTIVES::PLACE_ANIMALS, 2)) << "before any quest the baselines are 0";

    // Each call moves the baseline of the one objective it is given to the present count. With two
    // zebras placed, the progress is now 2 - 2 = 0, so even an amount of 1 is not met.
    validator.update_stats(QUEST_OBJECTIVES::PLACE_ANIMALS);
    validator.update_stats(QUEST_OBJECTIVES::UNLOCK_ANIMALS);
    EXPECT_FALSE(met(QUEST_OBJECTIVES::PLACE_ANIMALS, 1));
    EXPECT_FALSE(met(QUEST_OBJECTIVES::UNLOCK_ANIMALS, 1));

    // A third animal makes 3 - 2 = 1, which meets an amount of 1. Removing it further down brings
    // the progress back to 0, so a goal that was met can become unmet again.
    zoo_manager().add_animal(ANIMAL_SPECIES::PANDA_BEAR, 3, nullptr);
    research_manager().unlock_animal(ANIMAL_SPECIES::PANDA_BEAR);
    EXPECT_TRUE(met(QUEST_OBJECTIVES::PLACE_ANIMALS, 1));
    EXPECT_TRUE(met(QUEST_OBJECTIVES::UNLOCK_ANIMALS, 1));
    EXPECT_FALSE(met(QUEST_OBJECTIVES::UNLOCK_ANIMALS, 3)) << "the amount is honoured";

    zoo_manager().remove_animal(ANIMAL_SPECIES::PANDA_BEAR, 3);
    EXPECT_FALSE(met(QUEST_OBJECTIVES::PLACE_ANIMALS, 1)) << "an animal that left no longer counts";
}

TEST_F(ObjectiveValidatorTest, AbsoluteGoalsReadTheZooAsItIs) {
    zoo_manager().add_animal(ANIMAL_SPECIES::ZEBRA, 1, nullptr);
    zoo_manager().add_animal(ANIMAL_SPECIES::PANDA_BEAR, 2, nullptr);
    zoo_manager().set_zoo_level(IdRefs::ZOO_LEVELS::TOWN_GARDEN);
    conservation_manager().set_conservation_score(120);
    // The rating goal is strict, unlike the others: a rating of 40 meets 39 but not 40, while a
    // conservation score of 120 meets 120.
    score_manager().zoo_rating = 40;
    // 3.5 stars meet a reputation goal of 3 but not 4, so the half star is not rounded up.
    score_manager().set_star_score(3.5);

    struct Case {
        QUEST_OBJECTIVES objective;
        int amount;
        bool expected;
    };
    // The amounts come in pairs around the limit, the highest that is met and the next one that is
    // not, so an off-by-one in either direction fails a row.
    for (const Case& goal : {Case{QUEST_OBJECTIVES::HAVE_SPECIES_COUNT, 2, true},
                             Case{QUEST_OBJECTIVES::HAVE_SPECIES_COUNT, 3, false},
                             Case{QUEST_OBJECTIVES::HAVE_ANIMALS_COUNT, 2, true},
                             Case{QUEST_OBJECTIVES::HAVE_ANIMALS_COUNT, 3, false},
                             Case{QUEST_OBJECTIVES::HAVE_MIN_ZOO_LEVEL, 2, true},
                             Case{QUEST_OBJECTIVES::HAVE_MIN_ZOO_LEVEL, 3, false},
                             Case{QUEST_OBJECTIVES::HAVE_MIN_ZOO_CONSERVATION, 120, true},
                             Case{QUEST_OBJECTIVES::HAVE_MIN_ZOO_CONSERVATION, 121, false},
                             Case{QUEST_OBJECTIVES::HAVE_MIN_RATING, 39, true},
                             Case{QUEST_OBJECTIVES::HAVE_MIN_RATING, 40, false},
                             Case{QUEST_OBJECTIVES::HAVE_MIN_REPUTATION, 3, true},
                             Case{QUEST_OBJECTIVES::HAVE_MIN_REPUTATION, 4, false},
                             Case{QUEST_OBJECTIVES::HAVE_GUEST_COUNT, 0, true},
                             Case{QUEST_OBJECTIVES::HAVE_GUEST_COUNT, 1, false}}) {
        EXPECT_EQ(met(goal.objective, goal.amount), goal.expected)
            << IdRefs::name_of(goal.objective) << " " << goal.amount;
    }
}

TEST_F(ObjectiveValidatorTest, IncomeGoalsWaitForAClosedMonth) {
    game_manager().game_running = true;
    // Total income is 100 + 20 + 15 = 135. Concession income leaves out the entrance fee and is 20
    // + 15 = 35.
    finance_manager().add_money(100.0, PAYMENT_ADD_TYPES::ENTRANCE);
    finance_manager().add_money(20.0, PAYMENT_ADD_TYPES::FOOD_PRODUCT);
    finance_manager().add_money(15.0, PAYMENT_ADD_TYPES::SOUVENIR_PRODUCT);
    // Even an amount of 0 fails here, so the refusal comes from having no closed month, not from
    // comparing sums.
    EXPECT_FALSE(met(QUEST_OBJECTIVES::HAVE_MIN_INCOME, 0)) << "the running month never counts";
    EXPECT_FALSE(met(QUEST_OBJECTIVES::HAVE_MIN_CONCESSION_INCOME, 0));

    time_manager().on_month_pass();
    // The capture starts after the checks on the open month, so the count of 2 below covers just
    // the two concession checks that follow. The total income check does not write that line.
    engine::LogCapture log;
    EXPECT_TRUE(met(QUEST_OBJECTIVES::HAVE_MIN_INCOME, 135));
    EXPECT_TRUE(met(QUEST_OBJECTIVES::HAVE_MIN_CONCESSION_INCOME, 35));
    EXPECT_FALSE(met(QUEST_OBJECTIVES::HAVE_MIN_CONCESSION_INCOME, 36));
    EXPECT_EQ(log.count("CONCESSION INCOME: 35"), 2);
}

TEST_F(ObjectiveValidatorTest, AGoalOutsideTheListIsNeverMet) {
    engine::LogCapture log;
    // 99 lies outside the listed objectives. The answer is false with one logged error, not an
    // exception, even for an amount of 0.
    EXPECT_FALSE(met(static_cast<QUEST_OBJECTIVES>(99), 0));
    EXPECT_EQ(log.count("ERROR - Objective not implemented"), 1);
}

}  // namespace
}  // namespace zoo
