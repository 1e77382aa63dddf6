#include "render/world_renderer.h"

#include <algorithm>

#include "render/detail_level.h"
#include "render/highlight_renderer.h"
#include "services/helpers.h"
#include "world/tile_map_ref.h"

namespace zoo {

namespace {

WorldRect sprite_rect(const engine::Sprite& sprite) {
    return {sprite.position, sprite.position + sprite.size};
}

}  // namespace

WorldRenderer::WorldRenderer(engine::Canvas& canvas, ChunkLimits limits)
    : canvas_(canvas), ground_(canvas, kBackground, limits) {}

int WorldRenderer::detail_level(const engine::View& view) { return detail_level_for(view.zoom); }

bool WorldRenderer::draw(const engine::View& view, const TileMapRef& grid,
                         std::span<const WorldSprite> objects) {
    canvas_.set_view(view);
    canvas_.clear(kBackground);
    const WorldRect rect = visible_world_rect(view, canvas_.size());
    const int level = detail_level(view);
    const WorldLayers& layers = grid.layers();
    ground_.begin_frame(layers);
    const bool complete = ground_.draw(layers, rect, level, layers.grid.visible);
    ground_.end_frame();
    draw_highlight_layer(canvas_, grid.highlight_layer(TileMapRef::LAYERS::TUTORIAL_HIGHLIGHT), rect);
    draw_highlight_layer(canvas_, grid.highlight_layer(TileMapRef::LAYERS::HIGHLIGHT), rect);
    draw_objects(objects, rect);
    return complete;
}

// Cells further down the screen in front; within a cell, the lower point in front.
void WorldRenderer::draw_objects(std::span<const WorldSprite> objects, const WorldRect& rect) {
    shown_.clear();
    for (const WorldSprite& object : objects) {
        if (sprite_rect(object.sprite).meets(rect))
            shown_.push_back({Helpers::get_current_tile_z_index(object.position), &object});
    }
    std::ranges::stable_sort(shown_, [](const Shown& a, const Shown& b) {
        return a.order != b.order ? a.order < b.order : a.object->position.y < b.object->position.y;
    });
    for (const Shown& shown : shown_) canvas_.draw_sprite(shown.object->sprite);
}

}  // namespace zoo
