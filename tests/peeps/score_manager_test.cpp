/*
 * Follows the score from its sources to its result: animals and marketing make the zoo rating,
 * reviews make the star score, and both together with the zoo level make the attractiveness. That
 * last step runs only while the game is running, and it also sends the reputation signal and
 * renews the entrance's perceived value. Tests that look at attractiveness therefore set
 * game_running first. Writing zoo_rating directly computes nothing by itself; a call such as
 * set_star_score() or calculate_animal_rating() has to follow.
 */
#include "peeps/score_manager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "animals/animal.h"
#include "staff/marketing/marketing_manager.h"
#include "support/game_fixture.h"

namespace zoo {
namespace {

using IdRefs::ANIMAL_SPECIES;
using E = IdRefs::REVIEW_ELEMENT_IDS;
using REASON = IdRefs::GROUP_REASON_TO_LEAVE;

// Builds a guest group's review, as opposed to a staff post; tests that care only about stars
// leave the rest at its defaults.
Review group_review(int stars, std::vector<E> elements = {}, REASON reason = REASON::TIRED) {
    return {.star_score = stars, .review_elements = std::move(elements), .reason_for_leaving = reason};
}

class ScoreManagerTest : public testing::GameFixture {
  protected:
    // The attractiveness formula reads the current milestone's ratio, so a level has to be loaded
    // before any test computes it.
    ScoreManagerTest() { zoo_manager().load_zoo_milestone(IdRefs::ZOO_LEVELS::VACANT_LOT); }

    int reputation_updates() const { return reputation_updates_; }

  private:
    int reputation_updates_ = 0;
    // Declared after the counter, so it is set up once the counter exists and is destroyed before
    // it. Holding the connection as a member keeps the count going for the whole test.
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
    // Pins the level's ratio, since the plain 75 below holds only for 0.1 + 0.4 = 0.5.
    ASSERT_DOUBLE_EQ(level_modifier, 0.4);
    EXPECT_EQ(score.zoo_attractiveness, 75) << "200 x 0.5 x 0.75";
    // Worked out, this is 5.0 + 1.6 + 2.5 = 9.1.
    EXPECT_DOUBLE_EQ(zoo_manager().entrance_perceived_value(), 5.0 + 200 * 0.008 + (3.0 - 2.0) * 2.5)
        << "the entrance's value follows each computation";
    // 200 x 0.5 x 0.25 x 0.25 is 6.25, cut to 6, so a zoo with a rating does not fall to no
    // visitors merely because its stars are at 0.
    score.set_star_score(0.0);
    EXPECT_EQ(score.zoo_attractiveness, static_cast<int>(200 * (0.1 + level_modifier) * 0.25 * 0.25))
        << "a star score of 0 counts as 0.25";
    // One update for each set_star_score(); the direct write to zoo_rating sent none.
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

// The stored score may be 0.0; the 0.25 used in its place belongs to the attractiveness formula
// and is not written back.
TEST_F(ScoreManagerTest, StarScoreStaysBetweenZeroAndFive) {
    score_manager().set_star_score(7.5);
    EXPECT_DOUBLE_EQ(score_manager().star_score(), 5.0);
    score_manager().set_star_score(-1.0);
    EXPECT_DOUBLE_EQ(score_manager().star_score(), 0.0);
}

TEST_F(ScoreManagerTest, AnimalRatingCountsEachSpeciesOnceAndATenthPerAnimal) {
    const int zebra = content_manager().animals.at(ANIMAL_SPECIES::ZEBRA).animal_rating;
    const int panda = content_manager().animals.at(ANIMAL_SPECIES::PANDA_BEAR).animal_rating;
    // The rating needs only the species and the number of its animals here, so null stands for
    // each animal.
    for (int id = 1; id <= 3; ++id) zoo_manager().add_animal(ANIMAL_SPECIES::ZEBRA, id, nullptr);
    zoo_manager().add_animal(ANIMAL_SPECIES::PANDA_BEAR, 4, nullptr);
    zoo_manager().add_animal(ANIMAL_SPECIES::PANDA_BEAR, 5, nullptr);
    zoo_manager().remove_animal(ANIMAL_SPECIES::PANDA_BEAR, 4);
    zoo_manager().remove_animal(ANIMAL_SPECIES::PANDA_BEAR, 5);

    score_manager().calculate_animal_rating();
    // The species counts once in full and each animal adds a tenth: a species rated 60 with three
    // animals gives 60 + 18 = 78.
    EXPECT_EQ(score_manager().animal_rating, zebra + static_cast<int>(0.1 * zebra * 3))
        << "a species whose last animal left counts no more (panda " << panda << ")";
    EXPECT_EQ(score_manager().zoo_rating, score_manager().animal_rating);
}

TEST_F(ScoreManagerTest, TheMonthRatesTheAnimalsAgain) {
    zoo_manager().add_animal(ANIMAL_SPECIES::ZEBRA, 1, nullptr);
    // The rating is not asked for directly, so the passing month has to bring it about.
    time_manager().on_month_pass();
    EXPECT_GT(score_manager().animal_rating, 0);
}

TEST_F(ScoreManagerTest, LeavingTheGameRestoresAFreshScore) {
    ScoreManager& score = score_manager();
    game_manager().game_running = true;
    score.zoo_rating = 120;
    score.set_star_score(2.0);
    score.store_peep_group_review(group_review(1));
    zoo_manager().add_animal(ANIMAL_SPECIES::ZEBRA, 1, nullptr);
    score.calculate_animal_rating();
    // Makes sure there is something to clear, or the comparison with empty values below would
    // prove nothing.
    ASSERT_GT(score.animal_rating_values.species, 0.0);
    signal_bus().exiting_game_scene.emit();
    EXPECT_DOUBLE_EQ(score.star_score(), ScoreManager::kInitialStarScore);
    EXPECT_TRUE(score.review_list().empty()) << "a new zoo does not inherit the last one's stars";
    EXPECT_EQ(score.animal_rating, 0);
    EXPECT_EQ(score.animal_rating_values, AnimalRatingValues{});
    EXPECT_EQ(score.zoo_rating, 0);
    EXPECT_EQ(score.zoo_attractiveness, 0);
}

TEST_F(ScoreManagerTest, TheNewest26ReviewsAreKeptAndMakeTheMean) {
    ScoreManager& score = score_manager();
    std::vector<Review> stored;
    for (int i = 1; i <= 27; ++i) {
        // Stars repeat every five reviews, so each review also carries its own number as an
        // element, which shows exactly which one was dropped.
        stored.push_back(group_review(i % 5 + 1, {static_cast<E>(i)}));
        score.store_peep_group_review(stored.back());
    }
    const std::vector<Review> kept(stored.begin() + 1, stored.end());
    EXPECT_EQ(score.review_list(), kept) << "the 27th review drops the first";
    double sum = 0.0;
    for (const Review& review : kept) sum += review.star_score;
    // The 27 reviews add up to 80 stars; without the first one's 2 that leaves 78 / 26 = 3.0,
    // where a mean over all of them would be about 2.96.
    EXPECT_DOUBLE_EQ(score.star_score(), sum / 26.0);
}

TEST_F(ScoreManagerTest, EachReviewGivesTheRealMeanThenTellsOfTheChange) {
    ScoreManager& score = score_manager();
    game_manager().game_running = true;
    std::vector<std::string> events;
    // The three handlers write to one list, so it records the order between signals as well as
    // their values. The connections are named so that they stay alive through the test.
    const engine::Connection stars = score.star_score_updated.connect(
        [&](double mean) { events.push_back("stars " + std::to_string(mean)); });
    const engine::Connection reviews = score.reviews_changed.connect([&] { events.push_back("reviews"); });
    const engine::Connection reputation =
        score.zoo_reputation_updated.connect([&](double) { events.push_back("reputation"); });

    for (const int stars_given : {4, 5, 5}) score.store_peep_group_review(group_review(stars_given));
    EXPECT_DOUBLE_EQ(score.star_score(), 14.0 / 3.0) << "4.666..., not 4";
    // Listeners to the stars or the reviews can rely on the attractiveness being renewed already,
    // as the reputation signal comes first each time.
    EXPECT_EQ(events, (std::vector<std::string>{"reputation", "stars 4.000000", "reviews", "reputation",
                                                "stars 4.500000", "reviews", "reputation", "stars 4.666667",
                                                "reviews"}));

    game_manager().game_running = false;
    events.clear();
    score.store_peep_group_review(group_review(1));
    // The mean is still renewed: (4 + 5 + 5 + 1) / 4 = 3.75.
    EXPECT_EQ(events, (std::vector<std::string>{"stars 3.750000", "reviews"}))
        << "while the game is not running the reputation stays quiet";
}

TEST_F(ScoreManagerTest, AStaffPostIsAFiveStarReviewThatCountsLikeAnyOther) {
    ScoreManager& score = score_manager();
    score.store_peep_group_review(group_review(1, {E::SAW_DEAD_ANIMAL}));
    score.generate_social_media_review();
    EXPECT_EQ(score.review_list().back(),
              (Review{.star_score = 5, .review_elements = {E::STAFF_REVIEW}, .staff_review = true}));
    EXPECT_DOUBLE_EQ(score.star_score(), 3.0);
    // With 30 more posts the 26 places hold nothing but staff posts, so the one-star review is
    // pushed out and the mean rises from 3.0 to 5.0.
    for (int i = 0; i < 30; ++i) score.generate_social_media_review();
    EXPECT_EQ(score.review_list().size(), ScoreManager::kKeptReviews);
    EXPECT_DOUBLE_EQ(score.star_score(), 5.0);
}

TEST_F(ScoreManagerTest, InfantsAndAlbinosAddTheirSharesOfTheSpeciesRating) {
    const int zebra = content_manager().animals.at(ANIMAL_SPECIES::ZEBRA).animal_rating;
    Animal adult, infant, albino, infant_albino;
    infant.is_infant = true;
    albino.is_albino = true;
    infant_albino.is_infant = true;
    infant_albino.is_albino = true;
    // The infant albino counts in both shares, making two infants and two albinos among five
    // animals. The null entry still adds its tenth, but its traits cannot be read.
    const std::vector<Animal*> herd = {&adult, &infant, &albino, &infant_albino, nullptr};
    for (int id = 0; id < static_cast<int>(herd.size()); ++id)
        zoo_manager().add_animal(ANIMAL_SPECIES::ZEBRA, id, herd[id]);

    score_manager().calculate_animal_rating();
    const AnimalRatingValues& parts = score_manager().animal_rating_values;
    EXPECT_DOUBLE_EQ(parts.species, zebra);
    EXPECT_DOUBLE_EQ(parts.animals, 5 * 0.1 * zebra) << "an animal the registry cannot reach counts as one";
    EXPECT_DOUBLE_EQ(parts.infants, 2 * 0.3 * zebra);
    EXPECT_DOUBLE_EQ(parts.albinos, 2 * 0.5 * zebra);
    // Cutting each part can give less than cutting the total: a rating of 13 gives 13 + 6 + 7 + 13
    // = 39, while the uncut sum of 40.3 would give 40.
    EXPECT_EQ(score_manager().animal_rating, zebra + static_cast<int>(parts.animals) +
                                                 static_cast<int>(parts.infants) +
                                                 static_cast<int>(parts.albinos))
        << "each part is cut as it is added";
    std::vector<std::string> names;
    for (const auto& [name, part] : parts.entries()) names.emplace_back(name);
    // The order of the entries is part of what is checked, not just their names.
    EXPECT_EQ(names, (std::vector<std::string>{"Species", "Animals", "Infants", "Albinos"}));
}

TEST_F(ScoreManagerTest, TheZooRatingAddsTheMarketingRating) {
    ScoreManager& score = score_manager();
    game_manager().game_running = true;
    score.calculate_animal_rating();
    EXPECT_EQ(score.zoo_rating, 0);
    EXPECT_EQ(score.zoo_attractiveness, 0) << "no animals and no campaigns: no visitors";

    marketing_manager().marketing_rating_increase = 30;
    zoo_manager().add_animal(ANIMAL_SPECIES::ZEBRA, 1, nullptr);
    // Setting the marketing increase changes nothing until this call adds it to the fresh animal
    // rating.
    score.calculate_animal_rating();
    EXPECT_EQ(score.zoo_rating, score.animal_rating + 30);
    EXPECT_GT(score.zoo_attractiveness, 0);
}

}  // namespace
}  // namespace zoo
