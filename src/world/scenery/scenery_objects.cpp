/*
 * Turns live scenery into save records and runs the exit of trees and plants from the world. Each
 * saved override starts from saved_base, which fills in kind, position and record path, and then
 * adds the field its own kind keeps, if it has one; the other optionals stay empty.
 * GrowingObject::remove works in a fixed order: probe dropped, on_removing hook run, listeners
 * told last.
 */
#include "world/scenery/scenery_objects.h"

#include "audio/soundscape_manager.h"
#include "world/tile_map_ref.h"

namespace zoo {

using IdRefs::SCENERY_TYPES;

void SceneryObject::add_removal_area(const RemovalWorld& world, int layer, RemovalArea::REACTS_TO reacts_to,
                                     std::function<void()> on_swept) {
    // The old probe is destroyed before its replacement is made; assignment alone would build the
    // new one while the old one still existed.
    removal_area_.reset();
    removal_area_ =
        std::make_unique<RemovalArea>(world, cached_position, engine::CircleShape{kAreaRadius},
                                      engine::collision_layer(layer), reacts_to, std::move(on_swept));
}

SavedScenery SceneryObject::saved_base(const ContentRecord& record) const {
    return {.scenery_type = type, .position = cached_position, .res = record.path};
}

GrowingObject::GrowingObject(SCENERY_TYPES kind, engine::Vec2 position, double weight)
    : SceneryObject(kind, position),
      tile(TileMapRef::position_to_cell(position)),
      vegetation_weight(weight) {}

void GrowingObject::remove() {
    if (removed_) return;
    // Set before the hook and the signal, so a handler that calls remove again returns at once.
    removed_ = true;
    remove_removal_area();
    on_removing();
    object_removed.emit(*this);
}

void SceneryTree::on_visibility_entered() {
    // The flag is read before the base sets it, so two entries in a row count the tree once.
    if (!is_on_screen()) soundscape_manager().trees_in_screen.add(1);
    GrowingObject::on_visibility_entered();
}

void SceneryTree::on_visibility_exited() {
    // A tree already off screen subtracts nothing, which also covers an exit reported after its
    // removal.
    if (is_on_screen()) soundscape_manager().trees_in_screen.add(-1);
    GrowingObject::on_visibility_exited();
}

// Only a tree that really goes leaves the ambience's count.
void SceneryTree::on_removing() { on_visibility_exited(); }

SavedScenery SceneryTree::saved() const {
    SavedScenery data = saved_base(tree_res);
    data.atlas_y = atlas_y;
    return data;
}

SavedScenery SceneryVegetation::saved() const {
    SavedScenery data = saved_base(vegetation_res);
    data.random_y = random_y;
    return data;
}

SceneryDecoration::SceneryDecoration(const decoration_resource& res, engine::Cell at,
                                     IdRefs::DIRECTIONS facing)
    : SceneryObject(SCENERY_TYPES::DECORATION, TileMapRef::cell_to_position(at)),
      decoration_res(res),
      cell(at),
      direction(facing) {}

SavedScenery SceneryDecoration::saved() const {
    SavedScenery data = saved_base(decoration_res);
    data.direction = direction;
    return data;
}

SavedScenery RockDecoration::saved() const { return saved_base(rock_res); }

}  // namespace zoo
