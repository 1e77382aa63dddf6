#pragma once

namespace zoo {

// The marketing service as the visitors and the score read it. No campaign runs yet, so every sum
// that campaigns add up stays 0.
class MarketingManager {
  public:
    // Added to the zoo rating.
    int marketing_rating_increase = 0;
    // Lower bounds of the draws that pick a new group's product level and its taste for restaurants.
    int minimum_product_level_chance = 0;
    int minimum_prefer_restaurants_chance = 0;
    // Added to a new group's price tolerance.
    double marketing_utility_score_decrease = 0.0;

    void reset() { *this = MarketingManager{}; }
};

// The program's one MarketingManager, owned by the services owner.
MarketingManager& marketing_manager();

}  // namespace zoo
