#include "world/tilemap_data.h"

#include <array>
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
constexpr int kLastSavedPathRow = 4;

struct SavedCell {
    Cell cell;
    Tile tile;
};

// A saved layer's key and the layer, writable or not as `Layers` is.
template <typename Layers>
struct SavedLayer {
    std::string_view key;
    decltype(&std::declval<Layers&>().path) layer;
};

// Every saved layer but the path layer, in the order they are restored.
template <typename Layers>
std::array<SavedLayer<Layers>, 12> plain_layers(Layers& layers) {
    return {{{"WaterCoverageLayer", &layers.water_coverage},
             {"TerrainLayer", &layers.terrain.main},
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

Json layer_to_json(const TileLayer& layer) {
    Json cells = Json::object();
    for (const Cell cell : layer.get_used_cells()) {
        const Tile tile = *layer.get_cell(cell);
        cells[TileMapRef::cell_text(cell)] = {{"atlas_x", tile.atlas.x},
                                              {"atlas_y", tile.atlas.y},
                                              {"source", tile.source},
                                              {"x", cell.x},
                                              {"y", cell.y}};
    }
    return cells;
}

std::optional<SavedCell> read_cell(const Json& record) {
    const auto number = [&record](std::string_view key) -> std::optional<int> {
        const auto found = record.find(key);
        if (found == record.end()) return std::nullopt;
        return engine::json_as<int>(*found);
    };
    if (!record.is_object()) return std::nullopt;
    const std::optional<int> x = number("x");
    const std::optional<int> y = number("y");
    const std::optional<int> atlas_x = number("atlas_x");
    const std::optional<int> atlas_y = number("atlas_y");
    const std::optional<int> source = number("source");
    if (!x || !y || !atlas_x || !atlas_y || !source) return std::nullopt;
    return SavedCell{{*x, *y}, {*source, {*atlas_x, *atlas_y}}};
}

// The layer's cells as saved; records that do not read as whole numbers are left out with a log line.
std::vector<SavedCell> read_layer(const Json& entry, std::string_view key) {
    std::vector<SavedCell> cells;
    if (!entry.is_object()) {
        engine::log_line("tilemapData: " + std::string(key) + " is not an object; it is not restored");
        return cells;
    }
    int unreadable = 0;
    for (const auto& [cell_key, record] : entry.items()) {
        if (std::optional<SavedCell> cell = read_cell(record)) {
            cells.push_back(*cell);
        } else {
            ++unreadable;
        }
    }
    if (unreadable > 0) {
        engine::log_line("tilemapData: " + std::to_string(unreadable) + " cells of " + std::string(key) +
                         " are not whole-number records; they are left out");
    }
    return cells;
}

const Json* find_layer(const Json& block, std::string_view key) {
    if (!block.is_object()) return nullptr;
    const auto found = block.find(key);
    return found == block.end() ? nullptr : &*found;
}

void load_paths(const Json* entry, PathManager& path_manager) {
    path_manager.clear_path_layer();
    if (!entry) {
        engine::log_line("tilemapData: no PathLayer; the zoo is loaded without paths");
    } else {
        std::array<std::vector<Cell>, kLastSavedPathRow + 1> rows;
        for (const SavedCell& saved : read_layer(*entry, kPathLayerKey)) {
            const int row = saved.tile.atlas.y;
            if (row >= kFirstSavedPathRow && row <= kLastSavedPathRow) rows[row].push_back(saved.cell);
        }
        for (int row = kFirstSavedPathRow; row <= kLastSavedPathRow; ++row) {
            path_manager.on_load_paths(std::move(rows[row]), row);
        }
    }
    signal_bus().peep_navigation_changed.emit();
}

}  // namespace

Json save_tilemap_data(const WorldLayers& layers) {
    Json block = Json::object();
    for (const auto& saved : plain_layers(layers)) block[saved.key] = layer_to_json(*saved.layer);
    block[kPathLayerKey] = layer_to_json(layers.path);
    return block;
}

void load_tilemap_data(const Json& block, WorldLayers& layers, PathManager& path_manager) {
    if (!block.is_object()) engine::log_line("tilemapData is not an object; the layers are not restored");
    for (const auto& saved : plain_layers(layers)) {
        const Json* entry = find_layer(block, saved.key);
        if (!entry) continue;
        for (const SavedCell& cell : read_layer(*entry, saved.key))
            saved.layer->set_cell(cell.cell, cell.tile);
    }
    load_paths(find_layer(block, kPathLayerKey), path_manager);
}

}  // namespace zoo
