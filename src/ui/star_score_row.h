#pragma once

#include "engine/signal.h"
#include "ui/star_display.h"

namespace zoo {

class ScoreManager;

// Five stars that follow the zoo's star score, rounded to the nearest half: the current score from the
// start, then the score of every `zoo_reputation_updated`.
class StarScoreRow {
  public:
    explicit StarScoreRow(ScoreManager& score);

    const StarRow& stars() const { return stars_; }

  private:
    StarRow stars_{};
    engine::Connection reputation_updated_;
};

}  // namespace zoo
