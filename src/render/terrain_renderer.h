#pragma once

#include <optional>
#include <vector>

#include "core/content/looks.h"
#include "engine/cell_rect.h"
#include "engine/color.h"
#include "render/ground_picture.h"
#include "render/picture_cache.h"
#include "world/tile_map_ref.h"

namespace zoo {

struct TerrainLayers;
struct WorldLayers;

// Draws the ground from the tile layers: each cell's terrain and variant, the edges where terrains
// meet, then the paint and its edges. Around the zoo the region's land goes on, dimmed, for a few cells.
class TerrainRenderer {
  public:
    static constexpr int kOutsideCells = 8;
    static constexpr engine::Color kOutsideTint{150, 150, 140, 255};
    // The zoo's square and the land drawn around it.
    static constexpr engine::CellRect kGroundBounds{
        {TileMapRef::kSquare.min.x - kOutsideCells, TileMapRef::kSquare.min.y - kOutsideCells},
        {TileMapRef::kSquare.end.x + kOutsideCells, TileMapRef::kSquare.end.y + kOutsideCells}};

    // Reads the terrains' looks from the content catalogue.
    TerrainRenderer();

    // The cells whose ground shows the tile of the ground layer at `cell`: the cell, and the copies of it
    // in the land around the zoo.
    static std::vector<engine::Cell> cells_showing(engine::Cell cell);

    // Lays the ground of the picture's rectangle on it.
    void draw(const WorldLayers& layers, GroundPicture& picture);

    // The plain colour of the ground at a cell of kGroundBounds, for a quick picture of it; none where
    // no ground shows.
    std::optional<engine::Color> ground_color(const TerrainLayers& ground, engine::Cell cell) const;

  private:
    struct GroundTile {
        const TerrainLook* look;
        int row;
        int variant;
        bool outside;  // a copy in the land around the zoo
    };

    std::optional<GroundTile> ground_tile(const TerrainLayers& ground, engine::Cell cell) const;
    void draw_ground(const TerrainLayers& ground, GroundPicture& picture);
    void draw_paint(const TerrainLayers& paint, GroundPicture& picture);
    void draw_edges(const TerrainLayers& set, bool is_paint, GroundPicture& picture);
    const TerrainLook* look_of(int row, bool is_paint) const;

    std::vector<std::optional<TerrainLook>> ground_looks_;  // by terrain row
    std::vector<std::optional<TerrainLook>> paint_looks_;   // by paint row
    PictureCache tiles_;
};

}  // namespace zoo
