/*
 * Two inputs, the animals' rating and the mean of the visitors' stars, are combined into the
 * attractiveness that sets the pace of new visitors. Changes run down a chain: the animal rating
 * leads to the zoo rating, and that to the attractiveness, while a new star score joins at the
 * last step. Each step stores its result for the next, so a change has to enter at the right link
 * for the later values to follow.
 */
#include "peeps/score_manager.h"

#include <algorithm>

#include "animals/animal.h"
#include "core/content_manager.h"
#include "services/game_manager.h"
#include "services/time_manager.h"
#include "services/zoo_manager.h"
#include "staff/marketing/marketing_manager.h"

namespace zoo {

namespace {

constexpr double kAnimalShare = 0.1;
constexpr double kInfantShare = 0.3;
constexpr double kAlbinoShare = 0.5;
constexpr double kMinimumStarScoreForAttractiveness = 0.25;

}  // namespace

// Within this class, the passing of a month is what starts a recount of the animals.
ScoreManager::ScoreManager()
    : month_passed_(time_manager().on_pass_month.connect([this] { calculate_animal_rating(); })) {}

void ScoreManager::set_star_score(double score) {
    star_score_ = std::clamp(score, 0.0, kInitialStarScore);
    calculate_zoo_attractiveness();
}

void ScoreManager::store_peep_group_review(Review review) {
    // The oldest goes before the new one is added, so the list never grows past the limit here.
    if (review_list_.size() >= kKeptReviews) review_list_.erase(review_list_.begin());
    review_list_.push_back(std::move(review));
    // Comes before the signal, so that listeners to reviews_changed already read the new star
    // score.
    update_star_score();
    reviews_changed.emit();
}

// The post weighs like any other review: after 25 reviews with a mean of 3, it lifts the score to
// 80 / 26, about 3.08.
void ScoreManager::generate_social_media_review() {
    store_peep_group_review({.star_score = Review::kHighestStars,
                             .review_elements = {IdRefs::REVIEW_ELEMENT_IDS::STAFF_REVIEW},
                             .staff_review = true});
}

void ScoreManager::update_star_score() {
    // Without reviews the present score stands, and the division below never meets a zero.
    if (review_list_.empty()) return;
    double sum = 0.0;
    for (const Review& review : review_list_) sum += review.star_score;
    set_star_score(sum / static_cast<double>(review_list_.size()));
    star_score_updated.emit(star_score_);
}

std::size_t ScoreManager::restore_review_list(std::vector<Review> reviews) {
    // The sizes are unsigned, so they are compared before subtracting; 30 loaded reviews give 4
    // dropped.
    const std::size_t dropped = reviews.size() > kKeptReviews ? reviews.size() - kKeptReviews : 0;
    reviews.erase(reviews.begin(), reviews.begin() + static_cast<std::ptrdiff_t>(dropped));
    review_list_ = std::move(reviews);
    return dropped;
}

// Every species in the registry counts its record's rating, also one whose list is empty; each animal
// adds shares of it, more for an infant or an albino. The parts add up to a whole number, cut after each.
void ScoreManager::calculate_animal_rating() {
    // The parts are built up with additions, so each recount has to start from zero.
    animal_rating_values = {};
    for (const auto& [species, animals] : zoo_manager().zoo_animals()) {
        const double rating = content_manager().animals.at(species).animal_rating;
        animal_rating_values.species += rating;
        for (const auto& [id, handle] : animals) {
            animal_rating_values.animals += kAnimalShare * rating;
            const Animal* animal = handle.get();
            // An animal whose handle gives nothing has already counted its tenth, but cannot be
            // asked about the infant and albino shares.
            if (!animal) continue;
            if (animal->is_infant) animal_rating_values.infants += kInfantShare * rating;
            if (animal->is_albino) animal_rating_values.albinos += kAlbinoShare * rating;
        }
    }
    animal_rating = 0;
    // With one species rated 25 and three animals, one an infant and one an albino, the parts are
    // 25, 7.5, 7.5 and 12.5. The total runs 25, 32, 39, 51, where a single cut at the end would
    // give 52.
    for (const auto& [name, part] : animal_rating_values.entries())
        animal_rating = static_cast<int>(animal_rating + part);
    calculate_zoo_rating();
}

void ScoreManager::calculate_zoo_rating() {
    zoo_rating = static_cast<int>(animal_rating + marketing_manager().marketing_rating_increase);
    calculate_zoo_attractiveness();
}

void ScoreManager::calculate_zoo_attractiveness() {
    // While a save loads before the game runs, a new star score is stored but sends no signal from
    // here.
    if (!game_manager().game_running) return;
    const milestone_resource* level = zoo_manager().current_zoo_milestone();
    const double level_modifier = level ? level->rating_ratio_modifier : 0.0;
    const double rating_part = zoo_rating * (base_rating_ratio + level_modifier);
    const double star_part = std::clamp(star_score_, kMinimumStarScoreForAttractiveness, kInitialStarScore) *
                             star_score_attractiveness_multiplier;
    // A zoo rating of 200 with no level modifier gives 20; four stars multiply it by 1, five stars
    // by 1.25, for 20 or 25.
    zoo_attractiveness = static_cast<int>(rating_part * star_part);
    zoo_reputation_updated.emit(star_score_);
    zoo_manager().calculate_entrance_perceived_value();
}

void ScoreManager::reset() {
    // Set directly and not through set_star_score, which would recompute the attractiveness from
    // the old rating and raise its signal.
    star_score_ = kInitialStarScore;
    review_list_.clear();
    animal_rating = 0;
    animal_rating_values = {};
    zoo_rating = 0;
    zoo_attractiveness = 0;
}

}  // namespace zoo
