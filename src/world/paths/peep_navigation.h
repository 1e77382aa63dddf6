#pragma once

#include "engine/cell_rect.h"
#include "engine/nav_grid.h"
#include "engine/object.h"
#include "engine/signal.h"
#include "engine/vec2.h"

namespace zoo {

class TileLayer;

// The visitors' walkable area: every cell of the path layer (paths and building floors) and the road
// outside the grid that leads from the spawn point to the gate. Rebuilt on peep_navigation_changed; after
// each rebuild TileMapRef holds it as the navigation area. A game-scene object.
class PeepNavigation : public engine::Object {
  public:
    // The square, and south of it the road's reach.
    static constexpr engine::CellRect kBounds{{-45, -45}, {45, 50}};
    // Outside the grid, south of the gate's plaza: nothing can be built or removed here.
    static constexpr engine::CellRect kEntranceRoad{{-1, 45}, {2, 50}};
    static constexpr engine::Cell kSpawnCell{0, 48};
    static constexpr engine::Vec2 kExitPoint{-1510.0, 790.0};

    PeepNavigation();
    PeepNavigation(const PeepNavigation&) = delete;
    PeepNavigation& operator=(const PeepNavigation&) = delete;

    // Where every new visitor group starts: the centre of the road's cell (0, 48).
    static engine::Vec2 spawn_point();
    // Where leaving groups walk to, on the road.
    static engine::Vec2 exit_point() { return kExitPoint; }

    void update_navigation_region();
    // Where visitors (and staff) may walk: a cell of the path layer (paths and building floors) or of the
    // entrance road.
    static bool is_walkable_cell(engine::Cell cell);

    engine::NavGrid& navigation() { return navigation_; }
    const engine::NavGrid& navigation() const { return navigation_; }

  private:
    static bool is_walkable_on(const TileLayer& paths, engine::Cell cell);

    engine::NavGrid navigation_{kBounds, engine::NavMoves::EIGHT};
    engine::Connection peep_navigation_changed_;
};

}  // namespace zoo
