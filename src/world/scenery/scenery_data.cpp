/*
 * Turns placed scenery into the save's numbered block and back. Writing makes one flat entry per
 * object. Reading checks each entry's kind, position, row or facing, and record in that order; the
 * first failure is logged and drops that entry alone. A field that may be absent is passed on as
 * none, while one that is present but damaged is a fault, and the two must stay distinct.
 */
#include "world/scenery/scenery_data.h"

#include <cmath>
#include <optional>
#include <string>
#include <string_view>

#include "core/content/records/decoration_resource.h"
#include "core/content/records/rock_resource.h"
#include "core/content/records/tree_resource.h"
#include "core/content/records/vegetation_resource.h"
#include "engine/log.h"
#include "persistence/save_format.h"

namespace zoo {

namespace {

using IdRefs::SCENERY_TYPES;

constexpr std::string_view kContext = "sceneryData";
// Far beyond the zoo's square, yet whole pixels of it still fit an int.
constexpr double kFarthestCoordinate = 1e6;
// A row no tree sheet reaches: a larger one is damage, not a look.
constexpr int kHighestTreeRow = 1000;
constexpr std::size_t kMostFields = 5;  // kind, position, record and a row or facing

// Why an entry is skipped, or none.
using Fault = std::optional<std::string_view>;

// The kind decides which record class the path is looked up as, so the result fits the cast that
// the manager makes for the same kind when it places the object.
const ContentRecord* record_of_kind(SCENERY_TYPES kind, const ContentManager& catalogue,
                                    const engine::Json& path, const std::string& context) {
    switch (kind) {
        case SCENERY_TYPES::TREE:
            return record_from_path<tree_resource>(catalogue, path, context);
        case SCENERY_TYPES::VEGETATION:
            return record_from_path<vegetation_resource>(catalogue, path, context);
        case SCENERY_TYPES::DECORATION:
            return record_from_path<decoration_resource>(catalogue, path, context);
        case SCENERY_TYPES::ROCK:
            return record_from_path<rock_resource>(catalogue, path, context);
    }
    // Reached when the kind matches no case; the caller then skips the entry as having no record.
    return nullptr;
}

std::optional<double> coordinate(const engine::Json& entry, const char* key) {
    const std::optional<double> value =
        entry.contains(key) ? engine::json_as<double>(entry.at(key)) : std::nullopt;
    // The range is tested before the fraction is cut: 1000000 passes, 1000000.5 is refused.
    // Cutting goes towards zero, so 12.7 becomes 12 and -12.7 becomes -12.
    if (!value || !std::isfinite(*value) || std::abs(*value) > kFarthestCoordinate) return std::nullopt;
    return std::trunc(*value);
}

// A whole number in [lowest, highest] at `key` into `into`; a missing key leaves it none.
Fault read_row(const engine::Json& entry, const char* key, int lowest, int highest,
               std::optional<int>& into) {
    // No fault here: older or sparse entries without the key still load, and the default is chosen
    // at placement.
    if (!entry.contains(key)) return std::nullopt;
    into = engine::json_as<int>(entry.at(key));
    // The key was present, so a value that did not convert is a fault, although it leaves `into`
    // as empty as a missing key does.
    if (!into || *into < lowest || *into > highest) return "a row that is no whole number in range";
    return std::nullopt;
}

Fault read_kind_fields(const engine::Json& entry, SCENERY_TYPES kind, SceneryLoadData& data) {
    switch (kind) {
        case SCENERY_TYPES::TREE:
            return read_row(entry, "atlas_y", 0, kHighestTreeRow, data.atlas_y);
        case SCENERY_TYPES::VEGETATION:
            // Both bounds are inclusive, hence the minus one: with three plant rows, 0, 1 and 2
            // pass, and 3 drops the entry.
            return read_row(entry, "random_y", 0, SceneryManager::kPlantRows - 1, data.random_y);
        case SCENERY_TYPES::DECORATION:
            if (!entry.contains("direction")) return std::nullopt;
            data.direction = engine::json_as<IdRefs::DIRECTIONS>(entry.at("direction"));
            if (!data.direction) return "no facing";
            return std::nullopt;
        case SCENERY_TYPES::ROCK:
            return std::nullopt;
    }
    return std::nullopt;
}

std::optional<LoadedScenery> scenery_from(const engine::Json& entry, const ContentManager& catalogue,
                                          const std::string& context) {
    // Logs the entry with its reason and gives back none, which every early return below passes on
    // as the function's own result.
    const auto skip = [&](std::string_view why) {
        engine::log_line(context + ": skipping " + engine::json_preview(entry) + ", " + std::string(why));
        return std::nullopt;
    };
    if (!entry.is_object()) return skip("not a scenery object");
    const std::optional<SCENERY_TYPES> kind = entry.contains("scenery_type")
                                                  ? engine::json_as<SCENERY_TYPES>(entry.at("scenery_type"))
                                                  : std::nullopt;
    if (!kind) return skip("no scenery kind");
    const std::optional<double> x = coordinate(entry, "x_pos");
    const std::optional<double> y = coordinate(entry, "y_pos");
    if (!x || !y) return skip("no finite position");
    LoadedScenery loaded;
    loaded.scenery_type = *kind;
    loaded.data.position = {*x, *y};
    if (const Fault fault = read_kind_fields(entry, *kind, loaded.data)) return skip(*fault);
    // A missing "res" goes in as an empty Json value, because `at` must not be called for a key
    // that is not there.
    loaded.res =
        record_of_kind(*kind, catalogue, entry.contains("res") ? entry.at("res") : engine::Json(), context);
    // Upholds the promise of LoadedScenery that `res` is never null.
    if (!loaded.res) return skip("no record of its kind there");
    return loaded;
}

// Its fields appended one by one: a large zoo has thousands of pieces, and a brace list would build a
// small array for each field first.
engine::Json entry_of(const SavedScenery& object) {
    engine::Json entry = engine::Json::object();
    // Appends to the object's own storage. Nothing here looks for an existing key, so each key
    // must be appended only once.
    auto& fields = entry.get_ref<engine::Json::object_t&>();
    fields.reserve(kMostFields);
    fields.emplace_back("scenery_type", static_cast<int>(object.scenery_type));
    fields.emplace_back("x_pos", object.position.x);
    fields.emplace_back("y_pos", object.position.y);
    fields.emplace_back("res", object.res);
    // Fields that are none are left out rather than written as null: the reader accepts a missing
    // key but would take a null for damage.
    if (object.atlas_y) fields.emplace_back("atlas_y", *object.atlas_y);
    if (object.random_y) fields.emplace_back("random_y", *object.random_y);
    if (object.direction) fields.emplace_back("direction", static_cast<int>(*object.direction));
    return entry;
}

}  // namespace

engine::Json scenery_data_block(std::span<const SavedScenery> scenery) {
    std::vector<engine::Json> entries;
    entries.reserve(scenery.size());
    // The order given becomes the numbering. The manager hands over its objects in placing order,
    // so reading the block back in order restores that order too.
    for (const SavedScenery& object : scenery) entries.push_back(entry_of(object));
    return numbered_object(std::move(entries));
}

std::vector<LoadedScenery> read_scenery_data(const engine::Json& block, const ContentManager& catalogue) {
    return read_numbered_block<LoadedScenery>(block, kContext,
                                              [&](const engine::Json& entry, const std::string& context) {
                                                  return scenery_from(entry, catalogue, context);
                                              });
}

}  // namespace zoo
