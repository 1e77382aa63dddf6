#pragma once

#include <cstddef>
#include <cstdint>

#include "engine/canvas.h"
#include "engine/image.h"
#include "render/lru_cache.h"

namespace zoo {

// A texture made on a canvas, the size of its picture and the part of it that is not wholly transparent.
struct CachedTexture {
    engine::TextureId texture = engine::kNoTexture;
    int width = 0;
    int height = 0;
    engine::PixelRect opaque;

    // The opaque part as a sprite, for a picture of `scale` texture pixels per world pixel whose top-left
    // corner stands at `top_left`: what lies around it costs a software renderer as much as what shows.
    // Mirrored, it covers the mirror image of that part within the picture's place.
    engine::Sprite opaque_sprite(engine::Vec2 top_left, double scale, bool mirrored = false) const;
    // The whole square picture as a sprite `side` world pixels across, centred on `at`.
    engine::Sprite centred_sprite(engine::Vec2 at, double side) const;
};

// Textures made on first use from pictures drawn on demand, kept within a byte budget: when they outgrow
// it, the least recently used that the frame has not used go. Keys are the owner's own numbering of its
// pictures.
class TextureCache {
  public:
    static constexpr std::size_t kBudgetBytes = std::size_t{32} << 20;

    explicit TextureCache(engine::Canvas& canvas, std::size_t budget_bytes = kBudgetBytes)
        : canvas_(canvas), textures_(budget_bytes) {}
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;
    ~TextureCache();

    // The textures handed out from now on are those of a new frame; those of earlier frames may go.
    void begin_frame() { textures_.begin_frame(); }

    // The key's texture, made from `draw()` (an engine::Image) the first time. It stays until a later
    // frame.
    template <typename Draw>
    const CachedTexture& get(std::uint64_t key, Draw&& draw) {
        if (const CachedTexture* found = textures_.find(key)) return *found;
        return add(key, draw());
    }
    // True when the key's texture is made; it counts as used in this frame.
    bool contains(std::uint64_t key) { return textures_.find(key) != nullptr; }
    std::size_t size() const { return textures_.size(); }
    std::size_t bytes() const { return textures_.bytes(); }

  private:
    const CachedTexture& add(std::uint64_t key, const engine::Image& image);

    engine::Canvas& canvas_;
    LruCache<std::uint64_t, CachedTexture> textures_;
};

}  // namespace zoo
