/*
 * Lets the player choose a reach and a focus through one shared list of rows, then creates the
 * building's campaign from the two. Opening a selection records which kind the rows hold, and a
 * pressed row is read back by that kind. Both choices are kept as pointers to content records.
 */
#include "staff/marketing/campaign_panel.h"

#include <algorithm>

#include "core/content_manager.h"
#include "core/engine_services.h"
#include "staff/marketing/marketing_manager.h"

namespace zoo {

namespace {

// Compares addresses, not contents: a focus counts as used when a running campaign points to this
// very record.
bool focus_in_use(const marketing_focus_resource& focus) {
    return std::ranges::any_of(marketing_manager().active_campaigns(),
                               [&](const MarketingCampaign& campaign) { return campaign.focus == &focus; });
}

template <typename Record>
SelectorRow selector_row(const Record& record) {
    return {.record = &record, .name = tr(record.tr_name)};
}

}  // namespace

CampaignPanel::CampaignPanel(int building_id) : building_id_(building_id) {}

void CampaignPanel::on_reach_pressed() {
    open_selection(SELECTION::REACH);
    for (const marketing_campaign_resource& reach : content_manager().marketing_campaigns)
        rows_.push_back(selector_row(reach));
}

void CampaignPanel::on_focus_pressed() {
    open_selection(SELECTION::FOCUS);
    for (const marketing_focus_resource& focus : content_manager().marketing_focuses) {
        if (!focus_in_use(focus)) rows_.push_back(selector_row(focus));
    }
}

// Rows of the previous kind must go before the kind changes, since `on_row_pressed` casts by
// `selection_` alone.
void CampaignPanel::open_selection(SELECTION selection) {
    rows_.clear();
    selection_ = selection;
}

void CampaignPanel::close_selection() {
    rows_.clear();
    selection_ = SELECTION::NONE;
}

// A row's record is of the kind its area lists.
void CampaignPanel::on_row_pressed(std::size_t row) {
    // With the area closed there are no rows, so NONE returns here and the else branch below only
    // meets FOCUS.
    if (row >= rows_.size() || !rows_[row].record) return;
    const ContentRecord& record = *rows_[row].record;
    if (selection_ == SELECTION::REACH) {
        reach_ = &static_cast<const marketing_campaign_resource&>(record);
        reach_choice_ = {
            .name = tr(reach_->tr_name),
            .description = tr(reach_->tr_description),
            .cost_text = tr("UI_MARKETING_MONTHLY_COST") + std::to_string(reach_->base_monthly_cost)};
    } else {
        focus_ = &static_cast<const marketing_focus_resource&>(record);
        focus_choice_ = {.name = tr(focus_->tr_name), .description = tr(focus_->tr_description)};
    }
    // Clears the rows but not the choice: `reach_` and `focus_` point to the records, not into
    // `rows_`.
    close_selection();
}

void CampaignPanel::on_start_pressed() {
    // Guards the dereferences below, as either pointer is null until chosen.
    if (!start_enabled()) return;
    marketing_manager().create_campaign(*reach_, *focus_, building_id_);
    campaign_created.emit();
}

}  // namespace zoo
