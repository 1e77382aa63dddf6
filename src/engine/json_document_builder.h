#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/json.h"

namespace engine::detail {

// Parses a whole text as the library's own parser does (key order kept, a repeated key's later value
// replacing the earlier one), but looks keys up through an index once an object has many members: the
// library's ordered objects search their keys one by one, which makes a save's layer of thousands of
// cells quadratic to read. On failure gives nullopt and puts the reason in `error`.
std::optional<Json> parse_ordered_document(std::string_view text, std::string& error);

}  // namespace engine::detail
