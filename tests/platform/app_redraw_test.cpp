#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/content_manager.h"
#include "core/signal_bus.h"
#include "persistence/save_manager.h"
#include "platform/app.h"
#include "scene/services.h"
#include "support/temp_folder.h"
#include "world/camera.h"
#include "world/tile_map_ref.h"

namespace platform {
namespace {

constexpr double kFrameSeconds = 1.0 / 15.0;
constexpr int kStartUpFrames = 36;  // past the loading cover's wait and fade

bool run_frame(App& app, double seconds) {
    EXPECT_TRUE(app.window().process_events());
    const bool drawn = app.frame(seconds);
    if (drawn) app.window().present();
    return drawn;
}

// Frames without time passing until one shows nothing new: the ground's chunks are made over as many
// frames as the machine's speed asks for.
void settle(App& app) {
    for (int frame = 0; frame < 600; ++frame) {
        if (!run_frame(app, 0.0)) return;
    }
    ADD_FAILURE() << "the screen never settled";
}

// The game's services, seeded, in a folder of their own, and the App over them.
struct Game {
    static zoo::Services::Options options_in(const TempFolder& folder) {
        zoo::Services::Options options;
        options.seed = 1;
        options.user_folders = engine::UserFolders::rooted_at(folder.path());
        return options;
    }

    TempFolder folder;
    zoo::Services services{options_in(folder)};
    App app;
};

TEST(AppRedraw, AFrameThatShowsWhatTheScreenShowsIsNotDrawn) {
    Game game;
    App& app = game.app;
    EXPECT_TRUE(run_frame(app, kFrameSeconds));
    for (int i = 0; i < kStartUpFrames; ++i) run_frame(app, kFrameSeconds);

    // No time passes, nothing moves.
    settle(app);
    EXPECT_FALSE(run_frame(app, 0.0));

    // The camera glides: every frame shows the map elsewhere.
    app.scene().camera.on_camera_move({120.0, 0.0});
    EXPECT_TRUE(run_frame(app, kFrameSeconds));
    EXPECT_TRUE(run_frame(app, kFrameSeconds));
    for (int i = 0; i < 30; ++i) run_frame(app, kFrameSeconds);  // the glide ends
    settle(app);
    EXPECT_FALSE(run_frame(app, 0.0));

    // The interface changes: the screen follows.
    app.scene().in_game_screen.on_hide_UI();
    EXPECT_TRUE(run_frame(app, 0.0));
    settle(app);
    EXPECT_FALSE(run_frame(app, 0.0));

    // The window lost its picture.
    app.window().invalidate();
    EXPECT_TRUE(run_frame(app, 0.0));
}

// The window's picture of the world now, drawn afresh.
engine::Image fresh_picture(App& app) {
    app.window().invalidate();
    EXPECT_TRUE(app.window().process_events());
    EXPECT_TRUE(app.frame(0.0));
    engine::Image picture = app.window().read_pixels();
    app.window().present();
    return picture;
}

// An enclosure built in view shows in the window: its fence drops in over the next frames, each one
// drawn, and once it stands the screen settles again.
TEST(AppRedraw, ANewEnclosuresFenceDropsIntoViewAndTheScreenSettles) {
    Game game;
    App& app = game.app;
    for (int i = 0; i < kStartUpFrames; ++i) run_frame(app, kFrameSeconds);
    settle(app);
    const engine::Image before = fresh_picture(app);

    const engine::Cell centre = zoo::TileMapRef::position_to_cell(zoo::kCameraStartTarget);
    std::vector<engine::Cell> cells;
    for (int x = centre.x - 2; x <= centre.x + 2; ++x)
        for (int y = centre.y - 2; y <= centre.y + 2; ++y) cells.push_back({x, y});
    app.scene().main.enclosure_manager.build_enclosure(
        {.cells = cells, .fence = &zoo::content_manager().fences.at(zoo::IdRefs::FENCE_TYPES::STEEL)});
    for (int i = 0; i < 6; ++i) EXPECT_TRUE(run_frame(app, kFrameSeconds)) << "frame " << i << " of the drop";
    for (int i = 0; i < 15; ++i) run_frame(app, kFrameSeconds);
    settle(app);
    EXPECT_FALSE(run_frame(app, 0.0));

    const engine::Image after = fresh_picture(app);
    int changed = 0;
    for (int y = 0; y < after.height(); ++y)
        for (int x = 0; x < after.width(); ++x) changed += after.pixel(x, y) == before.pixel(x, y) ? 0 : 1;
    EXPECT_GT(changed, 5000) << "the fence and the enclosure's ground show";
}

// Minimised and restored: the scene hears of the pause and the resume once each, and the autosave
// counts its full length again from the resume.
TEST(AppFocus, TheWindowsPauseAndResumeReachTheScene) {
    Game game;
    App& app = game.app;
    for (int i = 0; i < kStartUpFrames; ++i) run_frame(app, kFrameSeconds);
    std::vector<std::string> heard;
    const engine::Connection lost = zoo::signal_bus().focus_lost.connect([&] { heard.push_back("lost"); });
    const engine::Connection entered =
        zoo::signal_bus().focus_entered.connect([&] { heard.push_back("entered"); });
    const auto push = [](SDL_WindowEventID id) {
        SDL_Event event{};
        event.type = SDL_WINDOWEVENT;
        event.window.event = static_cast<Uint8>(id);
        SDL_PushEvent(&event);
    };
    push(SDL_WINDOWEVENT_MINIMIZED);
    push(SDL_WINDOWEVENT_FOCUS_LOST);
    run_frame(app, kFrameSeconds);
    push(SDL_WINDOWEVENT_RESTORED);
    push(SDL_WINDOWEVENT_FOCUS_GAINED);
    run_frame(app, kFrameSeconds);
    EXPECT_EQ(heard, (std::vector<std::string>{"lost", "entered"}));
    EXPECT_TRUE(zoo::save_manager().is_autosave_running());
}

}  // namespace
}  // namespace platform
