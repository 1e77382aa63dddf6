/*
 * Loads saved score blocks, whole and faulty, into the score manager and checks the reviews, the
 * star score and the log lines that result, then checks the block written from a score. Loading
 * drops the smallest part it can: an element, a reason or a single review, and each drop is
 * logged. Writing goes through a separate saved copy, so the score may change between taking the
 * copy and making the block.
 */
#include "peeps/score_save.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/log.h"
#include "peeps/score_manager.h"
#include "support/game_fixture.h"

namespace zoo {
namespace {

using E = IdRefs::REVIEW_ELEMENT_IDS;
using REASON = IdRefs::GROUP_REASON_TO_LEAVE;

using ScoreSaveTest = testing::GameFixture;

// One saved block with the score, the reviews and the log lines it must lead to; an empty log list
// means that loading stays silent.
struct LoadCase {
    const char* block;
    double star_score;
    std::vector<Review> reviews;
    std::vector<std::string> logged;  // a part of each line expected
};

TEST_F(ScoreSaveTest, AFaultyBlockLoadsWhatItCanAndSaysWhatItDropped) {
    // Whole numbers written as 4.0 are accepted, while 4.5 is not. The first case shows the saved
    // score is taken as it stands: its reviews average 4.5, yet 4.25 is kept. A missing score
    // gives 3.0 and a 9 is held to 5.0. Element 30 is kept but 31 and -1 go; a reason of 6 is
    // logged and the review stays without it. A review with no usable stars is dropped, but one
    // lacking only its element list stays with an empty one.
    const std::vector<LoadCase> cases = {
        {R"({"star_score": 4.25, "review_list": [{"star_score": 4.0, "review_elements": [3.0, 14.0],
             "reason_for_leaving": 2.0}, {"star_score": 5, "review_elements": [30], "staff_review": true}]})",
         4.25,
         {{.star_score = 4,
           .review_elements = {E::FOUND_RESTAURANT_MEAL, E::COULD_NOT_FIND_FOOD},
           .reason_for_leaving = REASON::HUNGRY},
          {.star_score = 5, .review_elements = {E::STAFF_REVIEW}, .staff_review = true}},
         {}},
        {R"({"review_list": []})", 3.0, {}, {"star_score"}},
        {R"({"star_score": 9})", 5.0, {}, {"has no list of reviews"}},
        {R"({"star_score": 2, "review_list": {"1": {"star_score": 2}}})",
         2.0,
         {},
         {"has no list of reviews"}},
        {R"({"star_score": 2, "review_list": [{"star_score": 3, "review_elements": [31, -1, 2, "9", 4.5],
             "reason_for_leaving": 0}]})",
         2.0,
         {{.star_score = 3, .review_elements = {E::FREE_ENTRANCE}}},
         {"element 31 dropped", "element -1 dropped", "element \"9\" dropped", "element 4.5 dropped"}},
        {R"({"star_score": 2, "review_list": [{"star_score": 3, "review_elements": [], "reason_for_leaving": 6}]})",
         2.0,
         {{.star_score = 3, .review_elements = {}}},
         {"reason_for_leaving"}},
        {R"({"star_score": 2, "review_list": [{"star_score": 0, "review_elements": []},
             {"star_score": 4.5, "review_elements": []}, {"review_elements": [1]}, 7,
             {"star_score": 2}]})",
         2.0,
         {{.star_score = 2, .review_elements = {}}},
         {"review 1 has no whole star_score", "review 2 has no whole star_score",
          "review 3 has no whole star_score", "review 4 is no object", "review 5 has no list"}},
    };
    for (const LoadCase& c : cases) {
        SCOPED_TRACE(c.block);
        // A new capture for each case keeps earlier lines out of its counts.
        engine::LogCapture log;
        // The cases share one score manager, so what the last one loaded has to go first.
        score_manager().reset();
        load_score_manager_data(engine::Json::parse(c.block), score_manager());
        EXPECT_DOUBLE_EQ(score_manager().star_score(), c.star_score);
        EXPECT_EQ(score_manager().review_list(), c.reviews);
        for (const std::string& part : c.logged) EXPECT_EQ(log.count(part), 1) << part;
        // Equal totals mean no line was logged beyond those expected.
        EXPECT_EQ(log.lines().size(), c.logged.size());
    }
}

TEST_F(ScoreSaveTest, OnlyTheNewest26ReviewsOfALongListAreKept) {
    engine::Json list = engine::Json::array();
    // Each review carries its index as its element, so the ends of the kept list show which ones
    // went: 30 - 26 = 4, leaving 4 to 29.
    for (int i = 0; i < 30; ++i)
        list.push_back({{"star_score", i % 5 + 1}, {"review_elements", {i}}, {"reason_for_leaving", 1}});
    engine::LogCapture log;
    load_score_manager_data({{"star_score", 3.0}, {"review_list", list}}, score_manager());
    const std::vector<Review>& kept = score_manager().review_list();
    ASSERT_EQ(kept.size(), ScoreManager::kKeptReviews);
    EXPECT_EQ(kept.front().review_elements, std::vector<E>{static_cast<E>(4)});
    EXPECT_EQ(kept.back().review_elements, std::vector<E>{static_cast<E>(29)});
    EXPECT_EQ(log.count("the 4 oldest reviews dropped"), 1);
}

TEST_F(ScoreSaveTest, TheBlockIsMadeFromACopy) {
    ScoreManager& score = score_manager();
    score.store_peep_group_review(
        {.star_score = 2, .review_elements = {E::SAW_UNHAPPY_ANIMAL}, .reason_for_leaving = REASON::TIRED});
    // The post added after this must not show in the block, nor move the 2.0 stars.
    const SavedScore saved = saved_score(score);
    score.generate_social_media_review();
    // The block holds enum values as numbers, and a guest group's review has no staff_review key.
    EXPECT_EQ(score_manager_data_block(saved),
              engine::Json::parse(R"({"star_score": 2.0, "review_list": [{"star_score": 2,
                                      "review_elements": [20], "reason_for_leaving": 3}]})"));
}

}  // namespace
}  // namespace zoo
