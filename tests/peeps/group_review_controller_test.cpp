/*
 * Checks how a visitor group's review turns its elements into a star rating, and what submitting
 * that review changes elsewhere. Most tests fill a GroupReviewController by hand: they set a base,
 * add elements and compare the result with a table row. Submitting reaches further, into the score
 * manager's review list and the expedition manager's ticket progress, so that test compares the
 * state before and after each submission.
 */
#include "peeps/group_review_controller.h"

#include <gtest/gtest.h>

#include <vector>

#include "peeps/score_manager.h"
#include "progression/expedition/expedition_manager.h"
#include "support/game_fixture.h"

namespace zoo {
namespace {

using E = IdRefs::REVIEW_ELEMENT_IDS;
using REASON = IdRefs::GROUP_REASON_TO_LEAVE;

class GroupReviewTest : public testing::GameFixture {};

struct RatingCase {
    std::vector<E> added;
    double stars;
};

// The rating is the base plus the scores of the elements, held between 0 and 5. One dead animal
// takes 1.5 off: 3 - 1.5 = 1.5. The second row ends at the upper bound and the third at the lower.
TEST_F(GroupReviewTest, StarsAreTheBasePlusCountedScoresWithinZeroToFive) {
    const std::vector<RatingCase> cases = {
        {{}, 3.0},
        {{E::FREE_ENTRANCE, E::FOUND_RESTAURANT_MEAL}, 5.0},
        {{E::COULD_NOT_FIND_FOOD, E::COULD_NOT_FIND_TOILET}, 0.0},
        {{E::SAW_DEAD_ANIMAL}, 1.5},
        {{E::SAW_DEAD_ANIMAL, E::SAW_DEAD_ANIMAL, E::SAW_DEAD_ANIMAL, E::FREE_ENTRANCE,
          E::GOOD_ENTRANCE_PRICE},
         3.5},
        {{E::GOOD_ENTRANCE_PRICE, E::GOOD_ENTRANCE_PRICE}, 5.0},
        {{E::GOOD_ENTRANCE_PRICE, E::GOOD_ENTRANCE_PRICE, E::SAW_UNHAPPY_ANIMAL}, 4.0},
    };
    for (const RatingCase& rating : cases) {
        GroupReviewController review;
        // The base is set by hand, so the expected sums do not depend on the zoo's current level.
        review.base_star_score = 3;
        for (const E element : rating.added) review.add_review_element(element);
        EXPECT_DOUBLE_EQ(review.calculate_star_score(), rating.stars) << rating.added.size() << " elements";
    }
}

TEST_F(GroupReviewTest, TheBaseIsTheCurrentLevelsRatingCut) {
    zoo_manager().load_zoo_milestone(IdRefs::ZOO_LEVELS::VACANT_LOT);
    // The cast drops any fraction of the level's rating, so 3.7 would give a base of 3.
    EXPECT_EQ(current_base_star_score(),
              static_cast<int>(zoo_manager().current_zoo_milestone()->base_peep_group_rating));
}

TEST_F(GroupReviewTest, PositiveElementsLeadLatestFirst) {
    GroupReviewController review;
    for (const E element :
         {E::GOOD_ENTRANCE_PRICE, E::SAW_DEAD_ANIMAL, E::FREE_FOOD_ITEM, E::EXPENSIVE_ENTRANCE_PRICE})
        review.add_review_element(element);
    // Positive elements come in reverse order of adding, while the negative ones keep theirs: the
    // dead animal was added before the expensive entrance and stays ahead of it.
    EXPECT_EQ(review.ordered_elements(), (std::vector<E>{E::FREE_FOOD_ITEM, E::GOOD_ENTRANCE_PRICE,
                                                         E::SAW_DEAD_ANIMAL, E::EXPENSIVE_ENTRANCE_PRICE}));
    // The text key is not simply built from the element's name, as this one shows.
    EXPECT_EQ(GroupReviewController::text_key(E::FREE_FOOD_ITEM), "REVIEW_FREE_ITEM");
}

// The stored stars are the rating with its fraction dropped, but at least 1. In these rows the
// gain is twice the rating, rounded half up, less one, and not below 0: 3.5 stores 3 stars but
// counts as 4 and gains 2 x (4 - 1) = 6.
struct SubmissionCase {
    int base;
    std::vector<E> added;
    int stored_stars;
    int ticket_gain;  // from the uncut rating
};

TEST_F(GroupReviewTest, SubmittingStoresWholeStarsAndEarnsTicketProgressFromTheUncutRating) {
    const std::vector<SubmissionCase> cases = {
        {3, {}, 3, 4},
        {3, {E::FREE_ENTRANCE, E::FOUND_RESTAURANT_MEAL}, 5, 8},
        {3, {E::COULD_NOT_FIND_FOOD, E::COULD_NOT_FIND_TOILET}, 1, 0},  // 0 stars still stores one
        {3, {E::SAW_DEAD_ANIMAL}, 1, 2},                                // 1.5
        {3, {E::SEEN_FAVORITE_ANIMAL}, 4, 8},                           // 4.5
        {2, {E::SAW_DEAD_ANIMAL, E::FREE_ENTRANCE}, 3, 6},              // 3.5: stored 3, counted as 4
        {1, {}, 1, 0},
    };
    ExpeditionManager& expeditions = expedition_manager();
    expeditions.set_expedition_tickets(0);
    int earned_events = 0;
    const engine::Connection earned = expeditions.ticket_progress_earned.connect([&] { ++earned_events; });
    for (const SubmissionCase& submission : cases) {
        SCOPED_TRACE(::testing::Message()
                     << "base " << submission.base << ", " << submission.added.size() << " elements");
        GroupReviewController review;
        review.base_star_score = submission.base;
        review.group_reason_for_leaving = REASON::HUNGRY;
        for (const E element : submission.added) review.add_review_element(element);
        // Progress and events run on across the rows, so each row compares differences. The gains
        // add up to 28, and the comparison holds as long as the progress does not start over on
        // the way.
        const int progress_before = expeditions.free_ticket_progress();
        const int events_before = earned_events;

        review.submit_review();
        // The whole stored review is compared, with its elements in display order and not in the
        // order they were added.
        EXPECT_EQ(score_manager().review_list().back(), (Review{.star_score = submission.stored_stars,
                                                                .review_elements = review.ordered_elements(),
                                                                .reason_for_leaving = REASON::HUNGRY}));
        EXPECT_EQ(expeditions.free_ticket_progress() - progress_before, submission.ticket_gain);
        // A submission sends one event however much it gains, and none when it gains nothing.
        EXPECT_EQ(earned_events - events_before, submission.ticket_gain > 0 ? 1 : 0);
    }
    EXPECT_EQ(score_manager().review_list().size(), cases.size());
}

TEST_F(GroupReviewTest, OnlyFoodToiletAndSeatingAreUnmetNeeds) {
    GroupReviewController review;
    review.add_review_element(E::NO_FOOD_IN_RANGE);
    review.add_review_element(E::NO_TOILET_IN_RANGE);
    // An element that says nothing was in range does not count as an unmet need. The same review
    // is used further down, so the seating element alone turns the answer.
    EXPECT_FALSE(review.has_unfulfilled_need());
    review.add_review_element(E::COULD_NOT_FIND_SEATING);
    EXPECT_TRUE(review.has_unfulfilled_need());
}

TEST_F(GroupReviewTest, TheSavedFormRatesTheSameAndDropsUnknownElements) {
    GroupReviewController saved;
    saved.base_star_score = 3;
    saved.add_review_element(E::SAW_DEAD_ANIMAL);
    saved.add_review_element(E::SAW_DEAD_ANIMAL);
    saved.add_review_element(E::GOOD_ENTRANCE_PRICE);
    // Going through text and back gives the loaded review what a save file would hold, not the
    // values still in memory.
    engine::Json data = engine::Json::parse(saved.to_dict().dump());
    // The list is keyed by element id written as text. Neither 31 nor -1 may be kept, and a score
    // of 1.0 left in would also shift the rating compared below.
    data["group_review_list"]["31"] = 1.0;
    data["group_review_list"]["-1"] = 1.0;
    GroupReviewController loaded;
    loaded.from_dict(data);
    EXPECT_DOUBLE_EQ(loaded.calculate_star_score(), saved.calculate_star_score());
    // Three elements were added but two entries remain, because both dead animals share one key.
    EXPECT_EQ(loaded.group_review_list().size(), 2u);
}

}  // namespace
}  // namespace zoo
