#include "world/water/lake.h"

#include <algorithm>
#include <utility>

#include "core/signal_bus.h"
#include "world/tile_map_ref.h"
#include "world/tools/bulldozer.h"
#include "world/water/lake_outline.h"

namespace zoo {

Lake::Lake(std::vector<engine::Vec2> line_points, std::vector<engine::Vec2> shoreline_points,
           std::vector<engine::Cell> cells, const LakeSweepWorld& sweep_world)
    : line_points_(std::move(line_points)),
      shoreline_points_(std::move(shoreline_points)),
      cells_(std::move(cells)),
      centroid_(lake_outline::centroid(line_points_)),
      sweep_world_(sweep_world) {
    solid_body_.reserve(line_points_.size());
    for (const engine::Vec2 point : line_points_)
        solid_body_.push_back(point + (centroid_ - point) * kSolidBodyShrink);
    if (sweep_world_.overlaps) add_removal_areas();
    signal_bus().obstacle_changed.emit();
}

Lake::~Lake() {
    if (!sweep_world_.overlaps) return;
    for (const engine::ShapeId area : removal_areas_) sweep_world_.overlaps->remove(area);
}

// One probe per cell on the lake layer; only the sweep bulldozer removes the lake.
void Lake::add_removal_areas() {
    engine::OverlapWorld& overlaps = *sweep_world_.overlaps;
    removal_areas_.reserve(cells_.size());
    for (const engine::Cell cell : cells_) {
        const engine::ShapeId area = overlaps.add_probe(
            {TileMapRef::cell_to_position(cell), engine::CircleShape{kRemovalRadius}, 0, kRemovalLayer});
        removal_areas_.push_back(area);
        swept_.push_back(overlaps.entered(area).connect([this](engine::ShapeId other) {
            if (sweep_world_.bulldozer && sweep_world_.bulldozer->is_bulldozer(other)) on_removal();
        }));
    }
}

void Lake::on_removal() {
    if (is_removed_) return;
    is_removed_ = true;
    lake_removed.emit(cells_);
    signal_bus().obstacle_changed.emit();
}

bool Lake::covers(engine::Cell cell) const { return std::ranges::find(cells_, cell) != cells_.end(); }

}  // namespace zoo
