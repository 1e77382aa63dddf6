/*
 * Composes tiles' pictures and polygons into one image that is reused from picture to picture.
 * begin() sets the rectangle and scale by which place() and fill_polygon() turn world positions
 * into pixels, so it must run before them.
 */
#include "render/ground_picture.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/image_painter.h"
#include "render/detail_level.h"
#include "render/tile_art.h"
#include "world/tile_map_ref.h"

namespace zoo {

namespace {

int whole_pixels(double world_length, double scale) {
    return static_cast<int>(std::lround(world_length * scale));
}

WorldRect grown(const WorldRect& rect, double by) {
    return {rect.min - engine::Vec2{by, by}, rect.max + engine::Vec2{by, by}};
}

// Straight-alpha `source` over straight-alpha `below`, in bytes.
void blend_over(const std::uint8_t* source, std::uint8_t* below) {
    const int alpha = source[3];
    if (alpha == 0) return;
    if (alpha == 255) {
        std::copy(source, source + 4, below);
        return;
    }
    // The weights share the scale 255 * 255, which keeps the sum in whole numbers. Alpha 128 over
    // an opaque pixel gives 32640 + 32385 = 65025, so the result stays at 255. Over a clear pixel
    // the lower weight is 0, and the clear colour doesn't tint the tile. The total can't be 0, as
    // a source alpha of 0 has returned already.
    const int below_weight = below[3] * (255 - alpha);  // of 255 * 255
    const int total = alpha * 255 + below_weight;
    for (int channel = 0; channel < 3; ++channel)
        below[channel] = static_cast<std::uint8_t>(
            (source[channel] * alpha * 255 + below[channel] * below_weight + total / 2) / total);
    below[3] = static_cast<std::uint8_t>((total + 127) / 255);
}

}  // namespace

void GroundPicture::begin(const WorldRect& rect, int level, engine::Color clear) {
    rect_ = rect;
    reach_ = grown(rect, TileFrame::kMarginPixels / detail_scale(level));
    level_ = level;
    scale_ = detail_scale(level);
    empty_ = true;
    const int width = whole_pixels(rect.max.x - rect.min.x, scale_);
    const int height = whole_pixels(rect.max.y - rect.min.y, scale_);
    const engine::Color fill = clear.with_alpha(0);
    // The image is allocated anew only when the size changes; otherwise every pixel is overwritten
    // below, or the previous picture would show through.
    if (image_.width() != width || image_.height() != height) {
        image_ = engine::Image(width, height, fill);
        return;
    }
    const std::uint8_t pixel[] = {fill.r, fill.g, fill.b, fill.a};
    std::span<std::uint8_t> bytes = image_.bytes();
    for (std::size_t at = 0; at < bytes.size(); at += 4) std::copy(pixel, pixel + 4, bytes.data() + at);
}

void GroundPicture::place(const engine::Image& tile, engine::Cell cell) {
    const engine::Vec2 corner = TileMapRef::cell_to_position(cell) + TileFrame::offset(scale_) - rect_.min;
    // This is negative for a tile that starts left of the picture. With -3, drawing begins at
    // image column 0 and reads the tile from column 3.
    const int left = static_cast<int>(std::lround(corner.x * scale_));
    const int top = static_cast<int>(std::lround(corner.y * scale_));
    const int first_x = std::max(left, 0);
    const int end_x = std::min(left + tile.width(), image_.width());
    const int first_y = std::max(top, 0);
    const int end_y = std::min(top + tile.height(), image_.height());
    // A tile wholly outside leaves the picture marked as empty.
    if (first_x >= end_x || first_y >= end_y) return;
    empty_ = false;
    const std::uint8_t* source = tile.bytes().data();
    std::uint8_t* target = image_.bytes().data();
    for (int y = first_y; y < end_y; ++y) {
        const std::uint8_t* from = source + static_cast<std::size_t>(y - top) * tile.pitch();
        std::uint8_t* to = target + static_cast<std::size_t>(y) * image_.pitch();
        for (int x = first_x; x < end_x; ++x) blend_over(from + 4 * (x - left), to + 4 * x);
    }
}

void GroundPicture::fill_polygon(std::span<const engine::Vec2> world_points, engine::Color color) {
    engine::ImagePainter painter(image_);
    painter.set_transform(engine::Affine::scaling(scale_) *
                          engine::Affine::translation(engine::Vec2{} - rect_.min));
    painter.fill_polygon(world_points, color);
    empty_ = false;
}

}  // namespace zoo
