#pragma once

#include <string>

#include "core/content/looks.h"
#include "core/content_record.h"
#include "core/id_refs.h"

namespace zoo {

// The reach of a marketing campaign: how widely it is spread.
class marketing_campaign_resource : public ContentRecord {
  public:
    std::string tr_name;
    std::string tr_description;
    IdRefs::MARKETING_CAMPAIGNS id = IdRefs::MARKETING_CAMPAIGNS::PAMPHLETS;
    IconLook look;
    int base_rating_increase = 0;
    double focus_effectiveness_multiplier = 1.0;
    int base_monthly_cost = 0;
};

}  // namespace zoo
