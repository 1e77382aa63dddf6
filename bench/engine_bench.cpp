/*
 * Times the engine's signals, timers and tweens under growing loads. Each benchmark sets up its
 * load before the timed loop, and the handlers add to a local that DoNotOptimize reads afterwards,
 * so their work cannot be dropped.
 */
#include <benchmark/benchmark.h>

#include <cstddef>
#include <memory>
#include <vector>

#include "engine/game_clock.h"
#include "engine/signal.h"
#include "engine/timer.h"
#include "engine/tween.h"

namespace {

using engine::Connection;
using engine::GameClock;
using engine::Signal;
using engine::Timer;
using engine::TimerMode;
using engine::Tween;

void signal_emit(benchmark::State& state) {
    Signal<int> signal;
    // Kept to the end of the benchmark, since a handler lasts only as long as its connection.
    std::vector<Connection> connections;
    long long sum = 0;
    for (int i = 0; i < state.range(0); ++i)
        connections.push_back(signal.connect([&sum](int v) { sum += v; }));
    for (auto _ : state) signal.emit(1);
    benchmark::DoNotOptimize(sum);
    // One item is one handler call, so the rate can be compared between 1, 16 and 256 handlers.
    state.SetItemsProcessed(state.iterations() * state.range(0));
    state.SetLabel("target <= 20 ns per handler");
}
BENCHMARK(signal_emit)->Arg(1)->Arg(16)->Arg(256);

// Running timers with lengths spread over 1 to 60 s, as in a large zoo.
std::vector<std::unique_ptr<Timer>> spread_timers(GameClock& clock, int count, int& fired) {
    std::vector<std::unique_ptr<Timer>> timers;
    for (int i = 0; i < count; ++i) {
        // 7919 and 5900 share no factor, so 5900 timers in a row get 5900 different lengths from
        // 1.00 to 59.99 s: i = 1 gives 2019, hence 21.19 s.
        const double length = 1.0 + (i * 7919 % 5900) / 100.0;
        // The handler writes to the caller's counter, so clock and counter must outlive the
        // timers.
        timers.push_back(std::make_unique<Timer>(
            clock, length, [&fired] { ++fired; }, TimerMode::REPEATING));
        timers.back()->start();
    }
    return timers;
}

void clock_step_with_running_timers(benchmark::State& state) {
    GameClock clock;
    int fired = 0;
    const auto timers = spread_timers(clock, static_cast<int>(state.range(0)), fired);
    for (auto _ : state) clock.step();
    benchmark::DoNotOptimize(fired);
    state.SetLabel("target <= 10 us per step");
}
BENCHMARK(clock_step_with_running_timers)->Arg(10'000);

void timer_start_stop(benchmark::State& state) {
    GameClock clock;
    int fired = 0;
    const auto others = spread_timers(clock, static_cast<int>(state.range(0)), fired);
    // The clock is not stepped in this benchmark, so nothing fires; the other timers are there to
    // show whether starting and stopping grows dearer with 10,000 of them running.
    Timer timer(clock, 30.0, [&fired] { ++fired; });
    for (auto _ : state) {
        timer.start();
        timer.stop();
    }
    benchmark::DoNotOptimize(fired);
    state.SetLabel("target <= 50 ns");
}
BENCHMARK(timer_start_stop)->Arg(0)->Arg(10'000);

void clock_step_with_running_tweens(benchmark::State& state) {
    GameClock clock;
    double value = 0.0;
    std::vector<std::unique_ptr<Tween>> tweens;
    for (int i = 0; i < state.range(0); ++i) {
        auto& tween = *tweens.emplace_back(std::make_unique<Tween>(clock));
        tween.animate([&value](double v) { value += v; }, 0.0, 1.0, 1e6, engine::Ease::SINE).play();
    }
    for (auto _ : state) clock.step();
    benchmark::DoNotOptimize(value);
    state.SetLabel("target <= 100 us per step");
}
BENCHMARK(clock_step_with_running_tweens)->Arg(1'000);

}  // namespace
