#pragma once

#include <vector>

#include "engine/json.h"
#include "engine/signal.h"
#include "staff/marketing/marketing_campaign.h"

namespace zoo {

// A whole-number chance that the campaigns add up: every assignment is cut toward zero and held within
// 0..kHighest.
class MarketingChance {
  public:
    static constexpr int kHighest = 90;

    MarketingChance& operator=(double value);
    MarketingChance& operator+=(double value) { return *this = value_ + value; }
    operator int() const { return value_; }

  private:
    int value_ = 0;
};

// The marketing service: one campaign per social-media building, billed at each month's turn, and the
// sums of their effects that the score and new visitor groups read.
//
// At the month's turn the score rates the zoo before this service bills (it is made first and so hears
// the month first): the zoo rating follows a month's change of the campaigns at its next recompute.
class MarketingManager {
  public:
    MarketingManager();
    MarketingManager(const MarketingManager&) = delete;
    MarketingManager& operator=(const MarketingManager&) = delete;

    // A new campaign of 12 months for the building (replacing one it runs, in its place), updated, then
    // the effects applied. Nothing is paid before the next month's turn.
    void create_campaign(const marketing_campaign_resource& reach, const marketing_focus_resource& focus,
                         int building_id);
    // A saved campaign, then the effects applied. Refused with a log line when its records do not
    // resolve, its building is no registered social-media building or already runs one.
    bool restore_campaign_from_save(const engine::Json& record);
    // Bills every campaign in one MARKETING_CAMPAIGN payment, ends those past their last month with a
    // notice at their building, then applies the effects.
    void on_pass_month();
    // Ends the building's campaign and applies the effects; logged when it runs none.
    void end_campaign(int building_id);
    // Every campaign's factors, rating and focus effects, leaving the sums as they are.
    void update_campaigns();
    // Every campaign updated, then the four sums made again.
    void apply_campaign_effects();

    // In the order they were created; one per building.
    const std::vector<MarketingCampaign>& active_campaigns() const { return active_campaigns_; }
    const MarketingCampaign* find_campaign(int building_id) const;

    // No campaigns, every sum 0; runs on `exiting_game_scene`.
    void reset();

    // Added to the zoo rating.
    double marketing_rating_increase = 0.0;
    // Lower bounds of the draws that pick a new group's product level and its taste for restaurants.
    MarketingChance minimum_product_level_chance;
    MarketingChance minimum_prefer_restaurants_chance;
    // Added to a new group's price tolerance.
    double marketing_utility_score_decrease = 0.0;

  private:
    MarketingCampaign* find_mutable(int building_id);
    void store(MarketingCampaign campaign);
    void clear_sums();

    std::vector<MarketingCampaign> active_campaigns_;
    engine::Connection month_passed_;
};

// The program's one MarketingManager, owned by the services owner.
MarketingManager& marketing_manager();

}  // namespace zoo
