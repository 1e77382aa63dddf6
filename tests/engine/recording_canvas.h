/*
 * Stands in for a drawing backend in tests: triangle, text and clip calls end up as records in
 * public lists that a test reads afterwards. Each list keeps its own call order, but the order
 * between lists is lost.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/canvas.h"

namespace engine::test {

// Keeps what is drawn instead of drawing it. Text measures half its size wide per byte, its size high.
class RecordingCanvas : public Canvas {
  public:
    using Canvas::Vertex;

    struct Draw {
        TextureId texture;
        // Copied, since the spans passed to draw_triangles need not outlive the call.
        std::vector<Vertex> vertices;
        std::vector<int> indices;
    };
    struct Text {
        std::string text;
        Vec2 top_left;
        double size;
        Color color;
    };

    explicit RecordingCanvas(Vec2 size = {640.0, 360.0}) : size_(size) {}

    Vec2 size() const override { return size_; }
    void clear(Color) override {}
    // Increments before returning, so the first id is one past kNoTexture.
    TextureId create_texture(const Image&) override { return ++last_texture_; }
    void destroy_texture(TextureId) override {}
    // "abcd" at size 10 measures 4 * 10 / 2 = 20 wide and 10 high. A UTF-8 "é" counts as two
    // bytes.
    Vec2 measure_text(std::string_view text, double size) const override {
        return {static_cast<double>(text.size()) * size / 2.0, size};
    }

    std::vector<Draw> draws;
    std::vector<Text> texts;
    // Empty optionals are recorded too, one entry per set_clip call.
    std::vector<std::optional<PixelRect>> clips;

  protected:
    void draw_triangles(TextureId texture, std::span<const Vertex> vertices,
                        std::span<const int> indices) override {
        draws.push_back({texture, {vertices.begin(), vertices.end()}, {indices.begin(), indices.end()}});
    }
    void draw_text_on_screen(std::string_view text, Vec2 top_left, double size, Color color) override {
        texts.push_back({std::string(text), top_left, size, color});
    }
    void set_clip(const std::optional<PixelRect>& screen_rect) override { clips.push_back(screen_rect); }

  private:
    Vec2 size_;
    TextureId last_texture_ = kNoTexture;
};

}  // namespace engine::test
