#include <gtest/gtest.h>

#include <utility>

#include "platform/app.h"
#include "scene/services.h"
#include "support/temp_folder.h"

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

TEST(AppRedraw, AFrameThatShowsWhatTheScreenShowsIsNotDrawn) {
    TempFolder folder;
    zoo::Services::Options options;
    options.seed = 1;
    options.user_folders = engine::UserFolders::rooted_at(folder.path());
    zoo::Services services(std::move(options));
    App app;
    EXPECT_TRUE(run_frame(app, kFrameSeconds));
    for (int i = 0; i < kStartUpFrames; ++i) run_frame(app, kFrameSeconds);

    // No time passes, nothing moves.
    run_frame(app, 0.0);
    EXPECT_FALSE(run_frame(app, 0.0));

    // The camera glides: every frame shows the map elsewhere.
    app.scene().camera.on_camera_move({120.0, 0.0});
    EXPECT_TRUE(run_frame(app, kFrameSeconds));
    EXPECT_TRUE(run_frame(app, kFrameSeconds));
    for (int i = 0; i < 30; ++i) run_frame(app, kFrameSeconds);  // the glide ends
    run_frame(app, 0.0);
    EXPECT_FALSE(run_frame(app, 0.0));

    // The interface changes: the screen follows.
    app.scene().in_game_screen.on_hide_UI();
    EXPECT_TRUE(run_frame(app, 0.0));
    EXPECT_FALSE(run_frame(app, 0.0));

    // The window lost its picture.
    app.window().invalidate();
    EXPECT_TRUE(run_frame(app, 0.0));
}

}  // namespace
}  // namespace platform
