/*
 * Turns enclosures into the JSON block of a save and back again. Writing builds one record per
 * enclosure and numbers them; reading hands each numbered entry to enclosure_from, which fills a
 * SavedEnclosure field by field. A bad field is dropped or replaced so that the rest of the
 * enclosure survives, and only an entry that is no object or lacks a usable id is given up whole.
 * Feed and droppings pass through as raw JSON, and saved_dropping decodes a single droppings
 * record when one is needed.
 */
#include "world/enclosures/enclosure_data.h"

#include <cmath>
#include <limits>
#include <string_view>

#include "engine/log.h"
#include "persistence/save_format.h"
#include "world/tile_map_ref.h"

namespace zoo {

namespace {

constexpr std::string_view kContext = "enclosureData";

engine::Json cell_record(engine::Cell cell) { return {{"x", cell.x}, {"y", cell.y}}; }

// A saved cell on the square, or none with a log line.
std::optional<engine::Cell> cell_from(const engine::Json& record, const std::string& context) {
    if (const std::optional<engine::Cell> cell = saved_cell(record)) return cell;
    engine::log_line(context + ": dropping the cell " + engine::json_preview(record) +
                     ", not a whole cell on the zoo's square");
    return std::nullopt;
}

// Gives a fence even when the key is missing or its path is unknown, which is what keeps
// SavedEnclosure::fence from being null after a load. The catalogue must hold at least one fence,
// since its first one is the fallback.
const fence_resource* fence_from(const engine::Json& entry, const ContentManager& catalogue,
                                 const std::string& context) {
    const auto field = entry.find("fence_res");
    const fence_resource* fence =
        field == entry.end() ? nullptr : record_from_path<fence_resource>(catalogue, *field, context);
    if (fence) return fence;
    const fence_resource& first = *catalogue.fences.begin();
    engine::log_line(context + ": no fence at " +
                     (field == entry.end() ? "null" : engine::json_preview(*field)) + ", taking " +
                     first.path);
    return &first;
}

std::optional<SavedEnclosure> enclosure_from(const engine::Json& entry, const ContentManager& catalogue,
                                             const std::string& context) {
    if (!entry.is_object()) {
        engine::log_line(context + ": skipping " + engine::json_preview(entry) + ", not an enclosure");
        return std::nullopt;
    }
    SavedEnclosure enclosure;
    // The default of -1 lies below the accepted range, so a negative result marks an entry without
    // a usable id.
    const int id =
        engine::read_in_range(entry, "enclosure_id", -1, 0, std::numeric_limits<int>::max(), context);
    if (id < 0) return std::nullopt;
    enclosure.id = id;
    if (const auto cells = entry.find("enclosure_cells"); cells != entry.end()) {
        // A bad cell is left out and the others keep their order, which matters because the order
        // decides how the enclosure splits.
        for (const engine::NumberedItem& item : engine::numbered_items(*cells, context)) {
            if (const std::optional<engine::Cell> cell = cell_from(*item.value, context))
                enclosure.cells.push_back(*cell);
        }
    }
    // A null door is how an enclosure without one is saved, so it is passed over without a log
    // line; only a door that is present but unusable is logged.
    if (const auto door = entry.find("enclosure_entrance"); door != entry.end() && !door->is_null())
        enclosure.entrance = cell_from(*door, context);
    enclosure.fence = fence_from(entry, catalogue, context);
    // The key is looked for first, so a missing name or work-queue flag takes its default without
    // read_or being asked.
    enclosure.name = entry.contains("enclosure_name")
                         ? engine::read_or<std::string>(entry, "enclosure_name", "", context)
                         : "";
    enclosure.in_work_queue = entry.contains("is_enclosure_in_work_queue") &&
                              engine::read_or(entry, "is_enclosure_in_work_queue", false, context);
    // Only the outer kind is checked here: feed must be an object and droppings an array. Anything
    // else leaves the empty default of SavedEnclosure in place.
    if (const auto feed = entry.find("enclosure_feed"); feed != entry.end() && feed->is_object())
        enclosure.feed = *feed;
    if (const auto droppings = entry.find("droppings"); droppings != entry.end() && droppings->is_array())
        enclosure.droppings = *droppings;
    return enclosure;
}

}  // namespace

std::optional<engine::Cell> saved_cell(const engine::Json& record) {
    const auto coordinate = [&](const char* key) -> std::optional<int> {
        // A record that is no object yields end() and so fails the same test as a missing key.
        const auto field = record.is_object() ? record.find(key) : record.end();
        if (field == record.end()) return std::nullopt;
        return engine::json_as<int>(*field);
    };
    const std::optional<int> x = coordinate("x");
    const std::optional<int> y = coordinate("y");
    // Both numbers must be present before the grid test reads them. A record with x 3 but no y
    // gives no cell, not one with y 0.
    if (x && y && TileMapRef::is_in_grid({*x, *y})) return engine::Cell{*x, *y};
    return std::nullopt;
}

std::optional<SavedDropping> saved_dropping(const engine::Json& record) {
    const auto number = [&](const char* key) -> std::optional<double> {
        const auto field = record.is_object() ? record.find(key) : record.end();
        if (field == record.end()) return std::nullopt;
        const std::optional<double> value = engine::json_as<double>(*field);
        // Infinities and NaN are refused because positions are later compared by distance, and an
        // ordering comparison with NaN is false whatever the other number.
        return value && std::isfinite(*value) ? value : std::nullopt;
    };
    const std::optional<double> x = number("x");
    const std::optional<double> y = number("y");
    if (!x || !y) {
        engine::log_line("droppings: skipping " + engine::json_preview(record) + ", no position");
        return std::nullopt;
    }
    SavedDropping dropping{.position = {*x, *y}};
    // The record is known to be an object by now, as both coordinates were found in it.
    const auto size = record.find("size");
    const std::optional<IdRefs::DROPPING_SIZES> read =
        size == record.end() ? std::nullopt : engine::json_as<IdRefs::DROPPING_SIZES>(*size);
    // Without a readable size the dropping keeps the LARGE that SavedDropping starts with, so only
    // a missing position costs the whole record.
    if (read) {
        dropping.size = *read;
    } else {
        engine::log_line("droppings: no size in " + engine::json_preview(record) + ", taking LARGE");
    }
    return dropping;
}

engine::Json enclosure_data_block(std::span<const SavedEnclosure> enclosures) {
    std::vector<engine::Json> entries;
    for (const SavedEnclosure& enclosure : enclosures) {
        std::vector<engine::Json> cells;
        for (const engine::Cell cell : enclosure.cells) cells.push_back(cell_record(cell));
        // A missing door or fence is written as null, so each record has the same keys. The keys
        // must match those that enclosure_from looks up.
        entries.push_back(
            {{"enclosure_cells", numbered_object(std::move(cells))},
             {"enclosure_id", enclosure.id},
             {"enclosure_entrance", enclosure.entrance ? cell_record(*enclosure.entrance) : nullptr},
             {"enclosure_feed", enclosure.feed},
             {"droppings", enclosure.droppings},
             {"fence_res", enclosure.fence ? record_path(*enclosure.fence) : engine::Json()},
             {"enclosure_name", enclosure.name},
             {"is_enclosure_in_work_queue", enclosure.in_work_queue}});
    }
    return numbered_object(std::move(entries));
}

std::vector<SavedEnclosure> read_enclosure_data(const engine::Json& block, const ContentManager& catalogue) {
    // The lambda adds the catalogue, which enclosure_from needs to turn a fence path into a
    // record.
    return read_numbered_block<SavedEnclosure>(block, kContext,
                                               [&](const engine::Json& entry, const std::string& context) {
                                                   return enclosure_from(entry, catalogue, context);
                                               });
}

}  // namespace zoo
