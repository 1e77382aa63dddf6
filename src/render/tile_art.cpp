/*
 * Paints one cell's diamond into a fresh image, with shapes computed here instead of loaded
 * pictures. Each make function builds a TileCanvas, fills the diamond with a base colour or a
 * fade, adds details where its kind has them, and moves the image out. Random marks come from a
 * Scatter seeded by colour and by pattern or side, so a tile drawn again looks the same.
 * Coordinates are world pixels from the cell's centre with y pointing down, and TileFrame gives
 * the image's size and place in those terms. No state is kept between calls, but the order of
 * random draws within a tile decides its look.
 */
#include "render/tile_art.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/image_painter.h"
#include "render/looks/palette.h"
#include "render/looks/shapes.h"

namespace zoo {

namespace {

using engine::Color;
using engine::ImagePainter;
using engine::Vec2;
using IdRefs::DIRECTIONS;

// The diamond of a cell around its centre, clockwise from the top.
constexpr std::array<Vec2, 4> kCorners{Vec2{0.0, -16.0}, Vec2{32.0, 0.0}, Vec2{0.0, 16.0}, Vec2{-32.0, 0.0}};
// Must agree with kCorners: image size, sprite offset and margin growth are derived from this, the
// outlines from the corners.
constexpr Vec2 kHalfSize{32.0, 16.0};
// From a side of the diamond to the opposite side.
const double kAcross = 2.0 * 32.0 * 16.0 / std::hypot(32.0, 16.0);
// Below this scale a mark would be a pixel or less: tiles show only their colours.
constexpr double kMarkMinScale = 0.75;
// Shared by the paint's wash and the paint's edges, so that a patch and its border keep about the
// same strength.
constexpr double kPaintOpacity = 0.45;
// Depth of the fade in world pixels, before edge_share's wave shifts it.
constexpr double kEdgeFade = 12.0;
// Near the ends of a side the fade thins out, which rounds the corners of a patch of terrain.
constexpr double kEdgeTaper = 0.22;
// The strength left at the very end of a side; it climbs to full over the first 22% of the side's
// length, about 7.9 of 35.8 pixels.
constexpr double kEdgeCornerShare = 0.4;
constexpr double kCurbWidth = 3.0;
// Alpha 40 of 255, so the terrain below still shows through.
constexpr Color kTroddenEarth = Color::hex(0x6e5234, 40);
constexpr Color kFenceFoot = Color::hex(0x3e2c1a, 150);
constexpr double kFenceFootWidth = 9.0;

// The side's corners in clockwise order: north runs top to right, east right to bottom, south bottom to
// left, west left to top.
std::size_t first_corner(DIRECTIONS side) {
    switch (side) {
        case DIRECTIONS::N:
            return 0;
        case DIRECTIONS::E:
            return 1;
        case DIRECTIONS::S:
            return 2;
        case DIRECTIONS::W:
            return 3;
    }
    return 0;
}

// Wraps around, so callers can step on from any side's first corner: west starts at corner 3 and
// ends at corner 4, which is the top again. Adding 3 gives the corner before, with no negative
// index.
Vec2 corner(std::size_t index) { return kCorners[index % kCorners.size()]; }

// A small generator seeded per tile: the same tile always draws the same marks.
class Scatter {
  public:
    // Seed 0 starts from the added constant, as an xorshift state of zero would stay zero. The
    // four discarded steps mix the seed's bits before a value is used.
    explicit Scatter(std::uint32_t seed) : state_(seed * 2654435761u + 0x9e3779b9u) {
        for (int i = 0; i < 4; ++i) next();
    }

    // One xorshift step, of which the low 16 bits become a value from 0 to 1, both ends included.
    // Code that turns it into an index must allow for exactly 1.
    double next() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return static_cast<double>(state_ & 0xffffu) / 65535.0;
    }
    double between(double low, double high) { return low + (high - low) * next(); }
    // A point of the diamond kept `inset` (a share of its size) away from its sides.
    Vec2 inside(double inset = 0.1) {
        // u runs along the west-to-top side and v along the west-to-bottom side, so a square of
        // random numbers maps evenly onto the diamond. With u and v both 0.5 the point is the
        // centre: -32 + 16 + 16 = 0 across and -8 + 8 = 0 down.
        const double u = between(inset, 1.0 - inset);
        const double v = between(inset, 1.0 - inset);
        return corner(3) + (corner(0) - corner(3)) * u + (corner(2) - corner(3)) * v;
    }

  private:
    std::uint32_t state_;
};

// Folds the red, green and blue bytes, the pattern and the salt into one number; alpha plays no
// part. The salt separates tiles that share a colour and pattern, such as the variants of one
// terrain.
std::uint32_t seed_of(Color color, int pattern, int salt) {
    return (static_cast<std::uint32_t>(color.r) << 16 | static_cast<std::uint32_t>(color.g) << 8 | color.b) ^
           (static_cast<std::uint32_t>(pattern) * 131u) ^ (static_cast<std::uint32_t>(salt) * 7919u);
}

// An image of one tile with a painter that draws in world pixels around the cell's centre. Its clear
// pixels hold the tile's main colour, so that a filtered edge fades out in that colour, not in black.
struct TileCanvas {
    TileCanvas(double tile_scale, Color main)
        : scale(tile_scale),
          image(TileFrame::width(tile_scale), TileFrame::height(tile_scale), main.with_alpha(0)),
          painter(image) {
        const Vec2 margin{TileFrame::kMarginPixels, TileFrame::kMarginPixels};
        // Applied from right to left: move the diamond's box to start at zero, scale it to pixels,
        // then step over the margin. At scale 2 the cell's centre lands on (32 + 0) * 2 + 2 = 66
        // across and 16 * 2 + 2 = 34 down. TileFrame::offset undoes the same steps, so the two
        // must change together.
        painter.set_transform(engine::Affine::translation(margin) * engine::Affine::scaling(scale) *
                              engine::Affine::translation(kHalfSize));
    }
    bool shows_marks() const { return scale >= kMarkMinScale; }

    // Members are built in this order, and the painter needs the finished image it draws on, so it
    // has to stay last.
    double scale;
    engine::Image image;
    ImagePainter painter;
};

// How much the diamond grows, about its centre, to reach the tile's margin.
double margin_growth(double scale) { return 1.0 + TileFrame::kMarginPixels / (kHalfSize.y * scale); }

// The diamond grown into the margin, over its neighbours' first pixels.
std::vector<Vec2> covering_diamond(double scale) {
    std::vector<Vec2> points;
    for (const Vec2 point : kCorners) points.push_back(point * margin_growth(scale));
    return points;
}

// A clump of three to five curved blades rising from `base`.
void tuft(ImagePainter& painter, Scatter& scatter, Vec2 base, double height, Color color) {
    // The factor stays under 3 because next() can return exactly 1: 2.99 truncates to 2, for five
    // blades at most.
    const int blades = 3 + static_cast<int>(scatter.next() * 2.99);
    for (int i = 0; i < blades; ++i) {
        // Blades fan out evenly around upright, with some jitter: of three blades the middle one
        // leans 0 and the outer ones -1.1 and 1.1, each shifted by up to 0.5.
        const double lean = (i - (blades - 1) / 2.0) * 1.1 + scatter.between(-0.5, 0.5);
        const double tall = height * scatter.between(0.6, 1.0);
        // Foot, bend and tip. The bend has less than half of the lean at just over half of the
        // height, so the blade starts steep and curls outward.
        const Vec2 control[] = {base + Vec2{i * 0.3 - 0.5, 0.0}, base + Vec2{lean * 0.4, -tall * 0.55},
                                base + Vec2{lean, -tall}};
        painter.fill_polygon(tapered_stroke(smooth_open(control, 3), 0.8, 0.1), color);
    }
}

// A soft patch of a slightly different tone, fading out toward its rim.
void blotch(ImagePainter& painter, Vec2 centre, Vec2 radii, Color color) {
    painter.fill_ellipse(centre, radii, engine::Paint([=](Vec2 point) {
                             // Distance from the centre in units of the radii, so the rim is at 1
                             // for a wide ellipse too. Halfway out the fade is 1 - 0.25 = 0.75,
                             // which turns an alpha of 80 into 60. The clamp keeps samples just
                             // past the rim from giving a negative alpha.
                             const Vec2 d{(point.x - centre.x) / radii.x, (point.y - centre.y) / radii.y};
                             const double fade = std::clamp(1.0 - (d.x * d.x + d.y * d.y), 0.0, 1.0);
                             return color.with_alpha(static_cast<std::uint8_t>(std::lround(color.a * fade)));
                         }));
}

// Blades of grass, dry stalks, pebbles and the like, in the look's colours.
void terrain_marks(ImagePainter& painter, const TerrainLook& look, Scatter& scatter, int count) {
    const Color speck = look.speckle;
    const Color shade = darken(look.color, 0.12);
    const Color light = lighten(look.color, 0.12);
    switch (look.pattern) {
        case TerrainPattern::GRASS:
            for (int i = 0; i < count / 3; ++i) {
                tuft(painter, scatter, scatter.inside(0.14), 3.2, i % 3 == 0 ? shade : speck);
            }
            return;
        case TerrainPattern::SAVANNA:
            for (int i = 0; i < count / 4; ++i) {
                tuft(painter, scatter, scatter.inside(0.16), 5.0, i % 3 == 0 ? light : speck);
            }
            for (int i = 0; i < count / 2; ++i) painter.fill_ellipse(scatter.inside(0.1), {0.5, 0.35}, shade);
            return;
        case TerrainPattern::SAND:
            for (int i = 0; i < count; ++i) painter.fill_ellipse(scatter.inside(0.08), {0.5, 0.4}, speck);
            for (int i = 0; i < 3; ++i) {
                // A ripple reaches 6 pixels to each side of its point, and the inset of 0.3 leaves
                // room for that within the diamond.
                const Vec2 at = scatter.inside(0.3);
                const Vec2 ripple[] = {at + Vec2{-6.0, 0.0}, at + Vec2{0.0, -1.5}, at + Vec2{6.0, 0.0}};
                painter.stroke_polyline(smooth_open(ripple), 0.6, darken(look.color, 0.06));
            }
            return;
        case TerrainPattern::DIRT:
            for (int i = 0; i < count / 2; ++i) painter.fill_ellipse(scatter.inside(0.12), {1.6, 0.9}, speck);
            for (int i = 0; i < count / 3; ++i) painter.fill_ellipse(scatter.inside(0.12), {0.6, 0.4}, light);
            return;
        case TerrainPattern::GRAVEL:
            for (int i = 0; i < count; ++i) {
                const Vec2 at = scatter.inside(0.1);
                painter.fill_ellipse(at, {1.3, 0.8}, speck);
                // The highlight sits up and to the left and is drawn after its pebble, which
                // leaves a darker rim at the lower right.
                painter.fill_ellipse(at + Vec2{-0.3, -0.3}, {0.6, 0.35}, lighten(speck, 0.3));
            }
            return;
        case TerrainPattern::SNOW:
            for (int i = 0; i < count / 4; ++i)
                painter.fill_ellipse(scatter.inside(0.25), {4.5, 1.8},
                                     lighten(look.color, 0.4).with_alpha(150));
            for (int i = 0; i < count / 3; ++i) painter.fill_ellipse(scatter.inside(0.1), {0.6, 0.6}, speck);
            return;
        case TerrainPattern::LEAVES:
            for (int i = 0; i < count; ++i) {
                const Vec2 at = scatter.inside(0.12);
                // The three colours take turns by index, so each gets a third of the leaves while
                // their places stay random.
                const Color leaf = i % 3 == 0 ? look.color : (i % 3 == 1 ? speck : light);
                painter.fill_polygon(
                    rotated(engine::ellipse_points(at, {1.7, 0.8}), at, scatter.between(0, 180)), leaf);
            }
            return;
        case TerrainPattern::WEEDS:
            for (int i = 0; i < count / 3; ++i) {
                const Vec2 at = scatter.inside(0.15);
                // Three blades share one foot, and the colour changes from clump to clump, not
                // from blade to blade.
                for (const double lean : {-1.6, 0.0, 1.6}) {
                    const Vec2 blade[] = {at, at + Vec2{lean, -scatter.between(2.5, 4.0)}};
                    painter.stroke_polyline(blade, 0.8, i % 2 == 0 ? speck : look.color);
                }
            }
            return;
        case TerrainPattern::ANTHILLS:
            for (int i = 0; i < count / 2; ++i) painter.fill_ellipse(scatter.inside(0.1), {0.6, 0.5}, speck);
            for (int i = 0; i < 2; ++i) {
                // Each hill is laid from back to front: a translucent shadow on the ground, the
                // whole cone, then its right half again in a darker tone, which makes the light
                // seem to come from the left.
                const Vec2 at = scatter.inside(0.3);
                painter.fill_ellipse(at + Vec2{0.0, 0.5}, {4.5, 1.6},
                                     darken(look.color, 0.25).with_alpha(120));
                painter.fill_polygon(
                    std::vector<Vec2>{at + Vec2{-4.0, 0.5}, at + Vec2{0.0, -4.5}, at + Vec2{4.0, 0.5}},
                    look.color);
                painter.fill_polygon(
                    std::vector<Vec2>{at + Vec2{0.0, -4.5}, at + Vec2{4.0, 0.5}, at + Vec2{0.0, 0.5}},
                    darken(look.color, 0.15));
            }
            return;
    }
}

// Seams parallel to one pair of the diamond's sides, at `count` even steps, so they run on across cells.
void seams(ImagePainter& painter, int count, bool along_x, double width, Color color) {
    // Starts at 1 and stops before `count`, so no seam lies on the diamond's own sides: a count of
    // 4 gives three seams, at 0.25, 0.5 and 0.75. Both ends sit at the same share of opposite
    // sides, which is where the next cell's seams begin.
    for (int i = 1; i < count; ++i) {
        const double t = static_cast<double>(i) / count;
        // With `along_x` the seam goes from the upper left side to the lower right one, the way
        // the screen position moves as a cell's x grows; otherwise it follows y.
        const Vec2 from = along_x ? lerp(corner(3), corner(0), t) : lerp(corner(3), corner(2), t);
        const Vec2 to = along_x ? lerp(corner(2), corner(1), t) : lerp(corner(0), corner(1), t);
        const Vec2 seam[] = {from, to};
        painter.stroke_polyline(seam, width, color);
    }
}

// Draws only what lies on top of the surface; the caller has already filled the diamond with the
// look's colour. Seams use no random draws, so paved tiles of one look have the same surface
// whatever their shape.
void path_surface(ImagePainter& painter, const PathLook& look, Scatter& scatter) {
    const Color line = darken(look.color, 0.16);
    switch (look.pattern) {
        case PathPattern::PAVED:
            seams(painter, 4, true, 0.6, line);
            seams(painter, 4, false, 0.6, line);
            return;
        case PathPattern::WOOD:
            seams(painter, 6, true, 0.7, darken(look.color, 0.25));
            for (int i = 0; i < 10; ++i) painter.fill_ellipse(scatter.inside(0.1), {0.9, 0.3}, line);
            return;
        case PathPattern::STONE:
            for (int row = 0; row < 3; ++row) {
                for (int column = 0; column < 3; ++column) {
                    // The middle of the stone's slot in a three-by-three grid, as a share of the
                    // side: 1/6, 1/2 or 5/6, moved by up to 0.08 / 3, about 0.027. Such small
                    // moves look laid by hand yet keep the grid's rows.
                    const double u = (column + 0.5 + scatter.between(-0.08, 0.08)) / 3.0;
                    const double v = (row + 0.5 + scatter.between(-0.08, 0.08)) / 3.0;
                    const Vec2 at = corner(3) + (corner(0) - corner(3)) * u + (corner(2) - corner(3)) * v;
                    std::vector<Vec2> stone = regular_polygon(at, 6, 5.2, scatter.between(0, 60));
                    // Squashes the hexagon toward its own centre line, so that it seems to lie
                    // flat on the ground as the diamond does.
                    for (Vec2& point : stone) point.y = at.y + (point.y - at.y) * 0.55;
                    const Color face = shift_hsl(lighten(look.color, 0.1), 0.0, scatter.between(-0.04, 0.04));
                    painter.fill_polygon(stone, face);
                    // The stroke runs along an open line, so the first point is repeated to close
                    // the outline. This comes after the fill, which needs no closing point.
                    stone.push_back(stone.front());
                    painter.stroke_polyline(stone, 0.6, line);
                }
            }
            return;
        case PathPattern::GRAVEL:
            for (int i = 0; i < 40; ++i) painter.fill_ellipse(scatter.inside(0.06), {0.8, 0.55}, line);
            for (int i = 0; i < 16; ++i)
                painter.fill_ellipse(scatter.inside(0.06), {0.6, 0.4}, lighten(look.color, 0.2));
            return;
        case PathPattern::DIRT:
            for (int i = 0; i < 12; ++i) painter.fill_ellipse(scatter.inside(0.1), {1.8, 0.9}, line);
            for (int i = 0; i < 10; ++i)
                painter.fill_ellipse(scatter.inside(0.1), {0.6, 0.4}, lighten(look.color, 0.15));
            return;
    }
}

// A raised border along the side, whose ends follow the neighbouring sides so that the curbs of a row
// of path cells join.
void curb(ImagePainter& painter, const PathLook& look, DIRECTIONS side, double scale) {
    const std::size_t first = first_corner(side);
    const Vec2 from = corner(first);
    const Vec2 to = corner(first + 1);
    // Moving along a neighbouring side by a share t goes t * kAcross away from this side, so 3 /
    // 28.6, about 0.105, gives a curb 3 pixels wide. For the north side the top corner (0, -16)
    // yields an inner corner near (-3.4, -14.3).
    const double inward = kCurbWidth / kAcross;
    const Vec2 from_inner = lerp(from, corner(first + 3), inward);
    const Vec2 to_inner = lerp(to, corner(first + 2), inward);
    const double grow = margin_growth(scale);
    // Only the outer edge is grown into the margin. The inner edge keeps its place, so the curb's
    // visible width inside the cell does not depend on the scale.
    painter.fill_polygon(std::vector<Vec2>{from * grow, to * grow, to_inner, from_inner}, look.edge_color);
    const Vec2 inner[] = {from_inner, to_inner};
    painter.stroke_polyline(inner, 0.6, darken(look.edge_color, 0.3));
}

double smoothstep(double t) {
    // The clamp lets callers pass values outside 0 to 1, and edge_share relies on it both beyond
    // the fade and past the ends of a side.
    t = std::clamp(t, 0.0, 1.0);
    return t * t * (3.0 - 2.0 * t);
}

// How much of a terrain fading in from the side shows at a point: full at the side, none beyond the
// fade, along a wavy line, and less toward the side's ends.
double edge_share(Vec2 point, DIRECTIONS side) {
    const std::size_t first = first_corner(side);
    const Vec2 from = corner(first);
    const Vec2 along = corner(first + 1) - from;
    const double length = along.length();
    const Vec2 offset = point - from;
    // The cross product over the side's length is the distance from the side's line, and the dot
    // product below is the position along it, from 0 to about 35.8. Points in the grown margin can
    // lie outside that range; they get a negative `from_end` and so the end's strength of 0.4.
    const double distance = std::abs(along.x * offset.y - along.y * offset.x) / length;
    const double position = (along.x * offset.x + along.y * offset.y) / length;
    // Two sines of different lengths add up to at most 3.2 pixels either way, so the fade ends
    // between 8.8 and 15.2 pixels from the side, well short of the opposite one at 28.6. The
    // corner index shifts the first sine, which gives each side its own line.
    const double wave =
        2.2 * std::sin(position * 0.3 + static_cast<double>(first)) + 1.0 * std::sin(position * 0.85);
    const double from_end = std::min(position, length - position) / (length * kEdgeTaper);
    const double taper = kEdgeCornerShare + (1.0 - kEdgeCornerShare) * smoothstep(from_end);
    return smoothstep(1.0 - (distance + wave) / kEdgeFade) * taper;
}

// How much of the darker ground along the fenced sides shows at a point: full at a side, fading out
// inward. Straight, so that the bands of neighbouring cells join.
double fence_foot_share(Vec2 point, std::span<const DIRECTIONS> sides) {
    double share = 0.0;
    for (const DIRECTIONS side : sides) {
        const std::size_t first = first_corner(side);
        const Vec2 along = corner(first + 1) - corner(first);
        const Vec2 offset = point - corner(first);
        const double distance = std::abs(along.x * offset.y - along.y * offset.x) / along.length();
        // Squared below, so the darkness gathers near the fence: 3 pixels in, the fade is 2/3 and
        // the share about 0.44.
        const double fade = std::clamp(1.0 - distance / kFenceFootWidth, 0.0, 1.0);
        // Takes the strongest side instead of a sum, so the corner between two fences gets no
        // darker than a single side. With no sides the share stays 0.
        share = std::max(share, fade * fade);
    }
    return share;
}

}  // namespace

// Rounds up so that a fractional scale never cuts the diamond, then adds the margin on both sides:
// 64 + 4 = 68 pixels at scale 1.
int TileFrame::width(double scale) {
    return static_cast<int>(std::ceil(2.0 * kHalfSize.x * scale)) + 2 * kMarginPixels;
}

int TileFrame::height(double scale) {
    return static_cast<int>(std::ceil(2.0 * kHalfSize.y * scale)) + 2 * kMarginPixels;
}

Vec2 TileFrame::offset(double scale) {
    // The margin is in image pixels and has to be turned into world pixels: at scale 2 it is 1,
    // for an offset of (-33, -17).
    const double margin = kMarginPixels / scale;
    return {-kHalfSize.x - margin, -kHalfSize.y - margin};
}

engine::Image make_ground_tile(const TerrainLook& look, int variant, double scale) {
    TileCanvas tile(scale, look.color);
    // Variant 1 is slightly darker, and any value other than 0 or 1 slightly lighter. The step is
    // small so that variants side by side do not look like a chequerboard.
    const double tone = variant == 0 ? 0.0 : (variant == 1 ? -0.006 : 0.006);
    tile.painter.fill_polygon(covering_diamond(scale), shift_hsl(look.color, 0.0, tone));
    // The image is a member of `tile`, which a plain return would copy; the move hands its pixels
    // over.
    if (!tile.shows_marks()) return std::move(tile.image);
    Scatter scatter(seed_of(look.color, static_cast<int>(look.pattern), variant));
    // Blotches go under the marks and take the first random draws, so a change in their number
    // also moves every mark. The inset of 0.3 holds the largest one, 10 by 5 pixels, within the
    // diamond.
    for (int i = 0; i < 3; ++i) {
        const Color tint = (i % 2 == 0 ? darken(look.color, 0.05) : lighten(look.color, 0.04)).with_alpha(80);
        blotch(tile.painter, scatter.inside(0.3), {scatter.between(6.0, 10.0), scatter.between(3.0, 5.0)},
               tint);
    }
    terrain_marks(tile.painter, look, scatter, 24);
    return std::move(tile.image);
}

engine::Image make_paint_tile(const TerrainLook& look, int variant, double scale) {
    TileCanvas tile(scale, look.color);
    tile.painter.fill_polygon(covering_diamond(scale),
                              look.color.with_alpha(static_cast<std::uint8_t>(255 * kPaintOpacity)));
    if (!tile.shows_marks()) return std::move(tile.image);
    // Adding 3 keeps the salts of variants 0 to 2 apart from those of the ground tiles, and the
    // speckle colour takes the place of the main one, so the marks do not repeat the ground's
    // layout below.
    Scatter scatter(seed_of(look.speckle, static_cast<int>(look.pattern), variant + 3));
    terrain_marks(tile.painter, look, scatter, 36);
    return std::move(tile.image);
}

engine::Image make_edge_tile(const TerrainLook& look, DIRECTIONS side, bool is_paint, double scale) {
    TileCanvas tile(scale, look.color);
    const double opacity = is_paint ? kPaintOpacity : 1.0;
    const Color color = look.color;
    tile.painter.fill_polygon(covering_diamond(scale), engine::Paint([=](Vec2 point) {
                                  // The share is worked out for each painted point and scaled by
                                  // the opacity, so a paint's edge peaks at about 115 of 255 and a
                                  // ground's edge at 255.
                                  const double alpha = edge_share(point, side) * opacity * 255.0;
                                  return color.with_alpha(static_cast<std::uint8_t>(std::lround(alpha)));
                              }));
    if (!tile.shows_marks()) return std::move(tile.image);
    // The side stands in for the pattern here, which gives the four edges of one terrain different
    // specks.
    Scatter scatter(seed_of(look.speckle, static_cast<int>(side), 11));
    for (int i = 0; i < 14; ++i) {
        const Vec2 at = scatter.inside(0.06);
        const double share = edge_share(at, side);
        // Specks appear only where the terrain clearly shows, and fade with it: at a share of 0.8
        // the alpha is 204, or 91 for paint. Points near a side's ends, where the taper is below
        // 0.6, get none. A rejected point still uses up its random draws.
        if (share > 0.6)
            tile.painter.fill_ellipse(
                at, {0.7, 0.5}, look.speckle.with_alpha(static_cast<std::uint8_t>(255 * share * opacity)));
    }
    return std::move(tile.image);
}

engine::Image make_path_tile(const PathLook& look, int shape, double scale) {
    TileCanvas tile(scale, look.color);
    tile.painter.fill_polygon(covering_diamond(scale), look.color);
    if (tile.shows_marks()) {
        Scatter scatter(seed_of(look.color, static_cast<int>(look.pattern), shape));
        path_surface(tile.painter, look, scatter);
    }
    // Curbs come after the surface so that they cover its marks, and they are drawn at small
    // scales too, where the surface is a plain colour. Shape 0 joins east and west, so it gets
    // curbs on the south and north.
    const PathSides joined = path_shape_sides(shape);
    if (!joined.east) curb(tile.painter, look, DIRECTIONS::E, scale);
    if (!joined.south) curb(tile.painter, look, DIRECTIONS::S, scale);
    if (!joined.west) curb(tile.painter, look, DIRECTIONS::W, scale);
    if (!joined.north) curb(tile.painter, look, DIRECTIONS::N, scale);
    return std::move(tile.image);
}

engine::Image make_enclosure_ground_tile(engine::Cell frame_piece, double scale) {
    TileCanvas tile(scale, kTroddenEarth);
    // Both fills use the diamond without growth, which keeps these translucent colours out of the
    // margin.
    const std::vector<Vec2> diamond(kCorners.begin(), kCorners.end());
    tile.painter.fill_polygon(diamond, kTroddenEarth);
    std::vector<DIRECTIONS> fenced;
    // Column and row are tested apart, so a corner piece gets two sides: (0, 0) is fenced on the
    // west and north. The middle piece (1, 1) gets none and keeps the plain tint.
    if (frame_piece.x == 0) fenced.push_back(DIRECTIONS::W);
    if (frame_piece.x == 2) fenced.push_back(DIRECTIONS::E);
    if (frame_piece.y == 0) fenced.push_back(DIRECTIONS::N);
    if (frame_piece.y == 2) fenced.push_back(DIRECTIONS::S);
    if (fenced.empty()) return std::move(tile.image);
    // A second layer over the tint, at most as strong as kFenceFoot's alpha of 150 and fully clear
    // from 9 pixels inward.
    tile.painter.fill_polygon(diamond, engine::Paint([fenced](Vec2 point) {
                                  const double alpha = fence_foot_share(point, fenced) * kFenceFoot.a;
                                  return kFenceFoot.with_alpha(static_cast<std::uint8_t>(std::lround(alpha)));
                              }));
    return std::move(tile.image);
}

// Sides that are not named stay false and so receive a curb in make_path_tile: shape 7 leaves out
// only the north. Any number without a case of its own becomes the straight north-south piece.
PathSides path_shape_sides(int shape) {
    switch (shape) {
        case 0:
            return {.east = true, .west = true};
        case 2:
            return {true, true, true, true};
        case 3:
            return {.east = true, .south = true};
        case 4:
            return {.east = true, .north = true};
        case 5:
            return {.south = true, .west = true};
        case 6:
            return {.west = true, .north = true};
        case 7:
            return {.east = true, .south = true, .west = true};
        case 8:
            return {.east = true, .west = true, .north = true};
        case 9:
            return {.south = true, .west = true, .north = true};
        case 10:
            return {.east = true, .south = true, .north = true};
        default:  // 1, and the new cell's shape
            return {.south = true, .north = true};
    }
}

}  // namespace zoo
