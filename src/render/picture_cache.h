#pragma once

#include <cstddef>
#include <cstdint>

#include "engine/image.h"
#include "render/lru_cache.h"

namespace zoo {

// Pictures drawn on first use and kept within a byte budget, the least recently used going first. Keys
// are the owner's own numbering of its pictures.
class PictureCache {
  public:
    static constexpr std::size_t kBudgetBytes = std::size_t{32} << 20;

    explicit PictureCache(std::size_t budget_bytes = kBudgetBytes) : pictures_(budget_bytes) {}

    // The key's picture, drawn by `draw()` (an engine::Image) the first time. It stays valid until the
    // next call.
    template <typename Draw>
    const engine::Image& get(std::uint64_t key, Draw&& draw) {
        pictures_.begin_frame();
        if (const engine::Image* found = pictures_.find(key)) return *found;
        engine::Image picture = draw();
        const std::size_t bytes = picture.bytes().size();
        const engine::Image& added = pictures_.add(key, std::move(picture), bytes);
        pictures_.keep_to_budget([](const engine::Image&) {});
        return added;
    }
    std::size_t bytes() const { return pictures_.bytes(); }

  private:
    LruCache<std::uint64_t, engine::Image> pictures_;
};

}  // namespace zoo
