#include <benchmark/benchmark.h>

#include <array>
#include <vector>

#include "engine/overlap_world.h"
#include "herds.h"
#include "new_zoo.h"
#include "peeps/peep_manager.h"
#include "stocked_shop.h"
#include "ui/click_detector.h"
#include "world/tile_map_ref.h"

namespace {

// The scene's overlap world, made before the zoo and gone after it, whose animals and groups hold areas in
// it.
struct SceneOverlaps {
    engine::OverlapWorld overlaps_;
    zoo::ClickDetectorAreas click_areas_{overlaps_};
};

// A new zoo of 20 corrals of 15 x 14 cells in four rows of five with 5 zebras each, a path along the row
// below each row of corrals and one up from the gate between them; the groups see the animals in the
// scene's overlap world. 500 groups enter at a free gate and walk for 30 s before the measuring begins.
// With shops, 40 buildings line the way up from the gate, with benches by it, and a third of the groups
// come hungry, a third needing a toilet.
class VisitedZoo : private SceneOverlaps, public bench::NewZoo {
  public:
    enum class SHOPS { NONE, FORTY };
    static constexpr int kWidth = 15;
    static constexpr int kHeight = 14;
    static constexpr int kColumns = 5;
    static constexpr int kRows = 4;
    static constexpr int kZebrasEach = 5;
    static constexpr int kGroups = 500;
    static constexpr int kGateColumn = 5;
    static constexpr double kWalkSeconds = 30.0;
    static constexpr int kShops = 40;
    static constexpr int kFirstShopRow = 21;
    static constexpr double kHungry = 45.0;
    static constexpr double kNeedsToilet = 35.0;

    explicit VisitedZoo(SHOPS shops = SHOPS::NONE) : NewZoo("zoo-bench-peeps") {
        main_.animal_manager.set_click_detector_areas(&click_areas_);
        main_.building_manager.set_click_detector_areas(&click_areas_);
        main_.fixture_manager.set_click_detector_areas(&click_areas_);
        main_.peep_manager.set_overlap_world(&overlaps_, &click_areas_);
        std::vector<engine::Cell> path;
        for (int row = 0; row < kRows; ++row) {
            const int north = -44 + row * (kHeight + 2);
            for (int x = -45; x < zoo::TileMapRef::kHalfSide; ++x) path.push_back({x, north + kHeight});
        }
        for (int y = -30; y <= 44; ++y) path.push_back({kGateColumn, y});
        for (int x = -1; x < kGateColumn; ++x) path.push_back({x, 44});
        main_.path_manager.build_path(path, 1);  // before the corrals, which choose where to be watched from
        for (int row = 0; row < kRows; ++row)
            for (int column = 0; column < kColumns; ++column)
                corral({-44 + column * (kWidth + 2), -44 + row * (kHeight + 2)});
        if (shops == SHOPS::FORTY) open_shops();
        finish_cover();
        for (const auto& corral : main_.enclosure_manager.enclosures())
            bench::place_herd(main_, *corral, zoo::IdRefs::ANIMAL_SPECIES::ZEBRA, kZebrasEach);
        zoo::zoo_manager().update_entrance_price(0.0);
        for (int group = 0; group < kGroups; ++group) main_.peep_manager.instantiate_peep_group();
        if (shops == SHOPS::FORTY) send_to_shops();
        services_.game_clock.run_for(kWalkSeconds);
    }

    // Units sold in all the shops.
    double sales() const {
        double sold = 0.0;
        for (const zoo::Building* building : main_.building_manager.buildings())
            for (const auto& [product, stats] : building->shop_product_data())
                sold += stats.lifetime.sell_count;
        return sold;
    }

  private:
    // Both sides of the way up from the gate, below the corrals, face it: ice cream stalls and souvenir
    // stalls in turn on its west side, bathrooms and ice cream stalls on its east side; benches where it
    // leaves the gate's row.
    void open_shops() {
        const zoo::ContentManager& content = zoo::content_manager();
        using zoo::IdRefs::BUILDINGS;
        using zoo::IdRefs::DIRECTIONS;
        const zoo::building_resource* stall = content.eateries.find(BUILDINGS::ICE_CREAM_STALL);
        const zoo::building_resource* souvenirs = content.shops.find(BUILDINGS::SOURVENIR_STALL);
        const zoo::building_resource* bathroom = content.services.find(BUILDINGS::SMALL_BATHROOM);
        for (int index = 0; index < kShops / 2; ++index) {
            const int y = kFirstShopRow + index;
            open(index % 2 == 0 ? *stall : *souvenirs, {kGateColumn - 1, y}, DIRECTIONS::E);
            open(index % 2 == 0 ? *bathroom : *stall, {kGateColumn + 1, y}, DIRECTIONS::W);
        }
        const zoo::fixture_resource& bench = content.fixtures.at(zoo::IdRefs::FIXTURES::WOODEN_BENCH);
        for (int y = kFirstShopRow + kShops / 2; y < 44; ++y)
            for (const DIRECTIONS side : {DIRECTIONS::E, DIRECTIONS::W})
                main_.fixture_manager.place_fixture(zoo::TileMapRef::cell_to_position({kGateColumn, y}),
                                                    bench, true, side);
    }
    void open(const zoo::building_resource& record, engine::Cell start, zoo::IdRefs::DIRECTIONS facing) {
        zoo::Building* building = main_.building_manager.build_building(
            &record, start, facing, zoo::BuildingLoadData{zoo::zoo_manager().generate_building_id()});
        if (building) bench::stock_first_products(*building);
    }

    // Once the groups are set up: every third hungry, the next needing a toilet.
    void send_to_shops() {
        services_.game_clock.run_for(zoo::PeepGroup::kSetUpSeconds + engine::GameClock::kStepSeconds);
        int index = 0;
        for (const auto& group : main_.peep_manager.peep_groups()) {
            if (index % 3 == 0) group->set_needs_hunger(kHungry);
            if (index % 3 == 1) group->set_needs_toilet(kNeedsToilet);
            ++index;
        }
    }

    void corral(engine::Cell corner) {
        std::vector<engine::Cell> cells;
        for (int x = corner.x; x < corner.x + kWidth; ++x)
            for (int y = corner.y; y < corner.y + kHeight; ++y) cells.push_back({x, y});
        main_.enclosure_manager.build_enclosure(
            {.cells = cells, .fence = &zoo::content_manager().fences.at(zoo::IdRefs::FENCE_TYPES::CORRAL)});
    }

    engine::Connection overlaps_stepped_ =
        services_.game_clock.stepped.connect([this](double) { overlaps_.update(); });
};

// One 60 Hz step of the whole game with 500 visitor groups (about 1250 guests) among 100 zebras, over a
// minute of play; the counters say how the groups find their ways: A* searches and distance fields built
// per game minute, and with shops the units sold meanwhile.
void measure_visited_zoo_steps(benchmark::State& state, VisitedZoo::SHOPS shops) {
    VisitedZoo zoo(shops);
    zoo::Main& main = zoo.main();
    engine::NavGrid& grid = main.peep_navigation.navigation();
    engine::GameClock& clock = zoo.services().game_clock;
    state.counters["groups_at_start"] = static_cast<double>(main.peep_manager.peep_groups().size());
    state.counters["guests_at_start"] = main.peep_manager.get_peep_count();
    const std::uint64_t searches = grid.searches();
    const std::uint64_t builds = grid.field_cache().builds();
    const double start = clock.now();
    for (auto _ : state) clock.step();
    const double minutes = (clock.now() - start) / 60.0;
    state.counters["astar_per_game_minute"] = static_cast<double>(grid.searches() - searches) / minutes;
    state.counters["field_builds_per_game_minute"] =
        static_cast<double>(grid.field_cache().builds() - builds) / minutes;
    state.counters["groups_at_end"] = static_cast<double>(main.peep_manager.peep_groups().size());
    state.counters["zebras"] = static_cast<double>(main.animal_manager.animal_count());
    state.counters["units_sold"] = zoo.sales();
    state.SetLabel("target <= 0.4 ms (400 us) per step");
}

void peeps_step_500_groups_in_20_enclosures(benchmark::State& state) {
    measure_visited_zoo_steps(state, VisitedZoo::SHOPS::NONE);
}
BENCHMARK(peeps_step_500_groups_in_20_enclosures)
    ->Iterations(static_cast<int>(60.0 / engine::GameClock::kStepSeconds))
    ->Unit(benchmark::kMicrosecond);

void peeps_step_500_groups_with_40_shops_and_toilets(benchmark::State& state) {
    measure_visited_zoo_steps(state, VisitedZoo::SHOPS::FORTY);
}
BENCHMARK(peeps_step_500_groups_with_40_shops_and_toilets)
    ->Iterations(static_cast<int>(60.0 / engine::GameClock::kStepSeconds))
    ->Unit(benchmark::kMicrosecond);

}  // namespace
