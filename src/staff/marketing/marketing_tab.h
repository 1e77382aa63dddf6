#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/content/records/marketing_campaign_resource.h"
#include "core/content/records/marketing_focus_resource.h"
#include "engine/signal.h"
#include "staff/marketing/campaign_panel.h"

namespace zoo {

class StaffStation;

// The building's campaign as the running-campaign panel shows it, written when the tab is filled.
struct RunningCampaign {
    const marketing_campaign_resource* reach = nullptr;
    const marketing_focus_resource* focus = nullptr;
    std::string reach_name;
    std::string reach_description;
    std::string focus_name;
    std::string focus_description;
    std::string monthly_cost_text;
    std::string remaining_months_text;
    std::string reach_effectiveness_text;  // the staff factors, with two decimals
    std::string focus_effectiveness_text;
};

// The marketing tab of a social-media building's screen: the campaign the building runs, or the set-up
// panel that opens the campaign panel. Its texts are written when it is filled (on opening, after a
// hire or a firing, after a campaign starts or ends), so the months left and the factors on show do not
// follow the month while it stays open.
class MarketingTab {
  public:
    explicit MarketingTab(StaffStation& station);
    MarketingTab(const MarketingTab&) = delete;
    MarketingTab& operator=(const MarketingTab&) = delete;

    // Writes both panels again from the building's campaign and staff.
    void refill();

    // Controls
    // Ends the campaign at once: no question, nothing paid back.
    void on_end_pressed();
    // Opens the campaign panel for the building; only while the create button is enabled.
    void on_create_pressed();

    // What it shows
    // The running-campaign panel; none while the set-up panel shows instead.
    const std::optional<RunningCampaign>& running() const { return running_; }
    // The set-up panel's create button, disabled while the building has no staff, when the
    // staff-needed label shows.
    bool create_enabled() const { return create_enabled_; }
    bool staff_needed_visible() const { return !running_ && !create_enabled_; }
    // The open campaign panel, if any.
    CampaignPanel* campaign_panel() const { return campaign_panel_.get(); }

  private:
    void close_campaign_panel();

    engine::Handle<StaffStation> station_;
    std::optional<RunningCampaign> running_;
    bool create_enabled_ = false;
    std::unique_ptr<CampaignPanel> campaign_panel_;
    std::vector<engine::Connection> panel_connections_;
};

}  // namespace zoo
