#pragma once

#include <cstdint>
#include <unordered_map>

#include "engine/canvas.h"
#include "engine/image.h"
#include "engine/vec2.h"

namespace zoo {

// A texture made on a canvas and the size of its picture.
struct CachedTexture {
    engine::TextureId texture = engine::kNoTexture;
    int width = 0;
    int height = 0;
};

// Textures made on first use from pictures drawn on demand, kept until the cache goes. Keys are the
// owner's own numbering of its pictures.
class TextureCache {
  public:
    explicit TextureCache(engine::Canvas& canvas) : canvas_(canvas) {}
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;
    ~TextureCache();

    // The key's texture, made from `draw()` (an engine::Image) the first time.
    template <typename Draw>
    const CachedTexture& get(std::uint64_t key, Draw&& draw) {
        const auto found = textures_.find(key);
        return found != textures_.end() ? found->second : add(key, draw());
    }
    std::size_t size() const { return textures_.size(); }

  private:
    const CachedTexture& add(std::uint64_t key, const engine::Image& image);

    engine::Canvas& canvas_;
    std::unordered_map<std::uint64_t, CachedTexture> textures_;
};

}  // namespace zoo
