#include "peeps/score_manager.h"

#include <algorithm>

#include "core/content_manager.h"
#include "core/signal_bus.h"
#include "services/game_manager.h"
#include "services/time_manager.h"
#include "services/zoo_manager.h"

namespace zoo {

namespace {

constexpr double kAnimalShareOfRating = 0.1;
constexpr double kMinimumStarScoreForAttractiveness = 0.25;

}  // namespace

ScoreManager::ScoreManager()
    : month_passed_(time_manager().on_pass_month.connect([this] { calculate_animal_rating(); })) {}

void ScoreManager::set_star_score(double score) {
    star_score_ = std::clamp(score, 0.0, kInitialStarScore);
    calculate_zoo_attractiveness();
}

// Each species in the zoo counts its record's rating once, each of its animals a tenth of it; the sum of
// the animals' part is cut to a whole number.
void ScoreManager::calculate_animal_rating() {
    int species_part = 0;
    double animals_part = 0.0;
    for (const auto& [species, animals] : zoo_manager().zoo_animals()) {
        const int rating = content_manager().animals.at(species).animal_rating;
        species_part += rating;
        animals_part += kAnimalShareOfRating * rating * static_cast<double>(animals.size());
    }
    animal_rating = species_part + static_cast<int>(animals_part);
    calculate_zoo_rating();
}

void ScoreManager::calculate_zoo_rating() {
    zoo_rating = animal_rating;
    calculate_zoo_attractiveness();
}

void ScoreManager::calculate_zoo_attractiveness() {
    if (!game_manager().game_running) return;
    const milestone_resource* level = zoo_manager().current_zoo_milestone();
    const double level_modifier = level ? level->rating_ratio_modifier : 0.0;
    const double rating_part = zoo_rating * (base_rating_ratio + level_modifier);
    const double star_part = std::clamp(star_score_, kMinimumStarScoreForAttractiveness, kInitialStarScore) *
                             star_score_attractiveness_multiplier;
    zoo_attractiveness = static_cast<int>(rating_part * star_part);
    zoo_reputation_updated.emit(star_score_);
    zoo_manager().calculate_entrance_perceived_value();
}

void ScoreManager::reset() {
    star_score_ = kInitialStarScore;
    animal_rating = 0;
    zoo_rating = 0;
    zoo_attractiveness = 0;
}

}  // namespace zoo
