#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "core/content/records/marketing_campaign_resource.h"
#include "core/content/records/marketing_focus_resource.h"
#include "engine/json.h"

namespace zoo {

class ContentManager;
class StaffData;

// One social-media building's campaign: a reach and a focus, the months it still runs, and its strength,
// which follows the skills and the number of the building's staff.
class MarketingCampaign {
  public:
    static constexpr int kCampaignMonths = 12;
    // The factors of a building without staff.
    static constexpr double kUnstaffedFactor = 0.1;
    // How much a second member adds to the first: 1 + kCrowdShare × √(n − 1).
    static constexpr double kCrowdShare = 0.25;

    // What the focus weighs, read from the score and the conservation service.
    struct FocusInputs {
        double star_score = 0.0;
        int animal_rating = 0;
        int conservation_score = 0;
    };

    const marketing_campaign_resource* reach = nullptr;
    const marketing_focus_resource* focus = nullptr;
    int monthly_cost = 0;
    int remaining_months = kCampaignMonths;
    int building_id = -1;
    double staff_skill_rating_multiplier = 1.0;
    double staff_skill_focus_multiplier = 1.0;
    double campaign_rating = 0.0;
    double minimum_product_level_chance = 0.0;
    double minimum_prefer_restaurants_chance = 0.0;
    double marketing_utility_score_decrease = 0.0;

    // Staff factors from the building's members, then the rating, then the focus effects, from the
    // registry, the roster, the score and the conservation score as they stand.
    void update_campaign();
    // The same three steps from the given staff records and focus inputs.
    void update_campaign(const std::vector<const StaffData*>& staff, const FocusInputs& inputs);

    // The save record: the two records by path and the nine numbers.
    engine::Json to_dict() const;
    // A campaign from a save record, its records found through the catalogue. None, with a log line, when
    // the reach or the focus does not resolve; a cost below 0 takes the reach's.
    static std::optional<MarketingCampaign> from_dict(const engine::Json& record,
                                                      const ContentManager& catalogue,
                                                      std::string_view context);

  private:
    void set_staff_factors(const std::vector<const StaffData*>& staff);
    void apply_focus(const FocusInputs& inputs);
};

}  // namespace zoo
