/*
 * Fills the row from the score's present value, so it is right before the first signal arrives.
 */
#include "ui/star_score_row.h"

#include "peeps/score_manager.h"

namespace zoo {

StarScoreRow::StarScoreRow(ScoreManager& score)
    : stars_(star_pictures(score.star_score())),
      reputation_updated_(score.zoo_reputation_updated.connect(
          [this](double star_score) { stars_ = star_pictures(star_score); })) {}

}  // namespace zoo
