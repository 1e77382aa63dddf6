#pragma once

#include <vector>

#include "engine/json.h"
#include "peeps/review.h"

namespace zoo {

class ScoreManager;

// The score as the save keeps it: the star score and the kept reviews, oldest first.
struct SavedScore {
    double star_score = 0.0;
    std::vector<Review> review_list;
};

// Copies on the main thread.
SavedScore saved_score(const ScoreManager& score);

// The "score_manager_data" block: "star_score" and "review_list", a list of {"star_score",
// "review_elements", and "reason_for_leaving" for a group's review or "staff_review" for a staff post}.
engine::Json score_manager_data_block(const SavedScore& saved);

// Restores the star score (3 when missing or no number) while the game is not yet running, then the newest
// reviews. A review without whole stars in 1..5 is dropped, and so are elements outside the table; a
// reason outside the table reads as none. Each such fault has its log line.
void load_score_manager_data(const engine::Json& block, ScoreManager& score);

}  // namespace zoo
