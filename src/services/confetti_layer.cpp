/*
 * Simulates confetti as a plain list of pieces. A signal from the bus or an input action leads to
 * burst, which appends new pieces from three emitters, and each step of the game clock leads to
 * advance, which moves, ages and drops them. Bursts may overlap, because a new one adds to the
 * pieces still in flight.
 */
#include "services/confetti_layer.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <variant>

#include "core/engine_services.h"
#include "core/signal_bus.h"
#include "engine/game_clock.h"
#include "engine/input_bindings.h"
#include "engine/input_router.h"
#include "engine/random.h"

namespace zoo {

namespace {

constexpr double kPi = std::numbers::pi;
// Applied linearly per step: a step of 0.1 s keeps 1 - 1.6 * 0.1 = 0.84 of the speed.
constexpr double kAirDrag = 1.6;  // share of the speed lost per second
constexpr double kFadeShare = 0.25;

bool is_confetti_action(const engine::InputEvent& event) {
    const auto* action = std::get_if<engine::ActionInput>(&event);
    return action && action->action == engine::action::kConfettiVfx;
}

}  // namespace

double ConfettiPiece::alpha() const {
    // With a lifetime of 2.0 s the fade takes the last 0.5 s, so at age 1.75 the result is 0.25 /
    // 0.5 = 0.5. The lifetime must be above zero because it is part of the divisor.
    const double left = lifetime - age;
    return std::clamp(left / (lifetime * kFadeShare), 0.0, 1.0);
}

ConfettiLayer::ConfettiLayer(engine::Vec2 visible_area)
    : pos_{visible_area.x / 2.0, visible_area.y / 2.0 - kAnchorAboveMiddle} {
    // The handlers capture this, which stays valid because the layer can't be copied or moved.
    connections_.push_back(signal_bus().emit_confetti_vfx.connect([this] { burst(); }));
    connections_.push_back(input_router().unhandled_input.connect([this](const engine::InputEvent& event) {
        if (is_confetti_action(event)) burst();
    }));
    connections_.push_back(game_clock().stepped.connect([this](double seconds) { advance(seconds); }));
}

const std::array<ConfettiLayer::Emitter, 3>& ConfettiLayer::emitters() {
    // Screen y grows downward, so negative angles point up: the first cone leans left, the second
    // right and the third goes straight up.
    static constexpr std::array<Emitter, 3> kEmitters = {{
        {-kPi * 0.68,
         0.35,
         {engine::Color::hex(0xf25c54), engine::Color::hex(0xf7b267), engine::Color::hex(0xffe066)}},
        {-kPi * 0.32,
         0.35,
         {engine::Color::hex(0x4cc9f0), engine::Color::hex(0x7bd389), engine::Color::hex(0xb5179e)}},
        {-kPi * 0.5,
         0.2,
         {engine::Color::hex(0xffffff), engine::Color::hex(0xffd166), engine::Color::hex(0x06d6a0)}},
    }};
    return kEmitters;
}

void ConfettiLayer::burst() {
    for (const Emitter& emitter : emitters()) emit(emitter);
}

void ConfettiLayer::emit(const Emitter& emitter) {
    for (int i = 0; i < kPiecesPerEmitter; ++i) {
        const double direction = emitter.direction + rng().randf_range(-emitter.spread, emitter.spread);
        const double speed = rng().randf_range(380.0, 720.0);
        ConfettiPiece piece;
        piece.position = pos_;
        piece.velocity = {std::cos(direction) * speed, std::sin(direction) * speed};
        piece.angle = rng().randf_range(0.0, 2.0 * kPi);
        piece.spin = rng().randf_range(-9.0, 9.0);
        piece.size = {rng().randf_range(6.0, 11.0), rng().randf_range(3.0, 6.0)};
        // Dereferenced without a check, which relies on the colour array never being empty.
        piece.color = *rng().pick(emitter.colors);
        piece.lifetime = rng().randf_range(2.0, 3.0);
        pieces_.push_back(piece);
    }
}

void ConfettiLayer::advance(double seconds) {
    // The floor at zero matters for steps longer than 0.625 s, where the factor would turn
    // negative and throw the pieces backwards.
    const double kept_speed = std::max(0.0, 1.0 - kAirDrag * seconds);
    for (ConfettiPiece& piece : pieces_) {
        piece.velocity = piece.velocity * kept_speed;
        piece.velocity.y += kGravity * seconds;
        piece.position += piece.velocity * seconds;
        piece.angle += piece.spin * seconds;
        piece.age += seconds;
    }
    // Runs after ageing, so an expired piece doesn't outlast the step in which its time ran out.
    std::erase_if(pieces_, [](const ConfettiPiece& piece) { return piece.age >= piece.lifetime; });
}

}  // namespace zoo
