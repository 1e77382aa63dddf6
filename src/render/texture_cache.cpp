#include "render/texture_cache.h"

namespace zoo {

TextureCache::~TextureCache() {
    for (const auto& [key, entry] : textures_) canvas_.destroy_texture(entry.texture);
}

const CachedTexture& TextureCache::add(std::uint64_t key, const engine::Image& image) {
    const CachedTexture made{canvas_.create_texture(image), image.width(), image.height()};
    return textures_.emplace(key, made).first->second;
}

}  // namespace zoo
