/*
 * Builds a lake's solid body and removal areas from its outline and cells, and carries out its
 * removal. A removal area's callback and the water manager both end in on_removal(), which lets
 * only the first call through. The on_screen_ flag pairs each count added to the soundscape with
 * one taken back.
 */
#include "world/water/lake.h"

#include <algorithm>
#include <utility>

#include "audio/soundscape_manager.h"
#include "core/signal_bus.h"
#include "world/tile_map_ref.h"
#include "world/water/lake_outline.h"

namespace zoo {

// The centroid is computed from the member line_points_, not from the moved-from parameter, so
// centroid_ must stay declared after line_points_.
Lake::Lake(std::vector<engine::Vec2> line_points, std::vector<engine::Vec2> shoreline_points,
           std::vector<engine::Cell> cells, const RemovalWorld& removal)
    : line_points_(std::move(line_points)),
      shoreline_points_(std::move(shoreline_points)),
      cells_(std::move(cells)),
      centroid_(lake_outline::centroid(line_points_)) {
    solid_body_.reserve(line_points_.size());
    // With a share of 0.04, a point 100 px from the centroid ends up 96 px from it.
    for (const engine::Vec2 point : line_points_)
        solid_body_.push_back(point + (centroid_ - point) * kSolidBodyShrink);
    // One area per cell; only the sweep bulldozer removes the lake.
    if (removal.overlaps) {
        removal_areas_.reserve(cells_.size());
        for (const engine::Cell cell : cells_) {
            removal_areas_.push_back(std::make_unique<RemovalArea>(
                removal, TileMapRef::cell_to_position(cell), engine::CircleShape{kRemovalRadius},
                kRemovalLayer, RemovalArea::REACTS_TO::BULLDOZER, [this] { on_removal(); }));
        }
    }
    signal_bus().obstacle_changed.emit();
}

void Lake::on_removal() {
    if (is_removed_) return;
    // Set before the signals go out, so that a listener that calls back in, or asks for the live
    // lakes, already finds this one removed.
    is_removed_ = true;
    on_visibility_exited();
    lake_removed.emit(cells_);
    signal_bus().obstacle_changed.emit();
}

void Lake::on_visibility_entered() {
    if (on_screen_) return;
    on_screen_ = true;
    soundscape_manager().lakes_in_screen.add(1);
}

void Lake::on_visibility_exited() {
    if (!on_screen_) return;
    on_screen_ = false;
    soundscape_manager().lakes_in_screen.add(-1);
}

bool Lake::covers(engine::Cell cell) const { return std::ranges::find(cells_, cell) != cells_.end(); }

}  // namespace zoo
