#pragma once

#include <cstdint>
#include <unordered_map>

#include "engine/image.h"

namespace zoo {

// Pictures drawn on first use, kept until the cache goes. Keys are the owner's own numbering of its
// pictures.
class PictureCache {
  public:
    // The key's picture, drawn by `draw()` (an engine::Image) the first time.
    template <typename Draw>
    const engine::Image& get(std::uint64_t key, Draw&& draw) {
        const auto found = pictures_.find(key);
        return found != pictures_.end() ? found->second : pictures_.emplace(key, draw()).first->second;
    }

  private:
    std::unordered_map<std::uint64_t, engine::Image> pictures_;
};

}  // namespace zoo
