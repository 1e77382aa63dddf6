/*
 * Turns coat shapes into colour fields. coat hands the painter a callback into coat_color, which
 * picks a base colour for the body part, lays the pattern over it through marked and shades the
 * result last. Colours depend on the position in figure units, the palette, fixed lattice noise
 * and the public lines member, so a figure must set lines before the coat calls that rely on them.
 * Edges are softened over one target pixel, a size read from the painter's transform, so the
 * transform has to be in place as well.
 */
#include "render/looks/figure_pen.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "render/looks/shapes.h"

namespace zoo {

using engine::Color;
using engine::Vec2;

namespace {

constexpr double kLightSide = 0.08;
constexpr double kShadeSide = 0.10;
constexpr double kFarSide = 0.24;
constexpr double kDarkCoat = 0.22;  // below this eyes get a lighter ring to show on the coat

// A fixed number from 0 to 1 for a lattice cell and a salt: the markings' only randomness.
double cell_noise(int x, int y, int salt) {
    // The casts matter for cells left of or above the origin: a negative index wraps as unsigned,
    // while a signed product of this size could overflow.
    std::uint32_t h = static_cast<std::uint32_t>(x) * 0x8da6b343u ^
                      static_cast<std::uint32_t>(y) * 0xd8163841u ^
                      static_cast<std::uint32_t>(salt) * 0xcb1ab31fu;
    h ^= h >> 13;
    h *= 0x5bd1e995u;
    h ^= h >> 15;
    return (h & 0xffffu) / 65535.0;
}

// A jittered point of the lattice cell (i, j) of size `cell`.
Vec2 cell_point(int i, int j, double cell) {
    // The jitter keeps the point between 0.15 and 0.85 of its cell, so points of neighbouring
    // cells never meet: with cell 0.1 and i = 2, x lies from 0.215 to 0.285. Salts 1 and 2 serve
    // the position, 3 the dot size, 4 the ring gaps and 5 the choice of blotches; sharing a salt
    // would tie those traits together.
    return {(i + 0.15 + 0.7 * cell_noise(i, j, 1)) * cell, (j + 0.15 + 0.7 * cell_noise(i, j, 2)) * cell};
}

struct Nearest {
    double first = INFINITY;
    double second = INFINITY;
    int i = 0;
    int j = 0;
};

// The two nearest lattice points around `at` (a Voronoi query).
Nearest nearest_points(Vec2 at, double cell) {
    // Floor, not a plain cast, because figure coordinates go below zero: -0.05 / 0.1 must give
    // cell -1, and truncation would give 0.
    const int ci = static_cast<int>(std::floor(at.x / cell));
    const int cj = static_cast<int>(std::floor(at.y / cell));
    Nearest found;
    for (int j = cj - 1; j <= cj + 1; ++j) {
        for (int i = ci - 1; i <= ci + 1; ++i) {
            const double d = at.distance_to(cell_point(i, j, cell));
            if (d < found.first) {
                // The former nearest steps down before it is overwritten. Distances 5, 3, 4 in
                // that order end as first 3 and second 4.
                found.second = found.first;
                found = {d, found.second, i, j};
            } else if (d < found.second) {
                found.second = d;
            }
        }
    }
    return found;
}

// How far `at` lies inside the nearest dot of a jittered lattice (negative outside every dot).
double inside_dot(Vec2 at, double cell, double radius) {
    const int ci = static_cast<int>(std::floor(at.x / cell));
    const int cj = static_cast<int>(std::floor(at.y / cell));
    double best = -INFINITY;
    for (int j = cj - 1; j <= cj + 1; ++j) {
        for (int i = ci - 1; i <= ci + 1; ++i) {
            // A dot's radius varies from 0.75 to 1.25 of the nominal one. At a nominal 0.2 of a
            // cell it can reach 0.25, and from a centre at 0.85 it spills to 1.10, which is why
            // the neighbouring cells are searched too.
            const double r = radius * (0.75 + 0.5 * cell_noise(i, j, 3));
            // Taking the largest depth rather than the nearest centre joins overlapping dots of
            // different sizes into one shape.
            best = std::max(best, r - at.distance_to(cell_point(i, j, cell)));
        }
    }
    return best;
}

// Stays in 0 to 1 for negative input as well, -0.25 giving 0.75, so stripes repeat without a break
// across zero.
double fraction(double value) { return value - std::floor(value); }

}  // namespace

// The painter is held by reference and must outlive the pen; the palette is copied. Equal
// luminance counts as not piebald.
FigurePen::FigurePen(engine::ImagePainter& painter, const AnimalPalette& palette, AnimalPattern pattern)
    : painter_(painter),
      palette_(palette),
      pattern_(pattern),
      piebald_(luminance(palette.secondary) < luminance(palette.primary)) {}

// Worked out afresh on each call, so it follows a change of transform: at a length scale of 50 a
// pixel is 0.02 units.
double FigurePen::pixel() const { return 1.0 / painter_.transform().length_scale(); }

void FigurePen::coat(std::span<const Vec2> outline, Coat part) {
    painter_.fill_polygon(
        outline, engine::Paint(engine::Paint::Field([this, part](Vec2 at) { return coat_color(at, part); })));
}

void FigurePen::coat_ellipse(Vec2 centre, Vec2 radii, Coat part) {
    coat(engine::ellipse_points(centre, radii, 1.0 / pixel()), part);
}

void FigurePen::fill(std::span<const Vec2> outline, Color color) { painter_.fill_polygon(outline, color); }

void FigurePen::ellipse(Vec2 centre, Vec2 radii, Color color) { painter_.fill_ellipse(centre, radii, color); }

void FigurePen::line(std::span<const Vec2> points, double width, Color color) {
    // The floor of 0.8 pixel keeps thin lines from fading away in small pictures.
    painter_.stroke_polyline(points, std::max(width, pixel() * 0.8), color);
}

void FigurePen::tail(const std::vector<Vec2>& curve, double root_width, double tip_width) {
    coat(tapered_stroke(curve, root_width, tip_width), Coat::TAIL);
    if (pattern_ != AnimalPattern::RINGED_TAIL) return;
    constexpr std::size_t kRings = 6;
    // At least 1, since a curve of fewer than 12 points would divide to 0 and the loop below would
    // never advance.
    const std::size_t step = std::max<std::size_t>(curve.size() / (kRings * 2), 1);
    // Rings and gaps take turns, `step` segments long. A curve of 24 points has step 2 and rings
    // starting at 2, 6, 10, 14 and 18; 22 is refused because its last point would be index 24,
    // past the end.
    for (std::size_t start = step; start + step < curve.size(); start += 2 * step) {
        const double t = static_cast<double>(start) / static_cast<double>(curve.size());
        const std::span<const Vec2> piece(curve.data() + start, step + 1);
        line(piece, std::lerp(root_width, tip_width, t) * 1.05, palette_.accent);
    }
}

void FigurePen::eye(Vec2 at, double size, bool closed) {
    const double radius = std::max(size / 2.0, pixel() * 0.65);
    if (closed) {
        const Vec2 ends[] = {at + Vec2{-radius, 0.0}, at + Vec2{radius, radius * 0.3}};
        line(ends, pixel() * 0.8, palette_.eye);
        return;
    }
    // The lighter ring goes down first so that the eye covers its middle.
    if (luminance(palette_.primary) < kDarkCoat)
        ellipse(at, {radius * 1.6, radius * 1.6}, lighten(palette_.primary, 0.35));
    ellipse(at, {radius, radius * 1.1}, palette_.eye);
    // The catch light has 0.35 of the eye's radius, so below this limit it would be less than
    // about half a pixel in radius.
    if (radius > pixel() * 1.4)
        ellipse(at + Vec2{-radius * 0.35, -radius * 0.4}, {radius * 0.35, radius * 0.35}, engine::kWhite);
}

double FigurePen::step(double edge, double value) const {
    // A value right on the edge gives 0.5, and half a pixel to either side gives 0 or 1. With a
    // pixel of 0.02, a value 0.005 past the edge gives 0.75.
    return std::clamp(0.5 + (value - edge) / pixel(), 0.0, 1.0);
}

Color FigurePen::coat_color(Vec2 at, Coat part) const {
    // Markings come before the shading, so stripes and spots are lightened and darkened along with
    // the coat.
    Color color = marked(at, part, base_color(at, part));
    if (part == Coat::BODY) {
        const double split = lines.back + 0.45 * (lines.belly - lines.back);
        const double below = step(split, at.y);
        color = mix(lighten(color, kLightSide), darken(color, kShadeSide), below);
    }
    if (part == Coat::FAR_LEG) color = darken(color, kFarSide);
    return color;
}

Color FigurePen::base_color(Vec2 at, Coat part) const {
    const AnimalPalette& p = palette_;
    switch (part) {
        case Coat::BODY: {
            const double belly = pattern_ == AnimalPattern::COUNTERSHADE
                                     ? lines.back + 0.6 * (lines.belly - lines.back)
                                     : lines.belly;
            // y grows downward, so being past the line means lying below it. A line at kNoChange
            // is under the ground, and the secondary colour then never shows on the figure.
            return mix(p.primary, p.secondary, step(belly, at.y));
        }
        case Coat::LEG:
        case Coat::FAR_LEG: {
            if (piebald()) return p.accent;
            return mix(p.primary, p.secondary, step(lines.knee, at.y));
        }
        case Coat::HEAD:
            if (pattern_ != AnimalPattern::COUNTERSHADE) return p.primary;
            return mix(p.primary, p.secondary, step(lines.jaw, at.y));
        case Coat::MUZZLE:
            return muzzle_color(p);
        case Coat::TAIL:
            return p.primary;
        case Coat::SECONDARY:
            return p.secondary;
        case Coat::ACCENT:
            return p.accent;
    }
    return p.primary;
}

Color FigurePen::marked(Vec2 at, Coat part, Color base) const {
    const bool leg = part == Coat::LEG || part == Coat::FAR_LEG;
    if (!leg && part != Coat::BODY && part != Coat::HEAD && part != Coat::TAIL) return base;
    switch (pattern_) {
        case AnimalPattern::STRIPES:
            return mix(base, palette_.accent, stripe(at, leg));
        case AnimalPattern::SPOTS: {
            const double cell = lines.scale * (leg ? 0.22 : 0.3);
            return mix(base, palette_.accent, step(0.0, inside_dot(at, cell, cell * 0.2)));
        }
        case AnimalPattern::ROSETTES:
            return rosette(at, leg, base);
        case AnimalPattern::PATCHES:
            return patch(at, part, base);
        case AnimalPattern::BANDS:
            if (part != Coat::BODY) return base;
            // The smaller of the two ramps counts, so the accent needs a point to be right of one
            // edge and left of the other.
            return mix(base, palette_.accent,
                       std::min(step(lines.band_from, at.x), step(at.x, lines.band_to)));
        // The remaining patterns have no marks here: countershading is done in base_color and tail
        // rings in tail.
        default:
            return base;
    }
}

double FigurePen::stripe(Vec2 at, bool leg) const {
    const double s = lines.scale;
    // The lower bound on the divisor covers a figure whose back and belly lines coincide.
    const double depth = std::clamp((at.y - lines.back) / std::max(lines.belly - lines.back, 1e-6), 0.0, 1.0);
    const double period = s * 0.42;
    // Bands across the legs; on the body upright, wavy, and thinning towards the belly.
    const double wave =
        leg ? at.y + 0.08 * s * std::sin(at.x * 40.0) : at.x + 0.18 * s * std::sin(at.y / s * 5.0);
    // On the body the half width falls from 0.24 of a period at the back to 0.108 at the belly.
    // For scale 0.2 the period is 0.084, so it goes from about 0.020 to 0.009.
    const double half = period * (leg ? 0.2 : 0.24 * (1.0 - 0.55 * depth));
    const double off_centre = std::abs(fraction(wave / period) - 0.5) * period;
    // The arguments are swapped on purpose: the result is 1 while the distance from the stripe's
    // middle is below the half width.
    return step(off_centre, half);
}

Color FigurePen::rosette(Vec2 at, bool leg, Color base) const {
    const Color accent = palette_.accent;
    const double cell = lines.scale * (leg ? 0.26 : 0.42);
    if (leg) return mix(base, accent, step(0.0, inside_dot(at, cell, cell * 0.18)));
    const Nearest near = nearest_points(at, cell);
    const Vec2 centre = cell_point(near.i, near.j, cell);
    const double outer = cell * 0.34;
    const double inner = cell * 0.19;
    // Broken rings round a slightly darker middle.
    const double angle = std::atan2(at.y - centre.y, at.x - centre.x);
    // The sine dips three times round the circle, giving three gaps that the noise turns
    // differently for each rosette. The factor must stay a whole number, or the ring would show a
    // seam where atan2 jumps from pi to -pi.
    const bool gap = std::sin(angle * 3.0 + cell_noise(near.i, near.j, 4) * 6.0) < -0.55;
    // Positive between the inner and outer radius alone. For a cell of 1, a distance of 0.25 gives
    // min(0.09, 0.06) = 0.06, and a distance of 0.1 gives -0.09.
    const double ring = std::min(outer - near.first, near.first - inner);
    const Color middle = near.first < inner ? mix(base, accent, 0.28) : base;
    return gap ? middle : mix(middle, accent, step(0.0, ring));
}

Color FigurePen::patch(Vec2 at, Coat part, Color base) const {
    const bool leg = part == Coat::LEG || part == Coat::FAR_LEG;
    if (piebald()) {
        // Blotches of the accent colour on some cells; the legs are the accent colour already.
        const Nearest near = nearest_points(at, lines.scale * 0.75);
        if (cell_noise(near.i, near.j, 5) > 0.45 || leg) return base;
        // Half the difference of the two distances is 0 on the border between cells and grows
        // inward, so a blotch takes the shape of its cell.
        return mix(base, palette_.accent, step(0.0, (near.second - near.first) / 2.0));
    }
    // A net of the secondary colour between patches of the accent colour, down to the knees.
    if (leg && at.y > lines.knee) return base;
    const double cell = lines.scale * (part == Coat::HEAD ? 0.3 : 0.45);
    const Nearest near = nearest_points(at, cell);
    // Replaces the base colour altogether, so the belly line does not show through the net. The
    // secondary colour holds up to 0.07 of a cell from the border: about 0.0063 on a body of scale
    // 0.2.
    return mix(palette_.secondary, palette_.accent, step(cell * 0.07, (near.second - near.first) / 2.0));
}

}  // namespace zoo
