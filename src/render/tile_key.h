#pragma once

#include <cstdint>

namespace zoo {

// Packs what names a tile's picture into a cache key.
constexpr std::uint64_t tile_key(int kind, int row, int column, int level) {
    return static_cast<std::uint64_t>(kind) << 48 | static_cast<std::uint64_t>(row & 0xffff) << 32 |
           static_cast<std::uint64_t>(column & 0xffff) << 16 | static_cast<std::uint64_t>(level);
}

}  // namespace zoo
