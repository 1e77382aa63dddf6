/*
 * Plays a new zoo, stores four reviews, saves, and checks that reviews and star score survive the
 * file. Each loading run takes the name of the latest save, so round 2 reads what round 1 wrote
 * and the last run reads what round 2 wrote. Every run is built on the same user folder and goes
 * out of scope before the next one starts, so the file is what links them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/content_manager.h"
#include "engine/file_io.h"
#include "peeps/score_manager.h"
#include "persistence/save_manager.h"
#include "scene/main.h"
#include "services/game_manager.h"
#include "support/headless_run.h"
#include "support/temp_folder.h"

namespace zoo {
namespace {

using E = IdRefs::REVIEW_ELEMENT_IDS;
using REASON = IdRefs::GROUP_REASON_TO_LEAVE;
using testing::HeadlessRun;

// The test reads entries 0 and 2 back by index, so the order counts. Between them they cover a
// full review, one with nothing in it and a staff post.
const std::vector<Review> kReviews = {
    {.star_score = 4,
     .review_elements = {E::FREE_FOOD_ITEM, E::GOOD_ENTRANCE_PRICE, E::SAW_DEAD_ANIMAL},
     .reason_for_leaving = REASON::SEEN_ALL_ANIMALS},
    {.star_score = 1, .review_elements = {}, .reason_for_leaving = REASON::NONE},
    {.star_score = 5, .review_elements = {E::STAFF_REVIEW}, .staff_review = true},
    {.star_score = 2,
     .review_elements = {E::COULD_NOT_FIND_TOILET},
     .reason_for_leaving = REASON::FOUND_NO_TOILET},
};

class SaveScoreRoundTrip : public ::testing::Test {
  protected:
    // A new zoo whose reviews are in, with a star score the mean has not made: the one the save keeps.
    std::string play_new_zoo() {
        HeadlessRun run(user_root.path());
        game_manager().is_new_game = true;
        game_manager().starting_expedition = &content_manager().expeditions.at(IdRefs::EXPEDITIONS::SAVANNA);
        run.enter_game_scene();
        run.finish_cover();
        for (const Review& review : kReviews) score_manager().store_peep_group_review(review);
        // Set after the reviews, because storing one makes the mean: (4 + 1 + 5 + 2) / 4 = 3.0. A
        // loader that worked the score out again would give 3.0 and fail against 2.5.
        score_manager().set_star_score(2.5);
        return run.save_game();
    }

    TempFolder user_root;
};

TEST_F(SaveScoreRoundTrip, StarsAndReviewsComeBackThroughTheFileTwice) {
    std::string file_name = play_new_zoo();
    for (int round = 1; round <= 2; ++round) {
        SCOPED_TRACE(round);
        HeadlessRun run(user_root.path());
        run.enter_saved_game(file_name);
        EXPECT_EQ(score_manager().review_list(), kReviews);
        EXPECT_DOUBLE_EQ(score_manager().star_score(), 2.5) << "the loaded star score stands";
        run.finish_cover();
        EXPECT_DOUBLE_EQ(score_manager().star_score(), 2.5);
        file_name = run.save_game();

        // A file that cannot be read or parsed becomes JSON null here, so no empty optional is
        // opened.
        const engine::Json block =
            engine::parse_json(
                engine::read_file(user_root.path() / "sandbox_saves" / file_name).value_or("null"), file_name)
                .value_or(nullptr)["score_manager_data"];
        // Fields left at their start values are not written: there is no staff_review key here.
        EXPECT_EQ(block["review_list"][0],
                  engine::Json::parse(R"({"star_score": 4, "review_elements": [11, 0, 19],
                                          "reason_for_leaving": 1})"));
        EXPECT_EQ(block["review_list"][2],
                  engine::Json::parse(R"({"star_score": 5, "review_elements": [30], "staff_review": true})"))
            << "a staff post has no reason";
    }
    HeadlessRun run(user_root.path());
    run.enter_saved_game(file_name);
    score_manager().store_peep_group_review({.star_score = 3, .review_elements = {}});
    // The loaded reviews sum to 12, and a fifth of 3 stars gives 15 / 5 = 3.0, which replaces 2.5.
    EXPECT_DOUBLE_EQ(score_manager().star_score(), 15.0 / 5.0) << "the next review makes the mean again";
}

}  // namespace
}  // namespace zoo
