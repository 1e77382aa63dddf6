#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/content_manager.h"
#include "core/content_record.h"
#include "engine/json.h"
#include "engine/log.h"

namespace zoo {

// The conventions that every block of a saved game follows.
//
// Read back from the text every number is a real and every key a text: engine::json_as and
// engine::read_in_range take whole reals as whole numbers, engine::numbered_items reads numbered objects
// in numeric order, and engine::vec2_to_text / vec2_from_text give vectors their text form "(x, y)".

// The latest save stamp ("unixTime") a file may carry: the last second of the year 9999.
inline constexpr double kLatestSaveStamp = 253402300799.0;

// A list of records as the file keeps it: an object keyed "1", "2", "3" … in list order.
engine::Json numbered_object(std::vector<engine::Json> records);

// The entries of a numbered block in file order, each made by `read(entry, context)`, which gives none to
// skip it. A block that is no object gives no entry, with a log line unless it is null.
template <typename T, typename Read>
std::vector<T> read_numbered_block(const engine::Json& block, std::string_view block_key, Read&& read) {
    std::vector<T> entries;
    if (!block.is_object()) {
        if (!block.is_null()) engine::log_line(std::string(block_key) + ": not an object, nothing read");
        return entries;
    }
    for (const auto& [key, entry] : block.items()) {
        const std::string context = std::string(block_key) + " " + engine::text_preview(key);
        if (std::optional<T> read_entry = read(entry, context)) entries.push_back(*std::move(read_entry));
    }
    return entries;
}

// A content record as the file names it: its data-file path.
inline engine::Json record_path(const ContentRecord& record) { return record.path; }

// The record of class T at a saved path, found through the catalogue only; null with a log line when the
// value is no path of a T record.
template <typename T>
const T* record_from_path(const ContentManager& catalogue, const engine::Json& value,
                          std::string_view context) {
    const std::optional<std::string> path = engine::to_string(value);
    if (!path) {
        engine::log_line(std::string(context) + ": expected a record path, found " +
                         engine::json_preview(value));
        return nullptr;
    }
    return catalogue.find_by_path<T>(*path);
}

// Where a block holds a number that is not finite: "block/key/…" for each, in document order.
std::vector<std::string> non_finite_fields(const engine::Json& block, std::string_view block_key);

// The block's compact JSON text; a text that is not valid UTF-8 has its bad bytes replaced, never throws.
std::string json_text(const engine::Json& block);

}  // namespace zoo
