/*
 * Draws trees from a look and a variant number and packs them into a sheet of square frames.
 * make_tree_sheet() paints each placement in its own frame through draw_tree(), which picks a
 * drawing function by crown shape and hands it a TreeBrush holding the colours, the scale and the
 * random numbers. The drawing functions measure from one base point on the ground, with y growing
 * downwards, and paint from back to front, so the order of their calls decides what hides trunk
 * ends and joints. The random numbers are drawn in sequence from one seed, so an added or moved
 * draw changes the ones after it.
 */
#include "render/looks/tree_sheet.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "render/looks/palette.h"
#include "render/looks/shapes.h"

namespace zoo {

namespace {

using engine::Color;
using engine::Vec2;

constexpr Vec2 kBase{kTreeBaseX, kTreeBaseY};

// A small seeded generator: the same look and variant draw the same tree.
class Jitter {
  public:
    // The added constant gives seed 0 a non-zero state; the shifts and XORs in next() could not
    // move a state of zero.
    explicit Jitter(std::uint32_t seed) : state_(seed * 2654435761u + 0x9e3779b9u) {}
    // A number from `low` to `high`.
    double next(double low, double high) {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        // Only the low 24 bits are used, divided by their largest value, so both `low` and `high`
        // can come up.
        return low + (high - low) * (state_ & 0xffffffu) / static_cast<double>(0xffffffu);
    }

  private:
    std::uint32_t state_;
};

// The outline with nothing below the ground line.
std::vector<Vec2> flat_footed(std::vector<Vec2> outline) {
    for (Vec2& point : outline) point.y = std::min(point.y, kBase.y);
    return outline;
}

// One disc of a leafy mass, in frame pixels. canopy() paints a list of them and dots() scatters
// over the same list.
struct Blob {
    Vec2 centre;
    double radius = 0.0;
};

// Draws the parts of one tree in its colours.
class TreeBrush {
  public:
    // Sizes in the drawing functions are written for a tree 90 pixels high, where the scale is 1;
    // a height of 45 gives 0.5. Heights outside 40 to 120 are clamped for drawing, but the seed
    // takes the height as given, so 120 and 130 come out equally tall with different jitter.
    TreeBrush(engine::ImagePainter& painter, const TreeLook& look, int variant)
        : painter_(painter),
          jitter_(static_cast<std::uint32_t>(look.crown) * 97u + static_cast<std::uint32_t>(variant) * 7919u +
                  static_cast<std::uint32_t>(look.height)),
          height_(std::clamp(look.height, 40, 120)),
          scale_(height_ / 90.0) {
        // Variant 0 keeps the look's own crown colour. Variants 1 and 3 get the same shift down in
        // hue and lightness, and variants 2 and 4 the same shift up, so beyond the first three
        // only the jitter sets variants apart.
        const double hue = variant == 0 ? 0.0 : (variant % 2 == 0 ? 7.0 : -7.0);
        const double lightness = variant == 0 ? 0.0 : (variant % 2 == 0 ? 0.03 : -0.03);
        crown_ = shift_hsl(look.crown_color, hue, lightness);
        trunk_ = look.trunk_color;
        accent_ = look.accent_color;
    }

    double height() const { return height_; }
    double scale() const { return scale_; }
    double top() const { return kBase.y - height_; }
    Jitter& jitter() { return jitter_; }
    Color crown() const { return crown_; }
    Color crown_light() const { return lighten(crown_, 0.16); }
    Color crown_shade() const { return darken(crown_, 0.2); }
    Color trunk() const { return trunk_; }
    Color accent() const { return accent_; }

    // A trunk from the ground up to `length`, leaning by `lean` pixels at the top.
    Vec2 trunk_to(double length, double bottom_width, double top_width, double lean = 0.0) {
        // `length` and `lean` are taken as plain pixels while the two widths are multiplied by the
        // scale, so a caller that wants a scaled lean has to pass it scaled.
        const Vec2 top_point = kBase + Vec2{lean, -length};
        const Vec2 foot = kBase + Vec2{0.0, -bottom_width * scale_ / 2.0};
        // The middle point already has 0.7 of the lean at half the height, so the trunk bends low
        // down and straightens towards the top.
        const Vec2 path[] = {foot, lerp(foot, top_point, 0.5) + Vec2{lean * 0.2, 0.0}, top_point};
        const std::vector<Vec2> curve = smooth_open(path);
        painter_.fill_polygon(tapered_stroke(curve, bottom_width * scale_, top_width * scale_), trunk_);
        // The shade is a narrower stroke along the same curve, moved right. For a foot 8 wide at
        // scale 1 it is 3.6 wide and 1.76 off centre, so it reaches 3.56 and stays within the
        // trunk's half width of 4.
        const std::vector<Vec2> shade =
            tapered_stroke(curve, bottom_width * scale_ * 0.45, top_width * scale_ * 0.4);
        painter_.fill_polygon(moved(shade, {bottom_width * scale_ * 0.22, 0.0}), darken(trunk_, 0.18));
        // Callers start their branches and fronds from this point, so it has to be the true end of
        // the trunk, lean included.
        return top_point;
    }

    // Bows upwards by two scaled pixels in the middle and thins to 55 percent of `width` at the
    // far end. `width` is scaled here, so callers pass it unscaled.
    void branch(Vec2 from, Vec2 to, double width) {
        const Vec2 path[] = {from, lerp(from, to, 0.5) + Vec2{0.0, -2.0 * scale_}, to};
        painter_.fill_polygon(tapered_stroke(smooth_open(path), width * scale_, width * scale_ * 0.55),
                              trunk_);
    }

    // A leafy mass of overlapping discs: a shaded layer, the leaves, and light on the upper left.
    void canopy(const std::vector<Blob>& blobs, Color base) {
        const Vec2 shade_offset{1.6 * scale_, 2.2 * scale_};
        double top_y = INFINITY;
        double bottom_y = -INFINITY;
        for (const Blob& blob : blobs) {
            top_y = std::min(top_y, blob.centre.y - blob.radius);
            bottom_y = std::max(bottom_y, blob.centre.y + blob.radius);
            painter_.fill_ellipse(blob.centre + shade_offset, {blob.radius, blob.radius}, darken(base, 0.22));
        }
        // The leaves go on in a second pass, after all the shade discs. In a single loop the shade
        // of one blob would fall on the leaves of the blob before it.
        for (const Blob& blob : blobs) painter_.fill_ellipse(blob.centre, {blob.radius, blob.radius}, base);
        for (const Blob& blob : blobs) {
            // `t` runs from 0 at the top of the whole mass to 1 at its bottom, and blobs centred
            // below 0.55 get no light. With a mass from y 20 to 60, a centre at 40 gives 0.5 and
            // is lit, while one at 45 gives 0.625 and is not. The lower bound of 1.0 keeps the
            // divisor above zero.
            const double t = (blob.centre.y - top_y) / std::max(bottom_y - top_y, 1.0);
            if (t > 0.55) continue;
            const double r = blob.radius * 0.55;
            painter_.fill_ellipse(blob.centre + Vec2{-blob.radius * 0.3, -blob.radius * 0.32}, {r, r},
                                  lighten(base, 0.14));
        }
    }

    // Small dots of the accent colour scattered over `blobs`: fruit, flowers or autumn leaves.
    void dots(const std::vector<Blob>& blobs, int count, double radius, Color color) {
        for (int i = 0; i < count; ++i) {
            // The dots go round the blobs in turn, so 10 dots on 8 blobs put two on each of the
            // first two. `blobs` must not be empty when `count` is above zero, since its size is
            // the divisor.
            const Blob& blob = blobs[static_cast<std::size_t>(i) % blobs.size()];
            const Vec2 at =
                polar(blob.centre, jitter_.next(0.0, 360.0), blob.radius * jitter_.next(0.2, 0.8));
            painter_.fill_ellipse(at, {radius * scale_, radius * scale_}, color);
        }
    }

    // Discs around `centre` filling an ellipse of `radii`.
    std::vector<Blob> blobs_in(Vec2 centre, Vec2 radii, int count, double blob_radius) {
        // The larger disc in the middle comes on top of `count`, so the result holds `count` + 1
        // blobs and is not empty even for a count of 0.
        std::vector<Blob> blobs{{centre, blob_radius * 1.15}};
        for (int i = 0; i < count; ++i) {
            // Even steps round the circle, each moved by up to 12 degrees. A count of 4 gives
            // angles near 0, 90, 180 and 270, so the ring has no large gaps whatever the jitter.
            const double angle = 360.0 * i / count + jitter_.next(-12.0, 12.0);
            const double reach = jitter_.next(0.55, 0.8);
            const Vec2 unit = polar({}, angle, 1.0);
            blobs.push_back({centre + Vec2{unit.x * radii.x * reach, unit.y * radii.y * reach},
                             blob_radius * jitter_.next(0.8, 1.05)});
        }
        return blobs;
    }

    engine::ImagePainter& painter() { return painter_; }

  private:
    engine::ImagePainter& painter_;
    Jitter jitter_;
    // Has to stay declared before `scale_`, which is computed from it in the constructor; members
    // are initialised in the order of their declaration.
    double height_;
    double scale_;
    Color crown_;
    Color trunk_;
    Color accent_;
};

// At height 90 the crown radius is 30.6, its centre is about 61 pixels above the ground and the
// trunk ends at about 53, inside the leaves painted over it afterwards.
void draw_round(TreeBrush& brush) {
    const double h = brush.height();
    const double radius = std::min(h * 0.34, 40.0);
    const Vec2 centre{kBase.x, brush.top() + radius * 0.95};
    brush.trunk_to(h - radius * 1.2, 8.0, 4.5);
    const std::vector<Blob> blobs = brush.blobs_in(centre, {radius * 0.85, radius * 0.7}, 7, radius * 0.5);
    brush.canopy(blobs, brush.crown());
    brush.dots(blobs, 10, 1.7, brush.accent());
}

// A spreading tree in flower: clouds of blossom on bare branches, petals of the accent colour.
void draw_blossom(TreeBrush& brush) {
    const double h = brush.height();
    const double spread = std::min(h * 0.5, 46.0);
    const Vec2 fork = brush.trunk_to(h * 0.45, 8.0, 5.0, 2.0);
    const Vec2 clouds[] = {{kBase.x - spread * 0.62, brush.top() + h * 0.3},
                           {kBase.x + 2.0, brush.top() + h * 0.17},
                           {kBase.x + spread * 0.6, brush.top() + h * 0.33}};
    std::vector<Blob> blobs;
    for (const Vec2 cloud : clouds) {
        // Each branch ends a little below the centre of its cloud, where the blossom painted later
        // covers its tip.
        brush.branch(fork, cloud + Vec2{0.0, h * 0.08}, 3.5);
        const std::vector<Blob> cluster =
            brush.blobs_in(cloud, Vec2{spread * 0.32, h * 0.12}, 4, std::min(h * 0.12, 11.0));
        blobs.insert(blobs.end(), cluster.begin(), cluster.end());
    }
    // The three clouds are painted as one mass of 15 blobs, so shade and light are worked out over
    // the whole crown and no cloud's shade lands on another's blossom.
    brush.canopy(blobs, brush.crown());
    brush.dots(blobs, 28, 1.4, brush.accent());
}

// `width_share` gives half the crown's width but `crown_share` its full height, both as shares of
// the tree's height. At height 90, shares of 0.3 and 0.7 make a crown 54 wide and 63 tall.
void draw_oval(TreeBrush& brush, double width_share, double crown_share) {
    const double h = brush.height();
    const Vec2 radii{std::min(h * width_share, 34.0), h * crown_share / 2.0};
    const Vec2 centre{kBase.x, brush.top() + radii.y};
    brush.trunk_to(h - radii.y * 1.5, 7.0, 4.0);
    std::vector<Blob> blobs;
    const int rows = 4;
    for (int row = 0; row < rows; ++row) {
        const double t = (row + 0.5) / rows;
        const double y = centre.y - radii.y * 0.8 + radii.y * 1.6 * t;
        // Zero at the ends of the crown and 1 at its middle. The four rows get about 0.38, 0.92,
        // 0.92 and 0.38, so the middle rows have larger discs set further apart, which rounds the
        // outline.
        const double bulge = std::sin(t * 3.14159);
        const double r = radii.x * (0.45 + 0.2 * bulge);
        blobs.push_back({{centre.x, y}, r * 1.1});
        if (radii.x < r * 1.2) continue;
        const double half = (radii.x - r) * bulge;
        blobs.push_back({{centre.x - half, y + brush.jitter().next(-2.0, 2.0)}, r});
        blobs.push_back({{centre.x + half, y + brush.jitter().next(-2.0, 2.0)}, r});
    }
    brush.canopy(blobs, brush.crown());
    brush.dots(blobs, 8, 1.6, brush.accent());
}

void draw_conifer(TreeBrush& brush) {
    const double h = brush.height();
    brush.trunk_to(h * 0.3, 6.0, 4.0);
    const int tiers = 4;
    const double bottom = kBase.y - h * 0.16;
    const double width = std::min(h * 0.3, 34.0);
    for (int tier = 0; tier < tiers; ++tier) {
        const double t0 = static_cast<double>(tier) / tiers;
        const double base_y = bottom - (bottom - brush.top()) * t0 * 0.82;
        // By the common rule the last tier would end at 0.615 + 0.42 = 1.035 of the crown's
        // height, above the tree's top, so its tip is set to the top itself.
        const double tip_y = tier == tiers - 1 ? brush.top() : base_y - (bottom - brush.top()) * 0.42;
        const double half = width * (1.0 - t0 * 0.62);
        const std::vector<Vec2> left{
            {kBase.x, tip_y}, {kBase.x - half, base_y}, {kBase.x, base_y + 3.0 * brush.scale()}};
        const std::vector<Vec2> right{
            {kBase.x, tip_y}, {kBase.x, base_y + 3.0 * brush.scale()}, {kBase.x + half, base_y}};
        brush.painter().fill_polygon(left, brush.crown());
        brush.painter().fill_polygon(right, brush.crown_shade());
    }
    for (int i = 0; i < 5; ++i) {
        const double y = brush.jitter().next(brush.top() + h * 0.2, bottom - 4.0);
        // The sideways range shrinks with height to follow the narrowing crown, and it reaches
        // further to the left, the lighter half.
        const Vec2 at{kBase.x + brush.jitter().next(-width * 0.4, width * 0.2) * (1.0 - (bottom - y) / h), y};
        brush.painter().fill_ellipse(at, Vec2{1.6, 2.2} * brush.scale(), brush.accent());
    }
}

// Chains four equal pieces, each turned 18 degrees further from `angle` than the last, so the
// frond curls more towards its tip. From 20 the pieces point at 38, 56, 74 and 92; from 200 at
// 182, 164, 146 and 128. An angle of exactly 270 turns the same way as 200. `length` is in pixels,
// while `width` is scaled here.
void draw_frond(TreeBrush& brush, Vec2 from, double angle, double length, double width, Color color) {
    std::vector<Vec2> spine{from};
    for (int i = 1; i <= 4; ++i)
        spine.push_back(polar(spine.back(), angle + 18.0 * i * (angle > 270.0 || angle < 90.0 ? 1.0 : -1.0),
                              length / 4.0));
    brush.painter().fill_polygon(tapered_stroke(spine, width * brush.scale(), 1.0), color);
}

// The trunk leans right by eight scaled pixels, and everything in the crown hangs on the point
// trunk_to() returns.
void draw_palm(TreeBrush& brush) {
    const double h = brush.height();
    const Vec2 top = brush.trunk_to(h * 0.88, 6.5, 4.0, 8.0 * brush.scale());
    for (int ring = 1; ring < 9; ++ring) {
        const Vec2 at = lerp(kBase, top, ring / 9.0);
        const Vec2 mark[] = {at + Vec2{-2.6, 0.0} * brush.scale(), at + Vec2{2.6, -0.8} * brush.scale()};
        brush.painter().stroke_polyline(mark, 0.9, darken(brush.trunk(), 0.3));
    }
    const double length = std::min(h * 0.34, 36.0);
    // The order is the painting order: the last frond, at 270, lies over the others and is cut to
    // 0.7 of their length by the test for index 6 below. Changing the list means changing that
    // index as well.
    const double angles[] = {200.0, 160.0, 235.0, 305.0, 340.0, 20.0, 270.0};
    for (std::size_t i = 0; i < std::size(angles); ++i) {
        const Color color = i % 3 == 0   ? brush.crown_shade()
                            : i % 3 == 1 ? brush.crown()
                                         : brush.crown_light();
        draw_frond(brush, top, angles[i], length * (i == 6 ? 0.7 : 1.0), 6.0, color);
    }
    // Three fruits side by side just below the trunk's end, painted after the fronds so that they
    // stay in sight.
    for (int i = 0; i < 3; ++i)
        brush.painter().fill_ellipse(top + Vec2{-3.0 + 3.0 * i, 4.0} * brush.scale(),
                                     Vec2{2.4, 2.4} * brush.scale(), brush.accent());
}

void draw_fan_palm(TreeBrush& brush) {
    const double h = brush.height();
    const Vec2 top = brush.trunk_to(h * 0.4, 7.0, 6.0);
    const double length = std::min(h * 0.55, 56.0);
    for (int i = 0; i < 9; ++i) {
        const double angle = 200.0 + 140.0 * i / 8.0;
        const Vec2 blade_root = polar(top, angle, length * 0.35);
        const Vec2 stem[] = {top, blade_root};
        brush.painter().stroke_polyline(stem, 2.0 * brush.scale(), darken(brush.trunk(), 0.1));
        const std::vector<Vec2> blade = tapered_limb(
            blade_root, 2.0 * brush.scale(), polar(blade_root, angle, length * 0.6), 4.0 * brush.scale());
        brush.painter().fill_polygon(blade, i % 2 == 0 ? brush.crown() : brush.crown_shade());
    }
    // Painted last to cover the point where the nine stems meet.
    brush.painter().fill_ellipse(top, Vec2{5.0, 4.0} * brush.scale(), darken(brush.trunk(), 0.15));
}

void draw_bamboo(TreeBrush& brush) {
    const double h = brush.height();
    for (int culm = 0; culm < 6; ++culm) {
        // Offsets from -2.5 to 2.5 centre the six culms on the base. The lean below uses the same
        // factor, so the outer culms tilt outwards the most and the clump opens towards the top.
        const double x = kBase.x + (culm - 2.5) * 5.5 * brush.scale();
        const double height = h * brush.jitter().next(0.72, 1.0);
        const double lean = (culm - 2.5) * 2.5 * brush.scale();
        const Vec2 root{x, kBase.y};
        const Vec2 tip{x + lean, kBase.y - height};
        const Vec2 stalk[] = {root, tip};
        const Color stem = culm % 2 == 0 ? brush.trunk() : darken(brush.trunk(), 0.15);
        brush.painter().stroke_polyline(stalk, 3.0 * brush.scale(), stem);
        // `t` is a share of the culm's own length, which gives seven rings from 0.12 to 0.96
        // however tall the culm is. The lowest two are passed over for leaves by the test below.
        for (double t = 0.12; t < 1.0; t += 0.14) {
            const Vec2 node = lerp(root, tip, t);
            const Vec2 ring[] = {node + Vec2{-1.8, 0.0} * brush.scale(),
                                 node + Vec2{1.8, 0.0} * brush.scale()};
            brush.painter().stroke_polyline(ring, 1.0, darken(brush.trunk(), 0.35));
            if (t < 0.35) continue;
            // Adding the culm's number flips the side from one culm to the next, so neighbours
            // carry their leaves on opposite sides at the same ring.
            const double side = (static_cast<int>(t * 20.0) + culm) % 2 == 0 ? -1.0 : 1.0;
            const std::vector<Vec2> leaf =
                tapered_limb(node, 1.2 * brush.scale(), node + Vec2{side * 9.0, -3.0} * brush.scale(), 0.4);
            brush.painter().fill_polygon(leaf, culm % 2 == 0 ? brush.crown() : brush.crown_light());
        }
    }
}

void draw_flat_top(TreeBrush& brush) {
    const double h = brush.height();
    const Vec2 fork = brush.trunk_to(h * 0.5, 7.0, 5.0, -3.0);
    const double width = std::min(h * 0.55, 44.0);
    const double canopy_y = brush.top() + h * 0.14;
    brush.branch(fork, {kBase.x - width * 0.55, canopy_y + 4.0}, 4.0);
    brush.branch(fork, {kBase.x + width * 0.5, canopy_y + 3.0}, 4.0);
    brush.branch(fork, {kBase.x + 2.0, canopy_y}, 3.5);
    std::vector<Blob> blobs;
    for (int i = 0; i < 7; ++i) {
        const double t = i / 6.0;
        // Seven blobs span the full width and rise in a shallow arch, highest in the middle by
        // 0.05 of the height.
        blobs.push_back(
            {{kBase.x - width + 2.0 * width * t, canopy_y - std::sin(t * 3.14159) * h * 0.05}, h * 0.1});
    }
    for (Blob& blob : blobs) blob.radius = std::min(blob.radius, 11.0);
    // Takes the place of canopy() here because the blobs are drawn as wide, flat ellipses: a
    // radius of 9 becomes 13.5 by 5.58. Each call paints a whole layer, so shade, leaves and light
    // must be called in that order.
    const auto paint_layer = [&](Vec2 offset, Color color, double grow) {
        for (const Blob& blob : blobs)
            brush.painter().fill_ellipse(blob.centre + offset,
                                         {blob.radius * 1.5 * grow, blob.radius * 0.62 * grow}, color);
    };
    paint_layer({1.5, 2.5}, brush.crown_shade(), 1.0);
    paint_layer({}, brush.crown(), 1.0);
    paint_layer({-2.0, -2.0}, brush.crown_light(), 0.6);
    brush.dots(blobs, 8, 1.4, brush.accent());
}

void draw_cactus(TreeBrush& brush) {
    const double h = brush.height();
    const double w = 6.5 * brush.scale();
    const Color body = brush.crown();
    // Paints one limb with a shaded strip on the right and a light one on the left, both sized
    // from `width` so that they stay inside the limb. For a trunk 13 wide the shade reaches 6.24
    // from the middle, within the half width of 6.5.
    const auto column = [&](std::span<const Vec2> path, double width) {
        brush.painter().fill_polygon(tapered_stroke(path, width, width), body);
        const std::vector<Vec2> shade =
            moved(tapered_stroke(path, width * 0.4, width * 0.4), {width * 0.28, 0.0});
        brush.painter().fill_polygon(shade, brush.crown_shade());
        const std::vector<Vec2> light =
            moved(tapered_stroke(path, width * 0.16, width * 0.16), {-width * 0.22, 0.0});
        brush.painter().fill_polygon(light, brush.crown_light());
    };
    const Vec2 trunk[] = {kBase + Vec2{0.0, -w}, {kBase.x, brush.top() + w}};
    const double left_y = kBase.y - h * 0.42;
    const double right_y = kBase.y - h * 0.56;
    const Vec2 left_arm[] = {
        {kBase.x, left_y}, {kBase.x - w * 2.2, left_y}, {kBase.x - w * 2.4, left_y - h * 0.26}};
    const Vec2 right_arm[] = {
        {kBase.x, right_y}, {kBase.x + w * 2.0, right_y + 1.0}, {kBase.x + w * 2.2, right_y - h * 0.2}};
    // The arms start on the trunk's centre line, so they are painted first and the trunk covers
    // their roots.
    column(smooth_open(left_arm), w * 1.3);
    column(smooth_open(right_arm), w * 1.2);
    column(trunk, w * 2.0);
    for (const Vec2 at : {Vec2{kBase.x, brush.top() + w * 0.6}, left_arm[2], right_arm[2]})
        brush.painter().fill_ellipse(at + Vec2{0.0, -w * 0.3}, Vec2{1.8, 1.8} * brush.scale(),
                                     brush.accent());
}

void draw_baobab(TreeBrush& brush) {
    const double h = brush.height();
    const double s = brush.scale();
    const double shoulder = kBase.y - h * 0.62;
    const double foot = kBase.y - 2.0;
    const std::vector<Vec2> trunk{
        {kBase.x - 15.0 * s, foot},    {kBase.x - 17.0 * s, kBase.y - h * 0.3}, {kBase.x - 9.0 * s, shoulder},
        {kBase.x + 9.0 * s, shoulder}, {kBase.x + 17.0 * s, kBase.y - h * 0.3}, {kBase.x + 15.0 * s, foot}};
    // flat_footed() cuts off whatever the smoothing carries below the ground line, so the trunk
    // stands level.
    brush.painter().fill_polygon(flat_footed(smooth_closed(trunk, 5)), brush.trunk());
    // The right side repeats the trunk's own shoulder, belly and foot points; a change to the
    // trunk's shape has to be made here too.
    const std::vector<Vec2> shade{{kBase.x + 4.0 * s, foot},
                                  {kBase.x + 4.0 * s, shoulder},
                                  {kBase.x + 9.0 * s, shoulder},
                                  {kBase.x + 17.0 * s, kBase.y - h * 0.3},
                                  {kBase.x + 15.0 * s, foot}};
    brush.painter().fill_polygon(flat_footed(smooth_closed(shade, 5)), darken(brush.trunk(), 0.15));
    std::vector<Blob> blobs;
    for (int i = 0; i < 5; ++i) {
        const double angle = 205.0 + 130.0 * i / 4.0;
        const Vec2 end = polar({kBase.x, shoulder + 2.0}, angle, h * 0.3);
        brush.branch({kBase.x + (i - 2) * 3.0 * s, shoulder + 2.0}, end, 4.0);
        // One small blob sits at the end of each of the five branches, so the five dots below put
        // one on each.
        blobs.push_back({end + Vec2{0.0, -2.0 * s}, h * 0.075});
    }
    brush.canopy(blobs, brush.crown());
    brush.dots(blobs, 5, 1.5, brush.accent());
}

void draw_weeping(TreeBrush& brush) {
    const double h = brush.height();
    const double radius = std::min(h * 0.36, 38.0);
    const Vec2 centre{kBase.x, brush.top() + radius * 0.8};
    brush.trunk_to(h - radius, 8.0, 5.0);
    const std::vector<Blob> blobs = brush.blobs_in(centre, {radius * 0.9, radius * 0.55}, 6, radius * 0.45);
    brush.canopy(blobs, brush.crown());
    for (int i = 0; i < 16; ++i) {
        const double x = centre.x - radius + 2.0 * radius * (i + 0.5) / 16.0;
        // The lower edge of a flattened half ellipse under the crown's centre. Strands start four
        // pixels above it, overlapping the leaves so that no gap shows.
        const double edge =
            centre.y + std::sqrt(std::max(0.0, 1.0 - std::pow((x - centre.x) / radius, 2.0))) * radius * 0.35;
        // Strands shorten towards the sides, to about half at the outermost. At height 90 the
        // longest possible one ends about 5 pixels above the ground.
        const double length =
            h * brush.jitter().next(0.38, 0.55) * (1.0 - 0.5 * std::abs(x - centre.x) / radius);
        const Vec2 strand[] = {{x, edge - 4.0},
                               {x + 1.5, edge + length * 0.5},
                               {x + brush.jitter().next(-1.0, 2.0), edge + length}};
        const Color color = i % 3 == 0   ? brush.crown_shade()
                            : i % 3 == 1 ? brush.crown()
                                         : brush.crown_light();
        brush.painter().fill_polygon(tapered_stroke(smooth_open(strand), 3.2 * brush.scale(), 1.2), color);
    }
    brush.dots(blobs, 6, 1.3, brush.accent());
}

// Five pairs of arms between 0.4 and 0.8 of the height, shortening upwards to 0.48 of the lowest
// pair's reach. Each arm sags by two pixels in the middle and ends in a tuft a quarter of its
// reach above its root.
void draw_spiky(TreeBrush& brush) {
    const double h = brush.height();
    const Vec2 top = brush.trunk_to(h * 0.92, 6.0, 3.0);
    const int levels = 5;
    for (int level = 0; level < levels; ++level) {
        const double t = static_cast<double>(level) / levels;
        const double y = kBase.y - h * (0.4 + 0.5 * t);
        const double reach = std::min(h * 0.32, 34.0) * (1.0 - t * 0.65);
        for (const double side : {-1.0, 1.0}) {
            const Vec2 root{kBase.x, y};
            const Vec2 tip = root + Vec2{side * reach, -reach * 0.25};
            const Vec2 arm[] = {root, lerp(root, tip, 0.5) + Vec2{0.0, 2.0}, tip};
            const std::vector<Vec2> curve = smooth_open(arm);
            brush.painter().fill_polygon(tapered_stroke(curve, 5.0 * brush.scale(), 4.0 * brush.scale()),
                                         side < 0 ? brush.crown() : brush.crown_shade());
            brush.painter().fill_ellipse(tip + Vec2{0.0, -3.0 * brush.scale()},
                                         Vec2{3.5, 5.0} * brush.scale(),
                                         side < 0 ? brush.crown_light() : brush.crown());
        }
    }
    brush.painter().fill_ellipse(top, Vec2{6.0, 5.0} * brush.scale(), brush.crown());
}

// Nine spikes spread over a half circle, 22.5 degrees apart. Jitter of up to 8 either way cannot
// make neighbours swap places. `size` is in pixels, already scaled by the caller.
void draw_tuft(TreeBrush& brush, Vec2 at, double size) {
    for (int i = 0; i < 9; ++i) {
        const double angle = -180.0 + 180.0 * i / 8.0 + brush.jitter().next(-8.0, 8.0);
        const std::vector<Vec2> spike = tapered_limb(at, 1.3 * brush.scale(), polar(at, angle, size), 0.3);
        brush.painter().fill_polygon(spike, i % 2 == 0 ? brush.crown() : brush.crown_shade());
    }
    brush.painter().fill_ellipse(at, Vec2{2.5, 2.0} * brush.scale(), brush.crown_shade());
}

void draw_joshua(TreeBrush& brush) {
    const double h = brush.height();
    const Vec2 fork = brush.trunk_to(h * 0.48, 7.0, 5.5, 2.0);
    const double spread = std::min(h * 0.32, 30.0);
    const Vec2 ends[] = {fork + Vec2{-spread, -h * 0.3}, fork + Vec2{-spread * 0.35, -h * 0.45},
                         fork + Vec2{spread * 0.55, -h * 0.38}, fork + Vec2{spread, -h * 0.2}};
    for (const Vec2 end : ends) {
        // The elbow lies at 0.8 of the way sideways but less than half of the way up, so each limb
        // first reaches out and then turns upwards.
        const Vec2 elbow = lerp(fork, end, 0.5) + Vec2{(end.x - fork.x) * 0.3, 4.0};
        brush.branch(fork, elbow, 4.5);
        brush.branch(elbow, end, 3.5);
    }
    // The tufts wait until all the limbs are painted, so no limb crosses a tuft.
    for (const Vec2 end : ends) draw_tuft(brush, end, 9.0 * brush.scale());
    // The second end is the highest of the four, at 0.93 of the tree's height, and carries the
    // only flower.
    brush.painter().fill_ellipse(ends[1] + Vec2{0.0, -6.0 * brush.scale()}, Vec2{2.5, 3.5} * brush.scale(),
                                 brush.accent());
}

// The crown is wider than it is tall: at height 90 it spans about 101 by 54 pixels before the
// discs add their radius. Both branches run up into it and are covered by the leaves.
void draw_broad(TreeBrush& brush) {
    const double h = brush.height();
    const Vec2 radii{std::min(h * 0.56, 54.0), h * 0.3};
    const Vec2 centre{kBase.x, brush.top() + radii.y};
    const Vec2 top = brush.trunk_to(h * 0.45, 12.0, 7.0);
    brush.branch(top, centre + Vec2{-radii.x * 0.5, radii.y * 0.1}, 5.0);
    brush.branch(top, centre + Vec2{radii.x * 0.45, radii.y * 0.2}, 5.0);
    const std::vector<Blob> blobs = brush.blobs_in(centre, radii, 9, std::min(radii.y * 0.55, 20.0));
    brush.canopy(blobs, brush.crown());
    brush.dots(blobs, 10, 1.6, brush.accent());
}

}  // namespace

void draw_tree(engine::ImagePainter& painter, const TreeLook& look, int variant) {
    // A copy of the caller's transform, put back at the end so that the mirroring does not leak
    // into later drawing.
    const engine::Affine saved = painter.transform();
    if (variant % 2 == 1)
        painter.set_transform(saved * engine::Affine{-1.0, 0.0, 0.0, 1.0, 2.0 * kTreeBaseX, 0.0});
    TreeBrush brush(painter, look, variant);
    // A crown value without a case draws nothing, so a new shape needs its own entry here. OVAL
    // and COLUMNAR share one function and differ only in their proportions.
    switch (look.crown) {
        case TreeCrown::ROUND:
            draw_round(brush);
            break;
        case TreeCrown::BLOSSOM:
            draw_blossom(brush);
            break;
        case TreeCrown::OVAL:
            draw_oval(brush, 0.3, 0.7);
            break;
        case TreeCrown::COLUMNAR:
            draw_oval(brush, 0.15, 0.86);
            break;
        case TreeCrown::CONIFER:
            draw_conifer(brush);
            break;
        case TreeCrown::PALM:
            draw_palm(brush);
            break;
        case TreeCrown::FAN_PALM:
            draw_fan_palm(brush);
            break;
        case TreeCrown::BAMBOO:
            draw_bamboo(brush);
            break;
        case TreeCrown::FLAT_TOP:
            draw_flat_top(brush);
            break;
        case TreeCrown::CACTUS:
            draw_cactus(brush);
            break;
        case TreeCrown::BAOBAB:
            draw_baobab(brush);
            break;
        case TreeCrown::WEEPING:
            draw_weeping(brush);
            break;
        case TreeCrown::SPIKY:
            draw_spiky(brush);
            break;
        case TreeCrown::JOSHUA:
            draw_joshua(brush);
            break;
        case TreeCrown::BROAD:
            draw_broad(brush);
            break;
    }
    painter.set_transform(saved);
}

engine::Image make_tree_sheet(std::span<const TreePlacement> trees) {
    // The sheet is sized by the furthest column and row in use: trees at (0, 0) and (3, 2) give 4
    // by 3 frames, with the unused ones left empty. Without trees both counts stay 0.
    int columns = 0;
    int rows = 0;
    for (const TreePlacement& tree : trees) {
        columns = std::max(columns, tree.column + 1);
        rows = std::max(rows, tree.row + 1);
    }
    engine::Image sheet(columns * kTreeFrame, rows * kTreeFrame);
    engine::ImagePainter painter(sheet);
    for (const TreePlacement& tree : trees) {
        // Each tree gets an image of its own, so the outline follows that tree alone and nothing
        // outside its frame reaches a neighbour.
        engine::Image frame(kTreeFrame, kTreeFrame);
        engine::ImagePainter frame_painter(frame);
        // The row doubles as the variant: row 0 shows the look's own colours, and odd rows are
        // mirrored about the base.
        draw_tree(frame_painter, tree.look, tree.row);
        engine::add_outline(frame, darken(tree.look.crown_color, 0.6));
        painter.draw_image(frame, tree.column * kTreeFrame, tree.row * kTreeFrame);
    }
    return sheet;
}

}  // namespace zoo
