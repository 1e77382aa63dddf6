#pragma once

#include <functional>
#include <span>
#include <vector>

#include "engine/canvas.h"
#include "engine/color.h"
#include "engine/image.h"
#include "engine/vec2.h"

namespace engine {

// An affine map of the plane: (x, y) -> (xx x + xy y + dx, yx x + yy y + dy).
struct Affine {
    double xx = 1.0;
    double xy = 0.0;
    double yx = 0.0;
    double yy = 1.0;
    double dx = 0.0;
    double dy = 0.0;

    static Affine translation(Vec2 offset) { return {1.0, 0.0, 0.0, 1.0, offset.x, offset.y}; }
    static Affine scaling(double sx, double sy) { return {sx, 0.0, 0.0, sy, 0.0, 0.0}; }
    static Affine scaling(double s) { return scaling(s, s); }
    // Turns by `radians`; with y pointing down, a positive angle turns clockwise on screen.
    static Affine rotation(double radians);
    static Affine rotation_about(Vec2 pivot, double radians);
    // y grows by `factor` times x.
    static Affine shear_y(double factor) { return {1.0, 0.0, factor, 1.0, 0.0, 0.0}; }

    Vec2 apply(Vec2 p) const { return {xx * p.x + xy * p.y + dx, yx * p.x + yy * p.y + dy}; }
    // The map that applies `first`, then this one.
    Affine operator*(const Affine& first) const;
    Affine inverse() const;
    // How much lengths grow on average: the square root of the area scale.
    double length_scale() const;
};

// What a shape is filled with: one colour, or a colour for each point of the drawing space (the space
// before the painter's transform), sampled at pixel centres.
class Paint {
  public:
    using Field = std::function<Color(Vec2)>;

    Paint(Color color) : color_(color) {}  // implicit: a plain colour is the usual paint
    explicit Paint(Field field) : field_(std::move(field)) {}

    // From `from_color` at `from` to `to_color` at `to`, constant beyond both ends.
    static Paint linear(Vec2 from, Color from_color, Vec2 to, Color to_color);

    bool is_solid() const { return !field_; }
    Color at(Vec2 point) const { return field_ ? field_(point) : color_; }

  private:
    Color color_;
    Field field_;
};

// Draws anti-aliased shapes into an Image in software: polygons, ellipses and wide lines. Edges are
// sampled on four sub-rows per pixel with exact horizontal coverage. Paint goes over what is there
// ("source over"); the image keeps straight (not premultiplied) alpha, blending is worked out
// premultiplied and stored straight again. The contours of one fill follow the non-zero rule: those
// turning the same way fill their union, blended once, and one turning the other way cuts a hole.
class ImagePainter {
  public:
    explicit ImagePainter(Image& target);

    // From drawing space to target pixels; starts as the identity.
    void set_transform(const Affine& transform);
    const Affine& transform() const { return transform_; }
    // Limits drawing to a rectangle of target pixels; starts as the whole image.
    void set_clip(const PixelRect& clip);
    void reset_clip();

    // Simple or self-crossing polygons; each contour is closed implicitly.
    void fill_polygon(std::span<const Vec2> points, const Paint& paint);
    void fill_contours(std::span<const std::vector<Vec2>> contours, const Paint& paint);
    void fill_ellipse(Vec2 centre, Vec2 radii, const Paint& paint);
    // A line `width` wide in drawing space, with round joins and ends.
    void stroke_polyline(std::span<const Vec2> points, double width, const Paint& paint, bool closed = false);
    // Copies `source` over the target with its top-left corner at pixel (x, y); ignores the transform.
    void draw_image(const Image& source, int x, int y);

  private:
    void fill_pixels(std::span<const std::vector<Vec2>> pixel_contours, const Paint& paint);
    void blend_pixel(int x, int y, Color color, double coverage);

    Image& target_;
    Affine transform_;
    Affine inverse_;
    PixelRect clip_;
};

// The points of an ellipse, enough of them for a smooth edge `pixel_scale` times larger.
std::vector<Vec2> ellipse_points(Vec2 centre, Vec2 radii, double pixel_scale = 1.0);

// A ring of `color` one pixel wide around everything in `image` that has alpha, drawn under it.
void add_outline(Image& image, Color color);

}  // namespace engine
