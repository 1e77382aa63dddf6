#pragma once

#include <memory>
#include <optional>
#include <span>
#include <unordered_set>
#include <utility>
#include <vector>

#include "core/content/records/fence_resource.h"
#include "engine/timer.h"
#include "engine/vec2.h"
#include "world/enclosures/enclosure_cells.h"
#include "world/enclosures/enclosure_fence.h"
#include "world/enclosures/fence_layout.h"

namespace zoo {

// An enclosure's fence: where it stands, what it has charged, and its gate. Each border cell is charged
// once in the enclosure's life (its fence type's segment cost, with a money text and any lake on it
// removed); a change of type or a rebuild charges nothing more. The gate's door stands open while any of
// its 2.5 s openings runs.
class EnclosureFenceManager {
  public:
    static constexpr double kDoorOpenSeconds = 2.5;

    // The enclosure whose screen a tap on the gate opens, and where gates put their tap areas (none: the
    // gate is not tapped).
    EnclosureFenceManager(engine::Object& enclosure, ClickDetectorAreas* click_areas)
        : enclosure_(enclosure), click_areas_(click_areas) {}
    EnclosureFenceManager(const EnclosureFenceManager&) = delete;
    EnclosureFenceManager& operator=(const EnclosureFenceManager&) = delete;

    // Rebuilds the whole fence for the cells: the gate goes with the old pieces (the enclosure places it
    // again), and the border cells never fenced before are charged.
    void build_enclosure_fence(const EnclosureCells& cells, const fence_resource& fence);
    // Cells whose fence was paid elsewhere (an absorbed enclosure, the enclosure a part was cut from): they
    // are never charged here.
    void count_as_paid(std::span<const engine::Cell> cells);
    std::vector<engine::Cell> paid_cells_among(std::span<const engine::Cell> cells) const;
    // Takes the fence down: no layout, no gate.
    void remove_enclosure_fence();

    // A gate on the cell (or its south or west neighbour, see FenceLayout::gate_at); the cell outside it,
    // or none when refused, which changes nothing. A new gate replaces the old.
    std::optional<engine::Cell> place_entrance(engine::Cell cell);
    // No gate any more; the caller frees its cell in the grid.
    void remove_entrance();
    // The door opens for kDoorOpenSeconds; openings that overlap keep it open until the last ends.
    void open_door();

    const FenceLayout* layout() const { return layout_.get(); }
    // The pieces of the last build, in the order they were made (east, south, west, north sides).
    const std::vector<std::unique_ptr<EnclosureFence>>& fence_pieces() const { return pieces_; }
    const std::optional<FenceGate>& entrance_node() const { return gate_; }
    bool is_door_open() const { return !door_openings_.empty(); }
    const fence_resource* fence_res() const { return fence_; }

  private:
    void charge_new_fence_cells();
    void make_pieces();
    EnclosureFence* gate_piece() const;
    void show_door() const;

    engine::Object& enclosure_;
    ClickDetectorAreas* click_areas_;

    std::unique_ptr<FenceLayout> layout_;
    std::vector<std::unique_ptr<EnclosureFence>> pieces_;
    const fence_resource* fence_ = nullptr;
    std::unordered_set<engine::Cell, engine::CellHash> previous_fence_cells_;
    std::optional<FenceGate> gate_;
    std::vector<std::pair<int, std::unique_ptr<engine::Timer>>> door_openings_;  // those still running
    int next_opening_ = 0;
};

}  // namespace zoo
