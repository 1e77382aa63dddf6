#pragma once

#include "core/content_manager.h"
#include "render/world_renderer.h"
#include "services/display_manager.h"
#include "world/camera.h"
#include "world/paths/path_manager.h"
#include "world/terrain/terrain_manager.h"
#include "world/tile_map_ref.h"

namespace zoo::testing {

// The ground of a new savanna zoo with the gate's paths, drawn by the game's world renderer in the
// in-game screen's normal layout (no grid). Lives inside a GameFixture, over its services.
class NewZooGround {
  public:
    explicit NewZooGround(engine::Canvas& canvas) : renderer_(canvas, kAllChunksAtOnce) {
        terrain_.generate_random_map(content_manager().expeditions.at(IdRefs::EXPEDITIONS::SAVANNA));
        tile_map_ref().layers().grid.visible = false;
    }

    // What the game camera shows on a screen of this size when the game scene starts.
    static engine::View start_view(engine::Vec2 screen_size) {
        DisplayManager display(screen_size);
        return GameCamera(display).view();
    }

    // Clears the canvas and draws the ground as the view shows it, under the canvas tint.
    void draw(const engine::View& view) { renderer_.draw(view, tile_map_ref(), {}); }

  private:
    TerrainManager terrain_;
    PathManager paths_;
    WorldRenderer renderer_;
};

}  // namespace zoo::testing
