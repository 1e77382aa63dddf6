#pragma once

#include <cstdint>
#include <optional>

#include "core/id_refs.h"
#include "engine/overlap_world.h"
#include "engine/signal.h"
#include "engine/timer.h"
#include "engine/vec2.h"

namespace zoo {

// The sweep bulldozer: the overlap area `BulldozerCollider` that a drag of the scenery, lake or fixture
// bulldozer moves over the map. Removal areas watch the layer of their kind and remove their object when
// the bulldozer reaches them; those that act only on a bulldozer ask is_bulldozer(). When not in use it
// waits at the parked position.
class Bulldozer {
  public:
    using TOOLS = IdRefs::TOOLS;

    static constexpr engine::Vec2 kParkedPosition{9999.0, 9999.0};
    static constexpr double kRadius = 16.0;
    // The scenery and lake bulldozers stay where they were released this long.
    static constexpr double kStaySeconds = 1.0;
    static constexpr std::uint32_t kLakeLayers = engine::collision_layer(12);
    static constexpr std::uint32_t kSceneryLayers =
        engine::collision_layer(17) | engine::collision_layer(18) | engine::collision_layer(21);
    static constexpr std::uint32_t kFixtureLayers = engine::collision_layer(19) | engine::collision_layer(20);

    explicit Bulldozer(engine::OverlapWorld& overlaps);
    Bulldozer(const Bulldozer&) = delete;
    Bulldozer& operator=(const Bulldozer&) = delete;
    ~Bulldozer();

    static bool sweeps(TOOLS tool);
    // The removal layers the tool's sweep reaches; none for any other tool.
    static std::uint32_t layers_of(TOOLS tool);

    // Parks the bulldozer, then switches on the tool's layers alone, so that the new layers never act
    // where the last sweep ended.
    void set_bulldozer_filters(TOOLS tool);
    // A drag of the sweep to the position.
    void move_to(engine::Vec2 position);
    // The end of a sweep: the scenery and lake bulldozers park after their stay; the fixture bulldozer
    // waits to be parked.
    void release(TOOLS tool);
    // Parks at once, or, when the overlap world has not yet seen where the bulldozer stands, at the first
    // game step after its next update.
    void park();

    bool is_bulldozer(engine::ShapeId area) const { return area == collider_; }
    engine::Vec2 position() const;
    std::uint32_t layers() const;

  private:
    // Whether an overlap update has run since the last move.
    bool is_seen() const { return !moved_at_update_ || overlaps_.update_count() != *moved_at_update_; }
    void apply_layers(std::uint32_t layers);
    void finish_pending_park();

    engine::OverlapWorld& overlaps_;
    engine::ShapeId collider_;
    std::optional<std::uint64_t> moved_at_update_;  // none before the first move
    bool park_pending_ = false;  // park once it has been seen, then take the pending layers
    std::uint32_t pending_layers_ = 0;
    engine::Timer stay_;
    engine::Connection stepped_;
};

}  // namespace zoo
