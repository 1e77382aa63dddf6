/*
 * Paints the grid as a checkerboard of diamonds: the cells near the view are collected once, then
 * filled, then outlined from the same list.
 */
#include "render/grid_preview.h"

#include <array>
#include <vector>

namespace zoo {

namespace {

constexpr double OUTLINE_WIDTH = 1.0;

// The corners run top, right, bottom, left, so that they form a closed ring: cell (0, 0) gives (0,
// -16), (32, 0), (0, 16), (-32, 0).
std::array<engine::Vec2, 4> diamond(engine::Cell cell) {
    const engine::Vec2 c = cell_centre(cell);
    const double half_w = CELL_WIDTH / 2.0;
    const double half_h = CELL_HEIGHT / 2.0;
    return {{{c.x, c.y - half_h}, {c.x + half_w, c.y}, {c.x, c.y + half_h}, {c.x - half_w, c.y}}};
}

// The cells whose diamonds overlap the screen.
std::vector<engine::Cell> visible_cells(const engine::Canvas& canvas) {
    const engine::Vec2 top_left = canvas.view().to_world({0.0, 0.0});
    const engine::Vec2 bottom_right = canvas.view().to_world(canvas.size());
    std::vector<engine::Cell> cells;
    for (int y = GRID_FIRST_CELL; y <= GRID_LAST_CELL; ++y) {
        for (int x = GRID_FIRST_CELL; x <= GRID_LAST_CELL; ++x) {
            const engine::Vec2 c = cell_centre({x, y});
            // This tests the diamond's bounding box, so a cell beside a screen corner may be
            // listed though its diamond stays outside.
            if (c.x + CELL_WIDTH / 2.0 > top_left.x && c.x - CELL_WIDTH / 2.0 < bottom_right.x &&
                c.y + CELL_HEIGHT / 2.0 > top_left.y && c.y - CELL_HEIGHT / 2.0 < bottom_right.y) {
                cells.push_back({x, y});
            }
        }
    }
    return cells;
}

}  // namespace

void draw_grid_preview(engine::Canvas& canvas) {
    const std::vector<engine::Cell> cells = visible_cells(canvas);
    for (engine::Cell cell : cells) {
        // Comparing with 0 also works for negative cells: a sum of -45 leaves -1, which counts as
        // odd.
        canvas.fill_polygon(diamond(cell), (cell.x + cell.y) % 2 == 0 ? GRASS_LIGHT : GRASS_DARK);
    }
    // Outlines after every fill, so no neighbour's fill covers half of one.
    for (engine::Cell cell : cells) canvas.draw_polyline(diamond(cell), OUTLINE_WIDTH, GRASS_OUTLINE, true);
}

}  // namespace zoo
