#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <unordered_set>
#include <vector>

#include "core/id_refs.h"
#include "engine/vec2.h"

namespace zoo {

class Enclosure;
class EnclosureManager;
class fence_resource;

// What the enclosure tool finds out about a dragged rectangle, in the order its preview asks.
struct EnclosureChecks {
    bool has_unfenceable_cell = false;
    bool border_crosses_lake = false;
    std::size_t touched = 0;               // enclosures that own a cell of the rectangle
    std::size_t touched_with_species = 0;  // of those, the ones holding animals
};

struct EnclosurePreview {
    IdRefs::HIGHLIGHT_TYPES type;
    bool shows_merged_area;  // else the rectangle
};

// Red for a rectangle that cannot be fenced, or whose fence would cross a lake; yellow for a new
// enclosure; blue over the merged area for an extension or a merge, unless two of the enclosures hold
// animals.
EnclosurePreview enclosure_preview(const EnclosureChecks& checks);

// A dragged rectangle with the enclosures it touches.
class EnclosureArea {
  public:
    EnclosureArea(std::span<const engine::Cell> rectangle, const EnclosureManager& manager);

    // The rectangle, then every other cell of the touched enclosures.
    const std::vector<engine::Cell>& merged() const { return merged_; }
    bool touches_enclosure() const { return !touched_.empty(); }
    // Whether a border cell of the merged area is a lake cell that no touched enclosure holds: the
    // fence of an extension or a merge may not run over it.
    bool border_crosses_lake() const;
    EnclosureChecks checks() const;

  private:
    std::span<const engine::Cell> rectangle_;
    std::vector<Enclosure*> touched_;
    std::unordered_set<engine::Cell, engine::CellHash> touched_cells_;
    std::vector<engine::Cell> merged_;
};

// The first cell, in order, that cannot belong to an enclosure.
std::optional<engine::Cell> first_unfenceable_cell(std::span<const engine::Cell> cells);

// Paints the rectangle's preview on the highlight layer.
void highlight_enclosure_area(std::span<const engine::Cell> rectangle, const EnclosureManager& manager);

// The release of a drag: refused with a tooltip over a cell that cannot be fenced (at its centre) or
// when an extension's fence would cross a lake (at `current`); else a new enclosure over the rectangle,
// or the touched enclosures merged with it.
void build_enclosure_area(std::span<const engine::Cell> rectangle, const fence_resource& fence,
                          engine::Vec2 current, EnclosureManager& manager);

}  // namespace zoo
