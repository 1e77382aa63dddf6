/*
 * Keeps the running campaigns and the four sums made from them. Creating, restoring, ending and
 * the month's turn each finish by applying the effects, which updates every campaign and rebuilds
 * the sums from zero, so no caller has to adjust a sum by hand. New and restored campaigns both
 * enter through one store step that keeps a single campaign per building.
 */
#include "staff/marketing/marketing_manager.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/content_manager.h"
#include "core/engine_services.h"
#include "core/signal_bus.h"
#include "engine/log.h"
#include "services/finance_manager.h"
#include "services/time_manager.h"
#include "services/zoo_manager.h"

namespace zoo {

MarketingChance& MarketingChance::operator=(double value) {
    // NaN would pass through the clamp, and converting it to int is undefined, so it becomes 0.
    // Clamping before the cast also keeps huge values within int. As += ends here too, fractions
    // are lost at each addition: 4.5 added twice to 0 gives 4, then 8.
    value_ = std::isnan(value)
                 ? 0
                 : static_cast<int>(std::clamp(std::trunc(value), 0.0, static_cast<double>(kHighest)));
    return *this;
}

MarketingManager::MarketingManager()
    : month_passed_(time_manager().on_pass_month.connect([this] { on_pass_month(); })) {}

void MarketingManager::create_campaign(const marketing_campaign_resource& reach,
                                       const marketing_focus_resource& focus, int building_id) {
    MarketingCampaign campaign;
    // Only the addresses are kept, so both records must outlive the campaign.
    campaign.reach = &reach;
    campaign.focus = &focus;
    campaign.monthly_cost = reach.base_monthly_cost;
    // Must be set before the update, which finds the staff through this id.
    campaign.building_id = building_id;
    campaign.update_campaign();
    store(std::move(campaign));
    apply_campaign_effects();
}

bool MarketingManager::restore_campaign_from_save(const engine::Json& record) {
    const std::string context = "save: marketing campaign";
    std::optional<MarketingCampaign> campaign =
        MarketingCampaign::from_dict(record, content_manager(), context);
    if (!campaign) return false;
    const int building_id = campaign->building_id;
    if (!zoo_manager().social_media_stations().contains(building_id)) {
        engine::log_line(context + ": building " + std::to_string(building_id) +
                         " is no social-media building, skipped");
        return false;
    }
    // Storing would overwrite the running campaign, as creating one does on purpose. Here the
    // first of two saved records for the same building wins.
    if (find_campaign(building_id)) {
        engine::log_line(context + ": building " + std::to_string(building_id) +
                         " already runs a campaign, skipped");
        return false;
    }
    store(*std::move(campaign));
    apply_campaign_effects();
    return true;
}

// The expired campaigns end after the walk, so that none is skipped or billed twice.
void MarketingManager::on_pass_month() {
    double total = 0.0;
    // Ids rather than pointers or iterators, because each erase shifts the campaigns behind it.
    std::vector<int> expired;
    for (MarketingCampaign& campaign : active_campaigns_) {
        // The cost is added before the countdown is tested, so a campaign that ends at this turn
        // is still billed for it.
        total += campaign.monthly_cost;
        if (--campaign.remaining_months < 0) expired.push_back(campaign.building_id);
    }
    for (const int building_id : expired) {
        end_campaign(building_id);
        // The building may no longer be registered; the notice then carries a zero position.
        const auto* station = zoo_manager().social_media_stations().find(building_id);
        signal_bus().notification.emit(tr("NOTIFICATION_CAMPAIGN_ENDED"),
                                       station ? station->position : engine::Vec2{});
    }
    finance_manager().remove_money(total, IdRefs::PAYMENT_REMOVE_TYPES::MARKETING_CAMPAIGN);
    // Ending a campaign already applies the effects, but in a month where none expires this is the
    // only call that does.
    apply_campaign_effects();
}

void MarketingManager::end_campaign(int building_id) {
    const auto found = std::ranges::find(active_campaigns_, building_id, &MarketingCampaign::building_id);
    if (found == active_campaigns_.end()) {
        engine::log_line("ERROR - Campaign id invalid");
        return;
    }
    active_campaigns_.erase(found);
    apply_campaign_effects();
}

void MarketingManager::update_campaigns() {
    for (MarketingCampaign& campaign : active_campaigns_) campaign.update_campaign();
}

void MarketingManager::apply_campaign_effects() {
    // The update comes first because the sums below read the values it writes.
    update_campaigns();
    clear_sums();
    for (const MarketingCampaign& campaign : active_campaigns_) {
        marketing_rating_increase += campaign.campaign_rating;
        // The chance is held at 90 while adding: two campaigns with 50 each give 90, not 100.
        minimum_product_level_chance += campaign.minimum_product_level_chance;
        minimum_prefer_restaurants_chance += campaign.minimum_prefer_restaurants_chance;
        marketing_utility_score_decrease += campaign.marketing_utility_score_decrease;
    }
}

// The pointer leads into the vector, so creating or ending a campaign can invalidate it.
const MarketingCampaign* MarketingManager::find_campaign(int building_id) const {
    const auto found = std::ranges::find(active_campaigns_, building_id, &MarketingCampaign::building_id);
    return found == active_campaigns_.end() ? nullptr : &*found;
}

MarketingCampaign* MarketingManager::find_mutable(int building_id) {
    return const_cast<MarketingCampaign*>(std::as_const(*this).find_campaign(building_id));
}

void MarketingManager::store(MarketingCampaign campaign) {
    // Overwriting in place keeps the building's position in the creation order and avoids a second
    // entry for it.
    if (MarketingCampaign* existing = find_mutable(campaign.building_id)) {
        *existing = std::move(campaign);
        return;
    }
    active_campaigns_.push_back(std::move(campaign));
}

// The month connection stays, so campaigns created afterwards are billed as before.
void MarketingManager::reset() {
    active_campaigns_.clear();
    clear_sums();
}

void MarketingManager::clear_sums() {
    marketing_rating_increase = 0.0;
    minimum_product_level_chance = 0;
    minimum_prefer_restaurants_chance = 0;
    marketing_utility_score_decrease = 0.0;
}

}  // namespace zoo
