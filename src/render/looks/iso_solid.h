#pragma once

#include <span>
#include <vector>

#include "core/id_refs.h"
#include "engine/color.h"
#include "engine/image_painter.h"
#include "engine/vec2.h"

namespace zoo {

// A point of a thing standing on the grid: `u` and `v` in cells along the grid's x and y from where it
// stands, `z` in world pixels up from the ground.
struct IsoPoint {
    double u = 0.0;
    double v = 0.0;
    double z = 0.0;
};

// Where the point shows, in world pixels from where the thing stands.
constexpr engine::Vec2 iso_project(IsoPoint p) { return {(p.u - p.v) * 32.0, (p.u + p.v) * 16.0 - p.z}; }

using IsoFace = std::vector<IsoPoint>;

// A box standing upright on the grid, from `u0` to `u1`, `v0` to `v1` and `z0` to `z1`.
struct IsoBox {
    double u0 = 0.0;
    double u1 = 0.0;
    double v0 = 0.0;
    double v1 = 0.0;
    double z0 = 0.0;
    double z1 = 0.0;

    double height() const { return z1 - z0; }
    IsoPoint centre() const { return {(u0 + u1) / 2.0, (v0 + v1) / 2.0, (z0 + z1) / 2.0}; }
    // A point on the wall of `side` (E is the u1 wall, S the v1 wall, W the u0 wall, N the v0 wall): `s` runs
    // along the wall from 0 to 1, left to right as the wall shows from the front, `z` up, and `out` in
    // cells away from the wall.
    IsoPoint on_side(IdRefs::DIRECTIONS side, double s, double z, double out = 0.0) const;
    // The rectangle of the wall of `side` from `s0` to `s1` along it and `z0` to `z1` up.
    IsoFace side_rect(IdRefs::DIRECTIONS side, double s0, double s1, double z0, double z1,
                      double out = 0.0) const;
    std::vector<IsoFace> faces() const;
};

// True for the walls the viewer sees: the E and S ones.
constexpr bool is_front_side(IdRefs::DIRECTIONS side) {
    return side == IdRefs::DIRECTIONS::E || side == IdRefs::DIRECTIONS::S;
}

// A box's footprint with `inset` cells kept clear inside a footprint of `across_u` by `across_v` cells
// that ends at the start cell (the one at u = v = 0).
IsoBox footprint_box(int across_u, int across_v, double inset, double z0, double z1);

// A roof ridged along u (`along_u`) or v over the top of `box`, rising by `rise`, its eaves reaching
// `overhang` cells beyond the walls: first its two gable ends, then its two slopes, in the order they are
// drawn.
std::vector<IsoFace> gable_roof(const IsoBox& box, double rise, double overhang, bool along_u);
// A roof of four slopes meeting at a point `rise` above the middle of the top of `box`.
std::vector<IsoFace> pyramid_roof(const IsoBox& box, double rise, double overhang);

// True when the viewer sees the front of `face` of a solid whose middle is `inside`.
bool faces_viewer(const IsoFace& face, IsoPoint inside);

// Fills the faces of a convex solid that face the viewer, each shaded by how it turns to the light.
void fill_solid(engine::ImagePainter& painter, std::span<const IsoFace> faces, engine::Color color);
// The same with a colour for each face.
void fill_solid(engine::ImagePainter& painter, std::span<const IsoFace> faces,
                std::span<const engine::Color> colors);
// Fills a flat shape lying on one face (a door, a window), shaded as that face.
void fill_on_face(engine::ImagePainter& painter, const IsoFace& shape, IsoPoint inside, engine::Color color);
// A box drawn as a solid.
void fill_box(engine::ImagePainter& painter, const IsoBox& box, engine::Color color);

}  // namespace zoo
