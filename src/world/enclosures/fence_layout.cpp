/*
 * Works out where a fence stands around a set of cells, which ground piece each cell draws and
 * where a gate may go. The constructor first finds each cell's open sides and ground piece, then
 * lists the fence pieces one side after another and notes each cell's last side. The gate rules
 * rest on that last-side map, in which a cell appears exactly when at least one of its sides is
 * open.
 */
#include "world/enclosures/fence_layout.h"

#include "world/tile_map_ref.h"

namespace zoo {

namespace {

// The order in which a cell's sides are looked at for its ground piece, and the piece each open side
// draws; a later open side overrides an earlier one.
struct SidePiece {
    FenceSide side;
    engine::Cell piece;
};
// A cell open only on opposite sides keeps the later one: open to the east and west, it draws {0,
// 1}.
constexpr std::array<SidePiece, 4> kGroundSides{{{FenceSide::EAST, {2, 1}},
                                                 {FenceSide::NORTH, {1, 0}},
                                                 {FenceSide::WEST, {0, 1}},
                                                 {FenceSide::SOUTH, {1, 2}}}};
// The order in which pieces are made, which is also the order in which a later side takes the gate.
constexpr std::array<FenceSide, 4> kPieceSides{FenceSide::EAST, FenceSide::SOUTH, FenceSide::WEST,
                                               FenceSide::NORTH};

// Later corners win too: a lone cell, open on all four sides, ends with {0, 2}. With no two
// adjacent sides open, the given piece is returned.
engine::Cell corner_piece(bool east, bool north, bool west, bool south, engine::Cell piece) {
    if (east && north) piece = {2, 0};
    if (east && south) piece = {2, 2};
    if (west && north) piece = {0, 0};
    if (west && south) piece = {0, 2};
    return piece;
}

}  // namespace

engine::Cell outside_of(engine::Cell cell, FenceSide side) {
    switch (side) {
        case FenceSide::NORTH:
            return {cell.x, cell.y - 1};
        case FenceSide::WEST:
            return {cell.x - 1, cell.y};
        case FenceSide::SOUTH:
            return {cell.x, cell.y + 1};
        case FenceSide::EAST:
            return {cell.x + 1, cell.y};
    }
    return cell;
}

// Puts a piece just before or after its cell's own number: for cell (3, 2) that is 5 * 4 + 3 = 23,
// so north and west give 22, south and east 24.
int FencePiece::draw_order() const {
    const int own = (cell.x + cell.y) * 4 + cell.x;
    return side == FenceSide::NORTH || side == FenceSide::WEST ? own - 1 : own + 1;
}

FenceLayout::FenceLayout(const EnclosureCells& cells)
    : fence_cells_(TileMapRef::get_area_border_cells(cells.ordered())) {
    std::array<std::vector<engine::Cell>, 4> fenced;  // by FenceSide
    for (const engine::Cell cell : cells.ordered()) {
        engine::Cell piece = kMiddlePiece;
        std::array<bool, 4> open{};
        for (const auto& [side, side_piece] : kGroundSides) {
            if (cells.contains(outside_of(cell, side))) continue;
            open[static_cast<int>(side)] = true;
            fenced[static_cast<int>(side)].push_back(cell);
            piece = side_piece;
        }
        const auto is_open = [&open](FenceSide side) { return open[static_cast<int>(side)]; };
        piece = corner_piece(is_open(FenceSide::EAST), is_open(FenceSide::NORTH), is_open(FenceSide::WEST),
                             is_open(FenceSide::SOUTH), piece);
        // Middle pieces are not stored; ground_piece returns that piece for a cell it does not
        // find.
        if (piece != kMiddlePiece) ground_[cell] = piece;
    }
    for (const FenceSide side : kPieceSides) {
        for (const engine::Cell cell : fenced[static_cast<int>(side)]) {
            pieces_.push_back({cell, side});
            last_side_[cell] = side;
        }
    }
}

engine::Cell FenceLayout::ground_piece(engine::Cell cell) const {
    const auto found = ground_.find(cell);
    return found == ground_.end() ? kMiddlePiece : found->second;
}

bool FenceLayout::is_fence_cell(engine::Cell cell) const { return last_side_.contains(cell); }

std::optional<FenceGate> FenceLayout::gate_at(engine::Cell cell) const {
    if (!is_fence_cell(cell)) {
        if (is_fence_cell({cell.x, cell.y + 1})) {
            cell = {cell.x, cell.y + 1};
        } else if (is_fence_cell({cell.x - 1, cell.y})) {
            cell = {cell.x - 1, cell.y};
        } else {
            return std::nullopt;
        }
    }
    // East, south, west, north: whether each neighbour is a fence cell.
    const std::array<bool, 4> around{is_fence_cell({cell.x + 1, cell.y}), is_fence_cell({cell.x, cell.y + 1}),
                                     is_fence_cell({cell.x - 1, cell.y}),
                                     is_fence_cell({cell.x, cell.y - 1})};
    // In a 3 by 3 enclosure from (0, 0), the corner (0, 0) has fence cells to the east and south
    // and is refused, while (1, 0) has them to the east and west and passes. The modulo pairs
    // north with east.
    for (int side = 0; side < 4; ++side) {
        if (around[side] && around[(side + 1) % 4]) return std::nullopt;  // a corner
    }
    if (!(around[0] && around[2]) && !(around[1] && around[3])) return std::nullopt;  // no straight run
    // In a strip one cell wide running east to west, a middle cell is open to the south and north,
    // and north wins as the side made last.
    const FenceSide side = last_side_.at(cell);
    return FenceGate{cell, side, outside_of(cell, side)};
}

}  // namespace zoo
