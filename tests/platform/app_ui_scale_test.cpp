/*
 * Checks that the interface step saved in the config file sizes the font and the ImGui style on
 * the first frame, and that a step applied later shows on the next one. Order matters: the config
 * is written first, then the services are made, then the App.
 */
#include <gtest/gtest.h>
#include <imgui.h>

#include <utility>

#include "scene/services.h"
#include "engine/file_io.h"
#include "platform/app.h"
#include "platform/ui/theme.h"
#include "support/temp_folder.h"

namespace platform {
namespace {

constexpr double kFrameSeconds = 1.0 / 15.0;

// An index outside the list of scales throws, as at() checks its range.
float scale_of_step(int step) {
    return static_cast<float>(zoo::DisplayManager::possible_scales.at(static_cast<std::size_t>(step)));
}

void expect_interface_at_step(App& app, int step) {
    const float scale = scale_of_step(step);
    EXPECT_FLOAT_EQ(app.window().fonts().font().FontSize, theme::font_pixel_size(scale)) << "step " << step;
    // Starts from ImGui's defaults, not the style in use, so the expected sizes come from this
    // scale alone and not from one applied earlier.
    ImGuiStyle expected;
    theme::apply(expected, scale);
    EXPECT_FLOAT_EQ(ImGui::GetStyle().FramePadding.y, expected.FramePadding.y) << "step " << step;
    EXPECT_FLOAT_EQ(ImGui::GetStyle().TouchExtraPadding.x, expected.TouchExtraPadding.x) << "step " << step;
}

void run_frame(App& app) {
    EXPECT_TRUE(app.window().process_events());
    app.frame(kFrameSeconds);
    app.window().present();
}

TEST(AppUiScale, TheSavedStepSizesTheInterfaceFromTheFirstFrame) {
    TempFolder folder;
    ASSERT_TRUE(engine::write_file_atomic(folder.path() / zoo::GlobalConfigManager::kConfigFile,
                                          R"({"audio_bus_master_level": 0, "audio_bus_soundscape_level": 0,)"
                                          R"( "audio_bus_music_level": 0, "ui_scale_index": 2})"));
    zoo::Services::Options options;
    options.seed = 1;
    // Points the services at the folder that holds the config just written.
    options.user_folders = engine::UserFolders::rooted_at(folder.path());
    zoo::Services services(std::move(options));
    App app;
    EXPECT_EQ(zoo::display_manager().ui_scale_index(), 2);
    run_frame(app);
    expect_interface_at_step(app, 2);

    // A step taken while the game runs (the start-up's second read, the options' slider) is baked before
    // the next frame.
    zoo::display_manager().apply_ui_scaling(1);
    run_frame(app);
    expect_interface_at_step(app, 1);
}

}  // namespace
}  // namespace platform
