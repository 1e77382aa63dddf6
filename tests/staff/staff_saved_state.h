#pragma once

#include <cmath>
#include <vector>

#include "engine/json.h"
#include "engine/vec2.h"
#include "staff/staff_data.h"
#include "staff/staff_manager.h"

namespace zoo::testing {

// What the save keeps of each member: its record and its whole-pixel position.
struct MemberState {
    engine::Json record;
    engine::Vec2 position;
    bool operator==(const MemberState&) const = default;
};

// Every listed member's state, by type and id.
inline std::vector<MemberState> member_states() {
    std::vector<MemberState> states;
    for (const auto& [type, members] : staff_manager().staff_list())
        for (const auto& [id, member] : members)
            states.push_back({member->staff_data.to_dict(),
                              {std::trunc(member->position.x), std::trunc(member->position.y)}});
    return states;
}

// The zookeeper hire list's save records, in list order.
inline engine::Json zookeeper_candidates() {
    engine::Json list = engine::Json::array();
    for (const StaffData& candidate : staff_manager().available_to_hire().at(IdRefs::STAFF_TYPES::ZOOKEEPER))
        list.push_back(candidate.to_dict());
    return list;
}

}  // namespace zoo::testing
