#pragma once

#include <functional>
#include <list>
#include <optional>
#include <string>
#include <vector>

#include "engine/color.h"
#include "engine/signal.h"
#include "engine/tween.h"
#include "engine/vec2.h"

namespace zoo {

// A short text floating over the world: it fades out over 2 s while it rises 50 px over 3 s, and is
// gone after 3 s.
class FloatingLabel {
  public:
    static constexpr double kFadeSeconds = 2.0;
    static constexpr double kLifeSeconds = 3.0;
    static constexpr double kRisePixels = 50.0;

    FloatingLabel(std::string text, engine::Color color, engine::Vec2 position);

    const std::string& text() const { return text_; }
    engine::Color color() const { return color_; }
    engine::Vec2 position() const { return position_; }  // world pixels, the label's top-left
    double alpha() const { return alpha_; }

    engine::Tween& life() { return rise_; }  // finished once the label's time is up

  private:
    std::string text_;
    engine::Color color_;
    engine::Vec2 position_;
    double alpha_ = 1.0;
    engine::Tween fade_;
    engine::Tween rise_;
};

// The layer above the world that shows the bus's `tooltip` and `money_tooltip` texts where they
// happened. Money texts show only while the game runs, so rebuilding a saved zoo shows none.
class FloatingTextLayer {
  public:
    // From the given world position to the label's top-left corner.
    static constexpr engine::Vec2 kLabelShift{-25.0, -50.0};
    static constexpr engine::Color kTooltipColor = engine::kWhite;

    // `touch_start` gives the world position where the current touch or click began, for tooltips
    // raised without a position.
    explicit FloatingTextLayer(std::function<engine::Vec2()> touch_start);
    FloatingTextLayer(const FloatingTextLayer&) = delete;
    FloatingTextLayer& operator=(const FloatingTextLayer&) = delete;

    void show_tooltip(const std::string& text, std::optional<engine::Vec2> position);
    void show_money(double value, bool earned, engine::Vec2 position);

    // Oldest first.
    const std::list<FloatingLabel>& labels() const { return labels_; }

  private:
    void add(std::string text, engine::Color color, engine::Vec2 position);

    std::function<engine::Vec2()> touch_start_;
    std::list<FloatingLabel> labels_;
    std::list<engine::Connection> label_ends_;
    std::vector<engine::Connection> connections_;
};

}  // namespace zoo
