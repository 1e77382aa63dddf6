/*
 * Converts shelters to and from their JSON block in the save. Writing turns each one into a small
 * object and lets numbered_object key them; reading walks the numbered items and passes each to
 * shelter_from, which yields a complete shelter or none. A bad entry therefore costs only itself,
 * and the order of the rest is kept. Records travel as paths and are looked up again in the
 * catalogue on reading.
 */
#include "world/shelters/shelter_data.h"

#include <cmath>
#include <optional>
#include <string>
#include <string_view>

#include "engine/log.h"
#include "persistence/save_format.h"

namespace zoo {

namespace {

constexpr std::string_view kContext = "shelterData";

// A finite saved number cut toward zero, or none.
std::optional<int> whole_number(const engine::Json& entry, const char* key) {
    const auto field = entry.find(key);
    if (field == entry.end()) return std::nullopt;
    const std::optional<double> value = engine::json_as<double>(*field);
    // The bound is checked before the cast because converting a double outside the range of int is
    // undefined. 2.9 becomes 2 and -2.9 becomes -2, while 2e9 gives none.
    if (!value || !std::isfinite(*value) || std::abs(*value) > 1e9) return std::nullopt;
    return static_cast<int>(std::trunc(*value));
}

std::optional<SavedShelter> shelter_from(const engine::Json& entry, const ContentManager& catalogue,
                                         const std::string& context) {
    if (!entry.is_object()) {
        engine::log_line(context + ": skipping " + engine::json_preview(entry) + ", not a shelter");
        return std::nullopt;
    }
    const auto path = entry.find("shelter_res");
    const shelter_resource* record =
        path == entry.end() ? nullptr : record_from_path<shelter_resource>(catalogue, *path, context);
    const std::optional<int> x = whole_number(entry, "starting_tile_x");
    const std::optional<int> y = whole_number(entry, "starting_tile_y");
    const std::optional<int> direction = whole_number(entry, "direction");
    // The sign is tested before the cast to size_t, which would turn -1 into a huge value. The
    // enum cast at the end relies on this range check.
    const bool known_direction =
        direction && *direction >= 0 &&
        static_cast<std::size_t>(*direction) < IdRefs::member_names<IdRefs::DIRECTIONS>.size();
    // Fields are judged together after all have been read, so one line here reports the entry
    // whichever of them is lacking.
    if (!record || !x || !y || !known_direction) {
        engine::log_line(context + ": skipping " + engine::json_preview(entry) +
                         ", no shelter record, start cell or direction");
        return std::nullopt;
    }
    return SavedShelter{record, {*x, *y}, static_cast<IdRefs::DIRECTIONS>(*direction)};
}

}  // namespace

engine::Json shelter_data_block(std::span<const SavedShelter> shelters) {
    std::vector<engine::Json> entries;
    for (const SavedShelter& shelter : shelters) {
        // The record pointer is dereferenced here, so a default-constructed SavedShelter must not
        // be passed in.
        entries.push_back({{"shelter_res", record_path(*shelter.shelter_res)},
                           {"starting_tile_x", shelter.starting_tile.x},
                           {"starting_tile_y", shelter.starting_tile.y},
                           {"direction", static_cast<int>(shelter.direction)}});
    }
    return numbered_object(std::move(entries));
}

std::vector<SavedShelter> read_shelter_data(const engine::Json& block, const ContentManager& catalogue) {
    std::vector<SavedShelter> shelters;
    if (!block.is_object()) {
        // A null block gives an empty list silently; a block of another wrong type is logged as
        // well.
        if (!block.is_null()) engine::log_line(std::string(kContext) + ": not an object, no shelters read");
        return shelters;
    }
    for (const engine::NumberedItem& item : engine::numbered_items(block, kContext)) {
        // The entry's number becomes part of the log prefix, so item 3 reports as "shelterData 3".
        const std::string context = std::string(kContext) + " " + std::to_string(item.key);
        if (std::optional<SavedShelter> shelter = shelter_from(*item.value, catalogue, context))
            shelters.push_back(*shelter);
    }
    return shelters;
}

}  // namespace zoo
