#pragma once

#include <array>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/signal.h"
#include "peeps/review.h"

namespace zoo {

// The four parts of the animal rating, which add up in this order.
struct AnimalRatingValues {
    double species = 0.0;  // each species' record rating once
    double animals = 0.0;  // a tenth of it per animal
    double infants = 0.0;  // three tenths more per infant
    double albinos = 0.0;  // half more per albino

    // The parts under their names "Species", "Animals", "Infants", "Albinos", in that order.
    std::array<std::pair<std::string_view, double>, 4> entries() const {
        return {{{"Species", species}, {"Animals", animals}, {"Infants", infants}, {"Albinos", albinos}}};
    }
    bool operator==(const AnimalRatingValues&) const = default;
};

// The zoo's rating and attractiveness, and the star score that the latest reviews make.
class ScoreManager {
  public:
    static constexpr double kInitialStarScore = 5.0;
    static constexpr double base_rating_ratio = 0.1;
    static constexpr double star_score_attractiveness_multiplier = 0.25;
    // The latest reviews kept, whose mean is the star score.
    static constexpr std::size_t kKeptReviews = 26;

    ScoreManager();

    double star_score() const { return star_score_; }
    // Clamped to 0..5; the attractiveness follows.
    void set_star_score(double score);

    // Oldest first, at most kKeptReviews.
    const std::vector<Review>& review_list() const { return review_list_; }
    // Keeps the review (dropping the oldest past kKeptReviews), updates the star score, then raises
    // `reviews_changed`.
    void store_peep_group_review(Review review);
    // A social-media post: five stars for STAFF_REVIEW alone, stored like a visitor's review.
    void generate_social_media_review();
    // The mean of the kept reviews becomes the star score; then `star_score_updated`.
    void update_star_score();
    // A loaded list, oldest first, of which the newest kKeptReviews are kept; the loaded star score stands
    // until the next review. Returns how many of the oldest were dropped.
    std::size_t restore_review_list(std::vector<Review> reviews);

    // Rates the registry's animals, then the zoo rating and the attractiveness.
    void calculate_animal_rating();
    // The animal rating plus the marketing campaigns' rating; then the attractiveness.
    void calculate_zoo_rating();
    // Only while the game runs: the attractiveness, `zoo_reputation_updated`, then the entrance's
    // perceived value.
    void calculate_zoo_attractiveness();

    // Back to the state of a fresh game: no reviews, no rating, five stars.
    void reset();

    int animal_rating = 0;
    AnimalRatingValues animal_rating_values;
    int zoo_rating = 0;
    int zoo_attractiveness = 0;

    engine::Signal<double> star_score_updated;
    engine::Signal<> reviews_changed;
    engine::Signal<double> zoo_reputation_updated;

  private:
    double star_score_ = kInitialStarScore;
    std::vector<Review> review_list_;
    engine::Connection month_passed_;
};

// The program's one ScoreManager, owned by the services owner.
ScoreManager& score_manager();

}  // namespace zoo
