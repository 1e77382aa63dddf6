#include <benchmark/benchmark.h>

#include <cstdint>

#include "buildings/staff_station.h"
#include "engine/game_clock.h"
#include "running_zoo.h"
#include "services/zoo_manager.h"
#include "staff/marketing/marketing_manager.h"
#include "staff/staff_manager.h"
#include "world/enclosures/enclosure.h"

namespace {

constexpr double kWarmUpSeconds = 60.0;  // the keepers spread over the queue
// Ten game minutes measured, the same for every step benchmark so that their figures compare; the
// campaigns (13 months of 2 minutes) run throughout.
constexpr int kMeasuredSteps = static_cast<int>(600.0 / engine::GameClock::kStepSeconds);

std::uint64_t searches(const zoo::Main& main) {
    std::uint64_t count = main.peep_navigation.navigation().searches();
    for (const auto& enclosure : main.enclosure_manager.enclosures())
        count += enclosure->land_region().searches();
    return count;
}

void run_steps(benchmark::State& state, bench::RunningZoo& zoo) {
    engine::GameClock& clock = zoo.services().game_clock;
    clock.run_for(kWarmUpSeconds);
    const std::uint64_t before = searches(zoo.main());
    for (auto _ : state) clock.step();
    const double minutes = static_cast<double>(state.iterations()) / 3600.0;
    state.counters["astar_per_game_minute"] = static_cast<double>(searches(zoo.main()) - before) / minutes;
    std::size_t members = 0;
    for (const auto& [type, listed] : zoo::staff_manager().staff_list()) members += listed.size();
    state.counters["staff"] = static_cast<double>(members);
    state.counters["enclosures"] = static_cast<double>(zoo.main().enclosure_manager.enclosure_count());
}

// One 60 Hz step of the large zoo with its chief zookeeper only: the floor of the figure below.
void built_zoo_step_with_the_chief_only(benchmark::State& state) {
    bench::RunningZoo zoo(bench::RunningZoo::STAFF::CHIEF_ONLY);
    run_steps(state, zoo);
    state.SetLabel("floor of staff_step_30_on_built_zoo");
}
BENCHMARK(built_zoo_step_with_the_chief_only)->Iterations(kMeasuredSteps)->Unit(benchmark::kMicrosecond);

// The same with 29 hired zookeepers working the queue beside the chief.
void staff_step_30_on_built_zoo(benchmark::State& state) {
    bench::RunningZoo zoo;
    run_steps(state, zoo);
    state.SetLabel("target <= 50 us per step above the floor; A* per game minute, none per step");
}
BENCHMARK(staff_step_30_on_built_zoo)->Iterations(kMeasuredSteps)->Unit(benchmark::kMicrosecond);

// 20 zookeepers and 10 social-media members in 5 studios that run campaigns.
void staff_step_30_mixed(benchmark::State& state) {
    bench::RunningZoo zoo(bench::RunningZoo::STAFF::MIXED);
    run_steps(state, zoo);
    state.counters["campaigns"] = static_cast<double>(zoo::marketing_manager().active_campaigns().size());
    state.counters["studios"] = static_cast<double>(zoo::zoo_manager().social_media_stations().size());
    state.SetLabel("target <= 50 us per step above built_zoo_step_with_the_chief_only");
}
BENCHMARK(staff_step_30_mixed)->Iterations(kMeasuredSteps)->Unit(benchmark::kMicrosecond);

// The campaigns of the mixed zoo updated and their sums made again.
void apply_campaign_effects(benchmark::State& state) {
    bench::RunningZoo zoo(bench::RunningZoo::STAFF::MIXED);
    for (auto _ : state) zoo::marketing_manager().apply_campaign_effects();
    state.counters["campaigns"] = static_cast<double>(zoo::marketing_manager().active_campaigns().size());
    state.SetLabel("target <= 5 us");
}
BENCHMARK(apply_campaign_effects)->Unit(benchmark::kMicrosecond);

}  // namespace
