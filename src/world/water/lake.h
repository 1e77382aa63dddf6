#pragma once

#include <memory>
#include <vector>

#include "engine/object.h"
#include "engine/overlap_world.h"
#include "engine/signal.h"
#include "engine/vec2.h"
#include "world/tools/removal_area.h"

namespace zoo {

// A lake drawn by the player: its outline, the stepped shore the water is drawn along, the cells it covers
// and the solid body that keeps walking animals off the water. The sweep bulldozer on the lake layer
// removes it. Owned by the WaterManager.
class Lake : public engine::Object {
  public:
    static constexpr std::uint32_t kRemovalLayer = engine::collision_layer(12);
    // Each cell carries a removal circle at its centre that stays inside the cell's diamond.
    static constexpr double kRemovalRadius = 14.0;
    // The solid body is the outline moved this share of the way toward the centroid.
    static constexpr double kSolidBodyShrink = 0.04;

    // Enters the world: raises `obstacle_changed`.
    Lake(std::vector<engine::Vec2> line_points, std::vector<engine::Vec2> shoreline_points,
         std::vector<engine::Cell> cells, const RemovalWorld& removal);

    // Leaves the ambience's count, raises `lake_removed` with the cells, then `obstacle_changed`; a second
    // call does nothing. The owner frees the lake later.
    void on_removal();
    bool is_removed() const { return is_removed_; }
    bool covers(engine::Cell cell) const;

    // The visibility detector at the centroid: the ambience counts the lakes on screen, each once.
    void on_visibility_entered();
    void on_visibility_exited();
    bool is_on_screen() const { return on_screen_; }

    const std::vector<engine::Vec2>& line_points() const { return line_points_; }
    const std::vector<engine::Vec2>& shoreline_points() const { return shoreline_points_; }
    const std::vector<engine::Cell>& cells() const { return cells_; }
    engine::Vec2 centroid() const { return centroid_; }
    const std::vector<engine::Vec2>& solid_body() const { return solid_body_; }

    engine::Signal<const std::vector<engine::Cell>&> lake_removed;

  private:
    std::vector<engine::Vec2> line_points_;
    std::vector<engine::Vec2> shoreline_points_;
    std::vector<engine::Cell> cells_;
    engine::Vec2 centroid_;
    std::vector<engine::Vec2> solid_body_;
    std::vector<std::unique_ptr<RemovalArea>> removal_areas_;  // one per cell
    bool is_removed_ = false;
    bool on_screen_ = false;
};

}  // namespace zoo
