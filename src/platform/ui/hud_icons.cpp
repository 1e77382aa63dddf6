/*
 * Draws the interface's pictograms and rating stars as filled shapes and strokes on an ImGui draw
 * list, without textures. draw_icon builds a Pen for the target square and hands it to one small
 * function per pictogram, which describes its shapes in icon units. Later shapes cover earlier
 * ones, so a hole is made by painting over the solid in the detail colour, and the order of calls
 * within a pictogram matters. Nothing is kept between calls. Shapes of one icon overlap, so a
 * translucent main colour would show the overlaps as denser patches.
 */
#include "platform/ui/hud_icons.h"

#include <array>
#include <cmath>
#include <numbers>

namespace platform {

namespace {

constexpr float PI = std::numbers::pi_v<float>;

// Maps icon units (-1 to 1 on both axes, y down) onto the icon's square.
class Pen {
  public:
    // Keeps a reference to the draw list, so a Pen must not outlive it. Half the side is stored
    // because icon units run one unit each way from the centre.
    Pen(ImDrawList& list, ImVec2 centre, float size, ImU32 color, ImU32 detail)
        : list_(list), centre_(centre), half_(size * 0.5f), color_(color), detail_(detail) {}

    // With the centre at (50, 50) and a size of 28, one unit is 14 pixels, so (0.5, -1) becomes
    // (57, 36).
    ImVec2 at(float x, float y) const { return {centre_.x + x * half_, centre_.y + y * half_}; }
    // Scales a length without moving it by the centre; radii, stroke widths and roundings go
    // through here so that they grow with the icon.
    float len(float units) const { return units * half_; }

    void line(float x0, float y0, float x1, float y1, float width, bool cut = false) const {
        list_.AddLine(at(x0, y0), at(x1, y1), pick(cut), len(width));
    }
    void rect(float x0, float y0, float x1, float y1, float rounding = 0.0f, bool cut = false) const {
        list_.AddRectFilled(at(x0, y0), at(x1, y1), pick(cut), len(rounding));
    }
    void frame(float x0, float y0, float x1, float y1, float width, float rounding = 0.0f) const {
        list_.AddRect(at(x0, y0), at(x1, y1), color_, len(rounding), 0, len(width));
    }
    void circle(float x, float y, float r, bool cut = false) const {
        list_.AddCircleFilled(at(x, y), len(r), pick(cut), 32);
    }
    void ring(float x, float y, float r, float width, bool cut = false) const {
        list_.AddCircle(at(x, y), len(r), pick(cut), 32, len(width));
    }
    void triangle(float x0, float y0, float x1, float y1, float x2, float y2, bool cut = false) const {
        list_.AddTriangleFilled(at(x0, y0), at(x1, y1), at(x2, y2), pick(cut));
    }
    void quad(float x0, float y0, float x1, float y1, float x2, float y2, float x3, float y3,
              bool cut = false) const {
        list_.AddQuadFilled(at(x0, y0), at(x1, y1), at(x2, y2), at(x3, y3), pick(cut));
    }
    // An arc of a circle, angles in radians from the +x axis, clockwise on screen.
    void arc(float x, float y, float r, float from, float to, float width, bool cut = false) const {
        // PathArcTo only appends points to the draw list's current path; PathStroke draws that
        // path and clears it, so the two calls belong together.
        list_.PathArcTo(at(x, y), len(r), from, to, 24);
        list_.PathStroke(pick(cut), 0, len(width));
    }
    // Takes at most eight points, the size of the mapped array, and leaves the line open. It has
    // no cut variant and draws in the main colour.
    void polyline(std::initializer_list<ImVec2> points, float width) const {
        std::array<ImVec2, 8> mapped{};
        int count = 0;
        for (const ImVec2& point : points) mapped[static_cast<std::size_t>(count++)] = at(point.x, point.y);
        list_.AddPolyline(mapped.data(), count, color_, 0, len(width));
    }
    // The outline must be convex and have at most eight points; the eye, the paw's pad and the
    // leaf use all eight. Each outline passed here runs clockwise on screen, the order ImGui
    // expects for an antialiased fill.
    void convex(std::initializer_list<ImVec2> points, bool cut = false) const {
        std::array<ImVec2, 8> mapped{};
        int count = 0;
        for (const ImVec2& point : points) mapped[static_cast<std::size_t>(count++)] = at(point.x, point.y);
        list_.AddConvexPolyFilled(mapped.data(), count, pick(cut));
    }
    void ellipse(float x, float y, float rx, float ry, bool cut = false) const {
        std::array<ImVec2, 24> points{};
        for (std::size_t i = 0; i < points.size(); ++i) {
            // Dividing by the number of points gives 15 degree steps for 24 points, with the last
            // at 345 degrees, so the first point is not repeated and the fill closes the shape
            // itself.
            const float angle = 2.0f * PI * static_cast<float>(i) / static_cast<float>(points.size());
            points[i] = at(x + rx * std::cos(angle), y + ry * std::sin(angle));
        }
        list_.AddConvexPolyFilled(points.data(), static_cast<int>(points.size()), pick(cut));
    }
    void ellipse_ring(float x, float y, float rx, float ry, float width, bool cut = false) const {
        std::array<ImVec2, 32> points{};
        for (std::size_t i = 0; i < points.size(); ++i) {
            const float angle = 2.0f * PI * static_cast<float>(i) / static_cast<float>(points.size());
            points[i] = at(x + rx * std::cos(angle), y + ry * std::sin(angle));
        }
        // The closed flag joins the last point to the first; without it the ring would have a gap
        // just before angle zero.
        list_.AddPolyline(points.data(), static_cast<int>(points.size()), pick(cut), ImDrawFlags_Closed,
                          len(width));
    }
    void text(const char* glyphs, float height, bool cut = false) const {
        // Uses whatever font is current in ImGui, so it has to run inside a frame.
        ImFont* font = ImGui::GetFont();
        const float size = len(height);
        // The huge maximum width and the zero wrap width keep the text on one line. The measured
        // extent then centres it: in an icon of size 28, a height of 1.2 gives 16.8 pixel text.
        const ImVec2 extent = font->CalcTextSizeA(size, 1e9f, 0.0f, glyphs);
        list_.AddText(font, size, {centre_.x - extent.x * 0.5f, centre_.y - extent.y * 0.5f}, pick(cut),
                      glyphs);
    }

  private:
    // Chooses between the solid colour and the cut-out colour. A cut is an opaque overlay and not
    // real transparency, so it blends in only where the detail colour matches what lies behind the
    // icon.
    ImU32 pick(bool cut) const { return cut ? detail_ : color_; }

    ImDrawList& list_;
    ImVec2 centre_;
    float half_;
    ImU32 color_;
    ImU32 detail_;
};

void hammer(const Pen& p) {
    p.line(-0.72f, 0.78f, 0.3f, -0.3f, 0.27f);
    // The head tapers from the broad lower right end to a thin upper left one; the next quad
    // thickens the broad end.
    p.quad(0.84f, -0.06f, 0.58f, 0.2f, -0.13f, -0.65f, -0.01f, -0.77f);
    p.quad(0.93f, -0.05f, 0.59f, 0.29f, 0.42f, 0.12f, 0.76f, -0.22f);
}

void fence(const Pen& p) {
    for (float x : {-0.62f, 0.0f, 0.62f}) {
        p.rect(x - 0.15f, -0.5f, x + 0.15f, 0.8f);
        // The point's base is the picket's top edge, so both use the same y of -0.5.
        p.triangle(x - 0.15f, -0.5f, x + 0.15f, -0.5f, x, -0.78f);
    }
    p.rect(-0.9f, -0.22f, 0.9f, -0.04f);
    p.rect(-0.9f, 0.3f, 0.9f, 0.48f);
}

void path(const Pen& p) {
    // The half widths grow from 0.22 at the top to 0.42 at the bottom, which makes the stones seem
    // to come nearer.
    p.ellipse(0.3f, -0.74f, 0.22f, 0.13f);
    p.ellipse(-0.2f, -0.36f, 0.28f, 0.16f);
    p.ellipse(0.22f, 0.08f, 0.34f, 0.19f);
    p.ellipse(-0.2f, 0.6f, 0.42f, 0.24f);
}

void building(const Pen& p) {
    p.rect(-0.72f, -0.1f, 0.72f, 0.85f);
    p.quad(-0.9f, -0.1f, -0.72f, -0.62f, 0.72f, -0.62f, 0.9f, -0.1f);
    // Three stripes cut into the roof, 0.48 apart. Each widens downwards with the roof: the first
    // spans -0.54 to -0.34 at the top and -0.56 to -0.30 at the bottom.
    for (float x : {-0.54f, -0.06f, 0.42f})
        p.quad(x, -0.6f, x + 0.2f, -0.6f, x + 0.24f, -0.1f, x - 0.02f, -0.1f, true);
    p.rect(-0.22f, 0.3f, 0.22f, 0.85f, 0.04f, true);
    p.rect(-0.6f, 0.12f, -0.34f, 0.4f, 0.0f, true);
    p.rect(0.34f, 0.12f, 0.6f, 0.4f, 0.0f, true);
}

void tree(const Pen& p) {
    p.rect(-0.12f, 0.2f, 0.12f, 0.9f);
    p.circle(0.0f, -0.45f, 0.45f);
    p.circle(-0.4f, 0.02f, 0.38f);
    p.circle(0.4f, 0.02f, 0.38f);
    // Fills the middle that the three outer circles leave between them.
    p.circle(0.0f, 0.05f, 0.4f);
}

void terrain(const Pen& p) {
    p.triangle(-0.95f, 0.7f, -0.28f, -0.55f, 0.4f, 0.7f);
    p.triangle(-0.1f, 0.7f, 0.42f, -0.2f, 0.95f, 0.7f);
    // The cap shares the left peak's tip, and its base lies on the flanks: at y -0.22 they have
    // dropped 0.33 of 1.25, which puts them at about x -0.46 and -0.10. Moving the peak means
    // recomputing these corners.
    p.triangle(-0.28f, -0.55f, -0.46f, -0.22f, -0.1f, -0.22f, true);
    p.rect(-0.95f, 0.62f, 0.95f, 0.85f, 0.08f);
}

void lake(const Pen& p) {
    p.circle(0.0f, 0.18f, 0.5f);
    // The triangle's base is almost the circle's chord at y 0, whose half width is the root of
    // 0.5² - 0.18², about 0.47, so the sides run into the circle without a visible step.
    p.triangle(-0.46f, 0.0f, 0.46f, 0.0f, 0.0f, -0.9f);
    p.arc(0.0f, 0.18f, 0.3f, PI * 0.55f, PI * 0.95f, 0.1f, true);
}

void bulldozer(const Pen& p) {
    p.rect(-0.78f, 0.3f, 0.5f, 0.78f, 0.24f);
    // The wheels are cut out of the track, so they come after it; the cab's window likewise
    // follows the cab.
    p.circle(-0.52f, 0.54f, 0.12f, true);
    p.circle(-0.14f, 0.54f, 0.12f, true);
    p.circle(0.24f, 0.54f, 0.12f, true);
    p.rect(-0.7f, -0.12f, 0.36f, 0.3f, 0.06f);
    p.rect(-0.5f, -0.6f, 0.12f, -0.12f, 0.06f);
    p.rect(-0.38f, -0.5f, 0.02f, -0.22f, 0.0f, true);
    p.line(0.36f, 0.08f, 0.64f, 0.08f, 0.12f);
    p.quad(0.62f, -0.3f, 0.95f, -0.42f, 0.95f, 0.82f, 0.62f, 0.72f);
}

void coin(const Pen& p) {
    p.circle(0.0f, 0.0f, 0.9f);
    p.ring(0.0f, 0.0f, 0.7f, 0.08f, true);
    // The sign is cut text and therefore comes after the solid disc.
    p.text("$", 1.2f, true);
}

void person(const Pen& p) {
    p.circle(0.0f, -0.45f, 0.36f);
    p.convex({{-0.75f, 0.9f}, {-0.7f, 0.35f}, {-0.42f, 0.05f}, {0.42f, 0.05f}, {0.7f, 0.35f}, {0.75f, 0.9f}});
}

void calendar(const Pen& p) {
    p.rect(-0.82f, -0.66f, 0.82f, 0.86f, 0.16f);
    // Cuts the page out of the solid sheet, leaving a thick band at the top as the header. The day
    // marks below are solid again and must follow this cut.
    p.rect(-0.7f, -0.3f, 0.7f, 0.74f, 0.06f, true);
    for (float x : {-0.42f, 0.42f}) p.rect(x - 0.08f, -0.92f, x + 0.08f, -0.5f, 0.06f);
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 4; ++col) {
            // Columns run from x -0.5 to 0.49 and rows from y -0.1 to 0.46, which keeps all twelve
            // marks inside the page.
            const float x = -0.5f + 0.33f * static_cast<float>(col);
            const float y = -0.1f + 0.28f * static_cast<float>(row);
            p.rect(x - 0.09f, y - 0.08f, x + 0.09f, y + 0.08f);
        }
    }
}

void gear(const Pen& p) {
    for (int tooth = 0; tooth < 8; ++tooth) {
        const float angle = PI * 0.25f * static_cast<float>(tooth);
        const float c = std::cos(angle);
        const float s = std::sin(angle);
        // Turns a point given along and across the tooth by the tooth's angle. For tooth 2, at 90
        // degrees, (0.95, -0.13) becomes (0.13, 0.95), so that tooth points down the screen.
        const auto rotated = [&](float along, float across) {
            return ImVec2{along * c - across * s, along * s + across * c};
        };
        const ImVec2 a = rotated(0.5f, -0.17f);
        const ImVec2 b = rotated(0.95f, -0.13f);
        const ImVec2 d = rotated(0.95f, 0.13f);
        const ImVec2 e = rotated(0.5f, 0.17f);
        p.quad(a.x, a.y, b.x, b.y, d.x, d.y, e.x, e.y);
    }
    // The teeth start at radius 0.5, inside this disc of 0.7, so their flat inner ends are hidden.
    // The hole must come last.
    p.circle(0.0f, 0.0f, 0.7f);
    p.circle(0.0f, 0.0f, 0.3f, true);
}

void book(const Pen& p) {
    p.quad(-0.95f, -0.62f, -0.05f, -0.46f, -0.05f, 0.86f, -0.95f, 0.7f);
    p.quad(0.05f, -0.46f, 0.95f, -0.62f, 0.95f, 0.7f, 0.05f, 0.86f);
    for (float y : {-0.2f, 0.08f, 0.36f}) {
        // The lines drop by 0.1 towards the spine, following the slant of the page tops; the right
        // page mirrors the left.
        p.line(-0.78f, y, -0.22f, y + 0.1f, 0.07f, true);
        p.line(0.22f, y + 0.1f, 0.78f, y, 0.07f, true);
    }
}

void eye(const Pen& p) {
    p.convex({{-0.95f, 0.0f},
              {-0.5f, -0.45f},
              {0.0f, -0.58f},
              {0.5f, -0.45f},
              {0.95f, 0.0f},
              {0.5f, 0.45f},
              {0.0f, 0.58f},
              {-0.5f, 0.45f}});
    // Iris and pupil are layered: a cut disc in the solid lens, then a solid disc inside the cut.
    p.circle(0.0f, 0.0f, 0.36f, true);
    p.circle(0.0f, 0.0f, 0.2f);
}

void clipboard(const Pen& p) {
    p.rect(-0.7f, -0.72f, 0.7f, 0.92f, 0.14f);
    p.rect(-0.54f, -0.48f, 0.54f, 0.78f, 0.04f, true);
    p.rect(-0.3f, -0.92f, 0.3f, -0.56f, 0.1f);
    for (float y : {-0.22f, 0.08f, 0.38f}) {
        // Box and line are both centred on y + 0.02, so they stay level although their heights
        // differ.
        p.rect(-0.4f, y - 0.05f, -0.26f, y + 0.09f);
        p.rect(-0.16f, y - 0.02f, 0.4f, y + 0.06f);
    }
}

void paw(const Pen& p) {
    p.convex({{-0.5f, 0.62f},
              {-0.56f, 0.3f},
              {-0.3f, 0.02f},
              {0.0f, -0.06f},
              {0.3f, 0.02f},
              {0.56f, 0.3f},
              {0.5f, 0.62f},
              {0.0f, 0.8f}});
    // Toes are mirrored in pairs about x 0, the outer pair lower and slightly smaller.
    p.circle(-0.7f, -0.22f, 0.2f);
    p.circle(-0.28f, -0.6f, 0.22f);
    p.circle(0.28f, -0.6f, 0.22f);
    p.circle(0.7f, -0.22f, 0.2f);
}

void globe(const Pen& p) {
    p.circle(0.0f, 0.0f, 0.9f);
    p.ellipse_ring(0.0f, 0.0f, 0.38f, 0.88f, 0.09f, true);
    p.line(-0.88f, 0.0f, 0.88f, 0.0f, 0.09f, true);
    p.line(0.0f, -0.88f, 0.0f, 0.88f, 0.09f, true);
    // At y 0.46 the disc is about 0.77 wide on each side, so a half length of 0.74 ends the
    // parallels just short of the rim.
    p.line(-0.74f, -0.46f, 0.74f, -0.46f, 0.08f, true);
    p.line(-0.74f, 0.46f, 0.74f, 0.46f, 0.08f, true);
}

void leaf(const Pen& p) {
    p.convex({{-0.78f, 0.78f},
              {-0.8f, 0.1f},
              {-0.5f, -0.45f},
              {0.05f, -0.78f},
              {0.85f, -0.85f},
              {0.7f, -0.1f},
              {0.3f, 0.5f},
              {-0.3f, 0.8f}});
    p.line(-0.6f, 0.6f, 0.55f, -0.55f, 0.09f, true);
    // The solid stalk carries on along the diagonal from the point where the cut vein begins.
    p.line(-0.9f, 0.9f, -0.6f, 0.6f, 0.12f);
}

void cart(const Pen& p) {
    p.polyline({{-0.95f, -0.7f}, {-0.62f, -0.7f}, {-0.4f, 0.38f}, {0.62f, 0.38f}}, 0.12f);
    p.quad(-0.6f, -0.42f, 0.9f, -0.42f, 0.72f, 0.2f, -0.46f, 0.2f);
    p.circle(-0.32f, 0.7f, 0.15f);
    p.circle(0.5f, 0.7f, 0.15f);
}

void crate(const Pen& p) {
    p.rect(-0.86f, -0.62f, 0.86f, 0.82f, 0.08f);
    p.rect(-0.94f, -0.84f, 0.94f, -0.48f, 0.08f);
    p.line(-0.86f, -0.4f, 0.86f, -0.4f, 0.08f, true);
    // The boards' gaps start below the lid's lower edge and stop above the crate's bottom edge.
    for (float x : {-0.3f, 0.3f}) p.line(x, -0.34f, x, 0.76f, 0.08f, true);
    p.rect(-0.22f, -0.76f, 0.22f, -0.56f, 0.04f, true);
}

void close_cross(const Pen& p) {
    p.line(-0.62f, -0.62f, 0.62f, 0.62f, 0.28f);
    p.line(-0.62f, 0.62f, 0.62f, -0.62f, 0.28f);
}

void back(const Pen& p) {
    // The shaft starts at x -0.3, inside the head whose base is at -0.2, so no seam shows between
    // them.
    p.line(-0.3f, 0.0f, 0.78f, 0.0f, 0.28f);
    p.triangle(-0.9f, 0.0f, -0.2f, -0.62f, -0.2f, 0.62f);
}

void rotate(const Pen& p) {
    // Sweeps 288 degrees, from -63 to 225, leaving a gap of 72 degrees.
    p.arc(0.0f, 0.0f, 0.62f, -PI * 0.35f, PI * 1.25f, 0.22f);
    // This is the angle at which the arc starts. The arrowhead is placed there, near (0.28,
    // -0.55), so the angle and the radius of 0.62 must match those of the arc.
    const float end = -PI * 0.35f;
    const float x = 0.62f * std::cos(end);
    const float y = 0.62f * std::sin(end);
    p.triangle(x - 0.32f, y - 0.12f, x + 0.3f, y - 0.3f, x + 0.14f, y + 0.32f);
}

void check(const Pen& p) { p.polyline({{-0.72f, 0.02f}, {-0.22f, 0.52f}, {0.75f, -0.55f}}, 0.3f); }

void info(const Pen& p) {
    p.circle(0.0f, 0.0f, 0.92f);
    p.circle(0.0f, -0.45f, 0.13f, true);
    p.rect(-0.12f, -0.18f, 0.12f, 0.6f, 0.04f, true);
}

// A direction of 1 puts the tip on the left, at x -0.35; -1 mirrors the shape so that it points
// right.
void chevron(const Pen& p, float direction) {
    p.polyline({{0.3f * direction, -0.65f}, {-0.35f * direction, 0.0f}, {0.3f * direction, 0.65f}}, 0.3f);
}

void exclamation(const Pen& p) {
    p.rect(-0.16f, -0.82f, 0.16f, 0.3f, 0.12f);
    p.circle(0.0f, 0.66f, 0.18f);
}

void move(const Pen& p) {
    // The shafts reach 0.6 while the arrowheads begin at 0.55, an overlap that hides the joints.
    p.line(-0.6f, 0.0f, 0.6f, 0.0f, 0.16f);
    p.line(0.0f, -0.6f, 0.0f, 0.6f, 0.16f);
    p.triangle(-0.95f, 0.0f, -0.55f, -0.3f, -0.55f, 0.3f);
    p.triangle(0.95f, 0.0f, 0.55f, -0.3f, 0.55f, 0.3f);
    p.triangle(0.0f, -0.95f, -0.3f, -0.55f, 0.3f, -0.55f);
    p.triangle(0.0f, 0.95f, -0.3f, 0.55f, 0.3f, 0.55f);
}

void lamp(const Pen& p) {
    p.rect(-0.08f, -0.3f, 0.08f, 0.82f);
    p.rect(-0.4f, 0.74f, 0.4f, 0.9f, 0.06f);
    p.quad(-0.4f, -0.3f, -0.24f, -0.86f, 0.24f, -0.86f, 0.4f, -0.3f);
    p.rect(-0.2f, -0.72f, 0.2f, -0.42f, 0.0f, true);
}

void female(const Pen& p) {
    p.ring(0.0f, -0.3f, 0.42f, 0.18f);
    // Starts at the bottom of the ring's centre line, since -0.3 + 0.42 is 0.12.
    p.line(0.0f, 0.12f, 0.0f, 0.92f, 0.18f);
    p.line(-0.3f, 0.56f, 0.3f, 0.56f, 0.18f);
}

void male(const Pen& p) {
    p.ring(-0.22f, 0.22f, 0.42f, 0.18f);
    // Starts on the ring's centre line at 45 degrees up and right: -0.22 + 0.42 × 0.707 is about
    // 0.08.
    p.line(0.08f, -0.08f, 0.72f, -0.72f, 0.18f);
    p.polyline({{0.2f, -0.8f}, {0.8f, -0.8f}, {0.8f, -0.2f}}, 0.18f);
}

void minus(const Pen& p) { p.line(-0.66f, 0.0f, 0.66f, 0.0f, 0.28f); }

void plus(const Pen& p) {
    minus(p);
    p.line(0.0f, -0.66f, 0.0f, 0.66f, 0.28f);
}

}  // namespace

void draw_icon(ImDrawList& list, HudIcon icon, ImVec2 centre, float size, ImU32 color, ImU32 detail) {
    const Pen pen(list, centre, size, color, detail);
    // Each enumerator has a case and there is no default, so a compiler that checks switches can
    // point out a newly added icon. A value outside the enumeration draws nothing.
    switch (icon) {
        case HudIcon::HAMMER:
            return hammer(pen);
        case HudIcon::FENCE:
            return fence(pen);
        case HudIcon::PATH:
            return path(pen);
        case HudIcon::BUILDING:
            return building(pen);
        case HudIcon::TREE:
            return tree(pen);
        case HudIcon::TERRAIN:
            return terrain(pen);
        case HudIcon::LAKE:
            return lake(pen);
        case HudIcon::BULLDOZER:
            return bulldozer(pen);
        case HudIcon::COIN:
            return coin(pen);
        case HudIcon::PERSON:
            return person(pen);
        case HudIcon::CALENDAR:
            return calendar(pen);
        case HudIcon::GEAR:
            return gear(pen);
        case HudIcon::BOOK:
            return book(pen);
        case HudIcon::EYE:
            return eye(pen);
        case HudIcon::CLIPBOARD:
            return clipboard(pen);
        case HudIcon::PAW:
            return paw(pen);
        case HudIcon::GLOBE:
            return globe(pen);
        case HudIcon::LEAF:
            return leaf(pen);
        case HudIcon::CART:
            return cart(pen);
        case HudIcon::CRATE:
            return crate(pen);
        case HudIcon::CLOSE:
            return close_cross(pen);
        case HudIcon::BACK:
            return back(pen);
        case HudIcon::ROTATE:
            return rotate(pen);
        case HudIcon::CHECK:
            return check(pen);
        case HudIcon::INFO:
            return info(pen);
        case HudIcon::CHEVRON_LEFT:
            return chevron(pen, 1.0f);
        case HudIcon::CHEVRON_RIGHT:
            return chevron(pen, -1.0f);
        case HudIcon::EXCLAMATION:
            return exclamation(pen);
        case HudIcon::MOVE:
            return move(pen);
        case HudIcon::LAMP:
            return lamp(pen);
        case HudIcon::FEMALE:
            return female(pen);
        case HudIcon::MALE:
            return male(pen);
        case HudIcon::MINUS:
            return minus(pen);
        case HudIcon::PLUS:
            return plus(pen);
    }
}

// Computes ten outline points, fills the whole star in one colour and, for a half star, paints the
// lit colour again over the left half only.
void draw_star(ImDrawList& list, ImVec2 centre, float radius, StarFill fill, ImU32 lit, ImU32 unlit) {
    std::array<ImVec2, 10> points{};
    for (std::size_t i = 0; i < points.size(); ++i) {
        // Starts straight up and steps 36 degrees clockwise. Even points lie on the outer radius
        // and odd ones at 0.45 of it: for radius 10, point 0 is (0, -10) and point 1 about (2.6,
        // -3.6) from the centre.
        const float angle = -PI * 0.5f + PI * 0.2f * static_cast<float>(i);
        const float r = i % 2 == 0 ? radius : radius * 0.45f;
        points[i] = {centre.x + std::cos(angle) * r, centre.y + std::sin(angle) * r};
    }
    // A star is not convex: a fan of triangles from its centre fills it.
    const auto fill_star = [&](ImU32 color) {
        // The modulo joins point 9 back to point 0 and closes the outline.
        for (std::size_t i = 0; i < points.size(); ++i)
            list.AddTriangleFilled(centre, points[i], points[(i + 1) % points.size()], color);
    };
    fill_star(fill == StarFill::FULL ? lit : unlit);
    if (fill == StarFill::HALF) {
        // Passing true intersects with the clip already in force, so a star partly outside its
        // window does not spill over. The pop must follow before anything else is drawn.
        list.PushClipRect({centre.x - radius, centre.y - radius}, {centre.x, centre.y + radius}, true);
        fill_star(lit);
        list.PopClipRect();
    }
}

}  // namespace platform
