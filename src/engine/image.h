#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/color.h"

namespace engine {

// A picture in memory: RGBA8 pixels, rows top to bottom, no padding between rows.
class Image {
  public:
    Image() = default;
    Image(int width, int height, Color fill = kTransparent);

    int width() const { return width_; }
    int height() const { return height_; }
    bool empty() const { return bytes_.empty(); }

    Color pixel(int x, int y) const;
    void set_pixel(int x, int y, Color color);

    std::span<const std::uint8_t> bytes() const { return bytes_; }
    std::span<std::uint8_t> bytes() { return bytes_; }
    int pitch() const { return width_ * 4; }

    bool operator==(const Image&) const = default;

  private:
    std::size_t offset(int x, int y) const;

    int width_ = 0;
    int height_ = 0;
    std::vector<std::uint8_t> bytes_;
};

}  // namespace engine
