#pragma once

#include <vector>

#include "engine/json.h"
#include "engine/vec2.h"
#include "staff/staff_data.h"

namespace zoo {

class StaffManager;

// A member as the save keeps it: its record and its cached position.
struct SavedStaffMember {
    StaffData record;
    engine::Vec2 position;
};

// Copies on the main thread: every member, by type and id; the zookeeper candidates in their order.
std::vector<SavedStaffMember> saved_staff(const StaffManager& roster);
std::vector<StaffData> saved_zookeeper_candidates(const StaffManager& roster);

// The "staffData" block: the members numbered from 1, as {"staff_data", "x_pos", "y_pos"}.
engine::Json staff_data_block(const std::vector<SavedStaffMember>& members);
// The "availableStaffData" block: the candidates numbered from 1.
engine::Json available_staff_data_block(const std::vector<StaffData>& candidates);

// Spawns the saved members at their positions cut to whole pixels. Entries that are no staff record of a
// kind the zoo has are skipped with a log line.
void load_staff_data(const engine::Json& block, StaffManager& roster);
// Appends the saved candidates to the zookeeper hire list; an entry of another kind is skipped (logged).
void load_available_staff_data(const engine::Json& block, StaffManager& roster);

}  // namespace zoo
