#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>

#include "core/services.h"
#include "platform/app.h"
#include "platform/offscreen.h"
#include "render/grid_preview.h"

namespace platform {
namespace {

TEST(WindowSmoke, GameWindowShowsTheGridAndClosesCleanly) {
    {
        zoo::Services services({});
        App app;
        Window& window = app.window();
        engine::Image frame;
        for (int i = 0; i < 5; ++i) {
            ASSERT_TRUE(window.process_events());
            app.frame(1.0 / 60.0);
            frame = window.read_pixels();
            window.present();
        }
        ASSERT_EQ(frame.width(), 1280);
        ASSERT_EQ(frame.height(), 720);
        const std::filesystem::path picture =
            std::filesystem::path(::testing::TempDir()) / "zoo_window_smoke.png";
        if (write_png(frame, picture)) std::printf("last frame: %s\n", picture.c_str());

        // The grid's middle is the window's; cell (0, 0) is centred 16 px below it, cell (1, 0) further
        // down to the right.
        EXPECT_EQ(frame.pixel(640, 376), zoo::GRASS_LIGHT);
        EXPECT_EQ(frame.pixel(672, 392), zoo::GRASS_DARK);
        // The frame-rate panel sits over the grid in the top-left corner.
        EXPECT_NE(frame.pixel(12, 12), zoo::GRASS_LIGHT);
        EXPECT_NE(frame.pixel(12, 12), zoo::GRASS_DARK);

        SDL_Event quit{};
        quit.type = SDL_QUIT;
        ASSERT_EQ(SDL_PushEvent(&quit), 1);
        EXPECT_FALSE(window.process_events());
    }
    EXPECT_EQ(SDL_WasInit(SDL_INIT_EVERYTHING), 0u);
}

}  // namespace
}  // namespace platform
