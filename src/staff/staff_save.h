#pragma once

#include "engine/json.h"

namespace zoo {

class StaffManager;

// The "staffData" block: every member, numbered from 1, as {"staff_data", "x_pos", "y_pos"} (its cached
// position).
engine::Json staff_data_block(const StaffManager& roster);
// The "availableStaffData" block: the zookeeper candidates, numbered from 1.
engine::Json available_staff_data_block(const StaffManager& roster);

// Spawns the saved members at their positions cut to whole pixels. Entries that are no staff record of a
// kind the zoo has are skipped with a log line.
void load_staff_data(const engine::Json& block, StaffManager& roster);
// Appends the saved candidates to the zookeeper hire list; an entry of another kind is skipped (logged).
void load_available_staff_data(const engine::Json& block, StaffManager& roster);

}  // namespace zoo
