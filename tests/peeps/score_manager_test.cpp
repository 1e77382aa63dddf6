#include "peeps/score_manager.h"

#include <gtest/gtest.h>

#include "support/game_fixture.h"

namespace zoo {
namespace {

using IdRefs::ANIMAL_SPECIES;

class ScoreManagerTest : public testing::GameFixture {
  protected:
    ScoreManagerTest() { zoo_manager().load_zoo_milestone(IdRefs::ZOO_LEVELS::VACANT_LOT); }

    int reputation_updates() const { return reputation_updates_; }

  private:
    int reputation_updates_ = 0;
    engine::Connection counted_ =
        score_manager().zoo_reputation_updated.connect([this](double) { ++reputation_updates_; });
};

TEST_F(ScoreManagerTest, AttractivenessComesFromRatingLevelAndStars) {
    ScoreManager& score = score_manager();
    game_manager().game_running = true;
    const double level_modifier = zoo_manager().current_zoo_milestone()->rating_ratio_modifier;
    score.zoo_rating = 200;

    score.set_star_score(3.0);
    EXPECT_EQ(score.zoo_attractiveness, static_cast<int>(200 * (0.1 + level_modifier) * 3.0 * 0.25));
    EXPECT_DOUBLE_EQ(zoo_manager().entrance_perceived_value(), 5.0 + 200 * 0.008 + (3.0 - 2.0) * 2.5)
        << "the entrance's value follows each computation";
    score.set_star_score(0.0);
    EXPECT_EQ(score.zoo_attractiveness, static_cast<int>(200 * (0.1 + level_modifier) * 0.25 * 0.25))
        << "a star score of 0 counts as 0.25";
    EXPECT_EQ(reputation_updates(), 2);
}

TEST_F(ScoreManagerTest, NothingIsComputedWhileTheGameIsNotRunning) {
    ScoreManager& score = score_manager();
    score.zoo_rating = 200;
    score.set_star_score(4.0);
    EXPECT_EQ(score.zoo_attractiveness, 0);
    EXPECT_EQ(reputation_updates(), 0);
    EXPECT_DOUBLE_EQ(zoo_manager().entrance_perceived_value(), ZooManager::kInitialPerceivedValue);
}

TEST_F(ScoreManagerTest, StarScoreStaysBetweenZeroAndFive) {
    score_manager().set_star_score(7.5);
    EXPECT_DOUBLE_EQ(score_manager().star_score(), 5.0);
    score_manager().set_star_score(-1.0);
    EXPECT_DOUBLE_EQ(score_manager().star_score(), 0.0);
}

TEST_F(ScoreManagerTest, AnimalRatingCountsEachSpeciesOnceAndATenthPerAnimal) {
    const int zebra = content_manager().animals.at(ANIMAL_SPECIES::ZEBRA).animal_rating;
    const int panda = content_manager().animals.at(ANIMAL_SPECIES::PANDA_BEAR).animal_rating;
    for (int id = 1; id <= 3; ++id) zoo_manager().add_animal(ANIMAL_SPECIES::ZEBRA, id, nullptr);
    zoo_manager().add_animal(ANIMAL_SPECIES::PANDA_BEAR, 4, nullptr);
    zoo_manager().add_animal(ANIMAL_SPECIES::PANDA_BEAR, 5, nullptr);
    zoo_manager().remove_animal(ANIMAL_SPECIES::PANDA_BEAR, 4);
    zoo_manager().remove_animal(ANIMAL_SPECIES::PANDA_BEAR, 5);

    score_manager().calculate_animal_rating();
    EXPECT_EQ(score_manager().animal_rating, zebra + static_cast<int>(0.1 * zebra * 3))
        << "a species whose last animal left counts no more (panda " << panda << ")";
    EXPECT_EQ(score_manager().zoo_rating, score_manager().animal_rating);
}

TEST_F(ScoreManagerTest, TheMonthRatesTheAnimalsAgain) {
    zoo_manager().add_animal(ANIMAL_SPECIES::ZEBRA, 1, nullptr);
    time_manager().on_month_pass();
    EXPECT_GT(score_manager().animal_rating, 0);
}

TEST_F(ScoreManagerTest, LeavingTheGameRestoresAFreshScore) {
    ScoreManager& score = score_manager();
    game_manager().game_running = true;
    score.zoo_rating = 120;
    score.set_star_score(2.0);
    signal_bus().exiting_game_scene.emit();
    EXPECT_DOUBLE_EQ(score.star_score(), ScoreManager::kInitialStarScore);
    EXPECT_EQ(score.zoo_rating, 0);
    EXPECT_EQ(score.zoo_attractiveness, 0);
}

}  // namespace
}  // namespace zoo
