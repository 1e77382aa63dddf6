/*
 * Rebuilds the visitors' navigation grid from the path layer each time peep_navigation_changed is
 * raised. The rebuild and the public walkability query share one cell test, so they cannot
 * disagree.
 */
#include "world/paths/peep_navigation.h"

#include "core/signal_bus.h"
#include "world/tile_map_ref.h"

namespace zoo {

PeepNavigation::PeepNavigation()
    : peep_navigation_changed_(
          signal_bus().peep_navigation_changed.connect([this] { update_navigation_region(); })) {}

engine::Vec2 PeepNavigation::spawn_point() { return TileMapRef::cell_to_position(kSpawnCell); }

void PeepNavigation::update_navigation_region() {
    const TileLayer& paths = tile_map_ref().layers().path;
    navigation_.rebuild([&paths](engine::Cell cell) { return is_walkable_on(paths, cell); });
    tile_map_ref().set_navigation_rid(this);
}

bool PeepNavigation::is_walkable_cell(engine::Cell cell) {
    return is_walkable_on(tile_map_ref().layers().path, cell);
}

bool PeepNavigation::is_walkable_on(const TileLayer& paths, engine::Cell cell) {
    // Road cells count without a tile, so the spawn cell (0, 48) is walkable even on an empty path
    // layer.
    return paths.has_cell(cell) || kEntranceRoad.contains(cell);
}

}  // namespace zoo
