/*
 * Draws a tree's picture when the texture cache asks for it and wraps the cached texture in a
 * sprite placed by the foot of the tree.
 */
#include "render/tree_sprites.h"

#include <cmath>

#include "core/content/records/tree_resource.h"
#include "engine/image_painter.h"
#include "render/detail_level.h"
#include "render/looks/palette.h"
#include "render/looks/tree_sheet.h"
#include "render/tile_key.h"

namespace zoo {

namespace {

constexpr engine::Vec2 kShadowRadii{24.0, 5.5};
constexpr engine::Color kShadow{30, 36, 20, 90};

// The tree as the sheet draws it, standing on its soft shadow.
engine::Image draw_frame(const TreeLook& look, int row, double scale) {
    const int size = static_cast<int>(std::ceil(kTreeFrame * scale));
    // The tree gets an image of its own so that the outline follows the tree alone; on a shared
    // image it would also run around the shadow. The shadow is then laid first and the tree over
    // it.
    engine::Image tree(size, size);
    engine::ImagePainter tree_painter(tree);
    tree_painter.set_transform(engine::Affine::scaling(scale));
    draw_tree(tree_painter, look, row);
    engine::add_outline(tree, darken(look.crown_color, 0.6));
    engine::Image frame(size, size);
    engine::ImagePainter painter(frame);
    painter.set_transform(engine::Affine::scaling(scale));
    painter.fill_ellipse({kTreeBaseX + 4.0, kTreeBaseY - 1.0}, kShadowRadii, kShadow);
    painter.draw_image(tree, 0, 0);
    return frame;
}

}  // namespace

WorldSprite TreeSprites::sprite(const tree_resource& tree, int row, engine::Vec2 position, int level) {
    // Row, column and level make the key, so records with the same `texture_x` would share one
    // picture.
    const CachedTexture& frame = textures_.get(tile_key(0, row, tree.texture_x, level), [&] {
        return draw_frame(tree.look, row, detail_scale(level));
    });
    return {position,
            frame.opaque_sprite(position - engine::Vec2{kTreeBaseX, kTreeBaseY}, detail_scale(level))};
}

}  // namespace zoo
