/*
 * Shows the building's campaign or the way to create one, and passes the player's presses on to
 * the marketing manager. All that is on show is derived in the refill, and the press handlers test
 * the state it left behind. The building is held by a handle that may turn empty, so each entry
 * point looks it up again before using it.
 */
#include "staff/marketing/marketing_tab.h"

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "buildings/staff_station.h"
#include "core/engine_services.h"
#include "engine/game_clock.h"
#include "engine/translator.h"
#include "services/helpers.h"
#include "staff/marketing/marketing_manager.h"

namespace zoo {

namespace {

// "1.13" for 1.125: halves round away from zero.
std::string two_decimals(double value) {
    char text[32];
    // Printing alone would normally round the exact half 1.125 to the even digit and show 1.12.
    // Rounding first turns 112.5 into 113, which gives 1.13.
    std::snprintf(text, sizeof text, "%.2f", std::round(value * 100.0) / 100.0);
    return text;
}

std::string effectiveness_text(std::string_view key, double factor) {
    const std::vector<std::string> values{two_decimals(factor)};
    return engine::format(tr(key), values);
}

// Dereferences both records, so the campaign must have its reach and focus set; creating and
// restoring both see to that.
RunningCampaign running_campaign(const MarketingCampaign& campaign) {
    return {.reach = campaign.reach,
            .focus = campaign.focus,
            .reach_name = tr(campaign.reach->tr_name),
            .reach_description = tr(campaign.reach->tr_description),
            .focus_name = tr(campaign.focus->tr_name),
            .focus_description = tr(campaign.focus->tr_description),
            .monthly_cost_text = tr("UI_MARKETING_MONTHLY_COST") + Helpers::money_text(campaign.monthly_cost),
            .remaining_months_text =
                tr("UI_MARKETING_REMAINING_MONTHS") + std::to_string(campaign.remaining_months),
            .reach_effectiveness_text = effectiveness_text("UI_MARKETING_REACH_EFFECTIVENESS",
                                                           campaign.staff_skill_rating_multiplier),
            .focus_effectiveness_text = effectiveness_text("UI_MARKETING_FOCUS_EFFECTIVENESS",
                                                           campaign.staff_skill_focus_multiplier)};
}

}  // namespace

MarketingTab::MarketingTab(StaffStation& station) : station_(&station) { refill(); }

void MarketingTab::refill() {
    // Both values are cleared first, so a building that is gone leaves no old campaign on show and
    // the button disabled.
    running_.reset();
    create_enabled_ = false;
    const StaffStation* station = station_.get();
    if (!station) return;
    if (const MarketingCampaign* campaign = marketing_manager().find_campaign(station->id))
        running_ = running_campaign(*campaign);
    create_enabled_ = !running_ && !station->staff().empty();
}

void MarketingTab::on_end_pressed() {
    const StaffStation* station = station_.get();
    if (!running_ || !station) return;
    marketing_manager().end_campaign(station->id);
    // This also clears the running campaign, so a second press returns at the check above.
    refill();
}

void MarketingTab::on_create_pressed() {
    const StaffStation* station = station_.get();
    // The test for an open panel keeps a repeated press from replacing it and adding a second pair
    // of connections.
    if (!create_enabled_ || campaign_panel_ || !station) return;
    campaign_panel_ = std::make_unique<CampaignPanel>(station->id);
    panel_connections_.push_back(campaign_panel_->campaign_created.connect([this] {
        // Reads the campaign from the manager again, which turns the create button off once the
        // building runs one.
        refill();
        close_campaign_panel();
    }));
    panel_connections_.push_back(
        campaign_panel_->close_campaign_creator.connect([this] { close_campaign_panel(); }));
}

// The panel may be inside one of its own handlers: it goes at the end of the step.
void MarketingTab::close_campaign_panel() {
    // The connections are dropped before the panel is handed over, so the tab stops listening
    // while the panel waits to be freed.
    panel_connections_.clear();
    if (campaign_panel_) game_clock().defer_free(std::move(campaign_panel_));
}

}  // namespace zoo
