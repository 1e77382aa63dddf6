#pragma once

#include <array>
#include <vector>

#include "engine/color.h"
#include "engine/signal.h"
#include "engine/vec2.h"

namespace zoo {

// One piece of confetti in screen pixels.
struct ConfettiPiece {
    engine::Vec2 position;
    engine::Vec2 velocity;  // pixels per second
    double angle = 0.0;     // radians
    double spin = 0.0;      // radians per second
    engine::Vec2 size;
    engine::Color color;
    double age = 0.0;
    double lifetime = 0.0;

    // Fully opaque for most of its life, fading out over its last quarter.
    double alpha() const;
};

// A screen layer that bursts confetti from its anchor: on the bus's `emit_confetti_vfx` and on any
// "confetti_vfx" input action that the interface did not consume.
class ConfettiLayer {
  public:
    static constexpr int kPiecesPerEmitter = 40;
    static constexpr double kAnchorAboveMiddle = 100.0;
    static constexpr double kGravity = 520.0;  // pixels per second squared

    // The anchor sits at the horizontal middle of the visible area, 100 px above its vertical middle.
    explicit ConfettiLayer(engine::Vec2 visible_area);
    ConfettiLayer(const ConfettiLayer&) = delete;
    ConfettiLayer& operator=(const ConfettiLayer&) = delete;

    // Starts all three emitters.
    void burst();

    engine::Vec2 pos() const { return pos_; }
    const std::vector<ConfettiPiece>& pieces() const { return pieces_; }

  private:
    // The emitters `Confetti`, `Confetti2` and `Confetti3`: each throws its pieces in a cone.
    struct Emitter {
        double direction;  // radians, 0 to the right, -pi/2 straight up
        double spread;     // radians either side
        std::array<engine::Color, 3> colors;
    };
    static const std::array<Emitter, 3>& emitters();
    void emit(const Emitter& emitter);
    void advance(double seconds);

    engine::Vec2 pos_;
    std::vector<ConfettiPiece> pieces_;
    std::vector<engine::Connection> connections_;
};

}  // namespace zoo
