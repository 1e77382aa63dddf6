#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "core/content/records/marketing_campaign_resource.h"
#include "core/content/records/marketing_focus_resource.h"
#include "engine/object.h"
#include "engine/signal.h"

namespace zoo {

// One choice of the selection area: a reach or a focus record, shown by its thumbnail and name.
struct SelectorRow {
    const ContentRecord* record = nullptr;
    std::string name;
};

// A chosen reach or focus as its button shows it.
struct CampaignChoice {
    std::string name;
    std::string description;
    std::string cost_text;  // the reach's monthly cost; empty for a focus
};

// Sets up a building's campaign: the player picks a reach and a focus from the selection area, then
// starts the campaign or goes back without one.
class CampaignPanel : public engine::Object {
  public:
    // What the selection area lists; NONE while it is hidden.
    enum class SELECTION { NONE, REACH, FOCUS };

    explicit CampaignPanel(int building_id);

    // Controls
    // Every reach, in list order.
    void on_reach_pressed();
    // Every focus that no running campaign uses, in list order.
    void on_focus_pressed();
    void on_selection_close_pressed() { close_selection(); }
    // Chooses the row's record and hides the area.
    void on_row_pressed(std::size_t row);
    // Creates the campaign (nothing is paid now), then raises `campaign_created`; only with both chosen.
    void on_start_pressed();
    void on_back_pressed() { close_campaign_creator.emit(); }

    // What it shows
    int building_id() const { return building_id_; }
    SELECTION selection() const { return selection_; }
    const std::vector<SelectorRow>& selector_rows() const { return rows_; }
    const marketing_campaign_resource* reach() const { return reach_; }
    const marketing_focus_resource* focus() const { return focus_; }
    // The chosen record's texts; empty before a choice.
    const CampaignChoice& reach_choice() const { return reach_choice_; }
    const CampaignChoice& focus_choice() const { return focus_choice_; }
    bool start_enabled() const { return reach_ && focus_; }

    engine::Signal<> campaign_created;
    engine::Signal<> close_campaign_creator;

  private:
    void open_selection(SELECTION selection);
    void close_selection();

    int building_id_;
    SELECTION selection_ = SELECTION::NONE;
    std::vector<SelectorRow> rows_;
    const marketing_campaign_resource* reach_ = nullptr;
    const marketing_focus_resource* focus_ = nullptr;
    CampaignChoice reach_choice_;
    CampaignChoice focus_choice_;
};

}  // namespace zoo
