#include <benchmark/benchmark.h>

#include <vector>

#include "core/content_manager.h"
#include "core/signal_bus.h"
#include "engine/game_clock.h"
#include "engine/log.h"
#include "scene/services.h"
#include "services/game_manager.h"
#include "world/enclosures/enclosure_cells.h"
#include "world/enclosures/enclosure_manager.h"
#include "world/tile_map_ref.h"

namespace {

// The split check of an enclosure over the whole square, cut in two by a band across its middle.
void enclosure_split_check_of_the_whole_square_cut_by_a_band(benchmark::State& state) {
    zoo::EnclosureCells cells;
    std::vector<engine::Cell> square;
    for (std::size_t index = 0; index < zoo::TileMapRef::kSquare.area(); ++index)
        square.push_back(zoo::TileMapRef::kSquare.cell_at(index));
    cells.add(square);
    std::vector<engine::Cell> band;
    for (int x = -45; x < 45; ++x) band.push_back({x, 0});
    cells.remove(band);
    std::size_t parts = 0;
    for (auto _ : state) parts = cells.connected_parts().size();
    state.counters["parts"] = static_cast<double>(parts);
    state.SetLabel("target <= 1 ms");
}
BENCHMARK(enclosure_split_check_of_the_whole_square_cut_by_a_band)->Unit(benchmark::kMicrosecond);

// Twenty enclosures of 15 x 15 in a running game; a lake built or removed makes every one rebuild its land
// and water areas at the end of the step.
void enclosure_areas_of_twenty_enclosures_after_an_obstacle_change(benchmark::State& state) {
    engine::LogCapture quiet;
    zoo::Services::Options options;
    options.seed = 7;
    options.user_folders =
        engine::UserFolders::rooted_at(std::filesystem::temp_directory_path() / "zoo-bench-enclosures");
    zoo::Services services(std::move(options));
    zoo::EnclosureManager manager;
    constexpr int kSide = 15;
    for (int index = 0; index < 20; ++index) {
        const engine::Cell corner{-45 + index % 6 * kSide, -45 + index / 6 * kSide};
        std::vector<engine::Cell> cells;
        for (int x = 0; x < kSide; ++x) {
            for (int y = 0; y < kSide; ++y) cells.push_back({corner.x + x, corner.y + y});
        }
        manager.build_enclosure({.cells = cells});
    }
    zoo::game_manager().game_running = true;
    services.game_clock.run_for(1.0);
    for (auto _ : state) {
        zoo::signal_bus().obstacle_changed.emit();
        services.game_clock.step();
    }
    state.counters["enclosures"] = static_cast<double>(manager.enclosure_count());
    state.SetLabel("target <= 0.5 ms (500 us)");
}
BENCHMARK(enclosure_areas_of_twenty_enclosures_after_an_obstacle_change)->Unit(benchmark::kMicrosecond);

}  // namespace
