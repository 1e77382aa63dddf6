/*
 * Times route searches, distance fields, walking agents and overlap queries, on a made-up maze, on
 * the paved zoo and on small enclosures. The route and field benchmarks run beside a breadth-first
 * search of the same grid, so their targets are ratios that hold on slow and fast machines alike;
 * the others have plain loops. Random numbers come from fixed seeds, so a run repeats the same
 * layout and the same choices. Agents use the grid they were made with, so each benchmark creates
 * the grid first and lets it go last.
 */
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <random>
#include <utility>
#include <vector>

#include "engine/nav_agent.h"
#include "engine/nav_grid.h"
#include "engine/overlap_world.h"
#include "nav_floor.h"
#include "paved_zoo.h"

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
// The last row of the road: the far corner of a CellRect is exclusive, so y ends at 54.
constexpr Cell kGate{0, 54};
// Far outside the area over which the shapes are scattered, so a probe left here overlaps none of
// them.
constexpr Vec2 kParked{9999.0, 9999.0};

// The middle of a cell on the diamond map, in pixels: a step in x goes 32 right and 16 down, a
// step in y 32 left and 16 down. Cell (-45, -45) lands on (0, -1440), the top of the map.
Vec2 diamond_centre(Cell c) { return {(c.x - c.y) * 32.0, (c.x + c.y) * 16.0}; }

// Walls across the square every eight rows, each with one gap at alternating ends, and scattered
// single blocked cells: a route from the far corner winds through all of it.
NavGrid winding_zoo() {
    NavGrid grid(kZooCells);
    grid.rebuild([](Cell c) {
        if (c.y >= 45) return c.x == kGate.x;  // the road
        // Rows are counted from the top edge, so y = -38 is the first wall (7 % 8 = 7) and y = 42
        // the last.
        const bool wall = (c.y + 45) % 8 == 7;
        // The gap changes ends from wall to wall: y = -38 gives 7 / 8 = 0, even, so x = 44; y =
        // -30 gives 15 / 8 = 1, odd, so x = -45.
        const bool gap = ((c.y + 45) / 8) % 2 == 0 ? c.x == 44 : c.x == -45;
        // The two outermost columns on each side stay open, so that no block can stop up a gap.
        // The cell above the road, (0, 44), is open too: 13 * 44 = 572 leaves 11 when divided by
        // 17.
        const bool scattered = c.x > -44 && c.x < 43 && (c.x * 7 + c.y * 13) % 17 == 0;  // clear of the gaps
        return wall ? gap : !scattered;
    });
    return grid;
}

// Every walkable cell of the grid, to start agents on.
std::vector<Cell> walkable_cells(const NavGrid& grid) {
    std::vector<Cell> cells;
    for (std::size_t i = 0; i < grid.bounds().area(); ++i) {
        if (grid.is_walkable(grid.bounds().cell_at(i))) cells.push_back(grid.bounds().cell_at(i));
    }
    return cells;
}

// Both searches get the same grid and the same two cells. The path's size is returned as the
// result of the measured call and kept from the last one for the counter, where 0 means that no
// route was found.
void time_route(benchmark::State& state, const NavGrid& grid, Cell from, Cell to) {
    bench::BreadthFirstFloor floor(grid);
    std::size_t cells = 0;
    bench::time_against_floor(
        state, "target <= 2x floor", [&] { return floor.search(from, to); },
        [&] {
            const auto path = grid.find_path(from, to);
            cells = path ? path->size() : 0;
            return cells;
        });
    state.counters["path_cells"] = static_cast<double>(cells);
}

// The field is built once before the timing, so the measured call is a rebuild of an existing
// field and not its creation.
void time_field_rebuild(benchmark::State& state, const NavGrid& grid, Cell target) {
    bench::BreadthFirstFloor floor(grid);
    DistanceField field(grid, {target});
    bench::time_against_floor(
        state, "target <= 1.5x floor", [&] { return floor.search(target); },
        [&] {
            field.rebuild(grid);
            return field.reaches(target);
        });
}

void nav_route_across_the_maze(benchmark::State& state) {
    // The temporary grid lives until time_route returns, which covers everything in there that
    // refers to it.
    time_route(state, winding_zoo(), {-45, -45}, kGate);
}
// With manual time the benchmark reports the durations handed to it by the timing helper, so the
// floor's own search need not count towards the figure.
BENCHMARK(nav_route_across_the_maze)->UseManualTime()->Unit(benchmark::kMicrosecond);

void nav_route_across_the_paved_zoo(benchmark::State& state) {
    bench::PavedZoo zoo;
    time_route(state, zoo.navigation().navigation(), zoo::PeepNavigation::kSpawnCell, {-45, -45});
}
BENCHMARK(nav_route_across_the_paved_zoo)->UseManualTime()->Unit(benchmark::kMicrosecond);

void nav_distance_field_rebuild_on_the_maze(benchmark::State& state) {
    time_field_rebuild(state, winding_zoo(), kGate);
}
BENCHMARK(nav_distance_field_rebuild_on_the_maze)->UseManualTime()->Unit(benchmark::kMicrosecond);

void nav_distance_field_rebuild_on_the_paved_zoo(benchmark::State& state) {
    bench::PavedZoo zoo;
    time_field_rebuild(state, zoo.navigation().navigation(), zoo::PeepNavigation::kSpawnCell);
}
BENCHMARK(nav_distance_field_rebuild_on_the_paved_zoo)->UseManualTime()->Unit(benchmark::kMicrosecond);

// What a finished path build costs the visitors: a cell of the walkable area changes, the area is
// rebuilt from the path layer, and the field toward the gate that every arriving group reads is rebuilt.
void nav_paved_zoo_walkable_area_and_gate_field_rebuild(benchmark::State& state) {
    bench::PavedZoo zoo;
    NavGrid& grid = zoo.navigation().navigation();
    const Cell gate{0, 44};
    const Cell corner{-45, -45};
    bench::BreadthFirstFloor floor(grid);
    // Read before the calls begin, so that fields built while the zoo was set up are not counted.
    const std::uint64_t builds = grid.field_cache().builds();
    bench::time_against_floor(
        state, "target <= 2x floor (the mask's pass and a field)", [&] { return floor.search(gate); },
        [&] {
            // The flip makes the grid differ from the path layer, and the update then takes the
            // area from that layer again, so each call starts from the same state and has a change
            // to deal with. The field is asked for last because it must be built on the updated
            // area.
            grid.set_walkable(corner, !grid.is_walkable(corner));
            zoo.navigation().update_navigation_region();
            return grid.distance_field({gate})->reaches(corner);
        });
    // Near 1 when each call builds one field; a lower figure would mean that a cached field was
    // handed out in spite of the change.
    state.counters["field_builds_per_call"] =
        static_cast<double>(grid.field_cache().builds() - builds) / static_cast<double>(state.iterations());
}
BENCHMARK(nav_paved_zoo_walkable_area_and_gate_field_rebuild)->UseManualTime()->Unit(benchmark::kMicrosecond);

// Visitors walking to the gate from random cells; each one that arrives starts again elsewhere.
void nav_agents_step(benchmark::State& state) {
    NavGrid grid = winding_zoo();
    std::mt19937 random(7);
    std::uniform_int_distribution<int> coordinate(-45, 44);
    const auto walkable_cell = [&] {
        // The drawn cell may be a wall or a block, so the nearest walkable one is used. The reach
        // of 90 is the width of the square, so there is a cell to dereference.
        return *grid.closest_walkable({coordinate(random), coordinate(random)}, 90);
    };
    const std::vector<Cell> gate = {kGate};
    std::vector<std::unique_ptr<NavAgent>> agents;
    std::vector<Connection> restarts;
    for (int i = 0; i < state.range(0); ++i) {
        agents.push_back(std::make_unique<NavAgent>(grid, diamond_centre, walkable_cell(), 60.0));
        // Refers to the agent on the heap, not to the slot in the vector, so the handler's capture
        // stays good when the vector grows and after this turn of the loop ends.
        NavAgent& agent = *agents.back();
        restarts.push_back(agent.arrived.connect([&] {
            // Moved first, so that the new journey starts from the new cell and not from the gate
            // where the agent has just arrived.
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

// A crowd: 2500 visitors, each heading for one of 20 places (shops, benches, exits) and, once there,
// starting again from a random cell toward another. One 60 Hz step of all of them.
void nav_crowd_of_2500_to_20_destinations_step(benchmark::State& state) {
    constexpr int kAgents = 2500;
    constexpr int kDestinations = 20;
    NavGrid grid = winding_zoo();
    const std::vector<Cell> cells = walkable_cells(grid);
    std::mt19937 random(13);
    std::uniform_int_distribution<std::size_t> any_cell(0, cells.size() - 1);
    std::vector<std::vector<Cell>> destinations;
    // Drawn from walkable cells, so no place lies inside a wall; the same cell may be drawn twice.
    // The list is complete before any agent is made, since the handlers pick from it later.
    for (int i = 0; i < kDestinations; ++i) destinations.push_back({cells[any_cell(random)]});
    std::uniform_int_distribution<std::size_t> any_destination(0, destinations.size() - 1);
    std::vector<std::unique_ptr<NavAgent>> agents;
    std::vector<Connection> restarts;
    for (int i = 0; i < kAgents; ++i) {
        agents.push_back(std::make_unique<NavAgent>(grid, diamond_centre, cells[any_cell(random)], 60.0));
        NavAgent& agent = *agents.back();
        restarts.push_back(agent.arrived.connect([&] {
            agent.place_at(cells[any_cell(random)]);
            agent.set_destination(destinations[any_destination(random)]);
        }));
        agent.set_destination(destinations[any_destination(random)]);
    }
    // Both counts are read after the agents got their first destinations, so the counters show
    // only what the walking itself causes.
    const std::uint64_t searches = grid.searches();
    const std::uint64_t builds = grid.field_cache().builds();
    for (auto _ : state) {
        for (const auto& agent : agents) agent->update(1.0 / 60.0);
    }
    // 3600 steps of a sixtieth of a second make a game minute: 7200 iterations count as 2.
    const double minutes = static_cast<double>(state.iterations()) / 3600.0;
    state.counters["searches_per_game_minute"] = static_cast<double>(grid.searches() - searches) / minutes;
    state.counters["field_builds_per_game_minute"] =
        static_cast<double>(grid.field_cache().builds() - builds) / minutes;
    state.SetLabel("target <= 100 us per step");
}
BENCHMARK(nav_crowd_of_2500_to_20_destinations_step)->Unit(benchmark::kMicrosecond);

// Animals in enclosures: 300 owners moving themselves by their agents' directions, 15 to each of 20
// grids of 15 x 14 cells with a pond in the middle. Each arrival picks a random cell (one search), every
// third one the enclosure's two feed spots (a shared field). One 60 Hz step of all of them.
void nav_300_owner_moved_agents_on_20_enclosures_step(benchmark::State& state) {
    constexpr int kEnclosures = 20;
    constexpr int kAnimalsEach = 15;
    constexpr double kDt = 1.0 / 60.0;
    constexpr double kSpeed = 40.0;  // pixels per second
    struct Enclosure {
        NavGrid grid;
        std::vector<Cell> cells;
        std::vector<Cell> feed_spots;
    };
    struct Animal {
        // Declared before next_goal, so the connection is dropped first and the agent afterwards.
        std::unique_ptr<NavAgent> agent;
        Vec2 position;
        // Counts goals chosen, the first one included, so the feed spots come up as the third,
        // sixth and ninth goal.
        int arrivals = 0;
        Connection next_goal;
    };
    std::vector<std::unique_ptr<Enclosure>> enclosures;
    for (int i = 0; i < kEnclosures; ++i) {
        // Five to a row, with three cells between neighbours both ways: i = 7 gives column 2 and
        // row 1, so the corner is (-9, -28).
        const Cell corner{-45 + (i % 5) * 18, -45 + (i / 5) * 17};
        NavGrid grid({corner, corner + Cell{15, 14}});
        grid.rebuild([&](Cell c) {
            const Cell local = c - corner;
            // The pond takes local cells 6 to 8 by 5 to 7, which leaves 210 - 9 = 201 cells to
            // walk on. Both feed spots lie one cell in from opposite corners, clear of it.
            return !(local.x >= 6 && local.x < 9 && local.y >= 5 && local.y < 8);
        });
        std::vector<Cell> cells = walkable_cells(grid);
        const std::vector<Cell> feed_spots = {corner + Cell{1, 1}, corner + Cell{13, 12}};
        // The grid moves to its final place on the heap before any agent is given a reference to
        // it.
        enclosures.push_back(
            std::make_unique<Enclosure>(Enclosure{std::move(grid), std::move(cells), feed_spots}));
    }
    std::mt19937 random(17);
    std::vector<std::unique_ptr<Animal>> animals;
    for (const auto& enclosure : enclosures) {
        std::uniform_int_distribution<std::size_t> any_cell(0, enclosure->cells.size() - 1);
        for (int i = 0; i < kAnimalsEach; ++i) {
            auto animal = std::make_unique<Animal>();
            const Cell start = enclosure->cells[any_cell(random)];
            // With OwnerMoves the agent only gives a direction; the step below moves the animal
            // and reports its position back.
            animal->agent =
                std::make_unique<NavAgent>(enclosure->grid, diamond_centre, start, engine::OwnerMoves{});
            animal->position = diamond_centre(start);
            Animal& a = *animal;
            Enclosure& e = *enclosure;
            const auto choose_goal = [&a, &e, &random] {
                if (++a.arrivals % 3 == 0) {
                    a.agent->set_destination(e.feed_spots);
                } else {
                    std::uniform_int_distribution<std::size_t> cell(0, e.cells.size() - 1);
                    a.agent->set_target(e.cells[cell(random)]);
                }
            };
            a.next_goal = a.agent->arrived.connect(choose_goal);
            // Called once by hand, because an agent without a goal would have no arrival to set
            // off the next choice.
            choose_goal();
            animals.push_back(std::move(animal));
        }
    }
    const auto step = [&] {
        for (const auto& animal : animals) {
            // The order matters: the agent decides on a direction, the animal moves 40 / 60 = 0.67
            // pixels along it, and the agent then learns the new position for its next update.
            animal->agent->update(kDt);
            animal->position += animal->agent->direction() * kSpeed * kDt;
            animal->agent->set_position(animal->position);
        }
    };
    for (int i = 0; i < 600; ++i) step();  // ten seconds in, the herds are spread out
    std::uint64_t searches = 0;
    // Starting from zero, the subtraction wraps round below it, and adding the later counts wraps
    // back to the exact difference: counts of 5 and 7 before and 6 and 10 after give 4.
    for (const auto& enclosure : enclosures) searches -= enclosure->grid.searches();
    for (auto _ : state) step();
    for (const auto& enclosure : enclosures) searches += enclosure->grid.searches();
    state.counters["searches_per_step"] =
        static_cast<double>(searches) / static_cast<double>(state.iterations());
    state.SetLabel("target <= 0.1 ms of the 0.2 ms animal step");
}
BENCHMARK(nav_300_owner_moved_agents_on_20_enclosures_step)->Unit(benchmark::kMicrosecond);

// Shapes spread over the map's extent in pixels, on a few layers.
OverlapWorld crowded_world(int count) {
    OverlapWorld world;
    std::mt19937 random(11);
    std::uniform_real_distribution<double> x(-2880.0, 2880.0);
    std::uniform_real_distribution<double> y(-1440.0, 1440.0);
    for (int i = 0; i < count; ++i) {
        // Layers 17 to 21 in turn, while the shape alternates between circle and rectangle; as 5
        // is odd, each layer gets both shapes.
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
    // The mask ~0u asks for all layers, so no shape is passed over for its layer. The point
    // changes with each query, so that crowded and empty spots both count.
    for (auto _ : state) benchmark::DoNotOptimize(world.query_point({x(random), y(random)}, ~0u));
    state.SetLabel("target <= 1 us");
}
BENCHMARK(overlap_query_point)->Arg(5000);

void overlap_query_circle(benchmark::State& state) {
    const OverlapWorld world = crowded_world(static_cast<int>(state.range(0)));
    std::mt19937 random(5);
    std::uniform_real_distribution<double> x(-2880.0, 2880.0);
    std::uniform_real_distribution<double> y(-1440.0, 1440.0);
    for (auto _ : state)
        benchmark::DoNotOptimize(world.query({x(random), y(random)}, CircleShape{96.0}, ~0u));
    state.SetLabel("target <= 5 us");
}
BENCHMARK(overlap_query_circle)->Arg(5000);

// A tick of the overlap world: parked probes, and one sweeping across the map.
void overlap_update_with_probes(benchmark::State& state) {
    OverlapWorld world = crowded_world(5000);
    // Layer 0 keeps the parked probes from being found by others, while their mask still looks for
    // everything; the run without them shows what their mere presence costs.
    for (int i = 0; i < state.range(0); ++i) world.add_probe({kParked, CircleShape{8.0}, 0, ~0u});
    const ShapeId sweep = world.add_probe({kParked, RectShape{{128.0, 128.0}}, 0, ~0u});
    int events = 0;
    const Connection counted = world.entered(sweep).connect([&](ShapeId) { ++events; });
    double x = -2880.0;
    for (auto _ : state) {
        // Goes 16 pixels a tick and starts again at the left edge once past the right one, so
        // entries keep happening however long the run is.
        x = x > 2880.0 ? -2880.0 : x + 16.0;
        world.move(sweep, {x, 0.0});
        world.update();
    }
    benchmark::DoNotOptimize(events);
    state.SetLabel("target <= 10 us per step");
}
BENCHMARK(overlap_update_with_probes)->Arg(0)->Arg(100);

// A tick of a new zoo's overlap world: a removal probe under each piece of scenery, and animals' tap areas
// on other layers walking among them.
void overlap_update_with_scenery_probes_and_walkers(benchmark::State& state) {
    // The probes look for scenery and the walkers are on the tap layer, so no pair can match: the
    // target asks that 3000 such probes add almost nothing to a tick.
    constexpr std::uint32_t kScenery = engine::collision_layer(2);
    constexpr std::uint32_t kTapAreas = engine::collision_layer(3);
    OverlapWorld world;
    std::mt19937 random(13);
    std::uniform_real_distribution<double> x(-2880.0, 2880.0);
    std::uniform_real_distribution<double> y(-1440.0, 1440.0);
    for (int i = 0; i < state.range(0); ++i)
        world.add_probe({{x(random), y(random)}, CircleShape{16.0}, 0, kScenery});
    std::vector<std::pair<ShapeId, engine::Vec2>> walkers;
    for (int i = 0; i < 200; ++i) {
        const engine::Vec2 start{x(random), y(random)};
        walkers.emplace_back(world.add({start, CircleShape{14.0}, kTapAreas}), start);
    }
    // A first update takes in the newly added shapes, so that this one-off work stays out of the
    // timed ticks.
    world.update();
    double step = 0.0;
    for (auto _ : state) {
        step += 1.0;
        // Each place is worked out from the start and not from the last place, so walkers stay
        // within 255 pixels of it: step 300 gives an offset of 44.
        for (auto& [walker, start] : walkers)
            world.move(walker, start + engine::Vec2{std::fmod(step, 256.0), 0.0});
        world.update();
    }
    state.SetLabel("target: 3000 probes <= 1.1x none");
}
BENCHMARK(overlap_update_with_scenery_probes_and_walkers)->Arg(0)->Arg(3000);

}  // namespace
