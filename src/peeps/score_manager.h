#pragma once

#include "engine/signal.h"

namespace zoo {

// The zoo's rating and attractiveness, and the star score that the visitors' reviews make.
class ScoreManager {
  public:
    static constexpr double kInitialStarScore = 5.0;
    static constexpr double base_rating_ratio = 0.1;
    static constexpr double star_score_attractiveness_multiplier = 0.25;

    ScoreManager();

    double star_score() const { return star_score_; }
    // Clamped to 0..5; the attractiveness follows.
    void set_star_score(double score);

    // Rates the registry's animals, then the zoo rating and the attractiveness.
    void calculate_animal_rating();
    void calculate_zoo_rating();
    // Only while the game runs: the attractiveness, `zoo_reputation_updated`, then the entrance's
    // perceived value.
    void calculate_zoo_attractiveness();

    // Back to the state of a fresh game.
    void reset();

    int animal_rating = 0;
    int zoo_rating = 0;
    int zoo_attractiveness = 0;

    engine::Signal<double> star_score_updated;
    engine::Signal<double> zoo_reputation_updated;

  private:
    double star_score_ = kInitialStarScore;
    engine::Connection month_passed_;
};

// The program's one ScoreManager, owned by the services owner.
ScoreManager& score_manager();

}  // namespace zoo
