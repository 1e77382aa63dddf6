#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "herds.h"
#include "new_zoo.h"
#include "persistence/save_manager.h"
#include "services/time_manager.h"
#include "world/tile_map_ref.h"

namespace {

// A new zoo with 20 corrals of 15 x 14 cells in four rows of five, a path along the row below each row of
// corrals, each a zebra's habitat (savanna with a dirt strip, a stand of its favourite trees, a small
// stable) with a feed spot refilled whenever it runs out (as a zookeeper would), its gate placed and 15
// zebras in it; then two months of play, so that the herds wish to mate, meet and carry.
class ZebraCorrals : public bench::NewZoo {
  public:
    static constexpr int kWidth = 15;
    static constexpr int kHeight = 14;
    static constexpr int kColumns = 5;
    static constexpr int kRows = 4;
    static constexpr int kZebrasEach = 15;
    static constexpr int kDirtRows = 3;   // of 14: a fifth of the ground, as zebras like it
    static constexpr int kTreesEach = 8;  // favourite trees: within the vegetation zebras like
    static constexpr double kPlaySeconds = 2.0 * zoo::TimeManager::default_month_time;
    static constexpr double kMeasuredSeconds = zoo::TimeManager::default_month_time;  // one month turns in it

    ZebraCorrals() : NewZoo("zoo-bench-animals") {
        std::vector<zoo::Enclosure*> corrals;
        for (int row = 0; row < kRows; ++row) {
            const int north = -44 + row * (kHeight + 2);
            std::vector<engine::Cell> path;
            for (int x = -45; x < zoo::TileMapRef::kHalfSide; ++x) path.push_back({x, north + kHeight});
            main_.path_manager.build_path(path, 1);
            for (int column = 0; column < kColumns; ++column)
                corrals.push_back(&fence({-44 + column * (kWidth + 2), north}));
        }
        finish_cover();  // the gates come at the end of the first step
        for (zoo::Enclosure* corral : corrals) {
            bench::place_herd(main_, *corral, zoo::IdRefs::ANIMAL_SPECIES::ZEBRA, kZebrasEach);
            refills_.push_back(bench::keep_fed(*corral));
        }
        services_.game_clock.run_for(kPlaySeconds);
    }

  private:
    zoo::Enclosure& fence(engine::Cell corner) {
        std::vector<engine::Cell> cells;
        for (int x = corner.x; x < corner.x + kWidth; ++x)
            for (int y = corner.y; y < corner.y + kHeight; ++y) cells.push_back({x, y});
        main_.enclosure_manager.build_enclosure(
            {.cells = cells, .fence = &zoo::content_manager().fences.at(zoo::IdRefs::FENCE_TYPES::CORRAL)});
        main_.shelter_manager.build_shelter(
            &zoo::content_manager().shelters.at(zoo::IdRefs::SHELTERS::SMALL_STABLE),
            {corner.x + 3, corner.y + 3}, zoo::IdRefs::DIRECTIONS::E);
        lay_ground(corner);
        plant_trees(corner);
        return *main_.enclosure_manager.get_enclosure_by_cell(corner);
    }

    void lay_ground(engine::Cell corner) {
        const zoo::ContentManager& content = zoo::content_manager();
        std::vector<engine::Cell> savanna;
        std::vector<engine::Cell> dirt;
        for (int x = corner.x; x < corner.x + kWidth; ++x)
            for (int y = corner.y; y < corner.y + kHeight; ++y)
                (y < corner.y + kDirtRows ? dirt : savanna).push_back({x, y});
        main_.terrain_manager.build_terrain(savanna,
                                            content.terrains.at(zoo::IdRefs::TERRAIN_TYPES::SAVANNA));
        main_.terrain_manager.build_terrain(dirt, content.terrains.at(zoo::IdRefs::TERRAIN_TYPES::DIRT));
    }

    // In a row along the far side, clear of the stable.
    void plant_trees(engine::Cell corner) {
        const zoo::tree_resource& kigelia =
            zoo::content_manager().trees.at(zoo::IdRefs::TREE_SPECIES::KIGELIA);
        for (int tree = 0; tree < kTreesEach; ++tree) {
            const engine::Cell cell{corner.x + 7 + tree % 4 * 2, corner.y + 1 + tree / 4 * 2};
            main_.scenery_manager.place_tree(zoo::TileMapRef::cell_to_position(cell), &kigelia);
        }
    }

    std::vector<engine::Connection> refills_;
};

// One 60 Hz step of the whole game with 300 zebras in 20 corrals, their life cycle on, averaged over the
// third month of play; the counters say what the zebras were doing when the measuring began, what their
// life cycle did while it ran, and how long the slowest step took.
void animals_step_300_in_20_enclosures(benchmark::State& state) {
    ZebraCorrals zoo;
    const zoo::AnimalManager& animals = zoo.main().animal_manager;
    int moving = 0;
    int filling = 0;
    int pregnant = 0;
    double happiness = 0.0;
    for (const auto& animal : animals.animals()) {
        if (!animal) continue;
        moving += zoo::is_moving_state(animal->current_state());
        filling += zoo::is_filling_state(animal->current_state());
        pregnant += animal->is_animal_pregnant;
        happiness += animal->habitat_calculator().habitat_happiness();
    }
    int months = 0;
    const engine::Connection month_counter =
        zoo::time_manager().on_pass_month.connect([&months] { ++months; });
    const auto animals_before = static_cast<double>(animals.animal_count());
    state.counters["zebras"] = animals_before;
    state.counters["habitat_happiness"] = happiness / animals_before;
    state.counters["pregnant"] = pregnant;
    state.counters["moving"] = moving;
    state.counters["eating_running_or_resting"] = filling;
    state.counters["enclosures"] = static_cast<double>(zoo.main().enclosure_manager.enclosure_count());
    state.counters["shelters"] = static_cast<double>(zoo.main().shelter_manager.shelters().size());
    state.counters["running"] = zoo::game_manager().game_running;
    engine::GameClock& clock = zoo.services().game_clock;
    std::chrono::duration<double, std::micro> slowest{};
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        clock.step();
        slowest = std::max<std::chrono::duration<double, std::micro>>(
            slowest, std::chrono::steady_clock::now() - start);
    }
    state.counters["slowest_step_us"] = slowest.count();  // the herds bought together decide together
    state.counters["months_turned"] = months;
    int pregnant_after = 0;
    for (const auto& animal : animals.animals()) pregnant_after += animal && animal->is_animal_pregnant;
    state.counters["pregnant_after"] = pregnant_after;
    state.counters["born"] = static_cast<double>(animals.animal_count()) - animals_before;
    state.SetLabel("target <= 0.2 ms (200 us) per step, on average");
}
BENCHMARK(animals_step_300_in_20_enclosures)
    ->Iterations(static_cast<int>(ZebraCorrals::kMeasuredSeconds / engine::GameClock::kStepSeconds))
    ->Unit(benchmark::kMicrosecond);

// The part of an autosave of the same zoo that holds up play: every block copied into plain values on the
// main thread, and the writer started. The writing, and its report at the next step, stay out of the
// figure.
void animals_save_main_thread_part_300_in_20_enclosures(benchmark::State& state) {
    ZebraCorrals zoo;
    zoo::SaveManager& saves = zoo::save_manager();
    for (auto _ : state) {
        saves.thread_save_game();
        state.PauseTiming();
        saves.wait_for_threads();
        zoo.services().game_clock.step();
        state.ResumeTiming();
    }
    state.SetLabel("target <= 2 ms (as the paved zoo's)");
}
BENCHMARK(animals_save_main_thread_part_300_in_20_enclosures)->Unit(benchmark::kMillisecond);

}  // namespace
