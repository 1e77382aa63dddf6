/*
 * Builds boxes and roofs as lists of flat faces in cell coordinates and paints them as shaded
 * solids. Painting takes the average of all corners as a point inside, turns each face's normal
 * away from it, skips faces turned from the viewer, and projects and fills the rest in list order.
 * Since the inside point settles the normal's direction, a face's corners may run either way
 * round. The method suits convex solids, whose visible faces do not cover one another.
 */
#include "render/looks/iso_solid.h"

#include <algorithm>
#include <cmath>

#include "render/looks/palette.h"

namespace zoo {

namespace {

using engine::Vec2;
using IdRefs::DIRECTIONS;

// Cells and pixels in one measure, so that normals are true: a cell's side is 32 of these along u or v.
struct Metric {
    double x;
    double y;
    double z;
};

Metric metric(IsoPoint p) { return {p.u * 32.0, p.v * 32.0, p.z}; }
Metric minus(Metric a, Metric b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
double dot(Metric a, Metric b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
Metric cross(Metric a, Metric b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

// From the viewer's side (in this measure the view runs along (1, 1, 1)) and from the light's.
constexpr Metric kToViewer{1.0, 1.0, 1.0};
// Very nearly of unit length, so its dot product with a unit normal is the cosine that shaded
// expects. A level top gets 0.88 and is darkened by 0.054, a face towards +u gets 0.44 and 0.252,
// one towards +v gets 0.18 and 0.369, and faces turned from the light get the full 0.45.
constexpr Metric kToLight{0.44, 0.18, 0.88};

IsoPoint middle(const IsoFace& face) {
    IsoPoint sum;
    for (const IsoPoint& p : face) sum = {sum.u + p.u, sum.v + p.v, sum.z + p.z};
    const double n = static_cast<double>(std::max<std::size_t>(face.size(), 1));
    return {sum.u / n, sum.v / n, sum.z / n};
}

// The face's normal, pointing away from `inside`, of unit length.
Metric outward_normal(const IsoFace& face, IsoPoint inside) {
    Metric normal{0.0, 0.0, 0.0};
    const Metric first = metric(face.front());
    // Tries further corners while the first ones lie on one line and give no normal. The face must
    // not be empty; with no usable corners the normal stays zero, and faces_viewer then answers
    // false.
    for (std::size_t i = 2; i < face.size() && dot(normal, normal) < 1e-9; ++i)
        normal = cross(minus(metric(face[i - 1]), first), minus(metric(face[i]), first));
    if (dot(normal, minus(metric(middle(face)), metric(inside))) < 0.0)
        normal = {-normal.x, -normal.y, -normal.z};
    const double length = std::sqrt(dot(normal, normal));
    return length > 0.0 ? Metric{normal.x / length, normal.y / length, normal.z / length} : normal;
}

engine::Color shaded(engine::Color color, Metric normal) {
    const double light = std::max(0.0, dot(normal, kToLight));
    return darken(color, 0.45 * (1.0 - light));
}

std::vector<Vec2> projected(const IsoFace& face) {
    std::vector<Vec2> points;
    points.reserve(face.size());
    for (const IsoPoint& p : face) points.push_back(iso_project(p));
    return points;
}

IsoPoint inside_of(std::span<const IsoFace> faces) {
    IsoFace all;
    for (const IsoFace& face : faces) all.insert(all.end(), face.begin(), face.end());
    return middle(all);
}

}  // namespace

// Here s runs from 0 to 1 along the side and out pushes the point off the wall. The sides S, E, N,
// W form one loop, each starting at the corner where the last one ended: S ends and E starts at
// u1, v1.
IsoPoint IsoBox::on_side(DIRECTIONS side, double s, double z, double out) const {
    switch (side) {
        case DIRECTIONS::E:
            return {u1 + out, v1 + s * (v0 - v1), z};
        case DIRECTIONS::S:
            return {u0 + s * (u1 - u0), v1 + out, z};
        case DIRECTIONS::W:
            return {u0 - out, v0 + s * (v1 - v0), z};
        case DIRECTIONS::N:
            return {u1 + s * (u0 - u1), v0 - out, z};
    }
    return {};
}

IsoFace IsoBox::side_rect(DIRECTIONS side, double s0, double s1, double bottom, double top,
                          double out) const {
    return {on_side(side, s0, bottom, out), on_side(side, s1, bottom, out), on_side(side, s1, top, out),
            on_side(side, s0, top, out)};
}

std::vector<IsoFace> IsoBox::faces() const {
    return {
        {{u0, v0, z1}, {u1, v0, z1}, {u1, v1, z1}, {u0, v1, z1}},  // top
        {{u0, v0, z0}, {u1, v0, z0}, {u1, v1, z0}, {u0, v1, z0}},  // bottom
        side_rect(DIRECTIONS::E, 0.0, 1.0, z0, z1),
        side_rect(DIRECTIONS::S, 0.0, 1.0, z0, z1),
        side_rect(DIRECTIONS::W, 0.0, 1.0, z0, z1),
        side_rect(DIRECTIONS::N, 0.0, 1.0, z0, z1),
    };
}

// The footprint grows from the cell centred on the origin towards smaller u and v: across_u 2 with
// inset 0.1 spans u from -1.4 to 0.4.
IsoBox footprint_box(int across_u, int across_v, double inset, double z0, double z1) {
    return {0.5 - across_u + inset, 0.5 - inset, 0.5 - across_v + inset, 0.5 - inset, z0, z1};
}

// Returns the two gables first and then the two slopes, an order that matters to a caller passing
// one colour per face. The gables stay flush with the walls, while the slopes overhang them and
// start 2 pixels below the wall's top.
std::vector<IsoFace> gable_roof(const IsoBox& box, double rise, double overhang, bool along_u) {
    // Built ridged along u; ridged along v is the same with u and v swapped.
    const auto point = [along_u](double along, double across, double z) {
        return along_u ? IsoPoint{along, across, z} : IsoPoint{across, along, z};
    };
    const double a0 = (along_u ? box.u0 : box.v0) - overhang;
    const double a1 = (along_u ? box.u1 : box.v1) + overhang;
    const double c0 = (along_u ? box.v0 : box.u0) - overhang;
    const double c1 = (along_u ? box.v1 : box.u1) + overhang;
    const double wall0 = along_u ? box.v0 : box.u0;
    const double wall1 = along_u ? box.v1 : box.u1;
    const double ridge = (c0 + c1) / 2.0;
    const double top = box.z1 + rise;
    const double eave = box.z1 - 2.0;
    const double gable0 = along_u ? box.u0 : box.v0;
    const double gable1 = along_u ? box.u1 : box.v1;
    return {
        {point(gable0, wall0, box.z1), point(gable0, wall1, box.z1), point(gable0, ridge, top)},
        {point(gable1, wall0, box.z1), point(gable1, wall1, box.z1), point(gable1, ridge, top)},
        {point(a0, c0, eave), point(a1, c0, eave), point(a1, ridge, top), point(a0, ridge, top)},
        {point(a0, c1, eave), point(a1, c1, eave), point(a1, ridge, top), point(a0, ridge, top)},
    };
}

std::vector<IsoFace> pyramid_roof(const IsoBox& box, double rise, double overhang) {
    const IsoPoint apex{(box.u0 + box.u1) / 2.0, (box.v0 + box.v1) / 2.0, box.z1 + rise};
    const double eave = box.z1 - 2.0;
    const IsoPoint corners[] = {{box.u0 - overhang, box.v0 - overhang, eave},
                                {box.u1 + overhang, box.v0 - overhang, eave},
                                {box.u1 + overhang, box.v1 + overhang, eave},
                                {box.u0 - overhang, box.v1 + overhang, eave}};
    std::vector<IsoFace> faces;
    for (int i = 0; i < 4; ++i) faces.push_back({corners[i], corners[(i + 1) % 4], apex});
    return faces;
}

// The small threshold also drops faces seen edge-on, which would project to a line.
bool faces_viewer(const IsoFace& face, IsoPoint inside) {
    return dot(outward_normal(face, inside), kToViewer) > 1e-6;
}

void fill_solid(engine::ImagePainter& painter, std::span<const IsoFace> faces, engine::Color color) {
    const std::vector<engine::Color> colors(faces.size(), color);
    fill_solid(painter, faces, colors);
}

// Needs at least as many colours as faces, matched by index. Nothing is sorted by depth, so where
// visible faces do overlap the later one wins.
void fill_solid(engine::ImagePainter& painter, std::span<const IsoFace> faces,
                std::span<const engine::Color> colors) {
    const IsoPoint inside = inside_of(faces);
    for (std::size_t i = 0; i < faces.size(); ++i) {
        if (faces_viewer(faces[i], inside)) fill_on_face(painter, faces[i], inside, colors[i]);
    }
}

// Does not test whether the shape can be seen, so a caller adding details to a wall checks
// faces_viewer itself. The shape is shaded by its own plane, and a detail parallel to its wall
// gets the same light.
void fill_on_face(engine::ImagePainter& painter, const IsoFace& shape, IsoPoint inside, engine::Color color) {
    painter.fill_polygon(projected(shape), shaded(color, outward_normal(shape, inside)));
}

void fill_box(engine::ImagePainter& painter, const IsoBox& box, engine::Color color) {
    fill_solid(painter, box.faces(), color);
}

}  // namespace zoo
