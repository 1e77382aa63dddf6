/*
 * Turns saved buildings into the save's JSON block and back. Reading checks the record, the id and
 * the start cell of each entry in turn, and the first failure drops that entry alone while the
 * others still load. The facing and the shop data are optional and fall back to a default instead.
 */
#include "buildings/building_data.h"

#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include "engine/log.h"
#include "persistence/save_format.h"

namespace zoo {

namespace {

constexpr std::string_view kContext = "buildingData";

std::optional<engine::Cell> start_tile_from(const engine::Json& entry, const std::string& context) {
    const auto field = entry.find("start_tile");
    if (field != entry.end() && field->is_object()) {
        // NaN stands for a missing coordinate, so the finite check below rejects it together with
        // bad values.
        const double x = engine::read_or(*field, "x_pos", NAN, context);
        const double y = engine::read_or(*field, "y_pos", NAN, context);
        constexpr double kLimit = std::numeric_limits<int>::max();
        // Converting a double outside the range of int is undefined, so the size is checked before
        // the cast. Rounding goes down, not towards zero: -0.5 becomes cell -1, where a plain cast
        // would give 0.
        if (std::isfinite(x) && std::isfinite(y) && std::abs(x) < kLimit && std::abs(y) < kLimit)
            return engine::Cell{static_cast<int>(std::floor(x)), static_cast<int>(std::floor(y))};
    }
    engine::log_line(context + ": skipping the building, no start cell in " + engine::json_preview(entry));
    return std::nullopt;
}

IdRefs::DIRECTIONS direction_from(const engine::Json& entry, const std::string& context) {
    if (!entry.contains("direction")) return IdRefs::DIRECTIONS::E;
    // Only 0 to 3 are accepted, which keeps the cast below to those four codes.
    const int value = engine::read_in_range(entry, "direction", 0, 0, 3, context);
    return static_cast<IdRefs::DIRECTIONS>(value);
}

std::optional<SavedBuilding> building_from(const engine::Json& entry, const ContentManager& catalogue,
                                           const std::string& context) {
    if (!entry.is_object()) {
        engine::log_line(context + ": skipping " + engine::json_preview(entry) + ", not a building");
        return std::nullopt;
    }
    SavedBuilding building;
    const auto path = entry.find("building_res");
    building.building_res =
        path == entry.end() ? nullptr : record_from_path<building_resource>(catalogue, *path, context);
    // A missing path and a path that leads to no record both end up as null and are handled here
    // together.
    if (!building.building_res) {
        engine::log_line(context + ": skipping the building, no building record at " +
                         (path == entry.end() ? "null" : engine::json_preview(*path)));
        return std::nullopt;
    }
    // The fallback of -1 lies below the accepted range, so a negative result means that there was
    // no usable id. An id of 0 is valid, and the upper limit makes the cast to int fit.
    const double id = engine::read_in_range(entry, "building_id", -1.0, 0.0,
                                            static_cast<double>(std::numeric_limits<int>::max()), context);
    if (id < 0.0) return std::nullopt;
    building.id = static_cast<int>(id);
    const std::optional<engine::Cell> start = start_tile_from(entry, context);
    if (!start) return std::nullopt;
    building.start_tile = *start;
    building.direction = direction_from(entry, context);
    // Anything but an object leaves shop_data null, which is how a building without shop data is
    // marked.
    if (const auto shop_data = entry.find("shop_data"); shop_data != entry.end() && shop_data->is_object())
        building.shop_data = *shop_data;
    return building;
}

}  // namespace

// Each building must have its record, which is read here without a check.
engine::Json building_data_block(std::span<const SavedBuilding> buildings) {
    std::vector<engine::Json> entries;
    for (const SavedBuilding& building : buildings) {
        engine::Json entry = {
            {"building_type", static_cast<int>(building.building_res->building_type)},
            {"building_id", building.id},
            {"building_res", record_path(*building.building_res)},
            {"direction", static_cast<int>(building.direction)},
            {"start_tile", {{"x_pos", building.start_tile.x}, {"y_pos", building.start_tile.y}}}};
        // The key is left out when there is no data, and reading the entry back gives null again.
        if (!building.shop_data.is_null()) entry["shop_data"] = building.shop_data;
        entries.push_back(std::move(entry));
    }
    return numbered_object(std::move(entries));
}

std::vector<SavedBuilding> read_building_data(const engine::Json& block, const ContentManager& catalogue) {
    std::vector<SavedBuilding> buildings;
    for (const engine::NumberedItem& item : engine::numbered_items(block, kContext)) {
        // The entry's number goes into the context, so log lines name the entry, as in
        // "buildingData 3".
        const std::string context = std::string(kContext) + " " + std::to_string(item.key);
        // A skipped entry leaves no gap, so a place in the result need not match the number in the
        // save.
        if (std::optional<SavedBuilding> building = building_from(*item.value, catalogue, context))
            buildings.push_back(*std::move(building));
    }
    return buildings;
}

}  // namespace zoo
