#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "picture_folder.h"
#include "render/zoo_drawing.h"
#include "scene/game_scene.h"
#include "ui_frames.h"

namespace zoo::testing {

// The game scene's world drawn off screen as the window draws it, over the default visible area, with what
// `overlay` draws over it, and written as the PNG `name` under `folder` of the folder the test runs in (the
// build folder under CTest).
class WorldPictures {
  public:
    using Overlay = std::function<void(const engine::View&)>;

    engine::Image take(GameScene& scene, const char* folder, const std::string& name,
                       const Overlay& overlay = {}) {
        const engine::View view = scene.camera.view();
        const engine::Image picture = frames_.frame(
            [&] {
                while (!drawing_.draw(view, scene.main, scene.night_tint.world_tint())) {
                }
            },
            [&] {
                if (overlay) overlay(view);
            });
        EXPECT_TRUE(platform::write_png(picture, platform::testing::picture_folder(folder) / name));
        return picture;
    }

  private:
    platform::testing::UiFrames frames_{static_cast<int>(DisplayManager::kDefaultVisibleArea.x),
                                        static_cast<int>(DisplayManager::kDefaultVisibleArea.y), 1.0f};
    ZooDrawing drawing_{frames_.target().canvas(), kAllChunksAtOnce};
};

}  // namespace zoo::testing
