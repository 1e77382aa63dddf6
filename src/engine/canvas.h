#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "engine/color.h"
#include "engine/image.h"
#include "engine/vec2.h"

namespace engine {

// A rectangle in whole pixels: a part of a texture, or an area of the screen.
struct PixelRect {
    int x = 0;
    int y = 0;
    int w = 0;
    int h = 0;

    bool empty() const { return w <= 0 || h <= 0; }
    PixelRect intersection(const PixelRect& o) const;
    bool operator==(const PixelRect&) const = default;
};

// Maps world pixels to screen pixels: screen = (world - origin) * zoom.
struct View {
    Vec2 origin;  // the world point at the screen's top-left corner
    double zoom = 1.0;

    Vec2 to_screen(Vec2 world) const { return (world - origin) * zoom; }
    Vec2 to_world(Vec2 screen) const { return origin + screen / zoom; }

    // The view that shows `world_centre` in the middle of a screen `screen_size` pixels big.
    static View centred_on(Vec2 world_centre, Vec2 screen_size, double zoom = 1.0) {
        return {world_centre - screen_size / (2.0 * zoom), zoom};
    }
};

enum class TextAnchor { TOP_LEFT, TOP, TOP_RIGHT, LEFT, CENTER, RIGHT, BOTTOM_LEFT, BOTTOM, BOTTOM_RIGHT };

// Names a texture made by Canvas::create_texture.
using TextureId = std::uint32_t;
inline constexpr TextureId kNoTexture = 0;

// A textured rectangle in the world.
struct Sprite {
    TextureId texture = kNoTexture;
    PixelRect source;  // the part of the texture to draw, e.g. one frame of a sheet
    Vec2 position;     // top-left corner
    Vec2 size;
    Color tint = kWhite;
    bool flip_x = false;
    bool flip_y = false;
};

// Where the world is drawn. Positions and sizes are world pixels, mapped to the screen by the view;
// clip rectangles are screen pixels. The canvas tint (the night) is multiplied into every colour drawn.
class Canvas {
  public:
    virtual ~Canvas() = default;

    // The target's size in screen pixels.
    virtual Vec2 size() const = 0;
    // Fills the whole target, whatever the clip and tint.
    virtual void clear(Color color) = 0;

    // Textures live until destroyed or until the canvas goes.
    virtual TextureId create_texture(const Image& image) = 0;
    virtual void destroy_texture(TextureId texture) = 0;

    // The extent of `text` drawn at font size `size`, in world pixels.
    virtual Vec2 measure_text(std::string_view text, double size) const = 0;

    void set_view(const View& view) { view_ = view; }
    const View& view() const { return view_; }
    void set_tint(Color tint) { tint_ = tint; }
    Color tint() const { return tint_; }

    // Clips later drawing to `screen_rect` within the current clip, until the matching pop.
    void push_clip(const PixelRect& screen_rect);
    void pop_clip();

    // A simple polygon (no self-crossing), convex or not, in either winding.
    void fill_polygon(std::span<const Vec2> points, Color color);
    void draw_polyline(std::span<const Vec2> points, double width, Color color, bool closed = false);
    void draw_sprite(const Sprite& sprite);
    // `position` is the point of the text's box named by `anchor`; text may hold line breaks.
    void draw_text(std::string_view text, Vec2 position, double size, Color color,
                   TextAnchor anchor = TextAnchor::TOP_LEFT);

  protected:
    // A corner of a triangle: screen pixels, texture pixels, final colour.
    struct Vertex {
        float x = 0.0f;
        float y = 0.0f;
        Color color;
        float u = 0.0f;
        float v = 0.0f;
    };

    virtual void draw_triangles(TextureId texture, std::span<const Vertex> vertices,
                                std::span<const int> indices) = 0;
    // A sprite's quad: its corners in the order top-left, top-right, bottom-right, bottom-left, upright
    // on the screen. Drawn as two triangles unless the target has a quicker way.
    virtual void draw_quad(TextureId texture, std::span<const Vertex, 4> corners);
    // `size` is the font size in screen pixels; `color` is already tinted.
    virtual void draw_text_on_screen(std::string_view text, Vec2 top_left, double size, Color color) = 0;
    virtual void set_clip(const std::optional<PixelRect>& screen_rect) = 0;

  private:
    Vertex vertex(Vec2 world, Color color, Vec2 texture_pixel = {}) const;

    View view_;
    Color tint_ = kWhite;
    std::vector<PixelRect> clips_;
    // Scratch buffers, kept to spare allocations on every shape.
    std::vector<Vec2> path_;
    std::vector<Vertex> vertices_;
    std::vector<int> indices_;
};

}  // namespace engine
