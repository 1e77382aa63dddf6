/*
 * Works out how strong one building's campaign is and turns the campaign into a save record and
 * back. The update without arguments collects the building's staff and the current scores, then
 * hands them to the overload. That overload fixes the staff factors, then the rating, then the
 * focus effects, and each step reads what the one before it wrote. A restored campaign first
 * carries the numbers of its record; the next update replaces the derived ones but leaves cost,
 * months and building alone.
 */
#include "staff/marketing/marketing_campaign.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "buildings/staff_station.h"
#include "core/content_manager.h"
#include "engine/log.h"
#include "peeps/score_manager.h"
#include "persistence/save_format.h"
#include "progression/conservation/conservation_manager.h"
#include "services/zoo_manager.h"
#include "staff/staff_manager.h"

namespace zoo {

namespace {

using IdRefs::MARKETING_FOCUSES;

// The focus effects of the fixed focuses.
constexpr double kProductQualityChance = 40.0;
// Scaled by the focus multiplier: an unstaffed building (0.1) gets a chance of 5, a multiplier of
// 1.0 the full 50.
constexpr double kMealsChance = 50.0;
// Added whole, without a staff multiplier, so an unstaffed building gets all 500 as well.
constexpr double kLowPricesRatingBonus = 500.0;
constexpr double kLowPricesUtilityDecrease = 0.15;
// The star score above which quality counts, and its factor's bounds.
constexpr double kQualityFromStars = 3.0;
constexpr double kLowestQualityFactor = 1.0;
// With the offset of 3, the factor stays at 1 up to a star score of 4 and stops growing at 5 from
// a star score of 8.
constexpr double kHighestQualityFactor = 5.0;
constexpr double kPerRatingPoint = 0.001;  // of the animal rating and the conservation score

// The field when the record holds it, else the fallback; a field of the wrong kind also gives the
// fallback, with a log line.
template <typename T>
T read_present(const engine::Json& record, std::string_view key, T fallback, std::string_view context) {
    if (!record.contains(key)) return fallback;
    return engine::read_or(record, key, fallback, context);
}

// The building's members as the roster lists them; an id without a member is logged and left out.
std::vector<const StaffData*> building_staff(int building_id) {
    // The pointers lead into the roster's own members, so the list is for immediate use and must
    // not be kept.
    std::vector<const StaffData*> records;
    const auto* entry = zoo_manager().social_media_stations().find(building_id);
    // An unregistered building and one whose scene is gone both give an empty list, which later
    // counts as unstaffed.
    const StaffStation* station = entry ? entry->scene.get() : nullptr;
    if (!station) return records;
    for (const int staff_id : station->staff()) {
        const Staff* member = staff_manager().find_staff(IdRefs::STAFF_TYPES::SOCIAL_MEDIA, staff_id);
        if (!member) {
            engine::log_line("ERROR - No staff data for marketing campaign");
            // The head count is taken from this list's size, so a missing member neither dilutes
            // the skill averages nor adds to the crowd factor.
            continue;
        }
        records.push_back(&member->staff_data);
    }
    return records;
}

}  // namespace

void MarketingCampaign::update_campaign() {
    update_campaign(building_staff(building_id),
                    {.star_score = score_manager().star_score(),
                     .animal_rating = score_manager().animal_rating,
                     .conservation_score = conservation_manager().conservation_score()});
}

void MarketingCampaign::update_campaign(const std::vector<const StaffData*>& staff,
                                        const FocusInputs& inputs) {
    set_staff_factors(staff);
    // Assigned rather than added, so repeated updates do not pile up. A base of 200 with a
    // multiplier of 0.1 starts the rating at 20; the focus then adds to that.
    campaign_rating = (reach ? reach->base_rating_increase : 0) * staff_skill_rating_multiplier;
    apply_focus(inputs);
}

void MarketingCampaign::set_staff_factors(const std::vector<const StaffData*>& staff) {
    // An empty list must leave here: below, it would divide by zero and take the root of -1.
    if (staff.empty()) {
        staff_skill_rating_multiplier = kUnstaffedFactor;
        staff_skill_focus_multiplier = kUnstaffedFactor;
        return;
    }
    double efficiency = 0.0;
    double decision = 0.0;
    for (const StaffData* record : staff) {
        efficiency += record->skill_task_efficiency;
        decision += record->skill_decision;
    }
    const double count = static_cast<double>(staff.size());
    // Each further member adds less than the one before: one gives 1, two give 1.25, five give
    // 1.5. Two members with skills 1.0 and 0.8 average 0.9, which makes a multiplier of 0.9 × 1.25
    // = 1.125.
    const double crowd = 1.0 + kCrowdShare * std::sqrt(count - 1.0);
    staff_skill_rating_multiplier = efficiency / count * crowd;
    staff_skill_focus_multiplier = decision / count * crowd;
}

// The focuses that scale the base rating add (b × m − b) × f; the others set a guest-side value.
void MarketingCampaign::apply_focus(const FocusInputs& inputs) {
    // Cleared on every call, since a focus sets at most one of these and the values of an earlier
    // update would otherwise stay. Without a focus all three remain 0.
    minimum_product_level_chance = 0.0;
    minimum_prefer_restaurants_chance = 0.0;
    marketing_utility_score_decrease = 0.0;
    if (!focus) return;
    // The plain base of the reach, not the rating already scaled by the staff's efficiency.
    const double base = reach ? reach->base_rating_increase : 0.0;
    const double f = staff_skill_focus_multiplier;
    // With a base of 200, m = 3 and f = 0.5 this adds (600 - 200) × 0.5 = 200. At m = 1 it adds
    // nothing.
    const auto scale_base = [&](double m) { campaign_rating += (base * m - base) * f; };
    switch (focus->id) {
        case MARKETING_FOCUSES::ZOO_QUALITY:
            // A star score of 4.5 gives 1.5 and so adds half the base times f. The lower bound
            // keeps a poor score from taking rating away.
            scale_base(std::clamp(inputs.star_score - kQualityFromStars, kLowestQualityFactor,
                                  kHighestQualityFactor));
            return;
        case MARKETING_FOCUSES::ZOO_ANIMALS:
            scale_base(inputs.animal_rating * kPerRatingPoint);
            return;
        case MARKETING_FOCUSES::ZOO_CONSERVATION:
            // The leading 1 means that a conservation score of 0 changes nothing, while 250 gives
            // 1.25 and adds a quarter of the base times f.
            scale_base(1.0 + inputs.conservation_score * kPerRatingPoint);
            return;
        case MARKETING_FOCUSES::ZOO_PRODUCT_QUALITY:
            minimum_product_level_chance = kProductQualityChance * f;
            return;
        case MARKETING_FOCUSES::ZOO_MEALS:
            minimum_prefer_restaurants_chance = kMealsChance * f;
            return;
        case MARKETING_FOCUSES::ZOO_LOW_PRICES:
            // The base comes in unscaled on top of the staff-scaled one: a base of 200 and a
            // rating multiplier of 0.1 make 20 + 200 + 500 = 720. Only the utility decrease below
            // depends on f.
            campaign_rating += base + kLowPricesRatingBonus;
            marketing_utility_score_decrease = kLowPricesUtilityDecrease * f;
            return;
    }
}

// The keys must stay the same as those from_dict reads, because a number under an unknown key
// would quietly fall back to its default on loading.
engine::Json MarketingCampaign::to_dict() const {
    return {{"reach", reach ? record_path(*reach) : engine::Json()},
            {"focus", focus ? record_path(*focus) : engine::Json()},
            {"monthly_cost", monthly_cost},
            {"remaining_months", remaining_months},
            {"building_id", building_id},
            {"campaign_rating", campaign_rating},
            {"minimum_product_level_chance", minimum_product_level_chance},
            {"marketing_utility_score_decrease", marketing_utility_score_decrease},
            {"minimum_prefer_restaurants_chance", minimum_prefer_restaurants_chance},
            {"staff_skill_rating_multiplier", staff_skill_rating_multiplier},
            {"staff_skill_focus_multiplier", staff_skill_focus_multiplier}};
}

std::optional<MarketingCampaign> MarketingCampaign::from_dict(const engine::Json& record,
                                                              const ContentManager& catalogue,
                                                              std::string_view context) {
    if (!record.is_object()) {
        engine::log_line(std::string(context) + ": not a campaign record, skipped");
        return std::nullopt;
    }
    MarketingCampaign campaign;
    // A missing key leaves the pointer null, so it ends in the same refusal below as a path that
    // does not resolve.
    if (record.contains("reach"))
        campaign.reach = record_from_path<marketing_campaign_resource>(catalogue, record["reach"], context);
    if (record.contains("focus"))
        campaign.focus = record_from_path<marketing_focus_resource>(catalogue, record["focus"], context);
    // This check must come before the numbers are read, since two of the fallbacks below
    // dereference the reach.
    if (!campaign.reach || !campaign.focus) {
        engine::log_line(std::string(context) + ": its reach or focus is no campaign record, skipped");
        return std::nullopt;
    }
    campaign.monthly_cost = read_present(record, "monthly_cost", 0, context);
    // Only a negative cost is replaced. A record without the field gets 0, which passes this test,
    // and the campaign then costs nothing.
    if (campaign.monthly_cost < 0) {
        engine::log_line(std::string(context) + ": a monthly cost below 0 becomes the reach's");
        campaign.monthly_cost = campaign.reach->base_monthly_cost;
    }
    campaign.remaining_months = read_present(record, "remaining_months", kCampaignMonths, context);
    // The fallback -1 is also the value of a campaign not yet given a building; the manager looks
    // the id up among the registered stations before it accepts the campaign.
    campaign.building_id = read_present(record, "building_id", -1, context);
    campaign.campaign_rating = read_present(
        record, "campaign_rating", static_cast<double>(campaign.reach->base_rating_increase), context);
    campaign.minimum_product_level_chance =
        read_present(record, "minimum_product_level_chance", 0.0, context);
    campaign.marketing_utility_score_decrease =
        read_present(record, "marketing_utility_score_decrease", 0.0, context);
    campaign.minimum_prefer_restaurants_chance =
        read_present(record, "minimum_prefer_restaurants_chance", 0.0, context);
    // A factor of 1.0 is neutral. It holds only until the next update works out both factors from
    // the staff.
    campaign.staff_skill_rating_multiplier =
        read_present(record, "staff_skill_rating_multiplier", 1.0, context);
    campaign.staff_skill_focus_multiplier =
        read_present(record, "staff_skill_focus_multiplier", 1.0, context);
    return campaign;
}

}  // namespace zoo
