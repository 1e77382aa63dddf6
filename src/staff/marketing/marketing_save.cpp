/*
 * Carries the campaigns between the manager and the save block, with the copying kept apart from
 * the building of the records.
 */
#include "staff/marketing/marketing_save.h"

#include "persistence/save_format.h"
#include "staff/marketing/marketing_manager.h"

namespace zoo {

std::vector<MarketingCampaign> saved_campaigns(const MarketingManager& marketing) {
    return marketing.active_campaigns();
}

// Reads nothing but the copied list, so later changes to the manager do not reach the block.
engine::Json marketing_data_block(const std::vector<MarketingCampaign>& campaigns) {
    std::vector<engine::Json> records;
    records.reserve(campaigns.size());
    for (const MarketingCampaign& campaign : campaigns) records.push_back(campaign.to_dict());
    return numbered_object(std::move(records));
}

void load_marketing_data(const engine::Json& block, MarketingManager& marketing) {
    for (const engine::NumberedItem& item : engine::numbered_items(block, "save: marketingData"))
        marketing.restore_campaign_from_save(*item.value);
}

}  // namespace zoo
