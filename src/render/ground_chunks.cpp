#include "render/ground_chunks.h"

#include <algorithm>
#include <cmath>
#include <tuple>
#include <vector>

#include "engine/cell_rect.h"
#include "render/tile_art.h"
#include "world/tile_map_ref.h"

namespace zoo {

namespace {

using engine::Cell;
using engine::CellRect;
using engine::Vec2;

// The layers that the ground shows, the ground layer first.
std::array<const TileLayer*, 11> ground_layers(const WorldLayers& layers) {
    const TerrainLayers& terrain = layers.terrain;
    const TerrainLayers& paint = layers.decoration;
    return {&terrain.main,     &terrain.edges[0], &terrain.edges[1], &terrain.edges[2],
            &terrain.edges[3], &paint.main,       &paint.edges[0],   &paint.edges[1],
            &paint.edges[2],   &paint.edges[3],   &layers.path};
}

WorldRect grown(const WorldRect& rect, double by) {
    return {rect.min - Vec2{by, by}, rect.max + Vec2{by, by}};
}

// The world that a chunk covers at the level, without its margin.
Vec2 chunk_size(int level) {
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
    const auto index = [](double at, double length) { return static_cast<int>(std::floor(at / length)); };
    return {{index(rect.min.x, size.x), index(rect.min.y, size.y)},
            {index(rect.max.x, size.x) + 1, index(rect.max.y, size.y) + 1}};
}

CellRect intersection(const CellRect& a, const CellRect& b) {
    return {{std::max(a.min.x, b.min.x), std::max(a.min.y, b.min.y)},
            {std::min(a.end.x, b.end.x), std::min(a.end.y, b.end.y)}};
}

// The boxes of the cells of the ground's bounds, with the margin that the level's tiles reach beyond.
WorldRect land_rect(int level) {
    const CellRect& cells = TerrainRenderer::kGroundBounds;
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

GroundChunks::GroundChunks(engine::Canvas& canvas, engine::Color background)
    : canvas_(canvas), background_(background) {}

GroundChunks::~GroundChunks() {
    for (const Chunks& chunks : chunks_) {
        for (const auto& [at, chunk] : chunks) canvas_.destroy_texture(chunk.texture);
    }
}

void GroundChunks::draw(const WorldLayers& layers, const WorldRect& rect, int level) {
    ++frame_;
    forget_changes(layers);
    const CellRect shown = intersection(chunks_meeting(rect, level), chunks_meeting(land_rect(level), level));
    Chunks& chunks = chunks_[static_cast<std::size_t>(level)];
    for (int y = shown.min.y; y < shown.end.y; ++y) {
        for (int x = shown.min.x; x < shown.end.x; ++x) {
            const auto [at, added] = chunks.try_emplace({x, y});
            Chunk& chunk = at->second;
            if (added) {
                chunk = make_chunk(layers, {x, y}, level);
                bytes_ += chunk.bytes;
            }
            chunk.last_drawn = frame_;
            if (chunk.texture == engine::kNoTexture) continue;
            const WorldRect picture = picture_rect({x, y}, level);
            canvas_.draw_sprite(
                {.texture = chunk.texture,
                 .source = {0, 0, kChunkWidth + 2 * kMarginPixels, kChunkHeight + 2 * kMarginPixels},
                 .position = picture.min,
                 .size = picture.max - picture.min});
        }
    }
    keep_to_budget();
}

// A changed cell of the ground layer also shows in the land around the zoo.
void GroundChunks::forget_changes(const WorldLayers& layers) {
    const auto watched = ground_layers(layers);
    for (std::size_t layer = 0; layer < watched.size(); ++layer) {
        for (const Cell cell : changes_[layer].take(*watched[layer])) {
            if (layer != 0) {
                forget_chunks_showing(cell);
                continue;
            }
            for (const Cell copy : TerrainRenderer::cells_showing(cell)) forget_chunks_showing(copy);
        }
    }
}

// Every chunk that the cell's tile reaches into, at every level.
void GroundChunks::forget_chunks_showing(Cell cell) {
    const Vec2 centre = TileMapRef::cell_to_position(cell);
    for (int level = 0; level < kDetailLevels; ++level) {
        Chunks& chunks = chunks_[static_cast<std::size_t>(level)];
        if (chunks.empty()) continue;
        const double reach = (TileFrame::kMarginPixels + kMarginPixels) / detail_scale(level);
        const CellRect touched =
            chunks_meeting(grown({centre - Vec2{32.0, 16.0}, centre + Vec2{32.0, 16.0}}, reach), level);
        for (int y = touched.min.y; y < touched.end.y; ++y) {
            for (int x = touched.min.x; x < touched.end.x; ++x) {
                const auto found = chunks.find({x, y});
                if (found != chunks.end()) forget(chunks, found);
            }
        }
    }
}

GroundChunks::Chunk GroundChunks::make_chunk(const WorldLayers& layers, Cell chunk, int level) {
    GroundPicture picture(picture_rect(chunk, level), level, background_);
    terrain_.draw(layers, picture);
    paths_.draw(layers.path, picture);
    if (picture.empty()) return {};
    const engine::Image& image = picture.image();
    return {canvas_.create_texture(image), image.bytes().size()};
}

void GroundChunks::forget(Chunks& chunks, Chunks::iterator chunk) {
    canvas_.destroy_texture(chunk->second.texture);
    bytes_ -= chunk->second.bytes;
    chunks.erase(chunk);
}

// Chunks drawn in this frame stay, whatever the budget.
void GroundChunks::keep_to_budget() {
    if (bytes_ <= kBudgetBytes) return;
    std::vector<std::tuple<std::uint64_t, std::size_t, Cell>> idle;  // last drawn, level, chunk
    for (std::size_t level = 0; level < chunks_.size(); ++level) {
        for (const auto& [at, chunk] : chunks_[level]) {
            if (chunk.last_drawn != frame_ && chunk.bytes > 0) idle.emplace_back(chunk.last_drawn, level, at);
        }
    }
    std::ranges::sort(idle);
    for (const auto& [last_drawn, level, at] : idle) {
        if (bytes_ <= kBudgetBytes) return;
        forget(chunks_[level], chunks_[level].find(at));
    }
}

}  // namespace zoo
