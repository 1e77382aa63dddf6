#include <benchmark/benchmark.h>

#include <vector>

#include "counting_canvas.h"
#include "engine/canvas.h"
#include "fenced_zoo.h"
#include "paved_zoo.h"
#include "render/enclosure_drawing.h"
#include "render/world_renderer.h"
#include "world/camera.h"

namespace {

using bench::CountingCanvas;
using bench::PavedZoo;
using engine::Cell;

// The map at the farthest zoom step on a 1280 x 720 screen: culling, draw order and sprites, without the
// rasterising, once the ground's pictures are made.
void world_frame_at_the_farthest_zoom(benchmark::State& state) {
    PavedZoo zoo;
    CountingCanvas canvas;
    zoo::WorldRenderer renderer(canvas);
    const engine::View view = bench::farthest_view(canvas.size());
    while (!renderer.draw(view, zoo::tile_map_ref(), {})) {
    }
    for (auto _ : state) {
        canvas.triangles = 0;
        renderer.draw(view, zoo::tile_map_ref(), {});
    }
    state.counters["triangles"] = static_cast<double>(canvas.triangles);
    state.SetLabel("target <= 0.5 ms of the 8 ms frame");
}
BENCHMARK(world_frame_at_the_farthest_zoom)->Unit(benchmark::kMillisecond);

// The fenced zoo at the farthest and the closest zoom step: the enclosures' fence pieces in view gathered
// among all of theirs and drawn with the ground, without the rasterising.
void world_frame_of_the_fenced_zoo(benchmark::State& state) {
    bench::FencedZoo zoo;
    CountingCanvas canvas;
    zoo::WorldRenderer renderer(canvas);
    zoo::EnclosureDrawing enclosures(canvas);
    const engine::View view = engine::View::centred_on(
        {0.0, 0.0}, canvas.size(),
        zoo::GameCamera::possible_zoom_values[static_cast<std::size_t>(state.range(0))]);
    const auto frame = [&] {
        enclosures.gather(zoo.main().enclosure_manager, zoo::visible_world_rect(view, canvas.size()),
                          zoo::WorldRenderer::detail_level(view));
        return renderer.draw(view, zoo::tile_map_ref(), enclosures.contents());
    };
    while (!frame()) {
    }
    for (auto _ : state) {
        canvas.triangles = 0;
        frame();
    }
    state.counters["triangles"] = static_cast<double>(canvas.triangles);
    state.counters["fence_sprites"] = static_cast<double>(enclosures.fence_sprites().size());
    state.SetLabel("target <= 0.5 ms of the 8 ms frame");
}
BENCHMARK(world_frame_of_the_fenced_zoo)
    ->Arg(0)
    ->Arg(zoo::GameCamera::kZoomSteps - 1)
    ->Unit(benchmark::kMillisecond);

}  // namespace
