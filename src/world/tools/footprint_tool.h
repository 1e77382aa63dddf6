#pragma once

#include <optional>
#include <span>

#include "core/id_refs.h"
#include "core/tool_data.h"
#include "engine/signal.h"
#include "engine/vec2.h"

namespace zoo {

class ContentRecord;
struct ToolTargets;

// The size and facings of a record that is placed on a footprint: a building, shelter or decoration
// (which takes one cell).
struct FootprintRecord {
    engine::Cell size;
    std::span<const IdRefs::DIRECTIONS> possible_directions;
};
std::optional<FootprintRecord> footprint_record(const ContentRecord* record);

// The facing after `current` in the list: the first after the last, and when `current` is not listed.
IdRefs::DIRECTIONS next_direction(std::span<const IdRefs::DIRECTIONS> directions, IdRefs::DIRECTIONS current);

// The tools that place one object on a footprint of cells (buildings, shelters, decorations): a tap
// places the footprint and previews it, Rotate turns it about the tapped cell, Build commits it. The
// facing carries over from one placement and one tool to the next.
class FootprintTool {
  public:
    using TOOLS = IdRefs::TOOLS;
    using DIRECTIONS = IdRefs::DIRECTIONS;

    static bool handles(TOOLS tool);

    // A tap on the cell: raises `building_placed` and previews the payload's record there. Nothing
    // without a footprint record.
    void place(TOOLS tool, const ToolData& data, engine::Cell start);
    // The record's next facing; a placed footprint is previewed again on its start cell.
    void rotate(const ToolData& data);
    // The Build button: a valid placement is built by the manager of its record; the placement ends.
    void build(const ToolTargets& targets);
    // Ends a placement made with another tool or record.
    void keep_only(TOOLS tool, const ToolData& data);
    // Ends the placement: its preview is cleared without `highlight_ended`.
    void drop();

    DIRECTIONS building_direction() const { return building_direction_; }
    // The placed footprint's start cell, the tapped one; none before a tap.
    std::optional<engine::Cell> start_tile_pos() const;
    // A placed footprint that is valid.
    bool can_build() const { return placement_ && placement_->valid; }

    // Whether the Build button may commit: raised at each preview and when a placement ends.
    engine::Signal<bool> build_allowed;

  private:
    struct Placement {
        TOOLS tool;
        const ContentRecord* record;
        engine::Cell start;
        bool valid;
    };

    void preview(TOOLS tool, const ContentRecord* record, engine::Cell size, engine::Cell start);

    DIRECTIONS building_direction_ = DIRECTIONS::E;
    std::optional<Placement> placement_;
};

}  // namespace zoo
