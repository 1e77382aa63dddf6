#pragma once

#include <algorithm>
#include <cstdlib>

#include "buildings/building_manager.h"
#include "engine/input_events.h"
#include "engine/overlap_world.h"
#include "services/display_manager.h"
#include "world/camera.h"
#include "world/enclosures/enclosure_manager.h"
#include "world/fixtures/fixture_manager.h"
#include "world/input_controller.h"
#include "world/shelters/shelter_manager.h"
#include "world/world_fixture.h"

namespace zoo::testing {

// The world of a game scene as the player meets it: the world managers, the game camera on a landscape
// window and the input controller, with touches routed through the input router like the platform's.
class WorldSceneFixture : public WorldFixture {
  protected:
    static constexpr engine::Vec2 kWindow{1280.0, 720.0};

    WorldSceneFixture() { tile_map_ref().set_enclosure_manager(enclosure_manager.get()); }
    ~WorldSceneFixture() override { tile_map_ref().set_enclosure_manager(nullptr); }

    void route(const engine::InputEvent& event) { input_router().route(event, {}); }
    void press(engine::Vec2 at, int finger = 0) { route(engine::TouchPress{finger, at}); }
    void move_to(engine::Vec2 at, int finger = 0) { route(engine::TouchDrag{finger, at}); }
    void release(engine::Vec2 at, int finger = 0) { route(engine::TouchRelease{finger, at}); }
    void press_key(engine::Key key) { route(engine::KeyInput{key, engine::KeyState::PRESSED}); }
    void release_key(engine::Key key) { route(engine::KeyInput{key, engine::KeyState::RELEASED}); }
    void turn_wheel(int notches) { route(engine::WheelScroll{kWindow / 2.0, notches}); }

    // Where the cell's centre shows on the screen now.
    engine::Vec2 screen_of(engine::Cell cell) const {
        return camera.world_to_screen(TileMapRef::cell_to_position(cell));
    }

    // One finger from the centre of one cell to another's, passing over every cell between, then lifted.
    void drag(engine::Cell from, engine::Cell to) {
        const engine::Vec2 start = screen_of(from);
        const engine::Vec2 end = screen_of(to);
        const int steps = std::max({std::abs(to.x - from.x), std::abs(to.y - from.y), 1});
        press(start);
        for (int step = 1; step <= steps; ++step)
            move_to(start + (end - start) * (static_cast<double>(step) / steps));
        release(end);
    }

    // Chooses the tool with a record, as a construction menu does.
    void select_tool(IdRefs::TOOLS tool, const ContentRecord* record = nullptr) {
        signal_bus().tool_selected.emit(tool, ToolData{.selected_res = record});
    }

    // Displayed frames of the camera, long enough for every glide to end.
    void settle_camera() {
        for (int frame = 0; frame < 180; ++frame) camera.update(1.0 / 60.0);
    }
    // Zooms with the wheel to the step and lets the camera settle there.
    void zoom_to(int step) {
        turn_wheel((step - camera.current_zoom_index()) * GameCamera::kUnitsPerZoomStep /
                   InputController::kZoomEventsPerWheelNotch);
        settle_camera();
        ASSERT_EQ(game_manager().current_camera_zoom_index, step);
    }

    std::unique_ptr<EnclosureManager> enclosure_manager = std::make_unique<EnclosureManager>();
    FixtureManager fixture_manager;
    std::unique_ptr<BuildingManager> building_manager = std::make_unique<BuildingManager>(*path_manager);
    std::unique_ptr<ShelterManager> shelter_manager = std::make_unique<ShelterManager>();
    DisplayManager display{kWindow};
    GameCamera camera{display};
    engine::OverlapWorld overlaps;
    InputController input{camera,
                          overlaps,
                          {*path_manager, *terrain_manager, *enclosure_manager, fixture_manager,
                           building_manager.get(), shelter_manager.get()}};
};

}  // namespace zoo::testing
