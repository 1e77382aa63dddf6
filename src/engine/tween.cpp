/*
 * Plays a list of steps one after another: eased animations, waits and calls. The builder methods
 * append steps, play() registers the tween with its clock from the first step, and advance()
 * spends the time it is given, passing what one step leaves over to the next. User callbacks may
 * restart, stop or destroy the tween, so advance() checks run_ and its DestructionWatch after each
 * completed step.
 */
#include "engine/tween.h"

#include <utility>

namespace engine {

namespace {

template <typename T>
std::function<void(double)> interpolation(std::function<void(T)> setter, T from, T to) {
    return [setter = std::move(setter), from, to](double progress) {
        // The end value is passed as it is, because the formula could miss it by a rounding error.
        setter(progress == 1.0 ? to : from + (to - from) * progress);
    };
}

}  // namespace

// Lets advance() learn that user code destroyed the tween it is advancing.
struct Tween::DestructionWatch {
    explicit DestructionWatch(Tween& watched) : tween(watched) { tween.watch_ = this; }
    DestructionWatch(const DestructionWatch&) = delete;
    DestructionWatch& operator=(const DestructionWatch&) = delete;
    ~DestructionWatch() {
        // Once destroyed is set, the reference dangles and must not be used.
        if (!destroyed) tween.watch_ = nullptr;
    }

    Tween& tween;
    bool destroyed = false;
};

Tween::Tween(GameClock& clock) : clock_(clock) {}

Tween::~Tween() {
    if (watch_) watch_->destroyed = true;
    kill();
}

Tween& Tween::animate(std::function<void(double)> setter, double from, double to, double seconds, Ease ease,
                      EaseMode mode) {
    return add(
        {units_from_seconds(seconds), ease, mode, interpolation(std::move(setter), from, to), nullptr});
}

Tween& Tween::animate(std::function<void(Vec2)> setter, Vec2 from, Vec2 to, double seconds, Ease ease,
                      EaseMode mode) {
    return add(
        {units_from_seconds(seconds), ease, mode, interpolation(std::move(setter), from, to), nullptr});
}

Tween& Tween::wait(double seconds) {
    return add({units_from_seconds(seconds), Ease::LINEAR, EaseMode::IN_OUT, nullptr, nullptr});
}

Tween& Tween::call(std::function<void()> callback) {
    return add({0, Ease::LINEAR, EaseMode::IN_OUT, nullptr, std::move(callback)});
}

void Tween::clear() {
    kill();
    steps_.clear();
    current_ = 0;
}

void Tween::play() {
    // A new run number, here or in kill(), tells an advance() in progress that its run is over.
    ++run_;
    current_ = 0;
    elapsed_ = 0;
    if (!is_running()) clock_.add(*this);
}

void Tween::kill() {
    ++run_;
    if (is_running()) clock_.remove(*this);
}

Tween& Tween::add(Step step) {
    steps_.push_back(std::move(step));
    return *this;
}

void Tween::advance(ClockUnits delta) {
    DestructionWatch watch(*this);
    const std::uint64_t run = run_;
    elapsed_ += delta;
    while (current_ < steps_.size()) {
        // A step exactly used up counts as complete, as does one of length 0, so show_progress()
        // never divides by zero.
        if (elapsed_ < steps_[current_].length) {
            show_progress(steps_[current_]);
            return;
        }
        // With lengths 10 and 20, a delta of 15 completes the first step and leaves 5, so the
        // second shows progress 0.25.
        elapsed_ -= steps_[current_].length;
        // current_ moves on before the callback runs, so a play() inside it can reset it to 0.
        complete(steps_[current_++]);
        // destroyed is tested first, as run_ is gone with the tween.
        if (watch.destroyed || run_ != run) return;
    }
    // Stopping comes before the signal, so a handler that calls play() is not undone.
    kill();
    finished.emit();
}

// Setters and calls run from copies: the tween, and the step with it, may be gone when they return.
void Tween::show_progress(const Step& step) const {
    if (!step.show) return;
    const double progress = static_cast<double>(elapsed_) / static_cast<double>(step.length);
    const std::function<void(double)> show = step.show;
    show(ease(step.ease, step.mode, progress));
}

void Tween::complete(const Step& step) const {
    if (step.show) {
        const std::function<void(double)> show = step.show;
        show(1.0);
    }
    if (step.call) {
        const std::function<void()> call = step.call;
        call();
    }
}

}  // namespace engine
