/*
 * Restores a zoo from parsed JSON in two stages: a check of the block shapes that changes nothing
 * in the game, then the rebuild itself. The rebuild first hands the world's blocks to the managers
 * in SaveWorld, then runs a table of steps, mostly for the program-wide managers, whose array
 * order is the load order. Most world blocks are first read into plain records, with content
 * looked up through the content manager. The check must have passed before the rebuild starts,
 * because the rebuild takes the tile map block for granted.
 */
#include "persistence/save_loader.h"

#include <array>
#include <string>
#include <string_view>

#include "animals/animal_manager.h"
#include "animals/animal_storage_data.h"
#include "animals/animal_storage_manager.h"
#include "buildings/building_manager.h"
#include "core/content_manager.h"
#include "core/engine_services.h"
#include "core/signal_bus.h"
#include "engine/game_clock.h"
#include "engine/log.h"
#include "peeps/peep_group_data.h"
#include "peeps/peep_manager.h"
#include "peeps/score_manager.h"
#include "peeps/score_save.h"
#include "persistence/save_format.h"
#include "services/finance_manager.h"
#include "services/research_manager.h"
#include "services/time_manager.h"
#include "services/zoo_manager.h"
#include "staff/marketing/marketing_manager.h"
#include "staff/marketing/marketing_save.h"
#include "staff/staff_manager.h"
#include "staff/staff_save.h"
#include "world/enclosures/enclosure_data.h"
#include "world/enclosures/enclosure_manager.h"
#include "world/fixtures/fixture_data.h"
#include "world/fixtures/fixture_manager.h"
#include "world/scenery/scenery_data.h"
#include "world/shelters/shelter_manager.h"
#include "world/tile_map_ref.h"
#include "world/tilemap_data.h"
#include "world/water/water_data.h"
#include "world/water/water_manager.h"

namespace zoo {

namespace {

constexpr std::string_view kTilemapKey = "tilemapData";
constexpr std::string_view kEnclosureKey = "enclosureData";
constexpr std::string_view kFixtureKey = "fixtureData";
constexpr std::string_view kWaterKey = "waterData";
constexpr std::string_view kBuildingKey = "buildingData";
constexpr std::string_view kShelterKey = "shelterData";
constexpr std::string_view kAnimalKey = "animalData";
constexpr std::string_view kSceneryKey = "sceneryData";

// One block's place in the load: its key, the phase's log line (empty for none), how it is restored, and
// what stands in for it when the file lacks it (null for nothing).
struct LoadStep {
    std::string_view key;
    std::string_view phase;
    // A plain function pointer, so the lambdas in the table must capture nothing; whatever a step
    // needs comes from its arguments or the program-wide managers.
    void (*load)(const engine::Json& block, const SaveWorld& world);
    void (*when_missing)() = nullptr;
};

void load_save_file_data(const engine::Json& block, const SaveWorld& /*world*/) {
    // A save without a stamp leaves the time manager's last save time as it is.
    if (!block.contains("unixTime")) return;
    // The fallback -1 lies outside the accepted range, which starts at 0, so the test below can
    // tell an unusable stamp from a real one, even from 0.
    const double stamp =
        engine::read_in_range(block, "unixTime", -1.0, 0.0, kLatestSaveStamp, "saveFileData");
    if (stamp >= 0.0) time_manager().set_last_save_unix_time(static_cast<std::int64_t>(stamp));
}

// Later blocks rely on earlier ones: the storage after the animals (whose spawns are already scheduled),
// the staff after the buildings (their stations), the registry's level and region before the unlocks, the
// clock after the world so that its month runs from the load; the zookeeper hire list comes near the end
// and the campaigns last, once their buildings and staff stand.
constexpr std::array kLoadSteps = {
    LoadStep{"storedAnimalData", "LOAD PHASE - STORED ANIMALS",
             [](const engine::Json& block, const SaveWorld& /*world*/) {
                 load_stored_animal_data(block, content_manager(), animal_storage_manager());
             }},
    LoadStep{"AnimalStoreData", "LOAD PHASE - ANIMAL STORE",
             [](const engine::Json& block, const SaveWorld& /*world*/) {
                 load_animal_store_data(block, content_manager(), animal_storage_manager());
             }},
    LoadStep{"peepGroupData", "LOAD PHASE - PEEP GROUPS",
             [](const engine::Json& block, const SaveWorld& world) {
                 // Without a peep manager the block is skipped before anything is read from it.
                 if (world.peep_manager)
                     world.peep_manager->restore_peep_groups(read_peep_group_data(block, content_manager()));
             }},
    LoadStep{"staffData", "LOAD PHASE - STAFF",
             [](const engine::Json& block, const SaveWorld& /*world*/) {
                 load_staff_data(block, staff_manager());
             }},
    LoadStep{
        "zoo_manager_data", "LOAD PHASE - ZOO MANAGER",
        [](const engine::Json& block, const SaveWorld& /*world*/) { zoo_manager().load_from_dict(block); }},
    LoadStep{"score_manager_data", "LOAD PHASE - ZOO MANAGER DATA",
             [](const engine::Json& block, const SaveWorld& /*world*/) {
                 load_score_manager_data(block, score_manager());
             }},
    LoadStep{"saveFileData", "LOAD PHASE - SAVE FILE DATA", load_save_file_data},
    LoadStep{
        "researchData", "LOAD PHASE - RESEARCH",
        [](const engine::Json& block, const SaveWorld& /*world*/) { research_manager().load_data(block); }},
    LoadStep{"financeData", "",
             [](const engine::Json& block, const SaveWorld& /*world*/) {
                 // Finance is restored before the clock; load_save_document calls
                 // on_time_data_loaded once the whole table has run.
                 finance_manager().load_from_dict(block);
             }},
    LoadStep{
        "timeData", "",
        [](const engine::Json& block, const SaveWorld& /*world*/) { time_manager().load_from_dict(block); },
        [] { time_manager().start_timer(); }},
    LoadStep{"availableStaffData", "",
             [](const engine::Json& block, const SaveWorld& /*world*/) {
                 // Fills the same staff manager as "staffData", so it has to stay behind that step
                 // in the table.
                 load_available_staff_data(block, staff_manager());
             }},
    LoadStep{"marketingData", "LOAD PHASE - MARKETING DATA",
             [](const engine::Json& block, const SaveWorld& /*world*/) {
                 load_marketing_data(block, marketing_manager());
             }},
};

// `required` only decides what an absent key means. A key that is present must hold an object
// either way: a save without "staffData" passes, while one with "staffData": null is refused,
// because null is a value of the wrong type.
bool is_object_block(const engine::Json& data, std::string_view key, bool required) {
    const auto block = data.find(key);
    if (block == data.end()) {
        if (required) engine::log_line("the save has no " + std::string(key));
        return !required;
    }
    if (block->is_object()) return true;
    engine::log_line("the save's " + std::string(key) + " is not an object: " + engine::json_preview(*block));
    return false;
}

}  // namespace

bool is_loadable_save(const engine::Json& data) {
    if (!data.is_object()) {
        engine::log_line("the save is not an object: " + engine::json_preview(data));
        return false;
    }
    bool loadable = is_object_block(data, kTilemapKey, true);
    // The call stands to the left of `&& loadable` so that it runs even after an earlier failure;
    // swapped, the first bad block would keep the later ones out of the log.
    for (const std::string_view key : {kEnclosureKey, kFixtureKey, kBuildingKey})
        loadable = is_object_block(data, key, false) && loadable;
    // The keys come from the table itself, so a step added to kLoadSteps is checked here without
    // further change.
    for (const LoadStep& step : kLoadSteps) loadable = is_object_block(data, step.key, false) && loadable;
    return loadable;
}

// `world` needs its path manager, and its enclosure and fixture managers when the save has their
// blocks, since these are used without a null test. The shelter, scenery, water, building and
// animal managers may be null; their blocks are then skipped silently.
void load_save_document(const engine::Json& data, const SaveWorld& world) {
    engine::log_line("LOAD PHASE - TILEMAPS");
    load_tilemap_data(data.at(kTilemapKey), tile_map_ref().layers(), *world.path_manager);
    if (const auto enclosures = data.find(kEnclosureKey); enclosures != data.end())
        world.enclosure_manager->restore_enclosures(read_enclosure_data(*enclosures, content_manager()));
    if (const auto shelters = data.find(kShelterKey); shelters != data.end() && world.shelter_manager)
        world.shelter_manager->restore_shelters(read_shelter_data(*shelters, content_manager()));
    if (const auto scenery = data.find(kSceneryKey); scenery != data.end() && world.scenery_manager) {
        for (const LoadedScenery& object : read_scenery_data(*scenery, content_manager()))
            world.scenery_manager->on_load_scenery(object.scenery_type, object.res, object.data);
    }
    if (const auto fixtures = data.find(kFixtureKey); fixtures != data.end())
        world.fixture_manager->restore_fixtures(read_fixture_data(*fixtures, content_manager()));
    if (const auto lakes = data.find(kWaterKey); lakes != data.end() && world.water_manager) {
        // Each lake is moved into a callback for the game clock, so it is restored when the clock
        // runs that callback and not in line with the blocks around it. The callback keeps its own
        // copy of the manager pointer, because `world` is only a reference; the manager must still
        // exist when the callback runs.
        for (SavedLake& lake : read_water_data(*lakes))
            game_clock().defer([manager = world.water_manager, lake = std::move(lake)] {
                manager->restore_water_body(lake);
            });
    }
    if (const auto buildings = data.find(kBuildingKey); buildings != data.end() && world.building_manager)
        world.building_manager->restore_buildings(read_building_data(*buildings, content_manager()));
    // Has to stay ahead of the table below, whose first steps, the animal storage, count on the
    // animals' spawns being scheduled.
    if (const auto animals = data.find(kAnimalKey); animals != data.end() && world.animal_manager)
        world.animal_manager->spawn_saved_animals(read_animal_data(*animals, content_manager()));
    for (const LoadStep& step : kLoadSteps) {
        const auto block = data.find(step.key);
        if (block == data.end()) {
            if (step.when_missing) step.when_missing();
            continue;
        }
        // The steps for finance, time and available staff have no phase text and run without a log
        // line.
        if (!step.phase.empty()) engine::log_line(step.phase);
        step.load(*block, world);
    }
    // Called for every save, with or without "financeData" and "timeData", and only after the
    // loop, when the clock has been restored or started.
    finance_manager().on_time_data_loaded();
    engine::log_line("LOAD PHASE - UPDATING NAVIGATION");
    // One signal after all the blocks, so listeners are told once and not for each restored part.
    signal_bus().peep_navigation_changed.emit();
    engine::log_line("LOAD FINISHED");
}

}  // namespace zoo
