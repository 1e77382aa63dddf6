#pragma once

#include <optional>
#include <vector>

#include "engine/canvas.h"
#include "render/looks.h"
#include "render/texture_cache.h"
#include "render/visible_cells.h"

namespace zoo {

struct TerrainLayers;
struct WorldLayers;

// Draws the ground from the tile layers: each cell's terrain and variant, the edges where terrains
// meet, then the paint and its edges. Around the zoo the region's land goes on, dimmed, for a few cells.
class TerrainRenderer {
  public:
    static constexpr int kOutsideCells = 8;
    static constexpr engine::Color kOutsideTint{150, 150, 140, 255};

    // Reads the terrains' looks from the content catalogue; textures are made on `canvas`.
    explicit TerrainRenderer(engine::Canvas& canvas);

    void draw(const WorldLayers& layers, const WorldRect& rect, int level);

  private:
    void draw_ground(const TerrainLayers& ground, const WorldRect& rect, int level);
    void draw_paint(const TerrainLayers& paint, const WorldRect& rect, int level);
    void draw_edges(const TerrainLayers& set, bool is_paint, const WorldRect& rect, int level);
    const TerrainLook* look_of(int row, bool is_paint) const;

    engine::Canvas& canvas_;
    std::vector<std::optional<TerrainLook>> ground_looks_;  // by terrain row
    std::vector<std::optional<TerrainLook>> paint_looks_;   // by paint row
    TextureCache textures_;
};

}  // namespace zoo
