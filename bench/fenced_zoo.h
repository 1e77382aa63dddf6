#pragma once

#include <array>
#include <vector>

#include "core/content_manager.h"
#include "running_zoo.h"

namespace bench {

// The running zoo with an enclosure in every block between its paths (5 x 5 cells, 196 of them, the four
// fence types in turn), the blocks it leaves open fenced too, gated from the paths, their fences settled.
class FencedZoo {
  public:
    FencedZoo() {
        constexpr std::array<zoo::IdRefs::FENCE_TYPES, 4> kFences{
            zoo::IdRefs::FENCE_TYPES::SMALL, zoo::IdRefs::FENCE_TYPES::CORRAL,
            zoo::IdRefs::FENCE_TYPES::CONCRETE, zoo::IdRefs::FENCE_TYPES::STEEL};
        constexpr int kSpacing = RunningZoo::kPathSpacing;
        std::size_t built = 0;
        for (int west = -7 * kSpacing + 1; west + kSpacing - 1 < zoo::TileMapRef::kHalfSide;
             west += kSpacing) {
            for (int north = -7 * kSpacing + 1; north + kSpacing - 1 < zoo::TileMapRef::kHalfSide;
                 north += kSpacing) {
                std::vector<engine::Cell> cells;
                for (int x = west; x < west + kSpacing - 1; ++x)
                    for (int y = north; y < north + kSpacing - 1; ++y) cells.push_back({x, y});
                zoo::EnclosureManager& enclosures = zoo_.main().enclosure_manager;
                if (enclosures.get_enclosure_by_cell(cells.front())) continue;
                const auto& fence = zoo::content_manager().fences.at(kFences[built++ % kFences.size()]);
                enclosures.build_enclosure({.cells = std::move(cells), .fence = &fence});
            }
        }
        zoo_.services().game_clock.run_for(1.0);  // the gates come, the pieces drop into place
    }

    zoo::Main& main() { return zoo_.main(); }

  private:
    RunningZoo zoo_;
};

}  // namespace bench
