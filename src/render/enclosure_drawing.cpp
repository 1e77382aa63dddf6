/*
 * Turns the enclosures into fence sprites, gathered afresh at each call, and one merged ground
 * layer, rebuilt only when something in it changed. Both skip removed enclosures, but an enclosure
 * without a fence still gives its ground.
 */
#include "render/enclosure_drawing.h"

#include <algorithm>

#include "world/enclosures/enclosure_manager.h"

namespace zoo {

void EnclosureDrawing::gather(const EnclosureManager& manager, const WorldRect& rect, int level) {
    gather_fences(manager, rect, level);
    follow_ground(manager);
}

void EnclosureDrawing::gather_fences(const EnclosureManager& manager, const WorldRect& rect, int level) {
    fences_.begin_frame();
    sprites_.clear();
    for (const auto& enclosure : manager.enclosures()) {
        const fence_resource* fence = enclosure->fence_res();
        if (!fence || enclosure->is_removed()) continue;
        for (const auto& piece : enclosure->fence().fence_pieces()) {
            // Tested before any sprite is made, so a piece off the screen has no picture drawn for
            // it.
            if (!fences_.area(fence->look, piece->piece(), piece->frame(), piece->position()).meets(rect))
                continue;
            fences_.add_sprites(fence->look, piece->piece(), piece->frame(), piece->position(), level,
                                sprites_);
        }
    }
}

// Laid anew whenever an enclosure's ground changed, or an enclosure came or went. A removed enclosure,
// until its manager lets it go, counts as one without ground.
void EnclosureDrawing::follow_ground(const EnclosureManager& manager) {
    const auto version_of = [](const auto& enclosure) {
        return enclosure->is_removed() ? std::uint64_t{0} : enclosure->enclosure_tiles().version();
    };
    // Compares length as well as values: versions 3 and 5 differ from 3 alone, and from 3 and 0
    // once the second enclosure is removed.
    if (std::ranges::equal(manager.enclosures(), ground_versions_, {}, version_of)) return;
    ground_versions_.clear();
    for (const auto& enclosure : manager.enclosures()) ground_versions_.push_back(version_of(enclosure));
    // Emptied and filled again whole, so that cells an enclosure has given up do not linger.
    ground_.clear();
    for (const auto& enclosure : manager.enclosures()) {
        if (enclosure->is_removed()) continue;
        const TileLayer& tiles = enclosure->enclosure_tiles();
        for (const engine::Cell cell : tiles.get_used_cells()) ground_.set_cell(cell, *tiles.get_cell(cell));
    }
}

}  // namespace zoo
