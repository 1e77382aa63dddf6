/*
 * Gives saved blocks their file form: a list becomes an object with numbered keys, and a block
 * becomes compact text. Since JSON has no infinity or NaN, a recursive walk can first report where
 * a block holds one.
 */
#include "persistence/save_format.h"

#include <cmath>
#include <utility>

namespace zoo {

namespace {

void collect_non_finite(const engine::Json& value, const std::string& where,
                        std::vector<std::string>& found) {
    if (value.is_number_float() && !std::isfinite(value.get<double>())) {
        found.push_back(where);
    } else if (value.is_object()) {
        // Each level adds its key or index to the path: an infinite second element of "costs" in
        // block "financeData" is reported as "financeData/costs/1", as array indices count from 0.
        for (const auto& [key, member] : value.items()) collect_non_finite(member, where + "/" + key, found);
    } else if (value.is_array()) {
        for (std::size_t index = 0; index < value.size(); ++index)
            collect_non_finite(value[index], where + "/" + std::to_string(index), found);
    }
}

}  // namespace

// The keys are new by construction, so they are appended without the ordered map's search for each one.
engine::Json numbered_object(std::vector<engine::Json> records) {
    engine::Json object = engine::Json::object();
    auto& entries = object.get_ref<engine::Json::object_t&>();
    entries.reserve(records.size());
    for (std::size_t index = 0; index < records.size(); ++index)
        entries.emplace_back(std::to_string(index + 1), std::move(records[index]));
    return object;
}

std::vector<std::string> non_finite_fields(const engine::Json& block, std::string_view block_key) {
    std::vector<std::string> found;
    collect_non_finite(block, std::string(block_key), found);
    return found;
}

std::string json_text(const engine::Json& block) {
    // Indent -1 keeps everything on one line, and false leaves non-ASCII characters unescaped.
    return block.dump(-1, ' ', false, engine::Json::error_handler_t::replace);
}

}  // namespace zoo
