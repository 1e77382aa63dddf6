/*
 * Feeds review maps to the row builder and checks what a player would see: the lines with their
 * colour, the picture, the reason for leaving and the five star slots. The maps are made by hand
 * in the form the game stores, with enum values written as numbers, and some tests read them
 * through the parsed entry instead of the row. The star row of the park's score is covered too,
 * first as built and then as the reputation signal changes it.
 */
#include "ui/review_row.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/engine_services.h"
#include "engine/translator.h"
#include "peeps/group_review_controller.h"
#include "peeps/score_manager.h"
#include "support/game_fixture.h"
#include "ui/star_score_row.h"

namespace zoo::testing {
namespace {

using E = IdRefs::REVIEW_ELEMENT_IDS;
using REASON = IdRefs::GROUP_REASON_TO_LEAVE;
// Short names let an expected row be read as a strip of five slots, such as F, F, F, O, O for
// three stars.
constexpr StarPicture O = StarPicture::NONE;
constexpr StarPicture H = StarPicture::HALF;
constexpr StarPicture F = StarPicture::FULL;

class ReviewRowTest : public GameFixture {};

// Without a reason the key is left out altogether, which differs from passing REASON::NONE, where
// the key is there with a number. The staff flag is left out as well, so the reader has to cope
// with its absence.
engine::Json group_review(double stars, std::vector<E> elements, std::optional<REASON> reason) {
    engine::Json review = {{"star_score", stars}, {"review_elements", engine::Json::array()}};
    for (const E element : elements) review["review_elements"].push_back(static_cast<int>(element));
    if (reason) review["reason_for_leaving"] = static_cast<int>(*reason);
    return review;
}

const engine::Json kStaffReview = {
    {"star_score", 5}, {"review_elements", {static_cast<int>(E::STAFF_REVIEW)}}, {"staff_review", true}};

TEST_F(ReviewRowTest, EachElementIsALineGreenWhenItRaisedTheStars) {
    // The elements are given with the gains first, and the lines are expected in that same order.
    // The reason passed here is one that shows no line of its own.
    const auto row = review_row_of(group_review(
        4, {E::FREE_FOOD_ITEM, E::GOOD_ENTRANCE_PRICE, E::SAW_DEAD_ANIMAL, E::EXPENSIVE_ENTRANCE_PRICE},
        REASON::SEEN_ALL_ANIMALS));
    ASSERT_TRUE(row);
    const std::vector<std::string> texts = {"We got free food!", "The entrance price was a bargain.",
                                            "We saw a dead animal.", "The entrance was too expensive."};
    const std::vector<bool> positive = {true, true, false, false};  // a score of 0 is not a gain
    // Stops the test on a wrong count, since the loop indexes both lists by the same number.
    ASSERT_EQ(row->lines().size(), texts.size());
    for (std::size_t i = 0; i < texts.size(); ++i) {
        EXPECT_EQ(row->lines()[i].text, texts[i]);
        EXPECT_EQ(row->lines()[i].positive, positive[i]) << texts[i];
    }
    EXPECT_EQ(row->picture(), ReviewRow::PICTURES::GROUP);
}

TEST_F(ReviewRowTest, AStaffReviewShowsTheSocialMediaPictureAndOneGreenLine) {
    const auto row = review_row_of(kStaffReview);
    ASSERT_TRUE(row);
    EXPECT_EQ(row->picture(), ReviewRow::PICTURES::SOCIAL_MEDIA);
    ASSERT_EQ(row->lines().size(), 1u);
    EXPECT_EQ(row->lines()[0].text, tr("REVIEW_STAFF_REVIEW"));
    EXPECT_TRUE(row->lines()[0].positive);
    // The map has no reason for leaving, so there is no line for it.
    EXPECT_FALSE(row->reason_line());
    EXPECT_EQ(row->stars(), (StarRow{F, F, F, F, F}));
}

// An empty line means the row must show no reason at all, not an empty text.
struct ReasonCase {
    std::optional<REASON> reason;
    std::optional<std::string> line;
};

TEST_F(ReviewRowTest, OnlyAnUnhappyReasonForLeavingShowsALine) {
    const ReasonCase cases[] = {
        {REASON::HUNGRY, "We left because we were hungry."},
        {REASON::TIRED, "We left because we were too tired."},
        {REASON::FOUND_NO_TOILET, "We left because we found no toilet."},
        {REASON::SEEN_ALL_ANIMALS, std::nullopt},
        {REASON::EXPENSIVE_ENTRANCE, std::nullopt},
        {REASON::NONE, std::nullopt},
        {std::nullopt, std::nullopt},
    };
    // The last two cases differ in the map: NONE is written as a number, while the empty optional
    // writes no key. Both must end without a line.
    for (const ReasonCase& reason : cases) {
        const auto row = review_row_of(group_review(3, {E::HAD_ALL_NEEDS_MET}, reason.reason));
        ASSERT_TRUE(row);
        // Two optionals are equal when both are empty or both hold the same text, so one
        // comparison covers both outcomes. The message looks at the reason only when there is one.
        EXPECT_EQ(row->reason_line(), reason.line)
            << (reason.reason ? IdRefs::name_of(*reason.reason) : "no reason");
    }
}

TEST_F(ReviewRowTest, AReviewOfThreeStarsShowsThreeStarsAndTwoEmptySlots) {
    const auto row = review_row_of(group_review(3, {}, std::nullopt));
    ASSERT_TRUE(row);
    EXPECT_EQ(row->stars(), (StarRow{F, F, F, O, O}));
}

// Saves give every number back as a real.
TEST_F(ReviewRowTest, ReadsAReviewMapAsTheSaveFileGivesItBack) {
    const engine::Json review = {
        {"star_score", 2.0}, {"review_elements", {14.0, 16.0}}, {"reason_for_leaving", 4.0}};
    const std::optional<ReviewEntry> entry = review_entry_of(review);
    ASSERT_TRUE(entry);
    // The reals come back as whole numbers, 14.0 as 14, so they can be matched to enum values
    // again.
    EXPECT_EQ(entry->review_elements, (std::vector<int>{14, 16}));
    EXPECT_DOUBLE_EQ(entry->star_score, 2.0);
    EXPECT_EQ(entry->reason_for_leaving, 4);
    EXPECT_FALSE(entry->staff_review);
    EXPECT_TRUE(review_entry_of(kStaffReview)->staff_review);
}

TEST_F(ReviewRowTest, NoReviewMakesNoRowAndUnknownElementsAreLeftOut) {
    EXPECT_FALSE(review_row_of(engine::Json()));
    EXPECT_FALSE(review_row_of(engine::Json::array()));
    // Entries that name no element are dropped one by one and do not spoil the review: -1 is below
    // the range, 31 is above it and "x" is not a number. 0 is a real element, so one line remains.
    const auto row = review_row_of({{"star_score", 4}, {"review_elements", {-1, 0, 31, "x"}}});
    ASSERT_TRUE(row);
    ASSERT_EQ(row->lines().size(), 1u);
    EXPECT_EQ(row->lines()[0].text, tr("REVIEW_GOOD_ENTRANCE_PRICE"));
}

TEST_F(ReviewRowTest, EveryElementHasItsTextInBothLanguages) {
    // The English texts are gathered before the locale changes, because tr answers in the language
    // set at the time of the call.
    std::vector<std::string> english;
    for (int number = 0; number < GroupReviewController::kElementCount; ++number)
        english.push_back(tr(GroupReviewController::text_key(static_cast<E>(number))));
    ASSERT_TRUE(translator().set_locale("pt"));
    for (int number = 0; number < GroupReviewController::kElementCount; ++number) {
        const std::string key = GroupReviewController::text_key(static_cast<E>(number));
        // A text equal to its own key would mean that the key has no translation.
        EXPECT_NE(english[number], key);
        EXPECT_NE(tr(key), english[number]) << key << " has no Portuguese text";
    }
    // A row made now speaks the player's language.
    EXPECT_EQ(review_row_of(kStaffReview)->lines()[0].text, tr("REVIEW_STAFF_REVIEW"));
    EXPECT_NE(tr("REVIEW_STAFF_REVIEW"), english.back());
}

// A score and the five slots it must fill.
struct StarCase {
    double score;
    StarRow stars;
};

TEST_F(ReviewRowTest, TheStarRowShowsTheCurrentScoreAndFollowsTheReputation) {
    ScoreManager& score = score_manager();
    // Set before the row is built, so the first check shows that the row reads the current score
    // on its own and does not wait for a signal.
    score.set_star_score(2.0);
    StarScoreRow row(score);
    EXPECT_EQ(row.stars(), (StarRow{F, F, O, O, O})) << "before any event";

    // The cases fit rounding to the nearest half star with ties going up: 4.2 gives 4, 4.25 gives
    // 4.5 and 4.75 gives 5.
    const StarCase cases[] = {{4.75, {F, F, F, F, F}},
                              {4.2, {F, F, F, F, O}},
                              {4.25, {F, F, F, F, H}},
                              {3.0, {F, F, F, O, O}},
                              {0.0, {O, O, O, O, O}}};
    for (const StarCase& star : cases) {
        // Emitted directly, so the row has to take the score that the signal carries.
        score.zoo_reputation_updated.emit(star.score);
        EXPECT_EQ(row.stars(), star.stars) << star.score;
    }
}

}  // namespace
}  // namespace zoo::testing
