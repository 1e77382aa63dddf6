#include <benchmark/benchmark.h>

#include <vector>

#include "buildings/building.h"
#include "core/content_manager.h"
#include "counting_canvas.h"
#include "paved_zoo.h"
#include "render/structure_sprites.h"
#include "world/tile_map_ref.h"

namespace {

using bench::CountingCanvas;

// The largest building's picture (a restaurant of 4 x 3 cells) drawn for the first time, at each detail
// level from the farthest zoom's to the closest's: the pause when such a building first comes into view.
void bake_a_restaurant_picture(benchmark::State& state) {
    bench::PavedZoo zoo;
    CountingCanvas canvas;
    zoo::Building restaurant;
    restaurant.building_res =
        &zoo::content_manager().restaurants.at(zoo::IdRefs::BUILDINGS::ITALIAN_RESTAURANT);
    const auto level = static_cast<int>(state.range(0));
    constexpr zoo::WorldRect kEverywhere{{-1e6, -1e6}, {1e6, 1e6}};
    for (auto _ : state) {
        zoo::StructureSprites sprites(canvas);
        std::vector<zoo::WorldSprite> strips;
        sprites.add_building(restaurant, kEverywhere, level, strips);
        benchmark::DoNotOptimize(strips.data());
    }
    state.SetLabel("target <= 16 ms (a frame) at the closest level");
}
BENCHMARK(bake_a_restaurant_picture)->DenseRange(0, 5)->Unit(benchmark::kMillisecond);

// A frame's gathering of 400 buildings spread over the map once their pictures are made: each is culled
// against the screen at the closest zoom, and the few in view become sprites.
void gather_buildings_in_view(benchmark::State& state) {
    bench::PavedZoo zoo;
    CountingCanvas canvas;
    const zoo::ContentManager& catalogue = zoo::content_manager();
    std::vector<zoo::Building> buildings(400);
    for (std::size_t i = 0; i < buildings.size(); ++i) {
        const auto at = engine::Cell{static_cast<int>(i % 20) * 4 - 40, static_cast<int>(i / 20) * 4 - 40};
        buildings[i].building_res = &catalogue.eateries.at(zoo::IdRefs::BUILDINGS::ICE_CREAM_KIOSK);
        buildings[i].position = zoo::TileMapRef::cell_to_position(at);
    }
    zoo::StructureSprites sprites(canvas);
    const engine::View view = engine::View::centred_on({0.0, 0.0}, canvas.size(), 6.0);
    const zoo::WorldRect rect = zoo::visible_world_rect(view, canvas.size());
    std::vector<zoo::WorldSprite> shown;
    for (auto _ : state) {
        sprites.begin_frame();
        shown.clear();
        for (const zoo::Building& building : buildings) sprites.add_building(building, rect, 5, shown);
        benchmark::DoNotOptimize(shown.data());
    }
    state.counters["shown"] = static_cast<double>(shown.size());
    state.counters["pictures"] = static_cast<double>(canvas.textures_made());
    state.SetLabel("target <= 0.1 ms of the 8 ms frame");
}
BENCHMARK(gather_buildings_in_view)->Unit(benchmark::kMicrosecond);

}  // namespace
