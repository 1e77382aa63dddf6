#pragma once

#include "engine/canvas.h"
#include "engine/color.h"
#include "engine/vec2.h"

namespace zoo {

// The map's isometric grid, drawn as plain grass until the terrain drawing takes over.
inline constexpr int GRID_FIRST_CELL = -45;
inline constexpr int GRID_LAST_CELL = 44;
inline constexpr double CELL_WIDTH = 64.0;
inline constexpr double CELL_HEIGHT = 32.0;

inline constexpr engine::Color GRASS_LIGHT = engine::Color::hex(0x6fa84a);
inline constexpr engine::Color GRASS_DARK = engine::Color::hex(0x67a044);
inline constexpr engine::Color GRASS_OUTLINE = engine::Color::hex(0x568a38);

// The centre of a cell's diamond, in world pixels.
constexpr engine::Vec2 cell_centre(engine::Cell cell) {
    return {(cell.x - cell.y) * CELL_WIDTH / 2.0, (cell.x + cell.y) * CELL_HEIGHT / 2.0};
}

// The middle of the whole grid, in world pixels.
constexpr engine::Vec2 grid_centre() {
    return (cell_centre({GRID_FIRST_CELL, GRID_FIRST_CELL}) + cell_centre({GRID_LAST_CELL, GRID_LAST_CELL})) /
           2.0;
}

// Draws the cells the canvas shows, alternating the two greens in a checkerboard.
void draw_grid_preview(engine::Canvas& canvas);

}  // namespace zoo
