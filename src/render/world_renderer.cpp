/*
 * Draws one frame of the world from back to front: the background, the ground, two highlight
 * overlays, then the sprites that meet the view. The visible rectangle and the detail level both
 * come from the view given to draw(), so the layers agree on what is on screen. The result is the
 * ground's alone; sprites have no say in it.
 */
#include "render/world_renderer.h"

#include <algorithm>

#include "render/detail_level.h"
#include "render/highlight_renderer.h"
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

bool WorldRenderer::draw(const engine::View& view, const TileMapRef& grid, const WorldContents& contents) {
    canvas_.set_view(view);
    canvas_.clear(kBackground);
    const WorldRect rect = visible_world_rect(view, canvas_.size());
    const int level = detail_level(view);
    // Without enclosure ground the renderer's own layer, which nothing here fills, stands in, so
    // the ground code has a layer to read either way.
    const GroundLayers layers{grid.layers(),
                              contents.enclosure_ground ? *contents.enclosure_ground : no_enclosure_ground_};
    ground_.begin_frame(layers);
    const bool complete = ground_.draw(layers, rect, level, layers.world.grid.visible);
    ground_.end_frame();
    draw_highlight_layer(canvas_, grid.highlight_layer(TileMapRef::LAYERS::TUTORIAL_HIGHLIGHT), rect);
    draw_highlight_layer(canvas_, grid.highlight_layer(TileMapRef::LAYERS::HIGHLIGHT), rect);
    draw_objects(contents.objects, rect);
    return complete;
}

// Lower draw orders first; within an order, the lower point in front.
void WorldRenderer::draw_objects(std::span<const WorldSprite> objects, const WorldRect& rect) {
    // The pointers lead into the caller's list and are left over after the call, so they must not
    // be read before this clear.
    shown_.clear();
    for (const WorldSprite& object : objects) {
        if (sprite_rect(object.sprite).meets(rect)) shown_.push_back(&object);
    }
    // Stable, so sprites equal in order and y keep the caller's order. Given as (order, y), the
    // list (1, 50), (0, 90), (1, 20) is drawn as (0, 90), (1, 20), (1, 50).
    std::ranges::stable_sort(shown_, [](const WorldSprite* a, const WorldSprite* b) {
        return a->draw_order != b->draw_order ? a->draw_order < b->draw_order : a->position.y < b->position.y;
    });
    for (const WorldSprite* shown : shown_) canvas_.draw_sprite(shown->sprite);
}

}  // namespace zoo
