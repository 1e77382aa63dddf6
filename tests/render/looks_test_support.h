#pragma once

#include <algorithm>

#include "engine/canvas.h"
#include "engine/image.h"
#include "render/looks/palette.h"

namespace zoo::test {

// What a part of an image holds: how many pixels are drawn, where, and how bright they are.
struct Coverage {
    int drawn = 0;
    int left = 0;
    int right = -1;
    int top = 0;
    int bottom = -1;
    double luminance = 0.0;  // the mean of the drawn pixels
};

inline Coverage coverage(const engine::Image& image, const engine::PixelRect& area) {
    Coverage c{0, area.x + area.w, -1, area.y + area.h, -1, 0.0};
    double sum = 0.0;
    for (int y = area.y; y < area.y + area.h; ++y) {
        for (int x = area.x; x < area.x + area.w; ++x) {
            const engine::Color pixel = image.pixel(x, y);
            if (pixel.a < 128) continue;
            ++c.drawn;
            sum += luminance(pixel);
            c.left = std::min(c.left, x);
            c.right = std::max(c.right, x);
            c.top = std::min(c.top, y);
            c.bottom = std::max(c.bottom, y);
        }
    }
    c.luminance = c.drawn > 0 ? sum / c.drawn : 0.0;
    return c;
}

inline bool same_pixels(const engine::Image& first, const engine::PixelRect& a, const engine::Image& second,
                        const engine::PixelRect& b) {
    for (int y = 0; y < a.h; ++y)
        for (int x = 0; x < a.w; ++x)
            if (first.pixel(a.x + x, a.y + y) != second.pixel(b.x + x, b.y + y)) return false;
    return true;
}

// How many pixels are drawn in one of two equal areas and not in the other.
inline int silhouette_difference(const engine::Image& image, const engine::PixelRect& a,
                                 const engine::PixelRect& b) {
    int differing = 0;
    for (int y = 0; y < a.h; ++y)
        for (int x = 0; x < a.w; ++x)
            if ((image.pixel(a.x + x, a.y + y).a >= 128) != (image.pixel(b.x + x, b.y + y).a >= 128))
                ++differing;
    return differing;
}

inline bool same_pixels(const engine::Image& image, const engine::PixelRect& a, const engine::PixelRect& b) {
    return same_pixels(image, a, image, b);
}

}  // namespace zoo::test
