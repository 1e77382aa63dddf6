#include "render/looks/fence_sheet.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/image_painter.h"
#include "render/looks/palette.h"
#include "render/looks/shapes.h"

namespace zoo {

namespace {

using engine::Color;
using engine::ImagePainter;
using engine::Vec2;

constexpr int kNorth = 0;
constexpr int kEast = 3;
constexpr int kPlainRow = 0;
constexpr int kOpenGateRow = 2;

// The gate's posts stand at these shares of the side; the door hangs between them.
constexpr double kGateFrom = 0.2;
constexpr double kGateTo = 0.8;
constexpr double kDoorInset = 0.02;
constexpr double kGatePostRise = 6.0;  // how much taller than the fence the gate's posts stand
constexpr double kShade = 0.16;        // faces turned toward the lower right
constexpr Color kLockColor = Color::hex(0xe2b23c);
constexpr Color kConcreteDoorTone = Color::hex(0x3f6d80);
constexpr int kCoverStrips = 4;

// The side's ends from left to right on the screen, around the cell's centre, and one cell's step from
// the side into the cell.
struct Side {
    Vec2 from;
    Vec2 to;
    Vec2 inward;
};

Side side_of(int column) {
    constexpr Vec2 kTop{0.0, -16.0};
    constexpr Vec2 kRight{32.0, 0.0};
    constexpr Vec2 kBottom{0.0, 16.0};
    constexpr Vec2 kLeft{-32.0, 0.0};
    switch (column) {
        case kNorth:
            return {kTop, kRight, {-32.0, 16.0}};
        case 1:  // west
            return {kLeft, kTop, {32.0, 16.0}};
        case 2:  // south
            return {kLeft, kBottom, {32.0, -16.0}};
        default:  // east
            return {kBottom, kRight, {-32.0, -16.0}};
    }
}

// An upright surface standing on the ground from `from` to `to`, `height` tall. Points are named by a
// share of the way along it (s) and a share of its height (r).
struct Panel {
    Vec2 from;
    Vec2 to;
    double height = 0.0;

    Vec2 foot(double s) const { return lerp(from, to, s); }
    Vec2 at(double s, double r) const { return foot(s) + Vec2{0.0, -height * r}; }
    std::vector<Vec2> quad(double s0, double r0, double s1, double r1) const {
        return {at(s0, r0), at(s1, r0), at(s1, r1), at(s0, r1)};
    }
    // The share of the way along that `pixels` make.
    double share(double pixels) const { return pixels / std::max((to - from).length(), 1.0); }
    // Faces turned toward the lower left catch the light.
    bool lit() const { return (to.x - from.x) * (to.y - from.y) >= 0.0; }
    // The way back from the face along the ground, `depth` long: up the screen.
    Vec2 back(double depth) const {
        const Vec2 along = to - from;
        Vec2 across{along.x, -along.y};
        if (across.y > 0.0) across = across * -1.0;
        return across * (depth / std::max(across.length(), 1.0));
    }
};

// Draws the parts of one fence type in its colours.
class FenceBrush {
  public:
    FenceBrush(ImagePainter& painter, const FenceLook& look) : painter_(painter), look_(look) {}

    const FenceLook& look() const { return look_; }
    double height() const {
        switch (look_.style) {
            case FenceStyle::PICKET:
                return 14.0;
            case FenceStyle::CORRAL:
                return 16.0;
            case FenceStyle::CONCRETE:
                return 20.0;
            case FenceStyle::STEEL:
                return 24.0;
        }
        return 16.0;
    }
    // The colour as a face of the panel shows it.
    static Color face(const Panel& panel, Color color) { return panel.lit() ? color : darken(color, kShade); }

    void fill(const std::vector<Vec2>& outline, Color color) { painter_.fill_polygon(outline, color); }
    void line(Vec2 from, Vec2 to, double width, Color color) {
        const Vec2 points[] = {from, to};
        painter_.stroke_polyline(points, width, color);
    }
    void curve(std::span<const Vec2> points, double width, Color color) {
        painter_.stroke_polyline(smooth_open(points), width, color);
    }

    // A square post on the ground at `foot`: two faces in light and shade and its top.
    void box_post(Vec2 foot, double width, double height, Color color) {
        const double half = width / 2.0;
        const double quarter = width / 4.0;
        const Vec2 up{0.0, -height};
        const Vec2 left = foot + Vec2{-half, 0.0};
        const Vec2 front = foot + Vec2{0.0, quarter};
        const Vec2 right = foot + Vec2{half, 0.0};
        fill({left, front, front + up, left + up}, color);
        fill({front, right, right + up, front + up}, darken(color, 0.22));
        fill({left + up, foot + Vec2{0.0, -quarter} + up, right + up, front + up}, lighten(color, 0.18));
    }

    // A fence's post standing `height` tall at `foot`.
    void post(Vec2 foot, double height) {
        const Color color = look_.post_color;
        switch (look_.style) {
            case FenceStyle::PICKET: {
                const double width = 3.4;
                box_post(foot, width, height, color);
                const Vec2 top = foot + Vec2{0.0, -height};
                fill({top + Vec2{-width / 2.0, 0.0}, top + Vec2{0.0, -2.6}, top + Vec2{0.0, width / 4.0}},
                     lighten(color, 0.12));
                fill({top + Vec2{0.0, width / 4.0}, top + Vec2{0.0, -2.6}, top + Vec2{width / 2.0, 0.0}},
                     darken(color, 0.12));
                return;
            }
            case FenceStyle::CORRAL: {
                const double width = 4.4;
                box_post(foot, width, height, color);
                painter_.fill_ellipse(foot + Vec2{0.0, -height}, {width / 2.0, width / 4.0},
                                      lighten(color, 0.3));
                return;
            }
            case FenceStyle::CONCRETE:
                box_post(foot, 5.0, height, color);
                box_post(foot + Vec2{0.0, -height + 1.6}, 6.4, 1.6, lighten(color, 0.1));
                return;
            case FenceStyle::STEEL:
                box_post(foot, 3.8, height, color);
                box_post(foot + Vec2{0.0, -height}, 4.8, 1.2, darken(color, 0.15));
                return;
        }
    }

    // The fence between the shares `s0` and `s1` of the side, without its posts; its slats, bars and
    // seams keep their places on the side, so that the parts on both sides of a gate line up.
    void run(const Panel& side, double s0, double s1) {
        const Color color = face(side, look_.color);
        const auto each = [&](int count, auto&& draw) {
            for (int i = 0; i < count; ++i) {
                const double s = (i + 0.5) / count;
                if (s > s0 && s < s1) draw(s);
            }
        };
        switch (look_.style) {
            case FenceStyle::PICKET:
                for (const double r : {0.32, 0.68})
                    line(side.at(s0, r), side.at(s1, r), 1.5, darken(color, 0.2));
                each(6, [&](double s) { picket(side, s, 1.0, color); });
                return;
            case FenceStyle::CORRAL:
                for (const double r : {0.28, 0.6, 0.92}) rail(side, s0, s1, r, color);
                return;
            case FenceStyle::CONCRETE:
                wall(side, s0, s1, 1.0, color);
                if (s0 < 0.5 && s1 > 0.5)
                    line(side.at(0.5, 0.14), side.at(0.5, 0.86), 0.7, darken(color, 0.2));
                return;
            case FenceStyle::STEEL:
                for (const double r : {0.05, 0.9}) line(side.at(s0, r), side.at(s1, r), 2.0, color);
                each(11, [&](double s) { bar(side, s, color); });
                return;
        }
    }

    // A door hung from the panel's start, its latch at the far end.
    void door(const Panel& panel) {
        const Color base = face(panel, look_.color);
        switch (look_.style) {
            case FenceStyle::PICKET: {
                // Close-set slats held by two ledges and a brace in front of them.
                for (int i = 0; i < 7; ++i) picket(panel, (i + 0.5) / 7.0, 0.92, base);
                const Color ledge = darken(face(panel, look_.post_color), 0.12);
                for (const double r : {0.2, 0.66}) line(panel.at(0.04, r), panel.at(0.96, r), 1.7, ledge);
                line(panel.at(0.08, 0.2), panel.at(0.92, 0.66), 1.5, ledge);
                latch(panel, darken(ledge, 0.4));
                return;
            }
            case FenceStyle::CORRAL: {
                const Color wood = lighten(base, 0.14);
                for (const double r : {0.14, 0.42, 0.7, 0.96}) rail(panel, 0.0, 1.0, r, wood);
                for (const double s : {0.1, 0.9})
                    line(panel.at(s, 0.08), panel.at(s, 0.98), 2.2, darken(wood, 0.1));
                line(panel.at(0.1, 0.14), panel.at(0.9, 0.96), 2.4, darken(wood, 0.05));
                return;
            }
            case FenceStyle::CONCRETE: {
                const Color metal = face(panel, mix(darken(look_.post_color, 0.3), kConcreteDoorTone, 0.65));
                fill(panel.quad(0.0, 0.0, 1.0, 0.94), metal);
                for (int i = 1; i < 6; ++i) {
                    const double r = 0.94 * i / 6.0;
                    line(panel.at(0.08, r), panel.at(0.92, r), 0.8, darken(metal, 0.25));
                }
                painter_.stroke_polyline(panel.quad(0.0, 0.0, 1.0, 0.94), 1.0, darken(metal, 0.4), true);
                latch(panel, lighten(metal, 0.45));
                return;
            }
            case FenceStyle::STEEL: {
                for (int i = 1; i < 7; ++i) {
                    const double s = i / 7.0;
                    line(panel.at(s, 0.05), panel.at(s, 0.92), 1.2, base);
                }
                painter_.stroke_polyline(panel.quad(0.0, 0.05, 1.0, 0.92), 2.0, darken(base, 0.1), true);
                line(panel.at(0.0, 0.5), panel.at(1.0, 0.5), 1.6, darken(base, 0.1));
                const Vec2 lock = panel.at(0.88, 0.5);
                painter_.fill_polygon(rounded_rect(lock + Vec2{-1.8, -2.2}, {3.6, 4.4}, 0.8), kLockColor);
                return;
            }
        }
    }

    // What stands over a gate between its posts' tops.
    void gate_top(const Panel& side, double post_height) {
        const double top = post_height / side.height;
        const Color color = look_.post_color;
        switch (look_.style) {
            case FenceStyle::PICKET: {
                const Vec2 arch[] = {side.at(kGateFrom, top - 0.05), side.at(0.5, top + 0.3),
                                     side.at(kGateTo, top - 0.05)};
                curve(arch, 2.0, face(side, color));
                return;
            }
            case FenceStyle::CORRAL:
                rail(side, kGateFrom - 0.07, kGateTo + 0.07, top - 0.04, face(side, look_.color));
                return;
            case FenceStyle::CONCRETE: {
                const std::vector<Vec2> lintel = side.quad(kGateFrom, top - 0.12, kGateTo, top + 0.04);
                fill(lintel, face(side, lighten(look_.color, 0.04)));
                const Vec2 back = side.back(2.5);
                fill({lintel[3], lintel[2], lintel[2] + back, lintel[3] + back}, lighten(look_.color, 0.2));
                return;
            }
            case FenceStyle::STEEL:
                line(side.at(kGateFrom, top - 0.04), side.at(kGateTo, top - 0.04), 2.6, face(side, color));
                painter_.fill_ellipse(side.at(0.5, top + 0.04), {1.6, 1.6}, kLockColor);
                return;
        }
    }

  private:
    // A slat with a pointed top, `reach` of the panel's height tall.
    void picket(const Panel& panel, double s, double reach, Color color) {
        const double half = panel.share(1.3);
        fill({panel.at(s - half, 0.0), panel.at(s + half, 0.0), panel.at(s + half, reach * 0.8),
              panel.at(s, reach), panel.at(s - half, reach * 0.8)},
             color);
        fill({panel.at(s, 0.0), panel.at(s + half, 0.0), panel.at(s + half, reach * 0.8), panel.at(s, reach)},
             darken(color, 0.1));
    }
    // A wooden rail at the height share `r`, lit along its top.
    void rail(const Panel& panel, double s0, double s1, double r, Color color) {
        line(panel.at(s0, r), panel.at(s1, r), 2.6, color);
        line(panel.at(s0, r) + Vec2{0.0, -0.8}, panel.at(s1, r) + Vec2{0.0, -0.8}, 0.7, lighten(color, 0.2));
    }
    // A solid wall up to the height share `top`, with its stained foot, its coping and the top's face.
    void wall(const Panel& panel, double s0, double s1, double top, Color color) {
        fill(panel.quad(s0, 0.0, s1, top), color);
        fill(panel.quad(s0, 0.0, s1, 0.12), darken(color, 0.12));
        fill(panel.quad(s0, top - 0.1, s1, top), lighten(color, 0.08));
        const Vec2 back = panel.back(3.0);
        fill({panel.at(s0, top), panel.at(s1, top), panel.at(s1, top) + back, panel.at(s0, top) + back},
             lighten(look_.color, 0.22));
    }
    // An upright bar with a spear point.
    void bar(const Panel& panel, double s, Color color) {
        line(panel.at(s, 0.02), panel.at(s, 0.96), 1.2, color);
        const double half = panel.share(1.1);
        fill({panel.at(s - half, 0.95), panel.at(s, 1.06), panel.at(s + half, 0.95)}, color);
    }
    void latch(const Panel& panel, Color color) {
        painter_.fill_ellipse(panel.at(0.9, 0.48), {0.9, 0.9}, color);
    }

    ImagePainter& painter_;
    FenceLook look_;
};

// The door of the gate on the side: closed along it, or swung open into the cell about the hinge at the
// side's outer end.
Panel door_of(const Panel& side, const Side& cell_side, int column, bool open, double height) {
    const bool hinged_right = column == kNorth || column == kEast;
    const Vec2 hinge = side.foot(hinged_right ? kGateTo - kDoorInset : kGateFrom + kDoorInset);
    const Vec2 latch = side.foot(hinged_right ? kGateFrom + kDoorInset : kGateTo - kDoorInset);
    if (!open) return {hinge, latch, height};
    return {hinge, hinge + cell_side.inward * (kGateTo - kGateFrom - 2.0 * kDoorInset), height};
}

void draw_piece(ImagePainter& painter, const FenceLook& look, int column, int row) {
    FenceBrush brush(painter, look);
    const Side cell_side = side_of(column);
    const Vec2 base{kFenceBaseX, kFenceBaseY};
    const Panel side{base + cell_side.from, base + cell_side.to, brush.height()};
    const double post_height = brush.height() * 1.1;
    if (row == kPlainRow) {
        brush.run(side, 0.0, 1.0);
        brush.post(side.foot(0.0), post_height);
        if (look.style == FenceStyle::CORRAL) brush.post(side.foot(0.5), post_height);
        brush.post(side.foot(1.0), post_height);
        return;
    }
    const double gate_height = brush.height() + kGatePostRise;
    const Panel door = door_of(side, cell_side, column, row == kOpenGateRow, brush.height() * 0.96);
    const bool door_behind = door.to.y < door.from.y - 0.5;
    if (door_behind) brush.door(door);
    brush.run(side, 0.0, kGateFrom);
    brush.run(side, kGateTo, 1.0);
    brush.post(side.foot(0.0), post_height);
    brush.post(side.foot(1.0), post_height);
    if (!door_behind) brush.door(door);
    brush.post(side.foot(kGateFrom), gate_height);
    brush.post(side.foot(kGateTo), gate_height);
    brush.gate_top(side, gate_height);
}

// The part of a frame that a piece in `column` may cover, whatever its look and row.
engine::PixelRect fence_piece_area(int column) {
    const bool right_half = column == kNorth || column == kEast;
    const bool upper_half = column == kNorth || column == 1;
    return {right_half ? 32 : 0, upper_half ? 0 : 14, 40, upper_half ? 62 : 58};
}

}  // namespace

FencePieceCover fence_piece_cover(const FenceLook& look, int column, int row) {
    const engine::PixelRect area = fence_piece_area(column);
    const engine::Image piece = draw_fence_piece(look, column, row, 1.0, area);
    const engine::PixelRect frame{0, 0, kFenceFrame, kFenceFrame};
    // The drawn pixels of the columns from `left` up to `right`, a pixel to spare, in frame pixels.
    const auto covered = [&](int left, int right) -> engine::PixelRect {
        int first_x = right;
        int last_x = left - 1;
        int first_y = piece.height();
        int last_y = -1;
        for (int y = 0; y < piece.height(); ++y) {
            for (int x = left; x < right; ++x) {
                if (piece.pixel(x, y).a == 0) continue;
                first_x = std::min(first_x, x);
                last_x = std::max(last_x, x);
                first_y = std::min(first_y, y);
                last_y = std::max(last_y, y);
            }
        }
        if (last_x < first_x) return {};
        return engine::PixelRect{area.x + first_x - 1, area.y + first_y - 1, last_x - first_x + 3,
                                 last_y - first_y + 3}
            .intersection(frame);
    };
    FencePieceCover cover{covered(0, piece.width()), {}};
    const engine::PixelRect& bounds = cover.bounds;
    for (int strip = 0; strip < kCoverStrips; ++strip) {
        const int left = bounds.x + bounds.w * strip / kCoverStrips;
        const int right = bounds.x + bounds.w * (strip + 1) / kCoverStrips;
        const engine::PixelRect tall =
            covered(std::max(left - area.x, 0), std::min(right - area.x, piece.width()));
        if (tall.empty()) continue;
        cover.strips.push_back({left, tall.y, right - left, tall.h});
    }
    return cover;
}

engine::Image draw_fence_piece(const FenceLook& look, int column, int row, double scale,
                               const engine::PixelRect& part) {
    engine::Image image(static_cast<int>(std::ceil(part.w * scale)),
                        static_cast<int>(std::ceil(part.h * scale)));
    ImagePainter painter(image);
    painter.set_transform(
        engine::Affine::scaling(scale) *
        engine::Affine::translation({-static_cast<double>(part.x), -static_cast<double>(part.y)}));
    draw_piece(painter, look, column, row);
    engine::add_outline(image, darken(look.post_color, 0.6).with_alpha(200));
    return image;
}

engine::Image make_fence_sheet(std::span<const FenceSheetRows> fences) {
    int rows = 0;
    for (const FenceSheetRows& fence : fences) rows = std::max(rows, fence.atlas_y + kFenceRows);
    engine::Image sheet(kFenceColumns * kFenceFrame, rows * kFenceFrame);
    ImagePainter painter(sheet);
    for (const FenceSheetRows& fence : fences) {
        for (int row = 0; row < kFenceRows; ++row) {
            for (int column = 0; column < kFenceColumns; ++column) {
                const engine::PixelRect area = fence_piece_area(column);
                painter.draw_image(draw_fence_piece(fence.look, column, row, 1.0, area),
                                   column * kFenceFrame + area.x,
                                   (fence.atlas_y + row) * kFenceFrame + area.y);
            }
        }
    }
    return sheet;
}

}  // namespace zoo
