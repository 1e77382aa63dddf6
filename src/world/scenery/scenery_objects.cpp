#include "world/scenery/scenery_objects.h"

#include "audio/soundscape_manager.h"
#include "world/tile_map_ref.h"

namespace zoo {

using IdRefs::SCENERY_TYPES;

SceneryObject::~SceneryObject() { remove_removal_area(); }

void SceneryObject::add_removal_area(engine::OverlapWorld& overlaps, int layer,
                                     std::function<void(engine::ShapeId)> entered) {
    remove_removal_area();
    overlaps_ = &overlaps;
    area_ = overlaps.add_probe(
        {cached_position, engine::CircleShape{kAreaRadius}, 0, engine::collision_layer(layer)});
    area_entered_ = overlaps.entered(area_).connect(std::move(entered));
}

void SceneryObject::remove_removal_area() {
    if (!overlaps_) return;
    area_entered_ = {};
    overlaps_->remove(area_);
    overlaps_ = nullptr;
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
    removed_ = true;
    remove_removal_area();
    on_removing();
    object_removed.emit(*this);
}

void SceneryTree::on_visibility_entered() {
    if (!is_on_screen()) soundscape_manager().trees_in_screen.add(1);
    GrowingObject::on_visibility_entered();
}

void SceneryTree::on_visibility_exited() {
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
