#include <SDL.h>
#include <benchmark/benchmark.h>

#include "paved_zoo.h"
#include "platform/offscreen.h"
#include "render/world_renderer.h"
#include "world/camera.h"

namespace {

constexpr engine::Vec2 kScreen{1280.0, 720.0};

// Frames of the paved savanna zoo as SDL's software renderer draws them on a 1280 x 720 screen: what a
// machine without a graphics card pays for the world each frame. The grid lines show only while a
// building tool is chosen.
void draw_frames(benchmark::State& state, const engine::View& view, bool grid_shown) {
    bench::PavedZoo zoo;
    zoo::tile_map_ref().layers().grid.visible = grid_shown;
    platform::OffscreenTarget target(static_cast<int>(kScreen.x), static_cast<int>(kScreen.y));
    zoo::WorldRenderer renderer(target.canvas());
    renderer.draw(view, zoo::tile_map_ref(), {});  // makes the pictures that later frames reuse
    for (auto _ : state) {
        renderer.draw(view, zoo::tile_map_ref(), {});
        SDL_RenderFlush(target.renderer());
    }
}

engine::View closest_view_of_the_gate() {
    return engine::View::centred_on(zoo::kCameraStartTarget, kScreen,
                                    zoo::GameCamera::possible_zoom_values.back());
}

void render_frame_of_the_whole_map(benchmark::State& state) {
    draw_frames(state, bench::whole_map_view(kScreen), false);
}
BENCHMARK(render_frame_of_the_whole_map)->Unit(benchmark::kMillisecond);

void render_frame_of_the_whole_map_with_the_grid(benchmark::State& state) {
    draw_frames(state, bench::whole_map_view(kScreen), true);
}
BENCHMARK(render_frame_of_the_whole_map_with_the_grid)->Unit(benchmark::kMillisecond);

void render_frame_at_the_closest_zoom_over_the_gate(benchmark::State& state) {
    draw_frames(state, closest_view_of_the_gate(), false);
}
BENCHMARK(render_frame_at_the_closest_zoom_over_the_gate)->Unit(benchmark::kMillisecond);

}  // namespace
