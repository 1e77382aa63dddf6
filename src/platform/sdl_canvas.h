#pragma once

#include <SDL.h>

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/canvas.h"
#include "platform/held_draws.h"
#include "platform/ui_fonts.h"

namespace platform {

// The canvas on an SDL_Renderer: every shape goes out through SDL_RenderGeometry.
class SdlCanvas final : public engine::Canvas {
  public:
    SdlCanvas(SDL_Renderer* renderer, const UiFonts& fonts);
    ~SdlCanvas() override;
    SdlCanvas(const SdlCanvas&) = delete;
    SdlCanvas& operator=(const SdlCanvas&) = delete;

    engine::Vec2 size() const override;
    void clear(engine::Color color) override;
    engine::TextureId create_texture(const engine::Image& image) override;
    void destroy_texture(engine::TextureId texture) override;
    engine::Vec2 measure_text(std::string_view text, double size) const override;

    // What the renderer has drawn so far, draws held back aside.
    engine::Image read_pixels() const;

    // From now on draws are kept back (see HeldDraws) until draw_held() or drop_held().
    void hold_draws() { holding_ = true; }
    std::uint64_t held_fingerprint() const { return held_.fingerprint().value(); }
    void draw_held();
    void drop_held();

  protected:
    void draw_triangles(engine::TextureId texture, std::span<const Vertex> vertices,
                        std::span<const int> indices) override;
    // An upright sprite is copied, not rasterised: far quicker on the software renderer.
    void draw_quad(engine::TextureId texture, std::span<const Vertex, 4> corners) override;
    void draw_text_on_screen(std::string_view text, engine::Vec2 top_left, double size,
                             engine::Color color) override;
    void set_clip(const std::optional<engine::PixelRect>& screen_rect) override;

  private:
    struct Texture {
        SDL_Texture* texture;
        int width;
        int height;
    };

    // `uv_scale` turns vertex texture coordinates into 0..1; `texture_key` is as HeldDraws takes it.
    void render(SDL_Texture* texture, std::uint64_t texture_key, engine::Vec2 uv_scale,
                std::span<const Vertex> vertices, std::span<const int> indices);

    SDL_Renderer* renderer_;
    const UiFonts& fonts_;
    std::unordered_map<engine::TextureId, Texture> textures_;
    engine::TextureId next_texture_ = engine::kNoTexture + 1;
    std::vector<SDL_Vertex> sdl_vertices_;
    std::vector<Vertex> text_vertices_;
    std::vector<int> text_indices_;
    bool holding_ = false;
    HeldDraws held_;
};

}  // namespace platform
