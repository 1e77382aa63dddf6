#pragma once

#include "core/content/looks.h"
#include "core/id_refs.h"
#include "engine/image.h"
#include "engine/vec2.h"

namespace zoo {

// The pictures of the world's tiles, drawn for a detail scale (screen pixels per world pixel). Each
// covers its cell's diamond, 64 x 32 world pixels, and two image pixels around it: neighbours overlap by
// more than a screen pixel at any zoom that the scale is chosen for, so no seam shows between them.
struct TileFrame {
    static constexpr int kMarginPixels = 2;

    static int width(double scale);
    static int height(double scale);
    // From the cell's centre to the image's top-left corner, in world pixels.
    static engine::Vec2 offset(double scale);
};

// The ground: the terrain's colour with its pattern; the three variants differ in tone and marks.
engine::Image make_ground_tile(const TerrainLook& look, int variant, double scale);
// A paint terrain over the ground: a wash of its colour under its marks.
engine::Image make_paint_tile(const TerrainLook& look, int variant, double scale);
// The terrain fading in over one side of a cell from the neighbour on that side; a paint edge is as
// faint as the paint's wash.
engine::Image make_edge_tile(const TerrainLook& look, IdRefs::DIRECTIONS side, bool is_paint, double scale);
// A path cell of a shape (the path layer's column, 0 to 10): the surface over the whole cell, with a curb
// along each side that leads to no path.
engine::Image make_path_tile(const PathLook& look, int shape, double scale);

// An enclosure's trodden ground over a cell: a faint earthen tint, darker along the sides of the cell that
// its piece of the enclosure's three-by-three frame (column 0 west, 2 east; row 0 north, 2 south) fences.
engine::Image make_enclosure_ground_tile(engine::Cell frame_piece, double scale);

// The sides of a cell that a path shape joins to its neighbours, in the order east, south, west, north.
struct PathSides {
    bool east = false;
    bool south = false;
    bool west = false;
    bool north = false;
};
PathSides path_shape_sides(int shape);

}  // namespace zoo
