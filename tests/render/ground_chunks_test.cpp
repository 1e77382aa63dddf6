#include <gtest/gtest.h>

#include <map>

#include "core/content_manager.h"
#include "render/world_renderer.h"
#include "support/game_fixture.h"
#include "world/terrain/terrain_manager.h"
#include "world/tile_map_ref.h"

namespace zoo {
namespace {

using engine::Vec2;

// A canvas that keeps count of the textures made and of those still alive, with their bytes.
class TextureCountingCanvas final : public engine::Canvas {
  public:
    Vec2 size() const override { return {1280.0, 720.0}; }
    void clear(engine::Color) override {}
    engine::TextureId create_texture(const engine::Image& image) override {
        live_[++made_] = image.bytes().size();
        return made_;
    }
    void destroy_texture(engine::TextureId texture) override { live_.erase(texture); }
    Vec2 measure_text(std::string_view, double size) const override { return {size, size}; }

    engine::TextureId made() const { return made_; }
    std::size_t live_bytes() const {
        std::size_t bytes = 0;
        for (const auto& [texture, size] : live_) bytes += size;
        return bytes;
    }

  protected:
    void draw_triangles(engine::TextureId, std::span<const Vertex>, std::span<const int>) override {}
    void draw_text_on_screen(std::string_view, Vec2, double, engine::Color) override {}
    void set_clip(const std::optional<engine::PixelRect>&) override {}

  private:
    engine::TextureId made_ = engine::kNoTexture;
    std::map<engine::TextureId, std::size_t> live_;
};

class GroundChunksTest : public testing::GameFixture {
  protected:
    GroundChunksTest() {
        terrain_.generate_random_map(content_manager().expeditions.at(IdRefs::EXPEDITIONS::SAVANNA));
        tile_map_ref().layers().grid.visible = false;
    }

    // What a frame of the view leaves alive, made at once by a renderer of its own.
    std::size_t bytes_of_one_frame(const engine::View& view) {
        TextureCountingCanvas canvas;
        WorldRenderer renderer(canvas, kAllChunksAtOnce);
        renderer.draw(view, tile_map_ref(), {});
        return canvas.live_bytes();
    }

    static constexpr double kZoom = 3.0;
    const engine::View west_ = engine::View::centred_on({-1500.0, 0.0}, {1280.0, 720.0}, kZoom);
    const engine::View east_ = engine::View::centred_on({1500.0, 0.0}, {1280.0, 720.0}, kZoom);
    TerrainManager terrain_;
};

// Over budget, the pictures of a view left behind go when another is drawn, and come again on return;
// within budget they stay and are not made again.
TEST_F(GroundChunksTest, PicturesOfViewsLeftBehindGoOnlyBeyondTheBudget) {
    const std::size_t west_bytes = bytes_of_one_frame(west_);
    const std::size_t east_bytes = bytes_of_one_frame(east_);
    ASSERT_GT(west_bytes, 0u);
    struct Case {
        std::size_t budget_bytes;
        bool west_kept;
    };
    for (const Case test : {Case{west_bytes + east_bytes, true}, Case{east_bytes, false}}) {
        TextureCountingCanvas canvas;
        ChunkLimits limits = kAllChunksAtOnce;
        limits.budget_bytes = test.budget_bytes;
        WorldRenderer renderer(canvas, limits);
        renderer.draw(west_, tile_map_ref(), {});
        renderer.draw(east_, tile_map_ref(), {});
        EXPECT_EQ(canvas.live_bytes(), test.west_kept ? west_bytes + east_bytes : east_bytes);
        const engine::TextureId made = canvas.made();
        renderer.draw(west_, tile_map_ref(), {});
        EXPECT_EQ(canvas.made() == made, test.west_kept) << "budget " << test.budget_bytes;
        EXPECT_LE(canvas.live_bytes(), test.budget_bytes);
    }
}

// The chunks a frame shows stay while it draws them, even past the budget.
TEST_F(GroundChunksTest, AFrameKeepsWhatItShowsWhateverTheBudget) {
    TextureCountingCanvas canvas;
    ChunkLimits limits = kAllChunksAtOnce;
    limits.budget_bytes = 0;
    WorldRenderer renderer(canvas, limits);
    EXPECT_TRUE(renderer.draw(west_, tile_map_ref(), {}));
    EXPECT_EQ(canvas.live_bytes(), bytes_of_one_frame(west_));
}

// With no time for more, a frame makes one chunk and stand-ins show the rest; the next frames make
// the others, one each.
TEST_F(GroundChunksTest, ChunksLeftForLaterFramesAreMadeOneAFrame) {
    TextureCountingCanvas canvas;
    WorldRenderer renderer(canvas, {.build_time = std::chrono::microseconds{0}});
    int frames = 1;
    while (!renderer.draw(west_, tile_map_ref(), {})) ++frames;
    EXPECT_GT(frames, 10);
    EXPECT_LE(static_cast<int>(canvas.made()), frames);
    EXPECT_EQ(canvas.live_bytes(), bytes_of_one_frame(west_));
}

}  // namespace
}  // namespace zoo
