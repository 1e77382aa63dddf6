#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/content/records/decoration_resource.h"
#include "core/content/records/rock_resource.h"
#include "core/content/records/tree_resource.h"
#include "core/content/records/vegetation_resource.h"
#include "core/id_refs.h"
#include "engine/object.h"
#include "engine/overlap_world.h"
#include "engine/signal.h"
#include "engine/vec2.h"
#include "world/tools/removal_area.h"

namespace zoo {

// One scenery object as the save keeps it: plain values, copied on the main thread.
struct SavedScenery {
    IdRefs::SCENERY_TYPES scenery_type = IdRefs::SCENERY_TYPES::TREE;
    engine::Vec2 position;
    std::string res;                              // the record's data-file path
    std::optional<int> atlas_y;                   // trees
    std::optional<int> random_y;                  // plants
    std::optional<IdRefs::DIRECTIONS> direction;  // decorations
    bool operator==(const SavedScenery&) const = default;
};

// What every scenery object has: its kind, scenery id, the position it was created at and, once it is in
// the world, its removal area (a probe on its kind's collision layer).
class SceneryObject : public engine::Object {
  public:
    SceneryObject(IdRefs::SCENERY_TYPES kind, engine::Vec2 position)
        : type(kind), cached_position(position) {}

    // The removal area on collision layer `layer`; `on_swept` runs as RemovalArea says.
    void add_removal_area(const RemovalWorld& world, int layer, RemovalArea::REACTS_TO reacts_to,
                          std::function<void()> on_swept);
    void remove_removal_area() { removal_area_.reset(); }
    virtual SavedScenery saved() const = 0;

    const IdRefs::SCENERY_TYPES type;
    int id = 0;
    const engine::Vec2 cached_position;
    engine::Vec2 scale{1.0, 1.0};  // the wobble's

    static constexpr double kAreaRadius = 16.0;

  protected:
    SavedScenery saved_base(const ContentRecord& record) const;

  private:
    std::unique_ptr<RemovalArea> removal_area_;
};

// Trees and plants stand on a cell and go when a sweep reaches them or the cell becomes occupied.
class GrowingObject : public SceneryObject {
  public:
    GrowingObject(IdRefs::SCENERY_TYPES kind, engine::Vec2 position, double weight);

    // Raised once, when the object goes.
    engine::Signal<GrowingObject&> object_removed;
    engine::Connection removal_handler;  // the manager's
    // The object goes: once only; later calls do nothing.
    void remove();
    bool is_removed() const { return removed_; }

    virtual void on_visibility_entered() { on_screen_ = true; }
    virtual void on_visibility_exited() { on_screen_ = false; }
    bool is_on_screen() const { return on_screen_; }

    const engine::Cell tile;
    const double vegetation_weight;

  protected:
    virtual void on_removing() {}

  private:
    bool removed_ = false;
    bool on_screen_ = false;
};

class SceneryTree : public GrowingObject {
  public:
    SceneryTree(const tree_resource& res, engine::Vec2 position, int row)
        : GrowingObject(IdRefs::SCENERY_TYPES::TREE, position, res.vegetation_weight),
          tree_res(res),
          atlas_y(row) {}

    // Trees on screen are counted by the ambience.
    void on_visibility_entered() override;
    void on_visibility_exited() override;
    SavedScenery saved() const override;

    const tree_resource& tree_res;
    const int atlas_y;

  private:
    void on_removing() override;
};

class SceneryVegetation : public GrowingObject {
  public:
    SceneryVegetation(const vegetation_resource& res, engine::Vec2 position, int row)
        : GrowingObject(IdRefs::SCENERY_TYPES::VEGETATION, position, res.vegetation_weight),
          vegetation_res(res),
          random_y(row) {}
    SavedScenery saved() const override;

    const vegetation_resource& vegetation_res;
    const int random_y;  // 0 to 2
};

// Takes one cell, marked DECORATION, at whose centre it stands.
class SceneryDecoration : public SceneryObject {
  public:
    SceneryDecoration(const decoration_resource& res, engine::Cell at, IdRefs::DIRECTIONS facing);
    SavedScenery saved() const override;

    const decoration_resource& decoration_res;
    const engine::Cell cell;
    const IdRefs::DIRECTIONS direction;
};

// Stands anywhere and has no tie to the grid.
class RockDecoration : public SceneryObject {
  public:
    RockDecoration(const rock_resource& res, engine::Vec2 position)
        : SceneryObject(IdRefs::SCENERY_TYPES::ROCK, position), rock_res(res) {}
    SavedScenery saved() const override;

    const rock_resource& rock_res;
};

}  // namespace zoo
