#include <SDL.h>
#include <benchmark/benchmark.h>

#include <array>
#include <cstddef>

#include "fenced_zoo.h"
#include "paved_zoo.h"
#include "platform/offscreen.h"
#include "render/enclosure_drawing.h"
#include "render/scenery_drawing.h"
#include "render/world_renderer.h"
#include "scenery_zoo.h"
#include "world/camera.h"
#include "world/enclosures/enclosure_manager.h"

namespace {

constexpr engine::Vec2 kScreen{1280.0, 720.0};
constexpr int kFarthestStep = 0;
constexpr int kClosestStep = zoo::GameCamera::kZoomSteps - 1;
constexpr double kWholeMapZoom = 0.22;  // the 90 x 90 cells' diamond fills the screen's height

// The view of the screen centred on `centre` at a zoom step of the camera.
engine::View view_at_step(engine::Vec2 centre, int step) {
    return engine::View::centred_on(centre, kScreen,
                                    zoo::GameCamera::possible_zoom_values[static_cast<std::size_t>(step)]);
}

// Frames of the paved savanna zoo as SDL's software renderer draws them on a 1280 x 720 screen: what a
// machine without a graphics card pays for the world each frame. The grid lines show only while a
// building tool is chosen. The first frame makes the pictures that later frames reuse.
void draw_frames(benchmark::State& state, const engine::View& view, bool grid_shown,
                 const char* target_label) {
    bench::PavedZoo zoo;
    zoo::tile_map_ref().layers().grid.visible = grid_shown;
    platform::OffscreenTarget target(static_cast<int>(kScreen.x), static_cast<int>(kScreen.y));
    zoo::WorldRenderer renderer(target.canvas());
    while (!renderer.draw(view, zoo::tile_map_ref(), {})) {
    }
    for (auto _ : state) {
        renderer.draw(view, zoo::tile_map_ref(), {});
        SDL_RenderFlush(target.renderer());
    }
    state.SetLabel(target_label);
}

void render_frame_at_the_farthest_zoom(benchmark::State& state) {
    draw_frames(state, bench::farthest_view(kScreen), false, "target <= 8 ms");
}
BENCHMARK(render_frame_at_the_farthest_zoom)->Unit(benchmark::kMillisecond);

void render_frame_at_the_farthest_zoom_with_the_grid(benchmark::State& state) {
    draw_frames(state, bench::farthest_view(kScreen), true, "target <= 8 ms");
}
BENCHMARK(render_frame_at_the_farthest_zoom_with_the_grid)->Unit(benchmark::kMillisecond);

void render_frame_at_the_closest_zoom_over_the_gate(benchmark::State& state) {
    draw_frames(state, view_at_step(zoo::kCameraStartTarget, kClosestStep), false, "target <= 8 ms");
}
BENCHMARK(render_frame_at_the_closest_zoom_over_the_gate)->Unit(benchmark::kMillisecond);

void render_frame_at_the_closest_zoom_with_the_grid(benchmark::State& state) {
    draw_frames(state, view_at_step(zoo::kCameraStartTarget, kClosestStep), true, "target <= 8 ms");
}
BENCHMARK(render_frame_at_the_closest_zoom_with_the_grid)->Unit(benchmark::kMillisecond);

// Frames of the fenced zoo as the game draws them: the fence pieces in view gathered and drawn among the
// world's objects, the enclosures' ground in the ground's pictures; or the same frames without the fences,
// what the fences' figures compare with.
void draw_fenced_frames(benchmark::State& state, bool with_fences, const char* target_label) {
    bench::FencedZoo zoo;
    zoo::tile_map_ref().layers().grid.visible = false;
    platform::OffscreenTarget target(static_cast<int>(kScreen.x), static_cast<int>(kScreen.y));
    zoo::WorldRenderer renderer(target.canvas());
    zoo::EnclosureDrawing enclosures(target.canvas());
    const engine::View view = view_at_step({0.0, 0.0}, static_cast<int>(state.range(0)));
    const auto frame = [&] {
        enclosures.gather(zoo.main().enclosure_manager, zoo::visible_world_rect(view, kScreen),
                          zoo::WorldRenderer::detail_level(view));
        zoo::WorldContents contents = enclosures.contents();
        if (!with_fences) contents.objects = {};
        return renderer.draw(view, zoo::tile_map_ref(), contents);
    };
    while (!frame()) {
    }
    for (auto _ : state) {
        frame();
        SDL_RenderFlush(target.renderer());
    }
    state.counters["fence_sprites"] =
        with_fences ? static_cast<double>(enclosures.fence_sprites().size()) : 0.0;
    state.SetLabel(target_label);
}

void render_frame_of_the_fenced_zoo(benchmark::State& state) {
    draw_fenced_frames(state, true, "target <= 8 ms");
}
BENCHMARK(render_frame_of_the_fenced_zoo)
    ->Arg(kFarthestStep)
    ->Arg(kClosestStep)
    ->Unit(benchmark::kMillisecond);

void render_frame_of_the_fenced_zoo_without_its_fences(benchmark::State& state) {
    draw_fenced_frames(state, false, "no target: what the fenced frames compare with");
}
BENCHMARK(render_frame_of_the_fenced_zoo_without_its_fences)
    ->Arg(kFarthestStep)
    ->Arg(kClosestStep)
    ->Unit(benchmark::kMillisecond);

// Frames of the fullest new savanna zoo as the game draws them: the scenery in view gathered and drawn
// among the world's objects; or the same frames without it, what the scenery's figures compare with. The
// argument is the zoom step; the whole map in one view is what the zoo's picture draws.
void draw_scenery_frames(benchmark::State& state, const engine::View& view, bool with_scenery,
                         const char* target_label) {
    bench::SceneryZoo zoo;
    zoo::tile_map_ref().layers().grid.visible = false;
    platform::OffscreenTarget target(static_cast<int>(kScreen.x), static_cast<int>(kScreen.y));
    zoo::WorldRenderer renderer(target.canvas());
    zoo::SceneryDrawing scenery(target.canvas());
    const auto frame = [&] {
        scenery.gather(zoo.scenery(), zoo::visible_world_rect(view, kScreen),
                       zoo::WorldRenderer::detail_level(view));
        return renderer.draw(
            view, zoo::tile_map_ref(),
            {.objects = with_scenery ? scenery.sprites() : std::span<const zoo::WorldSprite>{}});
    };
    while (!frame()) {
    }
    for (auto _ : state) {
        frame();
        SDL_RenderFlush(target.renderer());
    }
    state.counters["scenery_sprites"] = with_scenery ? static_cast<double>(scenery.sprites().size()) : 0.0;
    state.SetLabel(target_label);
}

void render_frame_of_the_scenery_zoo(benchmark::State& state) {
    draw_scenery_frames(state, view_at_step({0.0, 0.0}, static_cast<int>(state.range(0))), true,
                        "target <= 8 ms");
}
BENCHMARK(render_frame_of_the_scenery_zoo)
    ->Arg(kFarthestStep)
    ->Arg(kClosestStep)
    ->Unit(benchmark::kMillisecond);

void render_frame_of_the_scenery_zoo_without_its_scenery(benchmark::State& state) {
    draw_scenery_frames(state, view_at_step({0.0, 0.0}, static_cast<int>(state.range(0))), false,
                        "no target: what the scenery frames compare with");
}
BENCHMARK(render_frame_of_the_scenery_zoo_without_its_scenery)
    ->Arg(kFarthestStep)
    ->Arg(kClosestStep)
    ->Unit(benchmark::kMillisecond);

void render_frame_of_the_whole_scenery_zoo(benchmark::State& state) {
    draw_scenery_frames(state, engine::View::centred_on({0.0, 0.0}, kScreen, kWholeMapZoom), true,
                        "target <= 8 ms: the whole map, all 1750 pieces in view");
}
BENCHMARK(render_frame_of_the_whole_scenery_zoo)->Unit(benchmark::kMillisecond);

// What the scenery's gathering takes of a frame of the fullest zoo, its pictures made: every piece tested
// against the view, those in view put in the frame's list. The argument is the zoom step; -1 puts the whole
// map in view.
void gather_scenery_of_a_frame(benchmark::State& state) {
    bench::SceneryZoo zoo;
    platform::OffscreenTarget target(static_cast<int>(kScreen.x), static_cast<int>(kScreen.y));
    zoo::SceneryDrawing scenery(target.canvas());
    const int step = static_cast<int>(state.range(0));
    const engine::View view = step < 0 ? engine::View::centred_on({0.0, 0.0}, kScreen, kWholeMapZoom)
                                       : view_at_step({0.0, 0.0}, step);
    const auto gather = [&] {
        scenery.gather(zoo.scenery(), zoo::visible_world_rect(view, kScreen),
                       zoo::WorldRenderer::detail_level(view));
    };
    gather();
    for (auto _ : state) {
        gather();
        benchmark::DoNotOptimize(scenery.sprites().data());
    }
    state.counters["scenery_sprites"] = static_cast<double>(scenery.sprites().size());
    state.SetLabel("target <= 0.2 ms of the 8 ms frame");
}
BENCHMARK(gather_scenery_of_a_frame)->Arg(kFarthestStep)->Arg(-1)->Unit(benchmark::kMicrosecond);

// The gathering of the frame after a piece came: the pieces and their looks taken anew. Each iteration
// sets down one more rock on the fullest zoo.
void gather_scenery_after_a_piece_came(benchmark::State& state) {
    bench::SceneryZoo zoo;
    platform::OffscreenTarget target(static_cast<int>(kScreen.x), static_cast<int>(kScreen.y));
    zoo::SceneryDrawing scenery(target.canvas());
    const engine::View view = bench::farthest_view(kScreen);
    const zoo::WorldRect rect = zoo::visible_world_rect(view, kScreen);
    const int level = zoo::WorldRenderer::detail_level(view);
    const zoo::rock_resource& rock = *zoo::content_manager().rocks.begin();
    scenery.gather(zoo.scenery(), rect, level);
    for (auto _ : state) {
        state.PauseTiming();
        zoo.scenery().place_rock({0.0, 0.0}, &rock, 1);
        state.ResumeTiming();
        scenery.gather(zoo.scenery(), rect, level);
    }
    state.SetLabel("target <= 1 ms of the 8 ms frame");
}
BENCHMARK(gather_scenery_after_a_piece_came)->Unit(benchmark::kMicrosecond);

// The frame after an enclosure over the whole square comes (or goes) at the farthest zoom: the enclosures'
// ground is gathered anew and the ground's pictures it shows in are made again, as far as the frame's time
// for them allows (the frames until all of them are made, counted).
void render_frame_after_the_whole_square_is_fenced(benchmark::State& state) {
    bench::PavedZoo zoo;
    zoo::tile_map_ref().layers().grid.visible = false;
    zoo::EnclosureManager fenced;
    std::vector<engine::Cell> square;
    for (std::size_t index = 0; index < zoo::TileMapRef::kSquare.area(); ++index)
        square.push_back(zoo::TileMapRef::kSquare.cell_at(index));
    fenced.build_enclosure({.cells = square});
    const zoo::EnclosureManager unfenced;
    platform::OffscreenTarget target(static_cast<int>(kScreen.x), static_cast<int>(kScreen.y));
    zoo::WorldRenderer renderer(target.canvas());
    zoo::EnclosureDrawing enclosures(target.canvas());
    const engine::View view = bench::farthest_view(kScreen);
    const auto frame = [&](const zoo::EnclosureManager& manager) {
        enclosures.gather(manager, zoo::visible_world_rect(view, kScreen),
                          zoo::WorldRenderer::detail_level(view));
        return renderer.draw(view, zoo::tile_map_ref(), enclosures.contents());
    };
    std::size_t changes = 0;
    std::size_t frames_to_complete = 0;
    for (auto _ : state) {
        const zoo::EnclosureManager& manager = changes++ % 2 == 0 ? fenced : unfenced;
        const bool complete = frame(manager);
        SDL_RenderFlush(target.renderer());
        state.PauseTiming();
        for (frames_to_complete = complete ? 1 : 2; !frame(manager); ++frames_to_complete) {
        }
        state.ResumeTiming();
    }
    state.counters["frames_to_complete"] = static_cast<double>(frames_to_complete);
    state.SetLabel("target <= 16 ms");
}
BENCHMARK(render_frame_after_the_whole_square_is_fenced)->Unit(benchmark::kMillisecond);

// The frame after the camera jumps across the map at a zoom step (the argument): the pictures of the
// view left behind do not fit the budget beside the new one's, so every jump shows ground the renderer
// has not kept. The game's renderer makes what its time allows and lets stand-ins show the rest for a
// few frames (counted); one that makes everything at once shows the cost of a whole screen of pictures.
void reveal_frames(benchmark::State& state, zoo::ChunkLimits limits, const char* target_label) {
    bench::PavedZoo zoo;
    zoo::tile_map_ref().layers().grid.visible = false;
    platform::OffscreenTarget target(static_cast<int>(kScreen.x), static_cast<int>(kScreen.y));
    limits.budget_bytes = 0;  // only the pictures of the frame stay
    zoo::WorldRenderer renderer(target.canvas(), limits);
    const int step = static_cast<int>(state.range(0));
    const std::array<engine::View, 2> views{view_at_step({-1500.0, -400.0}, step),
                                            view_at_step({1500.0, 400.0}, step)};
    for (const engine::View& view : views) {  // draws the tiles' art, which later jumps reuse
        while (!renderer.draw(view, zoo::tile_map_ref(), {})) {
        }
    }
    std::size_t jumps = 0;
    std::size_t frames_to_complete = 0;
    for (auto _ : state) {
        const engine::View& view = views[jumps++ % 2];
        const bool complete = renderer.draw(view, zoo::tile_map_ref(), {});
        SDL_RenderFlush(target.renderer());
        if (complete || frames_to_complete > 0) continue;
        state.PauseTiming();
        for (frames_to_complete = 2; !renderer.draw(view, zoo::tile_map_ref(), {}); ++frames_to_complete) {
        }
        state.ResumeTiming();
    }
    state.counters["frames_to_complete"] = static_cast<double>(std::max<std::size_t>(frames_to_complete, 1));
    state.SetLabel(target_label);
}

void render_frame_after_a_jump(benchmark::State& state) { reveal_frames(state, {}, "target <= 16 ms"); }
BENCHMARK(render_frame_after_a_jump)->DenseRange(kFarthestStep, kClosestStep)->Unit(benchmark::kMillisecond);

void render_frame_after_a_jump_made_at_once(benchmark::State& state) {
    reveal_frames(state, zoo::kAllChunksAtOnce, "no target: the work that the frames share");
}
BENCHMARK(render_frame_after_a_jump_made_at_once)
    ->DenseRange(kFarthestStep, kClosestStep)
    ->Unit(benchmark::kMillisecond);

}  // namespace
