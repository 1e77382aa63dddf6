#pragma once

#include <array>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/vec2.h"
#include "world/enclosures/enclosure_cells.h"

namespace zoo {

// The side of a cell a fence piece stands on: the piece's sprite column.
enum class FenceSide : int { NORTH = 0, WEST = 1, SOUTH = 2, EAST = 3 };

// The neighbour on that side: the cell outside a gate there.
engine::Cell outside_of(engine::Cell cell, FenceSide side);

// One fence piece: the cell it stands on and its side, drawn just before (north, west) or after (east,
// south) the cell's own draw order.
struct FencePiece {
    engine::Cell cell;
    FenceSide side;

    int draw_order() const;
    bool operator==(const FencePiece&) const = default;
};

// A gate the fence accepts: the cell it stands on (the asked cell, or its south or west neighbour), its
// side, and the cell outside it.
struct FenceGate {
    engine::Cell cell;
    FenceSide side;
    engine::Cell outside;

    bool operator==(const FenceGate&) const = default;
};

// Where an enclosure's fence goes, from its cells: the border cells (one entry per open side, so with
// repeats), the pieces in the order they are made (east, south, west, north sides), and the ground piece
// of each cell in the three-by-three frame (column 0 west, 1 middle, 2 east; row 0 north, 1 middle, 2
// south).
class FenceLayout {
  public:
    static constexpr engine::Cell kMiddlePiece{1, 1};

    explicit FenceLayout(const EnclosureCells& cells);

    const std::vector<engine::Cell>& fence_cells() const { return fence_cells_; }
    const std::vector<FencePiece>& pieces() const { return pieces_; }
    // Interior cells and cells off the enclosure give (1, 1).
    engine::Cell ground_piece(engine::Cell cell) const;
    bool is_fence_cell(engine::Cell cell) const;

    // The gate asked for on `cell`, or none: a cell that is no fence cell passes to its south, else its
    // west neighbour; a corner or the end of a run refuses. A cell fenced on two sides gates the later of
    // east, south, west, north.
    std::optional<FenceGate> gate_at(engine::Cell cell) const;

  private:
    std::vector<engine::Cell> fence_cells_;
    std::vector<FencePiece> pieces_;
    std::unordered_map<engine::Cell, engine::Cell, engine::CellHash> ground_;  // frame pieces off (1, 1)
    std::unordered_map<engine::Cell, FenceSide, engine::CellHash> last_side_;  // the gate's side per cell
};

}  // namespace zoo
