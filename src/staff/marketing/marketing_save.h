#pragma once

#include <vector>

#include "engine/json.h"
#include "staff/marketing/marketing_campaign.h"

namespace zoo {

class MarketingManager;

// Copied on the main thread: the active campaigns in their order.
std::vector<MarketingCampaign> saved_campaigns(const MarketingManager& marketing);
// The "marketingData" block: the campaigns numbered from 1, each its own save record.
engine::Json marketing_data_block(const std::vector<MarketingCampaign>& campaigns);
// Restores each saved campaign in numeric order; the service refuses the bad ones with a log line.
void load_marketing_data(const engine::Json& block, MarketingManager& marketing);

}  // namespace zoo
