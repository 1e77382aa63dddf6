#pragma once

#include <string>
#include <vector>

#include "core/content_record.h"
#include "core/enum_map.h"
#include "core/id_refs.h"

namespace zoo {

// One quest of the tutorial chain.
class quest_res : public ContentRecord {
  public:
    IdRefs::QUEST_IDS id = IdRefs::QUEST_IDS::TUTORIAL_PATHING;
    std::string title;
    bool is_tutorial_quest = false;
    bool is_repeateable = false;
    const quest_res* next_quest = nullptr;  // follows at once when this one is finalized
    EnumMap<IdRefs::QUEST_OBJECTIVES, int> prerequisites;
    bool complete_automatically = false;
    std::string quest_tip;
    std::vector<std::string> introduction_dialogue;
    std::vector<std::string> closure_dialogue;
    IdRefs::QUEST_GIVERS quest_giver = IdRefs::QUEST_GIVERS::ZOOKEEPER_UNIQUE;
    std::string closure_button_text;
    EnumMap<IdRefs::QUEST_OBJECTIVES, int> objectives;
    EnumMap<IdRefs::QUEST_REWARDS, int> rewards;
    bool has_start_callback = false;
    std::string quest_start_callback;  // one of quest_start_callback_names
};

}  // namespace zoo
