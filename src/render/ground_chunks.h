#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <unordered_map>

#include "engine/canvas.h"
#include "engine/color.h"
#include "engine/vec2.h"
#include "render/detail_level.h"
#include "render/layer_changes.h"
#include "render/path_renderer.h"
#include "render/terrain_renderer.h"
#include "render/visible_cells.h"

namespace zoo {

struct WorldLayers;

// The ground (terrain with its edges, paint, paths and the gate's road) drawn in chunks: pictures of
// fixed rectangles of the world, a set for each detail level, each made once and then laid on the canvas
// as one sprite. A chunk is made again when a tile that shows in it changes. When the pictures outgrow
// their budget, the chunks drawn longest ago go.
class GroundChunks {
  public:
    // A chunk's picture, without its margin, in image pixels: the finer the detail, the less world it
    // covers.
    static constexpr int kChunkWidth = 256;
    static constexpr int kChunkHeight = 128;
    // The picture also holds this many pixels of its neighbours all around, so that chunks overlap on
    // the screen and no seam shows between them.
    static constexpr int kMarginPixels = 2;
    static constexpr std::size_t kBudgetBytes = std::size_t{64} << 20;

    // Textures are made on `canvas`, which the chunks are drawn on; the ground's outer edge fades toward
    // `background`, the colour drawn beneath it.
    GroundChunks(engine::Canvas& canvas, engine::Color background);
    GroundChunks(const GroundChunks&) = delete;
    GroundChunks& operator=(const GroundChunks&) = delete;
    ~GroundChunks();

    // Draws the ground that meets `rect` at the detail level.
    void draw(const WorldLayers& layers, const WorldRect& rect, int level);

  private:
    struct Chunk {
        engine::TextureId texture = engine::kNoTexture;  // none where no ground shows
        std::size_t bytes = 0;
        std::uint64_t last_drawn = 0;  // the frame
    };
    using Chunks = std::unordered_map<engine::Cell, Chunk, engine::CellHash>;  // by column and row

    void forget_changes(const WorldLayers& layers);
    void forget_chunks_showing(engine::Cell cell);
    Chunk make_chunk(const WorldLayers& layers, engine::Cell chunk, int level);
    void forget(Chunks& chunks, Chunks::iterator chunk);
    void keep_to_budget();

    engine::Canvas& canvas_;
    engine::Color background_;
    TerrainRenderer terrain_;
    PathRenderer paths_;
    std::array<LayerChanges, 11> changes_;  // by ground layer, in the order of ground_layers()
    std::array<Chunks, kDetailLevels> chunks_;
    std::uint64_t frame_ = 0;
    std::size_t bytes_ = 0;
};

}  // namespace zoo
