#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <random>
#include <vector>

#include "engine/nav_agent.h"
#include "engine/nav_grid.h"
#include "engine/overlap_world.h"

namespace {

using engine::Cell;
using engine::CellRect;
using engine::CircleShape;
using engine::Connection;
using engine::DistanceField;
using engine::NavAgent;
using engine::NavGrid;
using engine::OverlapWorld;
using engine::RectShape;
using engine::ShapeId;
using engine::Vec2;

// The playable square and the road south of it to the gate.
constexpr CellRect kZooCells{{-45, -45}, {45, 55}};
constexpr Cell kGate{0, 54};
constexpr Vec2 kParked{9999.0, 9999.0};

Vec2 diamond_centre(Cell c) { return {(c.x - c.y) * 32.0, (c.x + c.y) * 16.0}; }

// Walls across the square every eight rows, each with one gap at alternating ends, and scattered
// single blocked cells: a route from the far corner winds through all of it.
NavGrid winding_zoo() {
    NavGrid grid(kZooCells);
    grid.rebuild([](Cell c) {
        if (c.y >= 45) return c.x == kGate.x;  // the road
        const bool wall = (c.y + 45) % 8 == 7;
        const bool gap = ((c.y + 45) / 8) % 2 == 0 ? c.x == 44 : c.x == -45;
        const bool scattered = c.x > -44 && c.x < 43 && (c.x * 7 + c.y * 13) % 17 == 0;  // clear of the gaps
        return wall ? gap : !scattered;
    });
    return grid;
}

void nav_find_path_across_the_zoo(benchmark::State& state) {
    const NavGrid grid = winding_zoo();
    std::size_t cells = 0;
    for (auto _ : state) {
        const auto path = grid.find_path({-45, -45}, kGate);
        cells = path ? path->size() : 0;
        benchmark::DoNotOptimize(cells);
    }
    state.counters["path_cells"] = static_cast<double>(cells);
}
BENCHMARK(nav_find_path_across_the_zoo)->Unit(benchmark::kMicrosecond);

void nav_distance_field_build(benchmark::State& state) {
    const NavGrid grid = winding_zoo();
    const std::vector<Cell> targets = {kGate};
    for (auto _ : state) {
        DistanceField field(grid, targets);
        benchmark::DoNotOptimize(field);
    }
}
BENCHMARK(nav_distance_field_build)->Unit(benchmark::kMicrosecond);

// Visitors walking to the gate from random cells; each one that arrives starts again elsewhere.
void nav_agents_step(benchmark::State& state) {
    NavGrid grid = winding_zoo();
    std::mt19937 random(7);
    std::uniform_int_distribution<int> coordinate(-45, 44);
    const auto walkable_cell = [&] {
        return *grid.closest_walkable({coordinate(random), coordinate(random)}, 90);
    };
    const std::vector<Cell> gate = {kGate};
    std::vector<std::unique_ptr<NavAgent>> agents;
    std::vector<Connection> restarts;
    for (int i = 0; i < state.range(0); ++i) {
        agents.push_back(std::make_unique<NavAgent>(grid, diamond_centre, walkable_cell(), 60.0));
        NavAgent& agent = *agents.back();
        restarts.push_back(agent.arrived.connect([&] {
            agent.place_at(walkable_cell());
            agent.set_destination(gate);
        }));
        agent.set_destination(gate);
    }
    for (auto _ : state) {
        for (const auto& agent : agents) agent->update(1.0 / 60.0);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(nav_agents_step)->Arg(2000)->Unit(benchmark::kMicrosecond);

// Shapes spread over the map's extent in pixels, on a few layers.
OverlapWorld crowded_world(int count) {
    OverlapWorld world;
    std::mt19937 random(11);
    std::uniform_real_distribution<double> x(-2880.0, 2880.0);
    std::uniform_real_distribution<double> y(-1440.0, 1440.0);
    for (int i = 0; i < count; ++i) {
        const std::uint32_t layers = engine::collision_layer(17 + i % 5);
        if (i % 2 == 0) {
            world.add({{x(random), y(random)}, CircleShape{16.0}, layers});
        } else {
            world.add({{x(random), y(random)}, RectShape{{64.0, 32.0}}, layers});
        }
    }
    return world;
}

void overlap_query_point(benchmark::State& state) {
    const OverlapWorld world = crowded_world(static_cast<int>(state.range(0)));
    std::mt19937 random(3);
    std::uniform_real_distribution<double> x(-2880.0, 2880.0);
    std::uniform_real_distribution<double> y(-1440.0, 1440.0);
    for (auto _ : state) benchmark::DoNotOptimize(world.query_point({x(random), y(random)}, ~0u));
}
BENCHMARK(overlap_query_point)->Arg(5000);

void overlap_query_circle(benchmark::State& state) {
    const OverlapWorld world = crowded_world(static_cast<int>(state.range(0)));
    std::mt19937 random(5);
    std::uniform_real_distribution<double> x(-2880.0, 2880.0);
    std::uniform_real_distribution<double> y(-1440.0, 1440.0);
    for (auto _ : state)
        benchmark::DoNotOptimize(world.query({x(random), y(random)}, CircleShape{96.0}, ~0u));
}
BENCHMARK(overlap_query_circle)->Arg(5000);

// A tick of the overlap world: parked probes, and one sweeping across the map.
void overlap_update_with_probes(benchmark::State& state) {
    OverlapWorld world = crowded_world(5000);
    for (int i = 0; i < state.range(0); ++i) world.add_probe({kParked, CircleShape{8.0}, 0, ~0u});
    const ShapeId sweep = world.add_probe({kParked, RectShape{{128.0, 128.0}}, 0, ~0u});
    int events = 0;
    const Connection counted = world.entered(sweep).connect([&](ShapeId) { ++events; });
    double x = -2880.0;
    for (auto _ : state) {
        x = x > 2880.0 ? -2880.0 : x + 16.0;
        world.move(sweep, {x, 0.0});
        world.update();
    }
    benchmark::DoNotOptimize(events);
}
BENCHMARK(overlap_update_with_probes)->Arg(0)->Arg(100);

}  // namespace
