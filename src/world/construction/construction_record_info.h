#pragma once

#include <array>
#include <optional>
#include <string>

#include "core/content_record.h"
#include "core/id_refs.h"

namespace zoo {

// What the construction menu tells about a record of each buildable kind.

// `Info1`, `Info2` and `Info3`, translated and filled; a line the kind has not is empty.
using InfoLines = std::array<std::string, 3>;
InfoLines construction_info_lines(const ContentRecord& record);

// The tool that builds the record; none for a kind that no construction tool builds.
std::optional<IdRefs::TOOLS> construction_tool_for(const ContentRecord& record);

}  // namespace zoo
