#pragma once

#include <string>
#include <vector>

#include "core/content_record.h"
#include "core/enum_map.h"
#include "core/id_refs.h"

namespace zoo {

// One zoo level: the goals that lead on, its grant and rating settings, and what reaching it gives.
class milestone_resource : public ContentRecord {
  public:
    int milestone_level = 0;
    IdRefs::ZOO_LEVELS id = IdRefs::ZOO_LEVELS::VACANT_LOT;
    std::string milestone_name;
    EnumMap<IdRefs::QUEST_OBJECTIVES, int> objectives;  // empty on the highest level
    int daily_grant = 0;
    double rating_ratio_modifier = 0.0;
    double base_peep_group_rating = 3.5;
    EnumMap<IdRefs::QUEST_REWARDS, int> rewards;
    std::vector<const ContentRecord*> unlocks;  // records of any kind, in order
};

}  // namespace zoo
