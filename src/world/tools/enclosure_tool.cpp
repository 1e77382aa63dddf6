/*
 * Decides what a dragged rectangle means for enclosures: a new one, an extension, a merge or a
 * refusal. EnclosureArea gathers the touched enclosures and the merged cells once; the preview
 * reduces them to checks and a colour, while the build asks the area directly and sends the
 * manager a request. Neither path changes the tile map's cells itself.
 */
#include "world/tools/enclosure_tool.h"

#include <algorithm>
#include <unordered_set>

#include "core/engine_services.h"
#include "core/signal_bus.h"
#include "world/enclosures/enclosure_manager.h"
#include "world/tile_map_ref.h"

namespace zoo {

using engine::Cell;
using IdRefs::HIGHLIGHT_TYPES;

namespace {

// A new enclosure, or a merge, of the player's: no id, no gate yet, outside the work queue.
EnclosureRequest player_request(std::vector<Cell> cells, const fence_resource& fence) {
    EnclosureRequest request;
    request.cells = std::move(cells);
    // The request keeps a pointer to the record, so the fence must outlive the request's use.
    request.fence = &fence;
    return request;
}

}  // namespace

EnclosurePreview enclosure_preview(const EnclosureChecks& checks) {
    constexpr EnclosurePreview kRefused{HIGHLIGHT_TYPES::RED, false};
    constexpr EnclosurePreview kMerge{HIGHLIGHT_TYPES::BLUE, true};
    if (checks.has_unfenceable_cell || checks.border_crosses_lake) return kRefused;
    if (checks.touched == 0) return {HIGHLIGHT_TYPES::YELLOW, false};
    if (checks.touched == 1) return kMerge;
    // Three touched enclosures of which one holds a species give blue; with two such enclosures
    // the result is red.
    return checks.touched_with_species > 1 ? kRefused : kMerge;
}

// rectangle_ is a view, so the caller's cells must outlive this object. The merged list starts as
// a copy of the rectangle.
EnclosureArea::EnclosureArea(std::span<const Cell> rectangle, const EnclosureManager& manager)
    : rectangle_(rectangle),
      touched_(manager.get_existing_enclosures_in_area(rectangle)),
      merged_(rectangle.begin(), rectangle.end()) {
    const std::vector<Cell> touched_cells = manager.get_all_cells_for_enclosures_in_area(rectangle);
    touched_cells_.insert(touched_cells.begin(), touched_cells.end());
    // The set keeps shared cells from being added twice: a rectangle of 4 cells that shares 2 with
    // an enclosure of 9 merges to 4 + 7 = 11.
    const std::unordered_set<Cell, engine::CellHash> in_rectangle(rectangle.begin(), rectangle.end());
    for (const Cell cell : touched_cells) {
        if (!in_rectangle.contains(cell)) merged_.push_back(cell);
    }
}

bool EnclosureArea::border_crosses_lake() const {
    // The border is that of the merged area, not of the rectangle. Water already held by a touched
    // enclosure is exempt, so such an enclosure can still be extended.
    return std::ranges::any_of(TileMapRef::get_area_border_cells(merged_), [&](Cell cell) {
        return tile_map_ref().is_water_tile(cell) && !touched_cells_.contains(cell);
    });
}

EnclosureChecks EnclosureArea::checks() const {
    return {
        .has_unfenceable_cell = first_unfenceable_cell(rectangle_).has_value(),
        .border_crosses_lake = border_crosses_lake(),
        .touched = touched_.size(),
        .touched_with_species = static_cast<std::size_t>(std::ranges::count_if(
            touched_, [](const Enclosure* enclosure) { return enclosure->enclosure_species() != nullptr; })),
    };
}

std::optional<Cell> first_unfenceable_cell(std::span<const Cell> cells) {
    const auto found =
        std::ranges::find_if(cells, [](Cell cell) { return tile_map_ref().is_invalid_enclosure_tile(cell); });
    return found == cells.end() ? std::nullopt : std::optional<Cell>(*found);
}

void highlight_enclosure_area(std::span<const Cell> rectangle, const EnclosureManager& manager) {
    const EnclosureArea area(rectangle, manager);
    const EnclosurePreview preview = enclosure_preview(area.checks());
    tile_map_ref().apply_highlight(
        preview.shows_merged_area ? std::span<const Cell>(area.merged()) : rectangle, preview.type,
        TileMapRef::LAYERS::HIGHLIGHT);
}

// A new enclosure is built even across a lake: its fence removes the lake.
void build_enclosure_area(std::span<const Cell> rectangle, const fence_resource& fence, engine::Vec2 current,
                          EnclosureManager& manager) {
    // This tests the rectangle's cells alone, before anything is built, and the tooltip points at
    // the first bad cell rather than at the touch.
    if (const std::optional<Cell> refused = first_unfenceable_cell(rectangle)) {
        signal_bus().tooltip.emit(tr("TOOLTIP_INVALID_ENCLOSURE_PLACEMENT"),
                                  TileMapRef::cell_to_position(*refused));
        return;
    }
    if (rectangle.empty()) return;
    const EnclosureArea area(rectangle, manager);
    if (!area.touches_enclosure()) {
        manager.build_enclosure(player_request({rectangle.begin(), rectangle.end()}, fence));
        return;
    }
    if (area.border_crosses_lake()) {
        signal_bus().tooltip.emit(tr("TOOLTIP_FENCE_LAKE_OVERLAP"), current);
        return;
    }
    // The request covers the old cells as well as the new, so the manager receives the whole
    // resulting area.
    manager.build_enclosure(player_request(area.merged(), fence));
}

}  // namespace zoo
