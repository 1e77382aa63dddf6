#pragma once

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>

#include "core/new_zoo.h"
#include "engine/input_events.h"
#include "scene/game_scene.h"
#include "services/display_manager.h"
#include "services/finance_manager.h"
#include "world/tile_map_ref.h"

namespace zoo::testing {

// The whole game scene played with the player's touches: frames at 60 Hz, the camera glided over where
// the player works, drags and taps on cells.
class PlayedScene : public GameSceneFixture {
  protected:
    // A new zoo, or the saved one, entered as the main menu does; the cover's wait and fade are played.
    void enter(bool saved, const NewZooChoices& choices = {}) {
        scene_.reset();
        if (saved) {
            game_manager().is_load_game = true;
            save_manager().set_save_file(std::string(kZooName) + ".json");
        } else {
            choose_new_zoo(choices);
        }
        scene_ = std::make_unique<GameScene>();
        scene_->main.start_up();
        finish_start_up();
        frames(120);
    }
    // Back to the main menu once the final save is written.
    void leave() {
        scene_->main.on_back_to_menu();
        finish_saving();
        scene_.reset();
    }

    // Displayed frames at 60 Hz: the game steps and the camera glides.
    void frames(int count) {
        for (int frame = 0; frame < count; ++frame) {
            play(engine::GameClock::kStepSeconds);
            scene_->update(engine::GameClock::kStepSeconds);
        }
    }
    static void route(const engine::InputEvent& event) { input_router().route(event, {}); }
    engine::Vec2 screen_of(engine::Cell cell) const {
        return scene_->camera.world_to_screen(TileMapRef::cell_to_position(cell));
    }
    // The camera glides over the cell, as a player scrolls to where they build.
    void look_at(engine::Cell cell) {
        signal_bus().move_camera_to.emit(TileMapRef::cell_to_position(cell));
        frames(120);
    }
    // The wheel turned over the middle of the screen to the zoom step, and the camera settled there.
    void zoom_to(int step) {
        const int notches = (step - scene_->camera.current_zoom_index()) * GameCamera::kUnitsPerZoomStep /
                            InputController::kZoomEventsPerWheelNotch;
        route(engine::WheelScroll{DisplayManager::kDefaultVisibleArea / 2.0, notches});
        frames(180);
    }
    static void select(IdRefs::TOOLS tool, const ContentRecord* record = nullptr) {
        signal_bus().tool_selected.emit(tool, ToolData{.selected_res = record});
    }

    // One finger from a cell's centre over every cell between to another's, then lifted.
    void drag(engine::Cell from, engine::Cell to) {
        look_at({(from.x + to.x) / 2, (from.y + to.y) / 2});
        const engine::Vec2 start = screen_of(from);
        const engine::Vec2 end = screen_of(to);
        const int steps = std::max({std::abs(to.x - from.x), std::abs(to.y - from.y), 1});
        route(engine::TouchPress{0, start});
        for (int step = 1; step <= steps; ++step)
            route(engine::TouchDrag{0, start + (end - start) * (static_cast<double>(step) / steps)});
        route(engine::TouchRelease{0, end});
        frames(60);
    }
    void tap(engine::Cell cell) {
        route(engine::TouchPress{0, screen_of(cell)});
        route(engine::TouchRelease{0, screen_of(cell)});
        frames(30);
    }

    // One finger through the positions in turn, a few pixels a move, frames passing between moves as
    // they do under a player's finger, then lifted.
    void trace(const std::vector<engine::Vec2>& positions) {
        route(engine::TouchPress{0, scene_->camera.world_to_screen(positions.front())});
        for (std::size_t next = 1; next < positions.size(); ++next) {
            const engine::Vec2 from = positions[next - 1];
            const engine::Vec2 to = positions[next];
            const int moves = std::max(1, static_cast<int>((to - from).length() / 6.0));
            for (int move = 1; move <= moves; ++move) {
                route(engine::TouchDrag{0, scene_->camera.world_to_screen(
                                               from + (to - from) * (static_cast<double>(move) / moves))});
                frames(1);
            }
        }
        route(engine::TouchRelease{0, scene_->camera.world_to_screen(positions.back())});
        frames(90);
    }
    // The sweep tool along every row of cells from `west` to `east`.
    void sweep(IdRefs::TOOLS tool, engine::Cell west, engine::Cell east) {
        select(tool);
        for (int y = west.y; y <= east.y; ++y) {
            look_at({(west.x + east.x) / 2, y});
            trace({TileMapRef::cell_to_position({west.x, y}), TileMapRef::cell_to_position({east.x, y})});
        }
        select(IdRefs::TOOLS::NONE);
    }
    // The footprint tool's tap, then the Build button.
    void build(IdRefs::TOOLS tool, const ContentRecord& record, engine::Cell start) {
        select(tool, &record);
        look_at(start);
        tap(start);
        signal_bus().building_built.emit();
        frames(30);
    }

    static double money() { return finance_manager().current_money(); }

    std::unique_ptr<GameScene> scene_;
};

}  // namespace zoo::testing
