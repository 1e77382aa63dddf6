/*
 * Turns the scenery's objects into sprites for the current frame. Pieces with the same picture
 * share one look, whose sprite is made once per gathering relative to the piece's foot, then moved
 * and scaled for each piece. The lists of pieces and looks are rebuilt only when the manager's
 * version changes. Trees get their pictures from their own sprite source, the other kinds from a
 * texture cache.
 */
#include "render/scenery_drawing.h"

#include <algorithm>

#include "render/detail_level.h"
#include "render/looks/scenery_frames.h"
#include "render/looks/tree_sheet.h"
#include "render/tile_key.h"
#include "services/helpers.h"
#include "world/scenery/scenery_manager.h"

namespace zoo {

namespace {

using engine::Vec2;
using SCENERY_TYPES = IdRefs::SCENERY_TYPES;

// Relative to the foot of the trunk, this runs from (-64, -122) to (64, 6).
constexpr WorldRect kTreeArea{{-kTreeBaseX, -kTreeBaseY}, {kTreeFrame - kTreeBaseX, kTreeFrame - kTreeBaseY}};

// What names a piece's picture: its kind, its sheet column and its row or facing.
struct LookName {
    int column = 0;
    int row = 0;
};

// The casts are unchecked, here and in draw_frame, so an object's `type` must match its class.
// Rocks have no variants and use row 0.
LookName look_name(const SceneryObject& object) {
    switch (object.type) {
        case SCENERY_TYPES::TREE: {
            const auto& tree = static_cast<const SceneryTree&>(object);
            return {tree.tree_res.texture_x, tree.atlas_y};
        }
        case SCENERY_TYPES::VEGETATION: {
            const auto& plant = static_cast<const SceneryVegetation&>(object);
            return {plant.vegetation_res.atlas_x, plant.random_y};
        }
        case SCENERY_TYPES::DECORATION: {
            const auto& decoration = static_cast<const SceneryDecoration&>(object);
            return {static_cast<int>(decoration.decoration_res.id), static_cast<int>(decoration.direction)};
        }
        case SCENERY_TYPES::ROCK:
            return {static_cast<const RockDecoration&>(object).rock_res.sprite_x, 0};
    }
    return {};
}

// The kind is part of the key because columns and rows of different kinds can coincide.
std::uint64_t look_key(const SceneryObject& object, int level) {
    const LookName name = look_name(object);
    return tile_key(static_cast<int>(object.type), name.row, name.column, level);
}

const SceneryFrame& frame_of(SCENERY_TYPES type) {
    switch (type) {
        case SCENERY_TYPES::VEGETATION:
            return kPlantFrame;
        case SCENERY_TYPES::ROCK:
            return kRockFrame;
        default:
            return kDecorationFrame;
    }
}

// Trees must be answered before frame_of, whose default is the decoration frame.
WorldRect area_of(SCENERY_TYPES type) {
    if (type == SCENERY_TYPES::TREE) return kTreeArea;
    const SceneryFrame& frame = frame_of(type);
    return {Vec2{} - frame.foot, frame.size - frame.foot};
}

engine::Image draw_frame(const SceneryObject& object, double scale) {
    switch (object.type) {
        case SCENERY_TYPES::VEGETATION: {
            const auto& plant = static_cast<const SceneryVegetation&>(object);
            return draw_plant_frame(plant.vegetation_res.look, plant.random_y, scale);
        }
        case SCENERY_TYPES::DECORATION: {
            const auto& decoration = static_cast<const SceneryDecoration&>(object);
            return draw_decoration_frame(decoration.decoration_res.look, decoration.direction, scale);
        }
        // Only rocks may reach this cast: make_sprite handles trees before it calls draw_frame.
        default:
            return draw_rock_frame(static_cast<const RockDecoration&>(object).rock_res.look, scale);
    }
}

WorldRect moved(const WorldRect& rect, Vec2 offset) { return {rect.min + offset, rect.max + offset}; }

}  // namespace

void SceneryDrawing::gather(SceneryManager& manager, const WorldRect& rect, int level) {
    // This comes first because pieces and looks hold plain pointers to the manager's objects,
    // which must be renewed before they are used.
    follow(manager);
    trees_.begin_frame();
    textures_.begin_frame();
    // Moving the number on makes every look's sprite stale. It is at least 1 from here, so a new
    // look's 0 never passes for current.
    ++frame_;
    sprites_.clear();
    for (const Piece& piece : pieces_) {
        const bool shows = piece.area.meets(rect);
        // The visibility calls are made only when the state differs from what the piece last
        // reported, and before the off-screen skip, since leaving the screen must be told too.
        if (piece.growing) {
            if (piece.growing->is_removed()) continue;
            if (shows && !piece.growing->is_on_screen()) piece.growing->on_visibility_entered();
            if (!shows && piece.growing->is_on_screen()) piece.growing->on_visibility_exited();
        }
        if (!shows) continue;
        // This is a copy, so one piece's wobble does not reach the others that share the look.
        engine::Sprite sprite = sprite_of(looks_[piece.look], level);
        const Vec2 at = piece.object->cached_position;
        const Vec2 scale = piece.object->scale;  // the wobble's, about the foot
        // Scaling the offset as well as the size keeps the foot still. A tree's offset of -122 at
        // a vertical scale of 0.9 becomes -109.8, and the foot, 109.8 down the shrunken picture,
        // stays at `at`.
        sprite.position = at + Vec2{sprite.position.x * scale.x, sprite.position.y * scale.y};
        sprite.size = {sprite.size.x * scale.x, sprite.size.y * scale.y};
        sprites_.emplace_back(at, sprite, piece.draw_order);
    }
}

// The pieces and their looks, taken anew when objects came or went.
void SceneryDrawing::follow(SceneryManager& manager) {
    if (manager.version() == version_) return;
    version_ = manager.version();
    looks_.clear();
    look_ids_.clear();
    pieces_.clear();
    for (const auto& owned : manager.objects()) {
        SceneryObject& object = *owned;
        // Pieces keep an index rather than a pointer, because `looks_` may reallocate while this
        // loop adds to it.
        const std::size_t look = look_of(object);
        pieces_.push_back({.object = &object,
                           .growing = dynamic_cast<GrowingObject*>(&object),
                           .look = look,
                           .area = moved(looks_[look].area, object.cached_position),
                           .draw_order = Helpers::get_current_tile_z_index(object.cached_position)});
    }
    // A piece adds at most one sprite, so gather never has to grow the list.
    sprites_.reserve(pieces_.size());
}

std::size_t SceneryDrawing::look_of(const SceneryObject& object) {
    // Level 0 is used for every piece here, so the id names the look whatever the detail level.
    // The two vectors grow together, so a position in one is valid in the other.
    const std::uint64_t id = look_key(object, 0);
    const auto found = std::ranges::find(look_ids_, id);
    if (found != look_ids_.end()) return static_cast<std::size_t>(found - look_ids_.begin());
    look_ids_.push_back(id);
    looks_.push_back({.sample = &object, .area = area_of(object.type)});
    return looks_.size() - 1;
}

const engine::Sprite& SceneryDrawing::sprite_of(Look& look, int level) {
    // The first visible piece of a look makes its sprite, and later ones in the same gathering
    // reuse it.
    if (look.frame_made != frame_) {
        look.sprite = make_sprite(*look.sample, level);
        look.frame_made = frame_;
    }
    return look.sprite;
}

// The picture as it stands at the world's origin.
engine::Sprite SceneryDrawing::make_sprite(const SceneryObject& object, int level) {
    if (object.type == SCENERY_TYPES::TREE) {
        const auto& tree = static_cast<const SceneryTree&>(object);
        return trees_.sprite(tree.tree_res, tree.atlas_y, {0.0, 0.0}, level).sprite;
    }
    const double scale = detail_scale(level);
    // Here the key includes the real level, so each level of detail has its own texture, and
    // draw_frame's scale always agrees with it.
    const CachedTexture& frame =
        textures_.get(look_key(object, level), [&] { return draw_frame(object, scale); });
    return frame.opaque_sprite(Vec2{} - frame_of(object.type).foot, scale);
}

}  // namespace zoo
