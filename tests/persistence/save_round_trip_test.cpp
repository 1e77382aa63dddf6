#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/content_manager.h"
#include "persistence/save_manager.h"
#include "scene/main.h"
#include "scene/services.h"
#include "services/finance_manager.h"
#include "services/game_manager.h"
#include "services/research_manager.h"
#include "services/time_manager.h"
#include "services/zoo_manager.h"
#include "support/headless_run.h"
#include "support/temp_folder.h"
#include "world/scenery/scenery_manager.h"
#include "world/tile_map_ref.h"
#include "world/tilemap_data.h"
#include "world/water/water_manager.h"
#include "world/world_fixture.h"

namespace zoo {
namespace {

constexpr engine::Cell kRouteStart{2, 44};
constexpr engine::Cell kRouteEnd{17, 30};

using testing::HeadlessRun;

// What a player would see come back. The services' blocks are taken as the load leaves them, before the
// game starts again (its start renews the animal store, which has no block yet, and runs the month clock).
struct ServiceState {
    engine::Json zoo, finance, time, research;
};
ServiceState services_state() {
    return {zoo_manager().to_dict(), finance_manager().to_dict(), time_manager().to_dict(),
            research_manager().to_dict()};
}

// An enclosure as the player knows it; its fence by type, since a new program has new records.
struct EnclosureState {
    int id = 0;
    std::vector<engine::Cell> cells;
    std::optional<engine::Cell> gate;
    IdRefs::FENCE_TYPES fence{};
    std::string name;
    bool gate_marked = false;  // the grid holds the gate's cell

    bool operator==(const EnclosureState&) const = default;
};

// A fixture by its cell, side and record's id.
struct FixtureState {
    engine::Cell cell;
    IdRefs::DIRECTIONS side{};
    IdRefs::FIXTURES id{};

    bool operator==(const FixtureState&) const = default;
};

// The world's layers as the file holds them, a route across the laid paths, the enclosures and fixtures.
struct WorldState {
    std::string tilemap;
    std::optional<std::vector<engine::Cell>> route;
    int path_count = 0;
    std::vector<EnclosureState> enclosures;
    std::vector<FixtureState> fixtures;
    std::vector<SavedLake> lakes;
    std::vector<engine::Cell> water_cells;
    std::vector<std::string> shelters;  // record, start cell, facing and enclosure of each
    std::vector<SavedScenery> scenery;  // in whole pixels, as a load gives them back
    std::size_t trees_listed = 0;       // trees in the grid's per-cell lists
    std::vector<engine::Cell> decoration_cells;
};
WorldState world_state(Main& main) {
    WorldState state;
    append_tilemap_text(snapshot_tilemap(tile_map_ref().layers()), state.tilemap);
    state.route = main.peep_navigation.navigation().find_path(kRouteStart, kRouteEnd);
    state.path_count = main.path_manager.get_path_tile_count();
    for (const auto& enclosure : main.enclosure_manager.enclosures()) {
        const std::optional<engine::Cell> gate = enclosure->entrance_door_cell();
        state.enclosures.push_back(
            {enclosure->id(), enclosure->cells().ordered(), gate, enclosure->fence_res()->id,
             enclosure->enclosure_name(),
             gate && tile_map_ref().get_tile_type(*gate) == TileMapRef::TILES::ENCLOSURE_ENTRANCE});
    }
    for (const auto& fixture : main.fixture_manager.fixtures())
        state.fixtures.push_back({fixture->cell(), fixture->direction(), fixture->fixture_res().id});
    state.lakes = main.water_manager.saved_lakes();
    for (const engine::Cell cell : tile_map_ref().get_occupied_cells()) {
        if (tile_map_ref().is_water_tile(cell)) state.water_cells.push_back(cell);
    }
    for (const Shelter* shelter : main.shelter_manager.shelters()) {
        state.shelters.push_back(shelter->shelter_res().path + " " +
                                 std::to_string(shelter->starting_tile().x) + "," +
                                 std::to_string(shelter->starting_tile().y) + " " +
                                 std::to_string(static_cast<int>(shelter->direction())) + " in " +
                                 std::to_string(shelter->enclosure() ? shelter->enclosure()->id() : 0));
    }
    for (SavedScenery& object : main.scenery_manager.saved_scenery()) {
        object.position = {std::trunc(object.position.x), std::trunc(object.position.y)};
        state.scenery.push_back(std::move(object));
    }
    for (const SceneryTree* tree : main.scenery_manager.objects_of<SceneryTree>()) {
        for (const engine::Handle<engine::Object>& listed : tile_map_ref().get_trees(tree->tile))
            state.trees_listed += listed.get() == tree ? 1 : 0;
    }
    for (const engine::Cell cell : tile_map_ref().get_occupied_cells()) {
        if (tile_map_ref().get_tile_type(cell) == TileMapRef::TILES::DECORATION)
            state.decoration_cells.push_back(cell);
    }
    return state;
}

// Two trees on one cell, plants, a rock on the L's path and a decoration, west of the enclosures.
void place_scenery(Main& main) {
    const auto at = [](engine::Cell cell) { return TileMapRef::cell_to_position(cell); };
    const auto& records = content_manager();
    const tree_resource* acacia = &records.trees.at(IdRefs::TREE_SPECIES::ACACIA);
    main.scenery_manager.place_tree(at({-5, 30}), acacia);
    main.scenery_manager.place_tree(at({-5, 30}) + engine::Vec2{10.0, 4.0}, acacia);
    for (const int y : {31, 32, 33})
        main.scenery_manager.place_vegetation(
            at({-5, y}), &records.vegetation.at(IdRefs::VEGETATION_SPECIES::SAVANNA_GRASS));
    main.scenery_manager.place_rock(at({kRouteStart.x, 40}), &records.rocks.at(1));
    main.scenery_manager.place_decoration(
        at({-7, 30}), &records.decoration.at(IdRefs::DECORATIONS::DEER_STATUE), IdRefs::DIRECTIONS::W);
}

// Benches along the L's long side and lamps at its end.
void place_fixtures(Main& main) {
    const auto& fixtures = content_manager().fixtures;
    for (const int x : {5, 9})
        main.fixture_manager.place_fixture(TileMapRef::cell_to_position({x, kRouteEnd.y}),
                                           fixtures.at(IdRefs::FIXTURES::WOODEN_BENCH), false, std::nullopt);
    main.fixture_manager.place_fixture(TileMapRef::cell_to_position(kRouteEnd),
                                       fixtures.at(IdRefs::FIXTURES::STEEL_LAMP), false, std::nullopt);
}

// A lake of nine cells away from the paths and enclosures.
std::vector<engine::Vec2> lake_outline_points() {
    std::vector<engine::Vec2> points;
    for (const engine::Cell cell : {engine::Cell{-20, -20}, {-18, -20}, {-18, -18}, {-20, -18}, {-20, -19}})
        points.push_back(TileMapRef::cell_to_position(cell));
    return points;
}

// Two enclosures north of the L's long side, and a third cut from the second.
void build_enclosures(HeadlessRun& run, Main& main) {
    const auto fence = [](IdRefs::FENCE_TYPES type) { return &content_manager().fences.at(type); };
    main.enclosure_manager.build_enclosure(
        {.cells = testing::rect_cells({3, 25}, {7, 29}), .fence = fence(IdRefs::FENCE_TYPES::CONCRETE)});
    main.enclosure_manager.build_enclosure(
        {.cells = testing::rect_cells({9, 24}, {15, 29}), .fence = fence(IdRefs::FENCE_TYPES::SMALL)});
    main.shelter_manager.build_shelter(&content_manager().shelters.at(IdRefs::SHELTERS::BIG_STABLE), {15, 28},
                                       IdRefs::DIRECTIONS::E);
    main.enclosure_manager.remove_enclosure_cells(testing::rect_cells({12, 24}, {12, 29}));
    main.shelter_manager.build_shelter(&content_manager().shelters.at(IdRefs::SHELTERS::WOODEN_SMALL),
                                       {5, 27}, IdRefs::DIRECTIONS::S);
    run.play(1.0);
}

// Thirty path cells in an L from the new-game road's side, so that the route turns.
std::vector<engine::Cell> thirty_path_cells() {
    std::vector<engine::Cell> cells;
    for (int y = kRouteStart.y; y > kRouteEnd.y; --y) cells.push_back({kRouteStart.x, y});
    for (int x = kRouteStart.x; x <= kRouteEnd.x; ++x) cells.push_back({x, kRouteEnd.y});
    return cells;
}

// A patch of sand inside the L.
std::vector<engine::Cell> painted_cells() {
    std::vector<engine::Cell> cells;
    for (int x = 5; x <= 9; ++x) {
        for (int y = 34; y <= 38; ++y) cells.push_back({x, y});
    }
    return cells;
}

void finish_path_work(HeadlessRun& run, const Main& main) {
    for (int step = 0; step < 3600 && main.path_manager.work_in_progress() > 0; ++step)
        run.play(engine::GameClock::kStepSeconds);
}

TEST(SaveRoundTrip, ANewZooComesBackFromItsFileInAFreshProgram) {
    TempFolder user_root;
    ServiceState saved_services;
    WorldState saved_world;
    std::string file_name;
    {
        HeadlessRun run(user_root.path());
        game_manager().is_new_game = true;
        game_manager().starting_expedition = &content_manager().expeditions.at(IdRefs::EXPEDITIONS::SAVANNA);
        zoo_manager().zoo_name = "Round Trip";
        Main& main = run.enter_game_scene();
        run.finish_cover();

        const std::vector<engine::Cell> path = thirty_path_cells();
        ASSERT_EQ(path.size(), 30u);
        main.path_manager.build_path(path, 1);
        finish_path_work(run, main);
        main.terrain_manager.build_terrain(painted_cells(),
                                           content_manager().terrains.at(IdRefs::TERRAIN_TYPES::SAND));
        build_enclosures(run, main);
        place_fixtures(main);
        place_scenery(main);
        ASSERT_NE(main.water_manager.create_water_body(lake_outline_points()), nullptr);
        finance_manager().create_loan(5000.0);
        run.play(3 * TimeManager::default_month_time + 10.0);
        ASSERT_EQ(time_manager().current_month, 4);

        run.finish_saving();  // the autosave of the fifth minute may still be writing: it would drop ours
        // An empty account: the shelters still come back, since a load charges nothing.
        finance_manager().remove_money(finance_manager().current_money(),
                                       IdRefs::PAYMENT_REMOVE_TYPES::CONSTRUCTION);
        saved_services = services_state();
        saved_world = world_state(main);
        ASSERT_TRUE(saved_world.route.has_value());
        ASSERT_EQ(saved_world.enclosures.size(), 3u);
        ASSERT_EQ(saved_world.fixtures.size(), 6u) << "two on each cell: benches, then lamps at the end";
        ASSERT_EQ(saved_world.water_cells.size(), 9u);
        for (const EnclosureState& enclosure : saved_world.enclosures) EXPECT_TRUE(enclosure.gate_marked);
        ASSERT_EQ(saved_world.shelters.size(), 2u);
        ASSERT_GT(saved_world.scenery.size(), 1000u) << "the new zoo's plants and trees, and ours";
        ASSERT_EQ(saved_world.decoration_cells, (std::vector<engine::Cell>{{-7, 30}}));
        save_manager().thread_save_game();
        run.finish_saving();
        file_name = save_manager().current_save_path().filename().string();
    }

    HeadlessRun run(user_root.path());
    game_manager().is_load_game = true;
    save_manager().set_save_file(file_name);
    Main& main = run.enter_game_scene();
    const ServiceState loaded = services_state();
    EXPECT_EQ(loaded.zoo, saved_services.zoo);
    EXPECT_EQ(loaded.finance, saved_services.finance) << "money, the months' sums and the loan";
    EXPECT_EQ(loaded.finance["current_loans"].size(), 1u);
    EXPECT_EQ(loaded.time, saved_services.time);
    EXPECT_EQ(loaded.research, saved_services.research) << "unlocks";

    run.finish_cover();
    const WorldState world = world_state(main);
    EXPECT_EQ(world.tilemap, saved_world.tilemap) << "paths and painted ground";
    EXPECT_EQ(world.path_count, saved_world.path_count);
    EXPECT_EQ(world.route, saved_world.route);
    EXPECT_EQ(world.enclosures, saved_world.enclosures) << "ids, cells in order, gates, fences and names";
    EXPECT_EQ(world.fixtures, saved_world.fixtures) << "each on its cell and side";
    EXPECT_EQ(world.lakes, saved_world.lakes);
    EXPECT_EQ(world.water_cells, saved_world.water_cells);
    EXPECT_EQ(world.shelters, saved_world.shelters) << "whatever the balance, in their enclosures";
    EXPECT_EQ(world.scenery, saved_world.scenery) << "kinds, records, rows and facing, in order";
    EXPECT_EQ(world.trees_listed, saved_world.trees_listed);
    EXPECT_EQ(world.decoration_cells, saved_world.decoration_cells);
}

}  // namespace
}  // namespace zoo
