/*
 * Holds the id, texts and icon of one marketing focus; unlike marketing_campaign_resource, it
 * carries no cost or rating figures.
 */
#pragma once

#include <string>

#include "core/content/looks.h"
#include "core/content_record.h"
#include "core/id_refs.h"

namespace zoo {

// What a marketing campaign promotes.
class marketing_focus_resource : public ContentRecord {
  public:
    std::string tr_name;
    std::string tr_description;
    IdRefs::MARKETING_FOCUSES id = IdRefs::MARKETING_FOCUSES::ZOO_QUALITY;
    IconLook look;
};

}  // namespace zoo
