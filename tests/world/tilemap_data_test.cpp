/*
 * Takes a world's tile layers through JSON text and into a new scene. A test shapes the world,
 * turns its layers into a block with saved_block, sets game_running to false and calls
 * load_into_new_scene, which replaces the managers before it applies the block. The tile map's
 * layers stay reachable across that change and are overwritten by the load, so old contents have
 * to be copied beforehand. The checks compare layers tile by tile, or hand-edit the block and look
 * at what is left out and logged.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/log.h"
#include "world/tilemap_data.h"
#include "world/world_fixture.h"

namespace zoo {
namespace {

using engine::Cell;
using engine::Json;
using testing::rect_cells;
using TILES = TileMapRef::TILES;

// The block as the save writes it and a load reads it back.
Json saved_block(const WorldLayers& layers) {
    // Parsing the written text, instead of passing on a value built in memory, puts the format of
    // keys and numbers under test too.
    std::string text;
    append_tilemap_text(snapshot_tilemap(layers), text);
    return *engine::parse_json(text, "tilemapData");
}

// Pairs follow the order of get_used_cells, and comparing two results compares that order as well,
// so equal contents have to be listed alike.
std::vector<std::pair<Cell, Tile>> tiles_of(const TileLayer& layer) {
    std::vector<std::pair<Cell, Tile>> tiles;
    for (const Cell cell : layer.get_used_cells()) tiles.emplace_back(cell, *layer.get_cell(cell));
    return tiles;
}

class TilemapDataTest : public testing::WorldFixture {
  protected:
    // Leaves the game scene and creates a new one, as loading a saved game does, then restores the block.
    void load_into_new_scene(const Json& block) {
        // The managers go in the reverse of the order in which they are created below, and before
        // the signal, so none of the old ones is left to react to it.
        peep_navigation.reset();
        path_manager.reset();
        terrain_manager.reset();
        signal_bus().exiting_game_scene.emit();
        terrain_manager = std::make_unique<TerrainManager>();
        path_manager = std::make_unique<PathManager>();
        peep_navigation = std::make_unique<PeepNavigation>();
        // The block comes last, over what the new managers have laid; a cell it cannot supply
        // keeps the new scene's tile.
        load_tilemap_data(block, tile_map_ref().layers(), *path_manager);
    }
};

TEST_F(TilemapDataTest, TheLayersComeBackThroughJsonText) {
    terrain_manager->generate_random_map(content_manager().expeditions.at(IdRefs::EXPEDITIONS::SAVANNA));
    terrain_manager->build_terrain(rect_cells({0, 0}, {2, 2}),
                                   content_manager().terrains.at(IdRefs::TERRAIN_TYPES::WEEDS));
    lay(rect_cells({0, 38}, {0, 30}), 1);
    lay(rect_cells({1, 30}, {6, 30}), 4);
    lay(rect_cells({10, 10}, {11, 11}), PathManager::kBuildingFloorRow);
    WorldLayers& layers = tile_map_ref().layers();
    layers.water_coverage.set_cell({-20, -20}, {0, {0, 0}});
    layers.enclosure.set_cell({-21, -20}, {2, {3, 1}});
    // A copy, because `layers` is a reference to the live layers that the load rewrites; comparing
    // through the reference alone would compare them with themselves.
    const WorldLayers saved = layers;
    const Json block = saved_block(layers);
    std::vector<std::string> keys;
    for (const auto& [key, layer] : block.items()) keys.push_back(key);
    // A list comparison makes the order count. It is not alphabetical, so the Json type has to
    // keep the order in which the text names the layers.
    EXPECT_EQ(keys, (std::vector<std::string>{
                        "WaterCoverageLayer", "TerrainLayer", "PathLayer", "EnclosureLayer", "TerrainWangE",
                        "TerrainWangS", "TerrainWangW", "TerrainWangN", "DecorationLayer", "DecorationWangE",
                        "DecorationWangS", "DecorationWangW", "DecorationWangN"}));
    // This is the corner where the strip of row 1 meets the strip of row 4. Its atlas_y is the row
    // it was laid with, and x and y repeat the cell named in the key.
    EXPECT_EQ(block["PathLayer"]["(0, 30)"],
              (Json{{"atlas_x", 3}, {"atlas_y", 1}, {"source", 0}, {"x", 0}, {"y", 30}}));

    game_manager().game_running = false;
    // Counting starts before the load, so a path_built at any point of it would show; restored
    // paths must not be announced as newly built ones.
    int built = 0;
    engine::Connection counting = signal_bus().path_built.connect([&] { ++built; });
    load_into_new_scene(block);

    EXPECT_EQ(tiles_of(layers.terrain.main), tiles_of(saved.terrain.main));
    EXPECT_EQ(tiles_of(layers.decoration.main), tiles_of(saved.decoration.main));
    for (std::size_t side = 0; side < 4; ++side) {
        EXPECT_EQ(tiles_of(layers.terrain.edges[side]), tiles_of(saved.terrain.edges[side]));
        EXPECT_EQ(tiles_of(layers.decoration.edges[side]), tiles_of(saved.decoration.edges[side]));
    }
    EXPECT_EQ(tiles_of(layers.water_coverage), tiles_of(saved.water_coverage));
    EXPECT_EQ(tiles_of(layers.enclosure), tiles_of(saved.enclosure));

    // Paths come back with their shapes; floors come back with their buildings, not here.
    WorldLayers saved_paths_only = saved;
    // The four floor cells leave the expected copy; every other path tile has to match, atlas
    // coordinates included.
    for (const Cell cell : rect_cells({10, 10}, {11, 11})) saved_paths_only.path.erase_cell(cell);
    EXPECT_EQ(tiles_of(layers.path), tiles_of(saved_paths_only.path));
    // (6, 30) ends a strip laid above, while (0, 43) lies outside both strips and belongs to the
    // starting paths, so both kinds must return.
    EXPECT_TRUE(tile_map_ref().is_path_tile({6, 30}));
    EXPECT_TRUE(tile_map_ref().is_path_tile({0, 43}));
    EXPECT_FALSE(tile_map_ref().is_occupied_tile({10, 10}));
    EXPECT_DOUBLE_EQ(money(), FinanceManager::kStartingMoney);  // the new scene's account, charged nothing
    EXPECT_EQ(built, 0);
}

// The expected count is the gate path cells less the two removed, so the load must reproduce the
// gaps and not end with the full starting set.
TEST_F(TilemapDataTest, BulldozedStartingPathsStayGoneAfterALoad) {
    bulldoze({{0, 40}, {0, 44}});
    const Json block = saved_block(tile_map_ref().layers());
    game_manager().game_running = false;
    load_into_new_scene(block);

    EXPECT_FALSE(path_manager->get_path_overlap(std::vector<Cell>{{0, 40}, {0, 44}}));
    EXPECT_FALSE(tile_map_ref().is_occupied_tile({0, 40}));  // free for whatever the save rebuilds there
    // The two removed cells end up different: (0, 40) is merely unoccupied, but (0, 44) counts as
    // out of bounds once no path covers it.
    EXPECT_EQ(tile_map_ref().get_tile_type({0, 44}), TILES::OUT_OF_BOUNDS);
    EXPECT_TRUE(tile_map_ref().is_path_tile({0, 43}));
    EXPECT_EQ(path_manager->get_path_tile_count(),
              static_cast<int>(PathManager::gate_path_cells().size()) - 2);
}

TEST_F(TilemapDataTest, ASaveWithoutPathLayerLoadsWithNoPaths) {
    Json block = saved_block(tile_map_ref().layers());
    block.erase("PathLayer");
    game_manager().game_running = false;
    // The connection precedes the whole scene change, so the single change expected below covers
    // the creation of the managers as well as the load.
    int navigation_changes = 0;
    engine::Connection counting = signal_bus().peep_navigation_changed.connect([&] { ++navigation_changes; });
    engine::LogCapture log;
    load_into_new_scene(block);

    EXPECT_EQ(log.count("PathLayer"), 1);
    EXPECT_EQ(path_manager->get_path_tile_count(), 0);
    // These ten cells are occupied by something other than paths, as the path count is already
    // zero.
    EXPECT_EQ(tile_map_ref().get_occupied_cells().size(), 10u);
    EXPECT_EQ(navigation_changes, 1);
    // A starting path cell: navigation has to follow the emptied layer and not remember the path.
    EXPECT_FALSE(peep_navigation->navigation().is_walkable({0, 43}));
}

TEST_F(TilemapDataTest, UnreadableCellsAreLeftOutWithALogLine) {
    // Apart from the first entry of each of the first two layers, every entry has one thing wrong:
    // a fraction, a row or source out of range, a position off the grid, or a value that is no
    // object. The entry keyed "(9, 9)" has x 90, so it is the fields and not the key that place a
    // cell.
    const Json block = {
        {"PathLayer",
         {{"(1, 1)", {{"atlas_x", 1.0}, {"atlas_y", 2.0}, {"source", 0.0}, {"x", 1.0}, {"y", 1.0}}},
          {"(2, 1)", {{"atlas_x", 1}, {"atlas_y", 2}, {"source", 0}, {"x", 2.5}, {"y", 1}}},
          {"(3, 1)", {{"atlas_x", 1}, {"atlas_y", 7}, {"source", 0}, {"x", 3}, {"y", 1}}},
          {"(9, 9)", {{"atlas_x", 1}, {"atlas_y", 1}, {"source", 0}, {"x", 90}, {"y", 1}}}}},
        {"TerrainLayer",
         {{"(0, 0)", {{"atlas_x", 2}, {"atlas_y", 5}, {"source", 0}, {"x", 0}, {"y", 0}}},
          {"(1, 0)", "grass"},
          {"far", {{"atlas_x", 2}, {"atlas_y", 5}, {"source", 0}, {"x", 2147483647}, {"y", 0}}},
          {"(2, 0)", {{"atlas_x", 256}, {"atlas_y", 5}, {"source", 0}, {"x", 2}, {"y", 0}}},
          {"(3, 0)", {{"atlas_x", 2}, {"atlas_y", -2}, {"source", 0}, {"x", 3}, {"y", 0}}},
          {"(4, 0)", {{"atlas_x", 2}, {"atlas_y", 5}, {"source", -1}, {"x", 4}, {"y", 0}}}}},
        {"EnclosureLayer", "nothing"},
    };
    game_manager().game_running = false;
    engine::LogCapture log;
    load_into_new_scene(block);

    // Only (1, 1) survives of four entries: 1.0 passes as a whole number, 2.5 does not. The count
    // of 1 also shows that no starting path remains.
    EXPECT_EQ(path_manager->get_path_tile_count(), 1);  // the odd row and the cell off the grid are dropped
    EXPECT_EQ(tile_map_ref().get_path_atlas({1, 1}), (Cell{1, 2}));
    EXPECT_EQ(tile_map_ref().layers().terrain.main.get_cell_atlas_coords({0, 0}), (Cell{2, 5}));
    EXPECT_EQ(tile_map_ref().layers().terrain.main.get_cell_row({1, 0}), 0);  // as the new scene laid it
    // What the new scene laid at these cells is not fixed here, so the checks only rule out the
    // rejected value.
    EXPECT_NE(tile_map_ref().layers().terrain.main.get_cell_atlas_coords({2, 0}).x, 256);
    EXPECT_NE(tile_map_ref().layers().terrain.main.get_cell_atlas_coords({3, 0}).y, -2);
    // An empty cell is read as a default Tile, so the check holds with or without a tile there.
    EXPECT_NE(tile_map_ref().layers().terrain.main.get_cell(Cell{4, 0}).value_or(Tile{}).source, -1);
    EXPECT_FALSE(tile_map_ref().layers().terrain.main.has_cell({2147483647, 0}));
    // One line per layer, however many entries fail: TerrainLayer has five bad ones and still logs
    // once.
    EXPECT_EQ(log.count("PathLayer"), 1);
    EXPECT_EQ(log.count("TerrainLayer"), 1);
    EXPECT_EQ(log.count("EnclosureLayer"), 1);
}

}  // namespace
}  // namespace zoo
