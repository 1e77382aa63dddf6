/*
 * Paints one-shot effects and confetti straight onto the canvas as polygons and lines, keeping
 * nothing between frames. Each shape is worked out anew from the effect's progress or the piece's
 * own state, so the effects and the confetti layer are only read here. World effects use the view
 * the canvas already has, while confetti swaps it out for the time of its drawing.
 */
#include "render/effects_renderer.h"

#include <array>
#include <cmath>
#include <numbers>
#include <vector>

#include "engine/image_painter.h"
#include "services/confetti_layer.h"
#include "services/effects.h"

namespace zoo {

namespace {

constexpr double kPi = std::numbers::pi;

// Both values are for a spread of 1; SMOKE2's 0.7 turns a radius of 13 into 9.1.
struct Puff {
    engine::Vec2 offset;  // where the puff drifts to by the end, from the effect's position
    double radius;        // its radius at the end
};

constexpr std::array<Puff, 5> kSmokePuffs = {{
    {{-14, -10}, 13},
    {{12, -12}, 12},
    {{0, -22}, 15},
    {{-6, 2}, 10},
    {{9, 3}, 9},
}};

// Falls with the square of what is left, so most of the fading comes early: at opacity 0.85 it
// goes from 217 at the start to 54 halfway. Progress must stay within 0 to 1, since past 1 the
// square would rise again.
std::uint8_t fading(double progress, double opacity) {
    return static_cast<std::uint8_t>(std::lround(255.0 * opacity * (1.0 - progress) * (1.0 - progress)));
}

void draw_puffs(engine::Canvas& canvas, const OneShotEffect& effect, engine::Color color, double spread) {
    const double t = effect.progress();
    // The square root makes the puffs swell fast and then settle: 0.35 of full size at the start,
    // 0.675 at a quarter of the time, 1 at the end. Drift and radius share the factor, so the
    // cloud keeps its shape.
    const double grow = 0.35 + 0.65 * std::sqrt(t);
    const engine::Color ink = color.with_alpha(fading(t, 0.85));
    for (const Puff& puff : kSmokePuffs) {
        const engine::Vec2 centre = effect.position + puff.offset * (spread * grow);
        const double radius = puff.radius * spread * grow;
        const std::vector<engine::Vec2> outline = engine::ellipse_points(centre, {radius, radius * 0.85});
        canvas.fill_polygon(outline, ink);
    }
}

void draw_sparks(engine::Canvas& canvas, const OneShotEffect& effect) {
    constexpr int kRays = 8;
    const double t = effect.progress();
    const auto alpha = static_cast<std::uint8_t>(std::lround(255.0 * (1.0 - t)));
    const engine::Color ink = engine::Color::hex(0xfff0a0).with_alpha(alpha);
    for (int i = 0; i < kRays; ++i) {
        // Eight rays 45 degrees apart, turned by half a step so that none lies level or upright.
        const double angle = 2.0 * kPi * i / kRays + kPi / kRays;
        const engine::Vec2 direction{std::cos(angle), std::sin(angle) * 0.7};
        // The outer end travels faster than the inner one, so a ray stretches from 6 to 14 along
        // its direction while its width halves from 3 to 1.5.
        const engine::Vec2 from = effect.position + direction * (6.0 + 18.0 * t);
        const engine::Vec2 to = effect.position + direction * (12.0 + 26.0 * t);
        const std::array<engine::Vec2, 2> ray = {from, to};
        canvas.draw_polyline(ray, 3.0 * (1.0 - 0.5 * t), ink);
    }
}

}  // namespace

void draw_one_shot_effects(engine::Canvas& canvas, const Effects& effects) {
    for (const OneShotEffect& effect : effects.one_shot_effects()) {
        switch (effect.type) {
            case EFFECT_TYPES::SMOKE:
                draw_puffs(canvas, effect, engine::Color::hex(0xe8e4dc), 1.0);
                break;
            case EFFECT_TYPES::SMOKE2:
                draw_puffs(canvas, effect, engine::Color::hex(0xd9c29a), 0.7);
                break;
            case EFFECT_TYPES::MINI_SPARKS:
                draw_sparks(canvas, effect);
                break;
        }
    }
}

void draw_confetti(engine::Canvas& canvas, const ConfettiLayer& confetti) {
    // Kept so that it can be put back after the loop; otherwise whatever is drawn next would lose
    // the world's view.
    const engine::View world_view = canvas.view();
    canvas.set_view({});
    for (const ConfettiPiece& piece : confetti.pieces()) {
        // A paper strip tumbling: its apparent width swings with its spin.
        const double turn = std::abs(std::cos(piece.angle * 1.7));
        const engine::Vec2 along{std::cos(piece.angle), std::sin(piece.angle)};
        const engine::Vec2 across{-along.y, along.x};
        const engine::Vec2 half_long = along * (piece.size.x * 0.5);
        // The short side never goes below 0.3 of its size, so a piece seen edge on still shows as
        // a sliver.
        const engine::Vec2 half_short = across * (piece.size.y * 0.5 * (0.3 + 0.7 * turn));
        // The corners go round the outline in turn; another order would make the polygon cross
        // itself.
        const std::array<engine::Vec2, 4> corners = {
            piece.position - half_long - half_short, piece.position + half_long - half_short,
            piece.position + half_long + half_short, piece.position - half_long + half_short};
        const auto alpha = static_cast<std::uint8_t>(std::lround(255.0 * piece.alpha()));
        canvas.fill_polygon(corners, piece.color.with_alpha(alpha));
    }
    canvas.set_view(world_view);
}

}  // namespace zoo
