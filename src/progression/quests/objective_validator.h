#pragma once

#include "core/id_refs.h"

namespace zoo {

// Tells whether a goal of a quest or of the zoo's level is met for an amount. The counted goals (paths,
// placed animals, unlocked species) measure progress since the baselines that `update_stats` took
// when the last quest was activated; before that the baselines are 0.
class ObjectiveValidator {
  public:
    static constexpr int kMinimumEnclosureCells = 6;
    static constexpr double kHappyHabitat = 0.75;

    bool validate_objective(IdRefs::QUEST_OBJECTIVES objective, int amount) const;
    // Takes the baseline of a counted goal; the others have none.
    void update_stats(IdRefs::QUEST_OBJECTIVES objective);
    // Animals whose habitat makes them happy.
    int get_happy_animal_count() const;

    // Back to the baselines of a fresh game.
    void reset();

    int built_path_count = 0;
    int placed_animals_count = 0;
    int happy_animals_count = 0;
    int unlocked_animals_count = 0;

  private:
    bool has_player_achieved_amount(IdRefs::QUEST_OBJECTIVES objective, int amount) const;
    int get_large_enclosure_count() const;
    static double get_last_month_concession_income();
};

}  // namespace zoo
