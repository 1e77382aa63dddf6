#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "core/content_manager.h"
#include "core/engine_services.h"
#include "engine/game_clock.h"
#include "scene/services.h"
#include "world/paths/path_manager.h"
#include "world/scenery/scenery_data.h"
#include "world/scenery/scenery_manager.h"

namespace {

zoo::Services::Options options() {
    zoo::Services::Options options;
    options.seed = 7;
    options.user_folders =
        engine::UserFolders::rooted_at(std::filesystem::temp_directory_path() / "zoo-bench");
    return options;
}

// The new-game scatter of the savanna over the new zoo's gate paths: 1500 plant draws and 25 tree
// clusters, each piece placed, charged nothing and set waiting to settle.
void scatter_of_a_new_savanna_zoo(benchmark::State& state) {
    zoo::Services services(options());
    zoo::PathManager paths;
    const auto gate = zoo::PathManager::gate_path_cells();
    paths.build_path({gate.begin(), gate.end()}, 1);
    const auto& savanna = zoo::content_manager().expeditions.at(zoo::IdRefs::EXPEDITIONS::SAVANNA);
    std::size_t pieces = 0;
    for (auto _ : state) {
        auto scenery = std::make_unique<zoo::SceneryManager>();
        scenery->generate_random_map(savanna);
        state.PauseTiming();
        pieces = scenery->objects().size();
        scenery.reset();
        zoo::game_clock().run_for(zoo::SceneryManager::kSettleSeconds + 0.1);
        state.ResumeTiming();
    }
    state.counters["pieces"] = static_cast<double>(pieces);
    state.SetLabel("target <= 50 ms");
}
BENCHMARK(scatter_of_a_new_savanna_zoo)->Unit(benchmark::kMillisecond);

// The save's main-thread part for the same zoo's scenery: the pieces copied into plain values and made
// into the "sceneryData" block.
void scenery_block_of_a_new_savanna_zoo(benchmark::State& state) {
    zoo::Services services(options());
    zoo::SceneryManager scenery;
    scenery.generate_random_map(zoo::content_manager().expeditions.at(zoo::IdRefs::EXPEDITIONS::SAVANNA));
    for (auto _ : state) benchmark::DoNotOptimize(zoo::scenery_data_block(scenery.saved_scenery()));
    state.counters["pieces"] = static_cast<double>(scenery.objects().size());
    state.SetLabel("target <= 1 ms of the 2 ms main-thread save");
}
BENCHMARK(scenery_block_of_a_new_savanna_zoo)->Unit(benchmark::kMillisecond);

}  // namespace
