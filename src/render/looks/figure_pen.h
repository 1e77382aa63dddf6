#pragma once

#include <span>
#include <vector>

#include "core/content/looks.h"
#include "engine/color.h"
#include "engine/image_painter.h"
#include "engine/vec2.h"
#include "render/looks/palette.h"

namespace zoo {

// Which part of a coat a shape is: sets its base colour and how the markings fall on it.
enum class Coat {
    BODY,     // trunk and neck: primary above the belly line, secondary below
    LEG,      // primary above the knee line, secondary below
    FAR_LEG,  // a leg on the far side, in shade
    HEAD,
    MUZZLE,
    TAIL,
    SECONDARY,
    ACCENT,
};

// A coat line below every figure (the ground is at 0): the coat does without that change.
inline constexpr double kNoChange = 1.0;

// Where the coat's colours change, in figure units; the figure sets them as it draws.
struct CoatLines {
    double belly = 0.0;      // below this the body turns to the secondary colour
    double back = -1.0;      // the top of the body, for the light and shade split
    double knee = -0.2;      // below this legs turn to the secondary colour
    double jaw = 0.0;        // below this a countershaded head turns to the secondary colour
    double band_from = 0.0;  // the body band, from left to right
    double band_to = 0.0;
    double scale = 0.2;  // the size of spots and patches: about the body's depth
};

// Draws the shapes of one animal figure with its palette and markings. Coats are filled with a colour
// field in figure space, so stripes and spots run on across the parts drawn with them.
class FigurePen {
  public:
    FigurePen(engine::ImagePainter& painter, const AnimalPalette& palette, AnimalPattern pattern);

    CoatLines lines;

    void coat(std::span<const engine::Vec2> outline, Coat part);
    void coat_ellipse(engine::Vec2 centre, engine::Vec2 radii, Coat part);
    void fill(std::span<const engine::Vec2> outline, engine::Color color);
    void ellipse(engine::Vec2 centre, engine::Vec2 radii, engine::Color color);
    void line(std::span<const engine::Vec2> points, double width, engine::Color color);
    // A tail along `curve` from `root_width` to `tip_width` wide, ringed when the pattern says so.
    void tail(const std::vector<engine::Vec2>& curve, double root_width, double tip_width);
    // An eye `size` across, with a catch light; closed it is a short dark line.
    void eye(engine::Vec2 at, double size, bool closed);

    const AnimalPalette& palette() const { return palette_; }
    // Patches as blotches of the accent colour, with accent legs, ears and eye patches (a panda's)
    // rather than a net of the secondary colour between them (a giraffe's).
    bool piebald() const { return pattern_ == AnimalPattern::PATCHES && piebald_; }
    // One target pixel, in the units of the painter's current transform.
    double pixel() const;

  private:
    engine::Color coat_color(engine::Vec2 at, Coat part) const;
    engine::Color base_color(engine::Vec2 at, Coat part) const;
    engine::Color marked(engine::Vec2 at, Coat part, engine::Color base) const;
    double stripe(engine::Vec2 at, bool leg) const;  // 0 to 1: how much of a stripe is at `at`
    engine::Color rosette(engine::Vec2 at, bool leg, engine::Color base) const;
    engine::Color patch(engine::Vec2 at, Coat part, engine::Color base) const;
    // 0 to 1 across one pixel around `edge`: how far `value` is past it.
    double step(double edge, double value) const;

    engine::ImagePainter& painter_;
    AnimalPalette palette_;
    AnimalPattern pattern_;
    bool piebald_;  // the secondary colour is darker than the coat
};

}  // namespace zoo
