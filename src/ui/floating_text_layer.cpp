/*
 * Turns tooltip and money signals into labels that move and fade by themselves. Both handlers end
 * in add(), which shifts the position, stores the label and ties its removal to the end of its
 * rise tween.
 */
#include "ui/floating_text_layer.h"

#include "core/color_refs.h"
#include "core/engine_services.h"
#include "core/signal_bus.h"
#include "engine/game_clock.h"
#include "services/game_manager.h"
#include "services/helpers.h"

namespace zoo {

FloatingLabel::FloatingLabel(std::string text, engine::Color color, engine::Vec2 position)
    : text_(std::move(text)), color_(color), position_(position), fade_(game_clock()), rise_(game_clock()) {
    fade_.set_pauses_with_game(false);
    rise_.set_pauses_with_game(false);
    fade_.animate([this](double alpha) { alpha_ = alpha; }, 1.0, 0.0, kFadeSeconds, engine::Ease::QUAD,
                  engine::EaseMode::IN_OUT);
    // A label made at {100, 200} ends at {100, 150}. The fade is over after 2 s, so the label is
    // fully transparent for the last second of this tween, which decides when it goes.
    rise_.animate([this](engine::Vec2 at) { position_ = at; }, position,
                  position - engine::Vec2{0, kRisePixels}, kLifeSeconds);
    fade_.play();
    rise_.play();
}

FloatingTextLayer::FloatingTextLayer(std::function<engine::Vec2()> touch_start)
    : touch_start_(std::move(touch_start)) {
    SignalBus& bus = signal_bus();
    connections_.push_back(bus.tooltip.connect(
        [this](const std::string& text, SignalBus::OptionalPosition at) { show_tooltip(text, at); }));
    connections_.push_back(bus.money_tooltip.connect(
        [this](double value, bool earned, engine::Vec2 at) { show_money(value, earned, at); }));
}

void FloatingTextLayer::show_tooltip(const std::string& text, std::optional<engine::Vec2> position) {
    // The argument of value_or is evaluated even when a position is given, so touch_start_ must
    // hold a callable function for every tooltip.
    add(text, kTooltipColor, position.value_or(touch_start_()));
}

void FloatingTextLayer::show_money(double value, bool earned, engine::Vec2 position) {
    if (!game_manager().game_running) return;
    const engine::Color color = earned ? color_refs().positive_green : color_refs().negative_red;
    add(Helpers::money_text(value), color, position);
}

void FloatingTextLayer::add(std::string text, engine::Color color, engine::Vec2 position) {
    FloatingLabel& label = labels_.emplace_back(std::move(text), color, position + kLabelShift);
    const auto placed = std::prev(labels_.end());
    // The empty connection is stored first so that the handler can capture its place in the list.
    // List iterators stay valid while other elements come and go, so each handler can erase its
    // own label and connection.
    label_ends_.emplace_back();
    const auto end = std::prev(label_ends_.end());
    *end = label.life().finished.connect([this, placed, end] {
        labels_.erase(placed);
        label_ends_.erase(end);
    });
}

}  // namespace zoo
