/*
 * Makes canvas textures from images, measures their visible part and turns them into sprites. The
 * cache owns its textures: each one is destroyed when it is trimmed to the budget or when the
 * cache itself goes, so the canvas must outlive the cache.
 */
#include "render/texture_cache.h"

#include <algorithm>
#include <cstddef>

namespace zoo {

namespace {

engine::PixelRect opaque_part(const engine::Image& image) {
    int left = image.width();
    // The bounds start inside out, so the first visible pixel sets all four. A lone pixel at (3,
    // 5) gives {3, 5, 1, 1}.
    int right = -1;
    int top = image.height();
    int bottom = -1;
    const auto bytes = image.bytes();
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (bytes[(static_cast<std::size_t>(y) * static_cast<std::size_t>(image.width()) + x) * 4 + 3] ==
                0)
                continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    // No pixel was visible, so there are no bounds to report.
    if (right < 0) return {};
    return {left, top, right - left + 1, bottom - top + 1};
}

}  // namespace

engine::Sprite CachedTexture::opaque_sprite(engine::Vec2 top_left, double scale, bool mirrored) const {
    // Mirroring swaps the margins: in a picture 64 wide, a part at 10 that is 20 wide moves to 64
    // - 10 - 20 = 34. The source stays unmirrored, as flip_x turns it.
    const int left = mirrored ? width - opaque.x - opaque.w : opaque.x;
    return {
        .texture = texture,
        .source = opaque,
        .position = top_left + engine::Vec2{static_cast<double>(left), static_cast<double>(opaque.y)} / scale,
        .size = engine::Vec2{static_cast<double>(opaque.w), static_cast<double>(opaque.h)} / scale,
        .flip_x = mirrored};
}

engine::Sprite CachedTexture::centred_sprite(engine::Vec2 at, double side) const {
    return {.texture = texture,
            .source = {0, 0, width, height},
            .position = at - engine::Vec2{side, side} / 2.0,
            .size = {side, side}};
}

TextureCache::~TextureCache() {
    textures_.for_each(
        [&](std::uint64_t, const CachedTexture& entry) { canvas_.destroy_texture(entry.texture); });
}

const CachedTexture& TextureCache::add(std::uint64_t key, const engine::Image& image) {
    const CachedTexture& added =
        textures_.add(key, {canvas_.create_texture(image), image.width(), image.height(), opaque_part(image)},
                      image.bytes().size());
    // Trimming follows the adding, so the new texture counts towards the budget. It belongs to the
    // current frame and is therefore kept, which leaves the returned reference valid.
    textures_.keep_to_budget([&](const CachedTexture& entry) { canvas_.destroy_texture(entry.texture); });
    return added;
}

}  // namespace zoo
