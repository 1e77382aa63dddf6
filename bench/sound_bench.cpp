/*
 * Times how long the game's sounds take to render: effects, music tracks and ambience clips. Each
 * benchmark renders inside its timed loop and hands the result to DoNotOptimize, so that the
 * compiler cannot drop the work. They share no state and can run alone or in any order. The
 * targets are label text only; no code here compares a time with them.
 */
#include <benchmark/benchmark.h>

#include <cstddef>

#include "audio/ambience.h"
#include "audio/music_composer.h"
#include "audio/music_tracks.h"
#include "audio/sound_effect.h"
#include "engine/enum_traits.h"

namespace {

using zoo::SoundEffect;

// One iteration renders the whole enum, values 0 to count - 1, so the time is a total that grows
// with each effect added.
void render_all_sound_effects(benchmark::State& state) {
    for (auto _ : state) {
        for (int effect = 0; effect < engine::EnumCount<SoundEffect>::value; ++effect)
            benchmark::DoNotOptimize(zoo::render_sound_effect(static_cast<SoundEffect>(effect)));
    }
    state.SetLabel("target <= 100 ms, once at start");
}
BENCHMARK(render_all_sound_effects)->Unit(benchmark::kMillisecond);

void render_world_track(benchmark::State& state) {
    // The style is looked up before the loop, so only composing and rendering are timed.
    const auto& style = zoo::world_track_styles()[static_cast<std::size_t>(state.range(0))];
    for (auto _ : state) benchmark::DoNotOptimize(zoo::render_score(zoo::compose_score(style)));
    state.SetLabel("target <= 250 ms a track, made before it plays");
}
// DenseRange includes both ends, hence the - 1: each track index gets a benchmark run of its own.
BENCHMARK(render_world_track)->DenseRange(0, zoo::kWorldTrackCount - 1)->Unit(benchmark::kMillisecond);

void render_expedition_track(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(zoo::render_score(zoo::compose_score(zoo::expedition_track_style())));
    state.SetLabel("target <= 250 ms, made before it plays");
}
BENCHMARK(render_expedition_track)->Unit(benchmark::kMillisecond);

void render_all_ambience_clips(benchmark::State& state) {
    // The clips of both kinds and the general ambience count as one iteration, to match a target
    // set for the whole set.
    for (auto _ : state) {
        for (int clip = 0; clip < zoo::kCrowdClipCount; ++clip)
            benchmark::DoNotOptimize(zoo::render_crowd_clip(clip));
        for (int clip = 0; clip < zoo::kVegetationClipCount; ++clip)
            benchmark::DoNotOptimize(zoo::render_vegetation_clip(clip));
        benchmark::DoNotOptimize(zoo::render_general_ambience());
    }
    state.SetLabel("target <= 250 ms, once at start");
}
BENCHMARK(render_all_ambience_clips)->Unit(benchmark::kMillisecond);

// What the game makes when it starts running: the first world track and the three ambience layers.
void render_game_start_sounds(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(zoo::render_score(zoo::compose_score(zoo::world_track_styles()[0])));
        benchmark::DoNotOptimize(zoo::render_crowd_clip(0));
        benchmark::DoNotOptimize(zoo::render_vegetation_clip(0));
        benchmark::DoNotOptimize(zoo::render_general_ambience());
    }
    state.SetLabel("target <= 250 ms (made on the main thread as the game starts)");
}
BENCHMARK(render_game_start_sounds)->Unit(benchmark::kMillisecond);

}  // namespace
