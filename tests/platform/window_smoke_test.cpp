#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <utility>

#include "platform/app.h"
#include "platform/offscreen.h"
#include "render/world_renderer.h"
#include "scene/services.h"
#include "support/temp_folder.h"

namespace platform {
namespace {

// Frames of this many real seconds; a frame runs at most four game steps.
constexpr double kFrameSeconds = 1.0 / 15.0;
// Past the loading cover's wait and fade.
constexpr int kStartUpFrames = 36;

engine::Image run_frames(App& app, int frames) {
    Window& window = app.window();
    engine::Image frame;
    for (int i = 0; i < frames; ++i) {
        EXPECT_TRUE(window.process_events());
        app.frame(kFrameSeconds);
        frame = window.read_pixels();
        window.present();
    }
    return frame;
}

TEST(WindowSmoke, GameWindowShowsTheNewZooAndClosesCleanly) {
    {
        TempFolder user_folder;  // the player's own settings and saves stay untouched
        zoo::Services::Options options;
        options.user_folders = engine::UserFolders::rooted_at(user_folder.path());
        zoo::Services services(std::move(options));
        App app;
        const engine::Image cover = run_frames(app, 1);
        engine::Image frame = run_frames(app, kStartUpFrames);
        ASSERT_EQ(frame.width(), 1280);
        ASSERT_EQ(frame.height(), 720);
        const std::filesystem::path picture =
            std::filesystem::path(::testing::TempDir()) / "zoo_window_smoke.png";
        if (write_png(frame, picture)) std::printf("last frame: %s\n", picture.c_str());
        EXPECT_TRUE(zoo::game_manager().game_running);

        // The cover hides the map at first; then the map's ground shows in the middle.
        const engine::Color ground = frame.pixel(640, 360);
        EXPECT_NE(cover.pixel(640, 360), ground);
        EXPECT_NE(ground, zoo::WorldRenderer::kBackground);

        // The money panel covers the map until the interface is hidden.
        const auto money = app.scene().in_game_screen.widget_rects().find("MoneyContainer");
        ASSERT_TRUE(money);
        const int x = static_cast<int>(money->position.x + money->size.x / 2);
        const int y = static_cast<int>(money->position.y + money->size.y / 2);
        const engine::Color panel = frame.pixel(x, y);
        app.scene().in_game_screen.on_hide_UI();
        frame = run_frames(app, 1);
        EXPECT_NE(frame.pixel(x, y), panel);

        SDL_Event quit{};
        quit.type = SDL_QUIT;
        ASSERT_EQ(SDL_PushEvent(&quit), 1);
        EXPECT_FALSE(app.window().process_events());
    }
    EXPECT_EQ(SDL_WasInit(SDL_INIT_EVERYTHING), 0u);
}

}  // namespace
}  // namespace platform
