/*
 * Turns the world's tile layers into JSON text and back, with both directions driven by the one
 * key table in saved_layers. Saving has two steps: snapshot_tilemap copies the layers into plain
 * values, then append_tilemap_text sorts and writes that copy without touching the layers. Loading
 * checks each record in read_cell and sets the cells of the plain layers directly. Paths go
 * through the path manager instead, after the other layers are in place, and the navigation signal
 * comes last.
 */
#include "world/tilemap_data.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/signal_bus.h"
#include "engine/log.h"
#include "world/paths/path_manager.h"

namespace zoo {

namespace {

using engine::Cell;
using engine::Json;
using IdRefs::DIRECTIONS;

constexpr std::string_view kPathLayerKey = "PathLayer";
constexpr int kFirstSavedPathRow = 1;
// Also sizes the row array in load_paths, so a row must be checked against it before it is used as
// an index.
constexpr int kLastSavedPathRow = 4;
// How far from the map's centre a saved cell may lie: well past the square and the road to the gate.
constexpr int kSavedCellReach = 100;
// Atlas columns and rows, and tile sources: 0 to 255; an edge tile facing a cell without ground has row -1.
constexpr int kLowestAtlasNumber = -1;
constexpr int kMaxAtlasNumber = 255;

// A saved layer's key and the layer, writable or not as `Layers` is.
template <typename Layers>
struct SavedLayer {
    std::string_view key;
    // Follows the constness of Layers: a const WorldLayers gives pointers to const layers for
    // saving, a plain one gives writable layers for loading.
    decltype(&std::declval<Layers&>().path) layer;
};

// Every saved layer, in the file's order.
template <typename Layers>
std::array<SavedLayer<Layers>, 13> saved_layers(Layers& layers) {
    // The array size must match the list: an entry too many does not compile, but one too few
    // leaves a null layer pointer that the callers would dereference.
    return {{{"WaterCoverageLayer", &layers.water_coverage},
             {"TerrainLayer", &layers.terrain.main},
             {kPathLayerKey, &layers.path},
             {"EnclosureLayer", &layers.enclosure},
             {"TerrainWangE", &layers.terrain.edge(DIRECTIONS::E)},
             {"TerrainWangS", &layers.terrain.edge(DIRECTIONS::S)},
             {"TerrainWangW", &layers.terrain.edge(DIRECTIONS::W)},
             {"TerrainWangN", &layers.terrain.edge(DIRECTIONS::N)},
             {"DecorationLayer", &layers.decoration.main},
             {"DecorationWangE", &layers.decoration.edge(DIRECTIONS::E)},
             {"DecorationWangS", &layers.decoration.edge(DIRECTIONS::S)},
             {"DecorationWangW", &layers.decoration.edge(DIRECTIONS::W)},
             {"DecorationWangN", &layers.decoration.edge(DIRECTIONS::N)}}};
}

// Tiles come out in hash map order; sorting is left to append_tilemap_text, which keeps this copy
// short.
std::vector<SavedTile> layer_tiles(const TileLayer& layer) {
    std::vector<SavedTile> tiles;
    tiles.reserve(layer.size());
    layer.for_each_tile([&](Cell cell, Tile tile) { tiles.push_back({cell, tile}); });
    return tiles;
}

void append_number(std::string& text, int number) {
    char digits[16];
    // to_chars writes no terminating zero, so the returned end pointer marks where the digits
    // stop. The longest 32-bit value, with its sign, takes 11 characters and fits the buffer.
    const auto end = std::to_chars(digits, digits + sizeof digits, number).ptr;
    text.append(digits, end);
}

// The key is written without escaping, so it must hold no quotes, backslashes or control
// characters.
void append_field(std::string& text, std::string_view key, int number) {
    text += '"';
    text += key;
    text += "\":";
    append_number(text, number);
}

// "(x, y)":{"atlas_x":..,"atlas_y":..,"source":..,"x":..,"y":..}
void append_tile(std::string& text, const SavedTile& saved) {
    text += '"';
    text += TileMapRef::cell_text(saved.cell);
    text += "\":{";
    append_field(text, "atlas_x", saved.tile.atlas.x);
    text += ',';
    append_field(text, "atlas_y", saved.tile.atlas.y);
    text += ',';
    append_field(text, "source", saved.tile.source);
    text += ',';
    append_field(text, "x", saved.cell.x);
    text += ',';
    append_field(text, "y", saved.cell.y);
    text += '}';
}

std::optional<SavedTile> read_cell(const Json& record) {
    // Gives no value for a missing key, a value that does not convert, or one outside the
    // inclusive range.
    const auto number = [&record](std::string_view key, int lowest, int highest) -> std::optional<int> {
        const auto found = record.find(key);
        if (found == record.end()) return std::nullopt;
        const std::optional<int> value = engine::json_as<int>(*found);
        if (!value || *value < lowest || *value > highest) return std::nullopt;
        return value;
    };
    if (!record.is_object()) return std::nullopt;
    const std::optional<int> x = number("x", -kSavedCellReach, kSavedCellReach);
    const std::optional<int> y = number("y", -kSavedCellReach, kSavedCellReach);
    const std::optional<int> atlas_x = number("atlas_x", kLowestAtlasNumber, kMaxAtlasNumber);
    const std::optional<int> atlas_y = number("atlas_y", kLowestAtlasNumber, kMaxAtlasNumber);
    const std::optional<int> source = number("source", 0, kMaxAtlasNumber);
    // One bad field drops the whole record, so no tile is built from partly defaulted numbers.
    if (!x || !y || !atlas_x || !atlas_y || !source) return std::nullopt;
    return SavedTile{{*x, *y}, {*source, {*atlas_x, *atlas_y}}};
}

// The layer's cells as saved; records that do not read as whole numbers in their ranges are left out
// with a log line.
std::vector<SavedTile> read_layer(const Json& entry, std::string_view key) {
    std::vector<SavedTile> cells;
    if (!entry.is_object()) {
        engine::log_line("tilemapData: " + std::string(key) + " is not an object; it is not restored");
        return cells;
    }
    int unreadable = 0;
    // The position comes from the record's x and y; its "(x, y)" key is not read. If two records
    // name the same cell, the later one read wins in set_cell.
    for (const auto& [cell_key, record] : entry.items()) {
        if (std::optional<SavedTile> cell = read_cell(record)) {
            cells.push_back(*cell);
        } else {
            ++unreadable;
        }
    }
    // Bad records are counted and reported in one line per layer, so a damaged save does not flood
    // the log.
    if (unreadable > 0) {
        engine::log_line("tilemapData: " + std::to_string(unreadable) + " cells of " + std::string(key) +
                         " are not records of whole numbers in range; they are left out");
    }
    return cells;
}

const Json* find_layer(const Json& block, std::string_view key) {
    if (!block.is_object()) return nullptr;
    const auto found = block.find(key);
    // The pointer leads into the block itself, so it is valid only while the block lives
    // unchanged.
    return found == block.end() ? nullptr : &*found;
}

void load_paths(const Json* entry, PathManager& path_manager) {
    // Runs before the entry is checked, so the starting paths go even when the save has none.
    path_manager.clear_path_layer();
    if (!entry) {
        engine::log_line("tilemapData: no PathLayer; the zoo is loaded without paths");
    } else {
        // Has five slots with slot 0 left empty, so a row number serves directly as the index.
        std::array<std::vector<Cell>, kLastSavedPathRow + 1> rows;
        for (const SavedTile& saved : read_layer(*entry, kPathLayerKey)) {
            const int row = saved.tile.atlas.y;
            // Drops floor tiles in row 0 and keeps -1, which read_cell lets through, from being
            // used as an index.
            if (row >= kFirstSavedPathRow && row <= kLastSavedPathRow) rows[row].push_back(saved.cell);
        }
        for (int row = kFirstSavedPathRow; row <= kLastSavedPathRow; ++row) {
            // Called for each of the four rows, also with an empty list when the save has no cells
            // in that row.
            path_manager.on_load_paths(std::move(rows[row]), row);
        }
    }
    signal_bus().peep_navigation_changed.emit();
}

}  // namespace

TilemapSnapshot snapshot_tilemap(const WorldLayers& layers) {
    TilemapSnapshot snapshot;
    // The keys are views of string literals, so the snapshot stays valid after the layers change
    // or go away.
    for (const auto& saved : saved_layers(layers))
        snapshot.layers.push_back({saved.key, layer_tiles(*saved.layer)});
    return snapshot;
}

void append_tilemap_text(const TilemapSnapshot& snapshot, std::string& text) {
    text += '{';
    for (std::size_t index = 0; index < snapshot.layers.size(); ++index) {
        const TilemapSnapshot::Layer& layer = snapshot.layers[index];
        if (index > 0) text += ',';
        text += '"';
        text += layer.key;
        text += "\":{";
        // The snapshot is const, so a copy is sorted. Sorting by cell makes the text independent
        // of hash order: equal layers give equal text.
        std::vector<SavedTile> tiles = layer.tiles;
        std::ranges::sort(tiles, {}, &SavedTile::cell);
        for (std::size_t tile = 0; tile < tiles.size(); ++tile) {
            if (tile > 0) text += ',';
            append_tile(text, tiles[tile]);
        }
        text += '}';
    }
    text += '}';
}

// The plain layers first, then the paths, which their manager lays again.
void load_tilemap_data(const Json& block, WorldLayers& layers, PathManager& path_manager) {
    // Loading goes on after this line: find_layer then returns null for each key, the plain layers
    // stay as they are and the paths are still cleared.
    if (!block.is_object()) engine::log_line("tilemapData is not an object; the layers are not restored");
    for (const auto& saved : saved_layers(layers)) {
        const Json* entry = saved.key == kPathLayerKey ? nullptr : find_layer(block, saved.key);
        if (!entry) continue;
        // The layer is not cleared first, so a cell that the save does not list keeps the tile it
        // has.
        for (const SavedTile& cell : read_layer(*entry, saved.key))
            saved.layer->set_cell(cell.cell, cell.tile);
    }
    load_paths(find_layer(block, kPathLayerKey), path_manager);
}

}  // namespace zoo
