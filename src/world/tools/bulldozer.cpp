/*
 * Moves one collider over the overlap world and switches its layers to suit the tool. Moves and
 * overlap updates are separate, so a park requested before an update has run is put off, and the
 * stepped signal completes it. Layers chosen in the meantime wait in pending_layers_.
 */
#include "world/tools/bulldozer.h"

#include "core/engine_services.h"
#include "engine/game_clock.h"

namespace zoo {

Bulldozer::Bulldozer(engine::OverlapWorld& overlaps)
    : overlaps_(overlaps),
      collider_(overlaps.add({kParkedPosition, engine::CircleShape{kRadius}, 0, 0})),
      stay_(game_clock(), kStaySeconds, [this] { park(); }),
      stepped_(game_clock().stepped.connect([this](double) { finish_pending_park(); })) {}

Bulldozer::~Bulldozer() { overlaps_.remove(collider_); }

bool Bulldozer::sweeps(TOOLS tool) { return layers_of(tool) != 0; }

std::uint32_t Bulldozer::layers_of(TOOLS tool) {
    switch (tool) {
        case TOOLS::BULLDOZER_WATER:
            return kLakeLayers;
        case TOOLS::BULLDOZER_SCENERY:
            return kSceneryLayers;
        case TOOLS::BULLDOZER_FIXTURE:
            return kFixtureLayers;
        default:
            return 0;
    }
}

void Bulldozer::set_bulldozer_filters(TOOLS tool) {
    park();
    // Changing the layers now would let the new tool act where the last sweep still stands.
    if (park_pending_) {
        pending_layers_ = layers_of(tool);
    } else {
        apply_layers(layers_of(tool));
    }
}

// A drag before a pending park was seen drops the park: the new sweep has begun.
void Bulldozer::move_to(engine::Vec2 position) {
    stay_.stop();
    if (park_pending_) {
        park_pending_ = false;
        apply_layers(pending_layers_);
    }
    overlaps_.move(collider_, position);
    // If the move happens at update count 7, the position counts as unseen until the count is no
    // longer 7.
    moved_at_update_ = overlaps_.update_count();
}

void Bulldozer::release(TOOLS tool) {
    if (tool == TOOLS::BULLDOZER_SCENERY || tool == TOOLS::BULLDOZER_WATER) stay_.start();
}

void Bulldozer::park() {
    stay_.stop();
    if (!is_seen()) {
        // The current layers are saved so that finishing the park restores them. A repeated park
        // must not overwrite layers that set_bulldozer_filters has queued since.
        if (!park_pending_) pending_layers_ = layers();
        park_pending_ = true;
        return;
    }
    if (position() != kParkedPosition) overlaps_.move(collider_, kParkedPosition);
}

engine::Vec2 Bulldozer::position() const { return overlaps_.find(collider_)->position; }

std::uint32_t Bulldozer::layers() const { return overlaps_.find(collider_)->layers; }

void Bulldozer::apply_layers(std::uint32_t layers) {
    engine::ShapeDesc desc = *overlaps_.find(collider_);
    desc.layers = layers;
    overlaps_.change(collider_, desc);
}

void Bulldozer::finish_pending_park() {
    if (!park_pending_ || !is_seen()) return;
    park_pending_ = false;
    // The move comes before the layers, so the queued ones take effect at the parked position.
    overlaps_.move(collider_, kParkedPosition);
    apply_layers(pending_layers_);
}

}  // namespace zoo
