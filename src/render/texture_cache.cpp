#include "render/texture_cache.h"

namespace zoo {

TextureCache::~TextureCache() {
    textures_.for_each(
        [&](std::uint64_t, const CachedTexture& entry) { canvas_.destroy_texture(entry.texture); });
}

const CachedTexture& TextureCache::add(std::uint64_t key, const engine::Image& image) {
    const CachedTexture& added = textures_.add(
        key, {canvas_.create_texture(image), image.width(), image.height()}, image.bytes().size());
    textures_.keep_to_budget([&](const CachedTexture& entry) { canvas_.destroy_texture(entry.texture); });
    return added;
}

}  // namespace zoo
