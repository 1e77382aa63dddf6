/*
 * Reads and writes single pixels of a flat RGBA8 byte array through one shared offset computation,
 * which requires x and y to lie inside the picture.
 */
#include "engine/image.h"

#include <cassert>

namespace engine {

Image::Image(int width, int height, Color fill) : width_(width), height_(height) {
    assert(width >= 0 && height >= 0);
    bytes_.reserve(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
    for (int i = 0; i < width * height; ++i) bytes_.insert(bytes_.end(), {fill.r, fill.g, fill.b, fill.a});
}

Color Image::pixel(int x, int y) const {
    const std::size_t at = offset(x, y);
    return {bytes_[at], bytes_[at + 1], bytes_[at + 2], bytes_[at + 3]};
}

void Image::set_pixel(int x, int y, Color color) {
    const std::size_t at = offset(x, y);
    bytes_[at] = color.r;
    bytes_[at + 1] = color.g;
    bytes_[at + 2] = color.b;
    bytes_[at + 3] = color.a;
}

std::size_t Image::offset(int x, int y) const {
    assert(x >= 0 && x < width_ && y >= 0 && y < height_);
    // In a picture 10 pixels wide, pixel (3, 2) starts at byte (2 * 10 + 3) * 4 = 92.
    return (static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)) * 4;
}

}  // namespace engine
