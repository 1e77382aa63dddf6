#pragma once

#include <array>
#include <chrono>
#include <cstddef>
#include <cstdint>

#include "engine/canvas.h"
#include "engine/cell_rect.h"
#include "engine/color.h"
#include "engine/vec2.h"
#include "render/detail_level.h"
#include "render/enclosure_ground_renderer.h"
#include "render/ground_picture.h"
#include "render/layer_changes.h"
#include "render/lru_cache.h"
#include "render/path_renderer.h"
#include "render/terrain_renderer.h"
#include "render/visible_cells.h"

namespace zoo {

struct WorldLayers;
class TileLayer;

// The tile layers that the ground is drawn from.
struct GroundLayers {
    const WorldLayers& world;
    const TileLayer& enclosures;  // every enclosure's ground, laid over the terrain
};

// What the ground's pictures may cost.
struct ChunkLimits {
    std::size_t budget_bytes = std::size_t{64} << 20;
    // The time a frame may spend making chunks; a frame makes at least one of those it lacks.
    std::chrono::microseconds build_time{6000};
};
// Every chunk a frame shows is made in that frame.
inline constexpr ChunkLimits kAllChunksAtOnce{ChunkLimits{}.budget_bytes, std::chrono::microseconds::max()};

// The ground (terrain with its edges, paint, the enclosures' ground, paths and the gate's road), with or
// without the grid lines over it, drawn in chunks: pictures of fixed rectangles of the world, a set for each
// detail level, each made once and then laid on the canvas as one sprite. A chunk is made again when a tile
// that shows in it changes. When the pictures outgrow their budget, the chunks drawn longest ago go. A frame
// makes only the chunks that fit its time for them; until a chunk is made, a coarser chunk of the same ground
// or the ground's plain colour stands in for it.
class GroundChunks {
  public:
    // A chunk's picture, without its margin, in image pixels: the finer the detail, the less world it
    // covers.
    static constexpr int kChunkWidth = 256;
    static constexpr int kChunkHeight = 128;
    // The ground's picture also holds this many pixels of its neighbours all around, so that chunks
    // overlap on the screen and no seam shows between them.
    static constexpr int kMarginPixels = 2;

    // Textures are made on `canvas`, which the chunks are drawn on; the ground's outer edge fades toward
    // `background`, the colour drawn beneath it.
    GroundChunks(engine::Canvas& canvas, engine::Color background, ChunkLimits limits = {});
    GroundChunks(const GroundChunks&) = delete;
    GroundChunks& operator=(const GroundChunks&) = delete;
    ~GroundChunks();

    // Starts a frame: takes in what changed in the layers since the last.
    void begin_frame(const GroundLayers& layers);
    // Draws the ground that meets `rect` at the detail level, with the lines between the zoo's cells
    // over it while the grid is shown; false while stand-ins show for chunks still to be made.
    bool draw(const GroundLayers& layers, const WorldRect& rect, int level, bool grid_shown);
    // Lets the chunks that this frame did not draw go, while they outgrow the budget.
    void end_frame();

    std::size_t bytes() const { return chunks_.bytes(); }
    std::size_t chunk_count() const { return chunks_.size(); }

  private:
    enum Kind : int { GROUND, GROUND_WITH_GRID };
    struct Key {
        Kind kind;
        int level;
        engine::Cell at;  // column and row

        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& key) const noexcept;
    };
    struct Chunk {
        engine::TextureId texture = engine::kNoTexture;  // none where nothing shows
    };

    bool may_make_another();
    void forget_chunks_showing(engine::Cell cell);
    const Chunk& make_chunk(const GroundLayers& layers, const Key& key);
    void draw_chunk(const Chunk& chunk, const Key& key);
    void draw_stand_in(const WorldLayers& layers, const Key& key);
    bool draw_coarser_chunk(const Key& key);
    void draw_plain_ground(const WorldLayers& layers, const Key& key);

    engine::Canvas& canvas_;
    engine::Color background_;
    ChunkLimits limits_;
    TerrainRenderer terrain_;
    EnclosureGroundRenderer enclosure_ground_;
    PathRenderer paths_;
    std::array<LayerChanges, 12> changes_;  // by ground layer, in the order of ground_layers()
    LruCache<Key, Chunk, KeyHash> chunks_;
    GroundPicture picture_;  // the one a chunk is made on
    int made_this_frame_ = 0;
    std::chrono::steady_clock::duration making_time_{};  // in this frame
};

}  // namespace zoo
