/*
 * Turns a drag into a rectangle of cells and applies a tool to it. highlight_area converts both
 * ends of the drag to cells, stores the rectangle in cells_ and paints it; commit later hands that
 * stored selection to the path, enclosure or terrain manager, so a drag must come first for it to
 * have an effect. Committing leaves the selection in place until the next drag or clear().
 * Enclosures take their own route, with both preview and build passed on to the enclosure tool's
 * functions.
 */
#include "world/tools/area_tool.h"

#include <algorithm>
#include <cstdlib>

#include "audio/audio_manager.h"
#include "core/content/records/fence_resource.h"
#include "core/content/records/path_resource.h"
#include "core/content/records/terrain_resource.h"
#include "core/signal_bus.h"
#include "world/enclosures/enclosure_manager.h"
#include "world/paths/path_manager.h"
#include "world/terrain/terrain_manager.h"
#include "world/tile_map_ref.h"
#include "world/tools/enclosure_tool.h"

namespace zoo {

namespace {

using engine::Cell;
using IdRefs::HIGHLIGHT_TYPES;
using IdRefs::TOOLS;

std::vector<Cell> rectangle(Cell corner, Cell opposite) {
    std::vector<Cell> cells;
    // The ends are sorted per axis, so a drag may run in any direction: from (3, 5) to (1, 4), x
    // runs 1 to 3 and y runs 4 to 5, which gives 3 * 2 = 6 cells.
    const auto [low_x, high_x] = std::minmax(corner.x, opposite.x);
    const auto [low_y, high_y] = std::minmax(corner.y, opposite.y);
    cells.reserve(static_cast<std::size_t>(high_x - low_x + 1) *
                  static_cast<std::size_t>(high_y - low_y + 1));
    for (int x = low_x; x <= high_x; ++x) {
        for (int y = low_y; y <= high_y; ++y) cells.push_back({x, y});
    }
    return cells;
}

}  // namespace

bool AreaTool::handles(TOOLS tool) {
    switch (tool) {
        case TOOLS::PATH:
        case TOOLS::ENCLOSURE:
        case TOOLS::TERRAIN:
        case TOOLS::TERRAIN_PAINT:
        case TOOLS::BULLDOZER_PATH:
        case TOOLS::BULLDOZER_ENCLOSURE:
        case TOOLS::REMOVE_TERRAIN_PAINT:
            return true;
        default:
            return false;
    }
}

void AreaTool::highlight_area(TOOLS tool, engine::Vec2 start, engine::Vec2 current) {
    signal_bus().highlight_started.emit();
    // Taken before cells_ is replaced. The sound plays when the rectangle grows, as from 0 to 1
    // cell on the first touch after clear(), and stays silent when it shrinks or keeps its cell
    // count.
    const std::size_t previous_count = cells_.size();
    start_tile_pos_ = TileMapRef::position_to_cell(start);
    end_tile_pos_ = TileMapRef::position_to_cell(current);
    cells_ = rectangle(start_tile_pos_, end_tile_pos_);
    if (cells_.size() > previous_count) audio_manager().ui_highlight();
    // The span is signed, and both ends count: x from 5 to 2 gives -3, shown as 4.
    const Cell span = end_tile_pos_ - start_tile_pos_;
    signal_bus().area_size_label.emit({std::abs(span.x) + 1.0, std::abs(span.y) + 1.0});
    paint_preview(tool);
}

bool AreaTool::commit(TOOLS tool, const ToolData& data, engine::Vec2 current) const {
    switch (tool) {
        case TOOLS::PATH: {
            const auto* path = dynamic_cast<const path_resource*>(data.selected_res);
            if (!path) return false;
            // Over an enclosure nothing is built, yet the result is still true, because false is
            // kept for a payload without the right record.
            if (!cells_.empty() && !touches_enclosure())
                targets_.path_manager.build_path(cells_, path->atlas_y);
            return true;
        }
        case TOOLS::ENCLOSURE: {
            const auto* fence = dynamic_cast<const fence_resource*>(data.selected_res);
            if (!fence) return false;
            build_enclosure_area(cells_, *fence, current, targets_.enclosure_manager);
            return true;
        }
        case TOOLS::TERRAIN:
        case TOOLS::TERRAIN_PAINT: {
            const auto* terrain = dynamic_cast<const terrain_resource*>(data.selected_res);
            if (!terrain) return false;
            if (!cells_.empty()) targets_.terrain_manager.build_terrain(cells_, *terrain);
            return true;
        }
        case TOOLS::BULLDOZER_PATH:
            if (!cells_.empty()) targets_.path_manager.remove_path(cells_);
            return true;
        case TOOLS::BULLDOZER_ENCLOSURE:
            if (!cells_.empty()) targets_.enclosure_manager.remove_enclosure_cells(cells_);
            return true;
        case TOOLS::REMOVE_TERRAIN_PAINT:
            if (!cells_.empty()) targets_.terrain_manager.remove_decoration(cells_);
            return true;
        default:
            return true;
    }
}

void AreaTool::paint_preview(TOOLS tool) const {
    if (tool == TOOLS::ENCLOSURE) {
        highlight_enclosure_area(cells_, targets_.enclosure_manager);
        return;
    }
    // The path colour comes from touches_enclosure(), the same test commit uses, so the two must
    // change together.
    tile_map_ref().apply_highlight(cells_, preview_type(tool), TileMapRef::LAYERS::HIGHLIGHT);
}

HIGHLIGHT_TYPES AreaTool::preview_type(TOOLS tool) const {
    switch (tool) {
        case TOOLS::PATH:
            return touches_enclosure() ? HIGHLIGHT_TYPES::RED : HIGHLIGHT_TYPES::YELLOW;
        case TOOLS::TERRAIN:
        case TOOLS::TERRAIN_PAINT:
            return HIGHLIGHT_TYPES::YELLOW;
        default:
            return HIGHLIGHT_TYPES::RED;  // every bulldozer
    }
}

bool AreaTool::touches_enclosure() const {
    // An empty selection touches nothing, so commit has to test for emptiness separately.
    return std::ranges::any_of(cells_, [](Cell cell) { return tile_map_ref().is_enclosure_tile(cell); });
}

}  // namespace zoo
