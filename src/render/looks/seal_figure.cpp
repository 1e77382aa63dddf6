/*
 * Draws a seal in side view with its head to the left, in figure units where y grows downwards and
 * the ground is at 0. The pose is first turned into a few numbers, and the body outline, flippers
 * and face are then placed from them. Parts are painted from back to front.
 */
#include "render/looks/figures.h"

#include <vector>

#include "render/looks/figure_frames.h"
#include "render/looks/figure_pen.h"
#include "render/looks/shapes.h"

namespace zoo {

namespace {

using engine::Color;
using engine::Vec2;

// How a seal holds itself: how high its head is raised and how much its back arches.
struct SealPose {
    double head_raise = 1.0;  // 0 lying flat, 1 head up
    double arch = 0.0;
    double flipper_swing = 0.0;
    bool eyes_closed = false;
};

SealPose seal_pose(AnimalPose pose) {
    switch (pose.action) {
        case AnimalAction::STANDING:
            // Fields left out of these lists keep their defaults, so the back stays flat and the
            // eyes open. In frame 1 the head rises slightly, to 1.1.
            return {1.0 + 0.1 * pose.frame};
        case AnimalAction::WALKING:
            return {0.8 + 0.2 * pose.frame, pose.frame == 0 ? 0.05 : 0.0, 0.02 * pose.frame};
        case AnimalAction::EATING:
            return {-0.1 + 0.15 * pose.frame};
        case AnimalAction::RESTING:
            return {0.15, 0.0, 0.0, pose.frame == 1};
        case AnimalAction::SWIMMING:
            return {1.0, 0.0, 0.02 * pose.frame};
        case AnimalAction::DEAD:
            return {0.0, 0.0, 0.0, true};
    }
    return {};
}

void draw_figure(FigurePen& pen, AnimalPose pose, bool cub) {
    const SealPose s = seal_pose(pose);
    // Only horizontal positions of the body are multiplied by this, so a cub loses length but
    // keeps its height.
    const double k = cub ? 0.85 : 1.0;  // a pup is shorter and rounder
    // Negative is up: a raise of 1 puts the head at -0.30, a raise of 0 at -0.14, and the -0.1 of
    // eating at -0.124.
    const double head_y = -0.14 - 0.16 * s.head_raise;
    const Vec2 nose{-0.42 * k, head_y + 0.04};
    const bool towards = pose.facing == AnimalFacing::TOWARDS;
    const Color flipper = darken(pen.palette().primary, 0.25);

    const auto hind_flipper = [&](double spread, Color color) {
        const Vec2 root{0.38 * k, -0.05};
        pen.fill(tapered_limb(root, 0.03, root + Vec2{0.1, spread - 0.02}, 0.045), color);
    };
    // The far hind flipper is painted before the body, which hides its root; the near one follows
    // after the body and lies on top.
    hind_flipper(-0.04, darken(flipper, 0.15));
    // The points run from the nose along the back to the tail, then return under the belly to the
    // throat. Those using head_y follow the head while the rest stay put, so the neck stretches
    // between them. Keep the order, since the curve joins neighbours and closes from last to
    // first.
    const std::vector<Vec2> body{nose,
                                 {-0.36 * k, head_y - 0.04},
                                 {-0.24 * k, head_y - 0.02},
                                 {-0.12 * k, -0.2 - s.arch - 0.03 * s.head_raise},
                                 {0.1 * k, -0.2 - s.arch * 1.5},
                                 {0.3 * k, -0.12},
                                 {0.42 * k, -0.05},
                                 {0.36 * k, -0.01},
                                 {0.0, 0.0},
                                 {-0.24 * k, -0.02},
                                 {-0.34 * k, head_y + 0.12}};
    pen.coat(smooth_closed(body), Coat::BODY);
    hind_flipper(0.03, flipper);
    const Vec2 shoulder{-0.2 * k, -0.07};
    pen.fill(tapered_limb(shoulder, 0.035, shoulder + Vec2{-0.04 - s.flipper_swing, 0.065}, 0.02), flipper);
    // A seal facing away shows no eyes or nose, so everything below belongs to the face.
    if (!towards) return;
    const Vec2 eye{-0.34 * k, head_y - 0.005};
    pen.eye(eye, cub ? 0.05 : 0.04, s.eyes_closed);
    pen.eye(eye + Vec2{0.07, -0.01}, cub ? 0.045 : 0.035, s.eyes_closed);
    pen.ellipse(nose + Vec2{0.015, -0.008}, {0.018, 0.013}, pen.palette().dark);
}

}  // namespace

void draw_seal(engine::ImagePainter& painter, const AnimalLook& look, const AnimalStyle& style,
               AnimalPose pose) {
    FigurePen pen(painter, style.palette, look.pattern);
    pen.lines.back = -0.22;
    pen.lines.belly = -0.06;
    pen.lines.scale = 0.22;
    // The numbers give the top of the back and the left and right extents. The frame is a named
    // local so that it lasts until the figure is drawn.
    LocalFrame placed(painter, figure_placement(pose, {-0.22, -0.3, 0.38}));
    draw_figure(pen, pose, style.cub);
}

}  // namespace zoo
