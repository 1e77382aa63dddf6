#include <benchmark/benchmark.h>

#include "engine/game_clock.h"
#include "running_zoo.h"

namespace {

// One 60 Hz logic step of the whole large zoo, over its first minute of play: the visitor groups admitted
// at its start are still about (a longer run would measure an emptied zoo). Its staff are the mixed ones:
// keepers, and social-media members whose studios run campaigns.
void zoo_step_of_the_large_zoo(benchmark::State& state) {
    bench::RunningZoo zoo(bench::RunningZoo::STAFF::MIXED);
    engine::GameClock& clock = zoo.services().game_clock;
    state.counters["visitor_groups_at_start"] =
        static_cast<double>(zoo.main().peep_manager.peep_groups().size());
    const double start = clock.now();
    for (auto _ : state) clock.step();
    state.counters["game_seconds_per_wall_second"] =
        benchmark::Counter(clock.now() - start, benchmark::Counter::kIsRate);
    state.counters["paths"] = zoo.main().get_count_of_built_paths();
    state.counters["enclosures"] = static_cast<double>(zoo.main().enclosure_manager.enclosure_count());
    const zoo::Main& main = zoo.main();
    state.counters["lakes"] = static_cast<double>(main.water_manager.lakes().size());
    state.counters["buildings"] = static_cast<double>(main.building_manager.buildings().size());
    state.counters["shelters"] = static_cast<double>(main.shelter_manager.shelters().size());
    state.counters["animals"] = static_cast<double>(main.animal_manager.animal_count());
    state.counters["fixtures"] = static_cast<double>(main.fixture_manager.fixtures().size());
    state.counters["scenery"] = static_cast<double>(main.scenery_manager.objects().size());
    state.counters["visitor_groups_at_end"] = static_cast<double>(main.peep_manager.peep_groups().size());
    state.counters["running"] = zoo::game_manager().game_running;
    state.SetLabel("target <= 1000 us per step (the whole large zoo)");
}
BENCHMARK(zoo_step_of_the_large_zoo)
    ->Iterations(static_cast<int>(60.0 / engine::GameClock::kStepSeconds))
    ->Unit(benchmark::kMicrosecond);

}  // namespace
