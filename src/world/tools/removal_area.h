#pragma once

#include <functional>

#include "engine/overlap_world.h"
#include "engine/signal.h"

namespace zoo {

class Bulldozer;

// Where removable objects put the areas by which the sweeps remove them: the game scene's overlap world
// and its sweep bulldozer. Empty where no scene takes input; objects then cannot be swept.
struct RemovalWorld {
    engine::OverlapWorld* overlaps = nullptr;
    const Bulldozer* bulldozer = nullptr;
};

// An object's removal area: a probe watching its kind's layer. `on_swept` runs when the sweep bulldozer
// reaches it, or, for kinds that give way to any area, when any area on that layer does.
class RemovalArea {
  public:
    enum class REACTS_TO { BULLDOZER, ANY_AREA };

    RemovalArea(const RemovalWorld& world, engine::Vec2 position, const engine::OverlapShape& shape,
                std::uint32_t layer, REACTS_TO reacts_to, std::function<void()> on_swept);
    RemovalArea(const RemovalArea&) = delete;
    RemovalArea& operator=(const RemovalArea&) = delete;
    ~RemovalArea();

  private:
    engine::OverlapWorld* overlaps_;
    engine::ShapeId probe_{};
    engine::Connection entered_;
};

}  // namespace zoo
