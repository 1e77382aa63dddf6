#pragma once

#include <vector>

#include "core/content/records/quest_res.h"
#include "core/id_refs.h"

namespace zoo {

// The quest being played: its record and how far each objective is.
class Quest {
  public:
    struct Objective {
        IdRefs::QUEST_OBJECTIVES objective;
        int amount = 0;
        bool is_complete = false;
    };

    explicit Quest(const quest_res& resource) : quest_resource(&resource) {
        for (const auto& [objective, amount] : resource.objectives) objectives.push_back({objective, amount});
    }

    const quest_res* quest_resource;
    std::vector<Objective> objectives;  // in the record's order
    bool is_quest_complete = false;     // once every objective was met; never goes back
};

}  // namespace zoo
