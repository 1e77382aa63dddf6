/*
 * Finds changed cells by walking the layer's present tiles and the copy kept from the last call
 * side by side, then keeps the present ones for the next call. The copy describes a single layer,
 * so each layer followed needs its own object.
 */
#include "render/layer_changes.h"

namespace zoo {

std::vector<engine::Cell> LayerChanges::take(const TileLayer& layer) {
    // The stored version starts at 0, so a layer still at version 0 is taken as empty.
    if (layer.version() == version_) return {};
    std::vector<std::pair<engine::Cell, Tile>> tiles;
    for (const engine::Cell cell : layer.get_used_cells()) tiles.emplace_back(cell, *layer.get_cell(cell));
    std::vector<engine::Cell> changed;
    auto before = tiles_.begin();
    auto now = tiles.begin();
    while (before != tiles_.end() || now != tiles.end()) {
        // The smaller cell is missing from the other list: here the tile was removed, in the next
        // branch it was added. This works only while both lists are in cell order.
        if (now == tiles.end() || (before != tiles_.end() && before->first < now->first)) {
            changed.push_back((before++)->first);
        } else if (before == tiles_.end() || now->first < before->first) {
            changed.push_back((now++)->first);
        } else {
            if (before->second != now->second) changed.push_back(now->first);
            ++before;
            ++now;
        }
    }
    tiles_ = std::move(tiles);
    version_ = layer.version();
    return changed;
}

}  // namespace zoo
