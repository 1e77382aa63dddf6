#include "render/ground_chunks.h"

#include <algorithm>
#include <cmath>

#include "engine/cell_rect.h"
#include "render/grid_lines.h"
#include "render/tile_art.h"
#include "world/tile_map_ref.h"

namespace zoo {

namespace {

using engine::Cell;
using engine::CellRect;
using engine::Vec2;

// The layers that the ground shows, the ground layer first.
std::array<const TileLayer*, 12> ground_layers(const GroundLayers& layers) {
    // A layer's place here also picks its change tracker in changes_, and begin_frame() treats
    // place 0 as the ground layer. The order must therefore stay the same from frame to frame, and
    // the count must match that array.
    const TerrainLayers& terrain = layers.world.terrain;
    const TerrainLayers& paint = layers.world.decoration;
    return {&terrain.main,     &terrain.edges[0], &terrain.edges[1],  &terrain.edges[2],
            &terrain.edges[3], &paint.main,       &paint.edges[0],    &paint.edges[1],
            &paint.edges[2],   &paint.edges[3],   &layers.enclosures, &layers.world.path};
}

WorldRect grown(const WorldRect& rect, double by) {
    return {rect.min - Vec2{by, by}, rect.max + Vec2{by, by}};
}

// The world that a chunk covers at the level, without its margin.
Vec2 chunk_size(int level) {
    // A chunk has a fixed size in image pixels, so at a scale of 2 it covers 128 x 64 world
    // pixels.
    return Vec2{GroundChunks::kChunkWidth, GroundChunks::kChunkHeight} / detail_scale(level);
}

WorldRect chunk_rect(Cell chunk, int level) {
    const Vec2 size = chunk_size(level);
    const Vec2 min{chunk.x * size.x, chunk.y * size.y};
    return {min, min + size};
}

// The chunks whose rectangle meets `rect`.
CellRect chunks_meeting(const WorldRect& rect, int level) {
    const Vec2 size = chunk_size(level);
    // Rounding down rather than toward zero keeps negative positions apart: -10 in chunks 256 long
    // belongs to chunk -1, while a plain cast would give 0.
    const auto index = [](double at, double length) { return static_cast<int>(std::floor(at / length)); };
    // The end is exclusive. A rectangle that ends exactly on a chunk's border also takes in the
    // chunk beyond it.
    return {{index(rect.min.x, size.x), index(rect.min.y, size.y)},
            {index(rect.max.x, size.x) + 1, index(rect.max.y, size.y) + 1}};
}

// For rectangles that don't overlap, the end comes out at or below the start, and loops from start
// to end then do nothing.
CellRect intersection(const CellRect& a, const CellRect& b) {
    return {{std::max(a.min.x, b.min.x), std::max(a.min.y, b.min.y)},
            {std::min(a.end.x, b.end.x), std::min(a.end.y, b.end.y)}};
}

// The boxes of the cells, with the margin that the level's tiles reach beyond.
WorldRect cells_rect(const CellRect& cells, int level) {
    // A cell's centre is ((x - y) * 32, (x + y) * 16).
    const WorldRect centres{
        {(cells.min.x - (cells.end.y - 1)) * 32.0, (cells.min.x + cells.min.y) * 16.0},
        {((cells.end.x - 1) - cells.min.y) * 32.0, (cells.end.x + cells.end.y - 2) * 16.0}};
    const double margin = TileFrame::kMarginPixels / detail_scale(level);
    return {centres.min - Vec2{32.0 + margin, 16.0 + margin},
            centres.max + Vec2{32.0 + margin, 16.0 + margin}};
}

WorldRect picture_rect(Cell chunk, int level) {
    return grown(chunk_rect(chunk, level), GroundChunks::kMarginPixels / detail_scale(level));
}

}  // namespace

std::size_t GroundChunks::KeyHash::operator()(const Key& key) const noexcept {
    // Kind is 0 or 1, so doubling the level gives each pair of level and kind its own number.
    return engine::CellHash{}(key.at) * 31 + static_cast<std::size_t>(key.level * 2 + key.kind);
}

GroundChunks::GroundChunks(engine::Canvas& canvas, engine::Color background, ChunkLimits limits)
    : canvas_(canvas), background_(background), limits_(limits), chunks_(limits.budget_bytes) {}

GroundChunks::~GroundChunks() {
    // The cache holds only texture ids, so the textures are given back here; the canvas must
    // outlive this object.
    chunks_.for_each([&](const Key&, const Chunk& chunk) { canvas_.destroy_texture(chunk.texture); });
}

// A changed cell of the ground layer also shows in the land around the zoo.
void GroundChunks::begin_frame(const GroundLayers& layers) {
    chunks_.begin_frame();
    made_this_frame_ = 0;
    making_time_ = {};
    const auto watched = ground_layers(layers);
    for (std::size_t layer = 0; layer < watched.size(); ++layer) {
        // Forgetting comes before any drawing, so that draw() doesn't find a picture of the old
        // tiles. The tracker is asked for every layer, even while no chunk is kept.
        for (const Cell cell : changes_[layer].take(*watched[layer])) {
            if (layer != 0) {
                forget_chunks_showing(cell);
                continue;
            }
            for (const Cell copy : TerrainRenderer::cells_showing(cell)) forget_chunks_showing(copy);
        }
    }
}

bool GroundChunks::draw(const GroundLayers& layers, const WorldRect& rect, int level, bool grid_shown) {
    const Kind kind = grid_shown ? GROUND_WITH_GRID : GROUND;
    // Chunks outside the ground's bounds are left out, so a view far beyond the zoo makes no
    // chunks for the empty space.
    const CellRect shown =
        intersection(chunks_meeting(rect, level),
                     chunks_meeting(cells_rect(TerrainRenderer::kGroundBounds, level), level));
    bool complete = true;
    for (int y = shown.min.y; y < shown.end.y; ++y) {
        for (int x = shown.min.x; x < shown.end.x; ++x) {
            const Key key{kind, level, {x, y}};
            const Chunk* chunk = chunks_.find(key);
            // A kept chunk is drawn whatever time is left; the limit only decides whether a
            // lacking one is made now.
            if (!chunk && may_make_another()) chunk = &make_chunk(layers, key);
            if (chunk) {
                draw_chunk(*chunk, key);
                continue;
            }
            complete = false;
            draw_stand_in(layers.world, key);
        }
    }
    return complete;
}

void GroundChunks::end_frame() {
    chunks_.keep_to_budget([&](const Chunk& chunk) { canvas_.destroy_texture(chunk.texture); });
}

bool GroundChunks::may_make_another() {
    // The first chunk is allowed even with a build time of zero, so repeated frames get the ground
    // finished. Time is checked before a chunk is made, so the last one may overrun. The elapsed
    // time is cast to microseconds because converting a limit of microseconds::max() to a finer
    // clock unit for the comparison would overflow.
    return made_this_frame_ == 0 ||
           std::chrono::duration_cast<std::chrono::microseconds>(making_time_) < limits_.build_time;
}

// Every chunk of the ground that the cell's tile reaches into, at every level, with and without the grid.
void GroundChunks::forget_chunks_showing(Cell cell) {
    if (chunks_.size() == 0) return;
    const Vec2 centre = TileMapRef::cell_to_position(cell);
    const auto destroy = [&](const Chunk& chunk) { canvas_.destroy_texture(chunk.texture); };
    for (int level = 0; level < kDetailLevels; ++level) {
        // Two margins add up: a tile's picture reaches beyond its cell's box, and a chunk's
        // picture reaches beyond its chunk. Without the second, a neighbour that shows the tile
        // only in its margin would keep the old one.
        const double reach = (TileFrame::kMarginPixels + kMarginPixels) / detail_scale(level);
        const CellRect touched =
            chunks_meeting(grown({centre - Vec2{32.0, 16.0}, centre + Vec2{32.0, 16.0}}, reach), level);
        for (int y = touched.min.y; y < touched.end.y; ++y) {
            for (int x = touched.min.x; x < touched.end.x; ++x) {
                for (const Kind kind : {GROUND, GROUND_WITH_GRID})
                    chunks_.erase({kind, level, {x, y}}, destroy);
            }
        }
    }
}

const GroundChunks::Chunk& GroundChunks::make_chunk(const GroundLayers& layers, const Key& key) {
    const auto start = std::chrono::steady_clock::now();
    ++made_this_frame_;
    picture_.begin(picture_rect(key.at, key.level), key.level, background_);
    // Each renderer paints over the one before, so paths lie on the enclosures' ground and that on
    // the terrain.
    terrain_.draw(layers.world, picture_);
    enclosure_ground_.draw(layers.enclosures, picture_);
    paths_.draw(layers.world.path, picture_);
    Chunk chunk;
    std::size_t bytes = 0;
    // Emptiness is tested before the grid is laid, since filling a polygon marks the picture as
    // used. An empty chunk is still added, with no texture and 0 bytes, so later frames find it
    // and don't make it again.
    if (!picture_.empty()) {
        if (key.kind == GROUND_WITH_GRID) lay_grid_lines(picture_);
        chunk.texture = canvas_.create_texture(picture_.image());
        bytes = picture_.image().bytes().size();
    }
    making_time_ += std::chrono::steady_clock::now() - start;
    return chunks_.add(key, chunk, bytes);
}

void GroundChunks::draw_chunk(const Chunk& chunk, const Key& key) {
    if (chunk.texture == engine::kNoTexture) return;
    const WorldRect picture = picture_rect(key.at, key.level);
    canvas_.draw_sprite({.texture = chunk.texture,
                         .source = {0, 0, kChunkWidth + 2 * kMarginPixels, kChunkHeight + 2 * kMarginPixels},
                         .position = picture.min,
                         .size = picture.max - picture.min});
}

// The part of a coarser level's chunk that covers the key's chunk, if one is kept; true when it (or the
// lack of anything to draw there) was drawn.
bool GroundChunks::draw_coarser_chunk(const Key& key) {
    constexpr int margin = kMarginPixels;
    // Levels are tried from the next coarser down to 0, so the sharpest kept picture wins.
    for (int coarser = 1; coarser <= key.level; ++coarser) {
        // Each level must double the scale of the one before for these shifts to hold. With one
        // level between, chunk (-3, 5) lies in (-2, 2), as the shift rounds down for negatives
        // too. It is the right lower quarter there: source (130, 66), 128 x 64 pixels, the margin
        // of 2 included.
        const Key cover{key.kind, key.level - coarser, {key.at.x >> coarser, key.at.y >> coarser}};
        const Chunk* chunk = chunks_.find(cover);
        if (!chunk) continue;
        // Nothing shows in the larger area, so nothing shows in this part of it either.
        if (chunk->texture == engine::kNoTexture) return true;
        const int width = kChunkWidth >> coarser;
        const int height = kChunkHeight >> coarser;
        const WorldRect rect = chunk_rect(key.at, key.level);
        canvas_.draw_sprite(
            {.texture = chunk->texture,
             .source = {(key.at.x - (cover.at.x << coarser)) * width + margin,
                        (key.at.y - (cover.at.y << coarser)) * height + margin, width, height},
             .position = rect.min,
             .size = rect.max - rect.min});
        return true;
    }
    return false;
}

// The same ground without (or with) the grid, a coarser picture of it, or its plain colour.
void GroundChunks::draw_stand_in(const WorldLayers& layers, const Key& key) {
    // Detail goes before the grid: the other kind at the same level is preferred to a coarser
    // picture of the right kind, so grid lines may linger or be absent until the chunk is made.
    const Key other{key.kind == GROUND ? GROUND_WITH_GRID : GROUND, key.level, key.at};
    if (const Chunk* chunk = chunks_.find(other)) {
        draw_chunk(*chunk, other);
        return;
    }
    if (draw_coarser_chunk(key) || draw_coarser_chunk(other)) return;
    draw_plain_ground(layers, key);
}

// The colour of the ground at the chunk's middle over the whole chunk.
void GroundChunks::draw_plain_ground(const WorldLayers& layers, const Key& key) {
    const WorldRect rect = chunk_rect(key.at, key.level);
    // One sample stands for the whole chunk; where the terrain gives no colour, the background
    // stays as it is.
    const std::optional<engine::Color> color =
        terrain_.ground_color(layers.terrain, TileMapRef::position_to_cell((rect.min + rect.max) * 0.5));
    if (!color) return;
    const std::array<Vec2, 4> corners{rect.min, Vec2{rect.max.x, rect.min.y}, rect.max,
                                      Vec2{rect.min.x, rect.max.y}};
    canvas_.fill_polygon(corners, *color);
}

}  // namespace zoo
