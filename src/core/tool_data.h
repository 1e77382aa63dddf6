#pragma once

#include <optional>

#include "core/id_refs.h"

namespace zoo {

class ContentRecord;

// What comes with a chosen tool: the record to build, the stored animal to place, or the staff
// member to move to a station. An empty ToolData keeps what the input controller already holds.
struct ToolData {
    const ContentRecord* selected_res = nullptr;
    std::optional<int> stored_animal_id = std::nullopt;  // the ANIMAL tool's animal in storage
    std::optional<int> staff_id = std::nullopt;
    std::optional<IdRefs::STAFF_TYPES> staff_type = std::nullopt;

    bool empty() const { return !selected_res && !stored_animal_id && !staff_id && !staff_type; }
};

}  // namespace zoo
