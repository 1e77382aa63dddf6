#include "peeps/group_review_controller.h"

#include <gtest/gtest.h>

#include <vector>

#include "support/game_fixture.h"

namespace zoo {
namespace {

using E = IdRefs::REVIEW_ELEMENT_IDS;

class GroupReviewTest : public testing::GameFixture {};

struct RatingCase {
    std::vector<E> added;
    double stars;
};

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
        review.base_star_score = 3;
        for (const E element : rating.added) review.add_review_element(element);
        EXPECT_DOUBLE_EQ(review.calculate_star_score(), rating.stars) << rating.added.size() << " elements";
    }
}

TEST_F(GroupReviewTest, TheBaseIsTheCurrentLevelsRatingCut) {
    zoo_manager().load_zoo_milestone(IdRefs::ZOO_LEVELS::VACANT_LOT);
    EXPECT_EQ(current_base_star_score(),
              static_cast<int>(zoo_manager().current_zoo_milestone()->base_peep_group_rating));
}

TEST_F(GroupReviewTest, PositiveElementsLeadLatestFirst) {
    GroupReviewController review;
    for (const E element :
         {E::GOOD_ENTRANCE_PRICE, E::SAW_DEAD_ANIMAL, E::FREE_FOOD_ITEM, E::EXPENSIVE_ENTRANCE_PRICE})
        review.add_review_element(element);
    EXPECT_EQ(review.ordered_elements(),
              (std::vector<int>{static_cast<int>(E::FREE_FOOD_ITEM), static_cast<int>(E::GOOD_ENTRANCE_PRICE),
                                static_cast<int>(E::SAW_DEAD_ANIMAL),
                                static_cast<int>(E::EXPENSIVE_ENTRANCE_PRICE)}));
    EXPECT_EQ(GroupReviewController::text_key(E::FREE_FOOD_ITEM), "REVIEW_FREE_ITEM");
}

TEST_F(GroupReviewTest, OnlyFoodToiletAndSeatingAreUnmetNeeds) {
    GroupReviewController review;
    review.add_review_element(E::NO_FOOD_IN_RANGE);
    review.add_review_element(E::NO_TOILET_IN_RANGE);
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
    engine::Json data = engine::Json::parse(saved.to_dict().dump());
    data["group_review_list"]["31"] = 1.0;
    data["group_review_list"]["-1"] = 1.0;
    GroupReviewController loaded;
    loaded.from_dict(data);
    EXPECT_DOUBLE_EQ(loaded.calculate_star_score(), saved.calculate_star_score());
    EXPECT_EQ(loaded.group_review_list().size(), 2u);
}

}  // namespace
}  // namespace zoo
