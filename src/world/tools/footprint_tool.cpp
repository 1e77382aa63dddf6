/*
 * Keeps at most one pending placement and the facing used to draw and build it. A tap or a
 * rotation goes through preview, which works out the cells, judges them, stores the placement,
 * paints it and reports whether building is allowed. Build then relies on that stored verdict
 * instead of checking the cells again. Dropping the placement clears the paint but keeps the
 * facing.
 */
#include "world/tools/footprint_tool.h"

#include <algorithm>
#include <vector>

#include "buildings/building_manager.h"
#include "core/content/records/building_resource.h"
#include "core/content/records/decoration_resource.h"
#include "core/content/records/shelter_resource.h"
#include "core/signal_bus.h"
#include "services/helpers.h"
#include "world/scenery/scenery_manager.h"
#include "world/shelters/shelter_manager.h"
#include "world/tile_map_ref.h"
#include "world/tools/area_tool.h"
#include "world/tools/tool_groups.h"

namespace zoo {

namespace {

using engine::Cell;
using IdRefs::DIRECTIONS;
using IdRefs::HIGHLIGHT_TYPES;
using IdRefs::TOOLS;

template <typename Record>
std::optional<FootprintRecord> footprint_of(const ContentRecord* record) {
    // A null record fails the cast like a record of another type, so both give no footprint. The
    // facings are returned as a span, which owns nothing and must not outlive what it views.
    const auto* found = dynamic_cast<const Record*>(record);
    if (!found) return std::nullopt;
    return FootprintRecord{found->size, found->possible_directions};
}

// A shelter stands inside enclosures; everything else on free cells outside them.
bool is_valid_footprint(TOOLS tool, std::span<const Cell> cells) {
    const TileMapRef& grid = tile_map_ref();
    // A single cell outside an enclosure refuses a shelter, while for the other tools a single
    // occupied or enclosure cell is enough to refuse.
    if (tool == TOOLS::SHELTER)
        return std::ranges::all_of(cells, [&](Cell cell) { return grid.is_enclosure_tile(cell); });
    return std::ranges::none_of(
        cells, [&](Cell cell) { return grid.is_occupied_tile(cell) || grid.is_enclosure_tile(cell); });
}

HIGHLIGHT_TYPES facing_highlight(DIRECTIONS direction) {
    switch (direction) {
        case DIRECTIONS::E:
            return HIGHLIGHT_TYPES::BUILDING_E;
        case DIRECTIONS::S:
            return HIGHLIGHT_TYPES::BUILDING_S;
        case DIRECTIONS::W:
            return HIGHLIGHT_TYPES::BUILDING_W;
        case DIRECTIONS::N:
            return HIGHLIGHT_TYPES::BUILDING_N;
    }
    // Reached for a value that is none of the four facings; it is drawn as east.
    return HIGHLIGHT_TYPES::BUILDING_E;
}

}  // namespace

std::optional<FootprintRecord> footprint_record(const ContentRecord* record) {
    if (auto found = footprint_of<building_resource>(record)) return found;
    if (auto found = footprint_of<shelter_resource>(record)) return found;
    // A decoration takes one cell, whatever size its record gives.
    if (auto found = footprint_of<decoration_resource>(record))
        return FootprintRecord{{1, 1}, found->possible_directions};
    return std::nullopt;
}

DIRECTIONS next_direction(std::span<const DIRECTIONS> directions, DIRECTIONS current) {
    if (directions.empty()) return current;
    const auto found = std::ranges::find(directions, current);
    // With the list E, S, W, the facing after E is S, after W it is E again, and for an unlisted N
    // it is E. The test against end() must come first, since found + 1 is not valid there.
    if (found == directions.end() || found + 1 == directions.end()) return directions.front();
    return *(found + 1);
}

bool FootprintTool::handles(TOOLS tool) {
    return tool_groups::contains(tool_groups::building_placement_tools, tool);
}

void FootprintTool::place(TOOLS tool, const ToolData& data, Cell start) {
    const std::optional<FootprintRecord> record = footprint_record(data.selected_res);
    if (!record) return;
    signal_bus().building_placed.emit();
    preview(tool, data.selected_res, record->size, start);
}

// The footprint turns about the cell that was tapped, wherever a later touch began.
void FootprintTool::rotate(const ToolData& data) {
    const std::optional<FootprintRecord> record = footprint_record(data.selected_res);
    if (!record) return;
    // The facing turns even when nothing is placed, so the next tap starts with it.
    building_direction_ = next_direction(record->possible_directions, building_direction_);
    if (placement_) preview(placement_->tool, data.selected_res, record->size, placement_->start);
}

void FootprintTool::build(const ToolTargets& targets) {
    // Copied before drop() resets placement_. An invalid placement yields none here, but it is
    // still dropped and its preview cleared.
    const std::optional<Placement> placed = can_build() ? placement_ : std::nullopt;
    drop();
    if (!placed) return;
    // The record's type picks the manager, not the tool. If that manager is null, nothing is
    // built, though the placement has already ended.
    if (const auto* building = dynamic_cast<const building_resource*>(placed->record);
        building && targets.building_manager)
        targets.building_manager->build_building(building, placed->start, building_direction_);
    if (const auto* shelter = dynamic_cast<const shelter_resource*>(placed->record);
        shelter && targets.shelter_manager)
        targets.shelter_manager->build_shelter(shelter, placed->start, building_direction_);
    if (const auto* decoration = dynamic_cast<const decoration_resource*>(placed->record);
        decoration && targets.scenery_manager)
        targets.scenery_manager->place_decoration(TileMapRef::cell_to_position(placed->start), decoration,
                                                  building_direction_);
}

void FootprintTool::keep_only(TOOLS tool, const ToolData& data) {
    // Records are compared by address, so a different record object ends the placement even if its
    // contents are equal.
    if (placement_ && (placement_->tool != tool || placement_->record != data.selected_res)) drop();
}

void FootprintTool::drop() {
    // Read before the reset, since can_build() looks at placement_. The signal is raised just for
    // a valid placement, because an invalid one already reported false at its preview.
    const bool was_allowed = can_build();
    if (placement_) tile_map_ref().clear_highlight(TileMapRef::LAYERS::HIGHLIGHT);
    placement_.reset();
    if (was_allowed) build_allowed.emit(false);
}

std::optional<Cell> FootprintTool::start_tile_pos() const {
    return placement_ ? std::optional<Cell>(placement_->start) : std::nullopt;
}

void FootprintTool::preview(TOOLS tool, const ContentRecord* record, Cell size, Cell start) {
    const std::vector<Cell> footprint = Helpers::get_building_cells(size, start, building_direction_);
    const bool valid = is_valid_footprint(tool, footprint);
    // Stored before build_allowed is raised, so a receiver that calls can_build() gets the same
    // answer as the signal.
    placement_ = Placement{tool, record, start, valid};
    tile_map_ref().apply_highlight(footprint,
                                   valid ? facing_highlight(building_direction_) : HIGHLIGHT_TYPES::RED,
                                   TileMapRef::LAYERS::HIGHLIGHT);
    build_allowed.emit(valid);
}

}  // namespace zoo
