/*
 * Takes the renderer's calls without drawing: triangles and textures are counted and the rest is
 * ignored. Both counts only grow here, so a figure for one frame needs a difference between two
 * readings, or triangles set back to zero by the caller.
 */
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string_view>

#include "engine/canvas.h"

namespace bench {

// A canvas that counts the triangles it is given and draws nothing: the renderer's own work per frame.
class CountingCanvas final : public engine::Canvas {
  public:
    engine::Vec2 size() const override { return {1280.0, 720.0}; }
    void clear(engine::Color) override {}
    // Counted up before it is returned, so the first id already differs from kNoTexture.
    engine::TextureId create_texture(const engine::Image&) override { return ++textures_; }
    void destroy_texture(engine::TextureId) override {}
    engine::Vec2 measure_text(std::string_view, double size) const override { return {size, size}; }

    std::size_t triangles = 0;
    std::size_t textures_made() const { return textures_; }

  protected:
    void draw_triangles(engine::TextureId, std::span<const Vertex>, std::span<const int> indices) override {
        // Three indices make a triangle: a quad sent as 6 indices adds 2.
        triangles += indices.size() / 3;
    }
    void draw_text_on_screen(std::string_view, engine::Vec2, double, engine::Color) override {}
    void set_clip(const std::optional<engine::PixelRect>&) override {}

  private:
    engine::TextureId textures_ = engine::kNoTexture;
};

}  // namespace bench
