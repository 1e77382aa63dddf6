/*
 * Splits a save into two halves: take_save_snapshot copies the game's state into an ordered list
 * of blocks, and save_text later turns that list into one JSON object. Blocks from made_later hold
 * copied records next to the function that makes their JSON, so that conversion waits until
 * save_text asks for it. The other blocks hold JSON already made during the snapshot. Both halves
 * add to a list of fields with non-finite numbers, and a single entry there makes save_text return
 * none.
 */
#include "persistence/save_snapshot.h"

#include <cmath>
#include <cstdio>
#include <utility>

#include "animals/animal_manager.h"
#include "animals/animal_storage_data.h"
#include "animals/animal_storage_manager.h"
#include "buildings/building_manager.h"
#include "core/engine_services.h"
#include "engine/log.h"
#include "engine/system_clock.h"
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
#include "world/water/water_manager.h"

namespace zoo {

namespace {

// "2027-01-01T09:05:00": the local date and time, zero-padded.
std::string datetime_text(const engine::DateTime& time) {
    // A date with a four-digit year takes 19 characters and a terminator; snprintf would cut a
    // longer text at the buffer's end.
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d", time.year, time.month, time.day,
                  time.hour, time.minute, time.second);
    return text;
}

// The stamp is passed in, so that the file carries the same number as the snapshot's unix_time. As
// a double it stays exact for whole seconds up to 2^53.
engine::Json save_file_data(std::int64_t unix_time) {
    return {{"datetime", datetime_text(system_clock().local_now())},
            {"unixTime", static_cast<double>(unix_time)}};
}

// A manager's records as plain values, or none when the scene has no such manager.
template <typename Manager, typename Records>
Records saved_from(const Manager* manager, Records (Manager::*saved)() const) {
    // A null manager gives empty records, so its block still takes its place in the list.
    return manager ? (manager->*saved)() : Records{};
}

// A block whose JSON the writer makes from the records copied now.
template <typename Records, typename Make>
SavedBlock made_later(std::string_view key, Records records, Make make) {
    // Naming std::function selects the SavedBlock constructor that takes a maker, not the one that
    // takes ready JSON. The lambda is not mutable, so make sees the records as const and cannot
    // use them up, which lets the block run again with the same result.
    return {key,
            std::function<engine::Json()>([records = std::move(records), make] { return make(records); })};
}

bool is_finite(engine::Vec2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }

}  // namespace

SaveSnapshot take_save_snapshot(const WorldLayers& layers, const SaveWorld& world) {
    SaveSnapshot snapshot;
    snapshot.tilemap = snapshot_tilemap(layers);
    // Read once and used again for the saveFileData block below, since the read-back check
    // compares the file's stamp with this one.
    snapshot.unix_time = system_clock().unix_seconds();
    // The order of these pushes is the order of the keys in the file, because save_text walks the
    // list as it stands.
    snapshot.blocks.push_back(
        made_later("enclosureData", saved_from(world.enclosure_manager, &EnclosureManager::saved_enclosures),
                   enclosure_data_block));
    snapshot.blocks.push_back(made_later(
        "animalData", saved_from(world.animal_manager, &AnimalManager::saved_animals), animal_data_block));
    snapshot.blocks.push_back(made_later("sceneryData",
                                         saved_from(world.scenery_manager, &SceneryManager::saved_scenery),
                                         scenery_data_block));
    snapshot.blocks.push_back(made_later("peepGroupData",
                                         saved_from(world.peep_manager, &PeepManager::saved_peep_groups),
                                         peep_group_data_block));
    // Here to_dict runs at once, on the calling thread, and the block hands out copies of that
    // result. The later blocks built from to_dict work the same way.
    snapshot.blocks.push_back({"zoo_manager_data", zoo_manager().to_dict()});
    snapshot.blocks.push_back(
        made_later("score_manager_data", saved_score(score_manager()), score_manager_data_block));
    snapshot.blocks.push_back(
        made_later("buildingData", saved_from(world.building_manager, &BuildingManager::saved_buildings),
                   building_data_block));
    snapshot.blocks.push_back(made_later(
        "waterData", saved_from(world.water_manager, &WaterManager::saved_lakes), water_data_block));
    snapshot.blocks.push_back(made_later("fixtureData",
                                         saved_from(world.fixture_manager, &FixtureManager::saved_fixtures),
                                         fixture_data_block));
    snapshot.blocks.push_back(made_later("staffData", saved_staff(staff_manager()), staff_data_block));
    // The storage manager itself is the argument here, so the JSON is made now; putting this off
    // would have the worker read a live manager.
    snapshot.blocks.push_back({"AnimalStoreData", animal_store_data_block(animal_storage_manager())});
    snapshot.blocks.push_back(made_later("shelterData",
                                         saved_from(world.shelter_manager, &ShelterManager::saved_shelters),
                                         shelter_data_block));
    snapshot.blocks.push_back({"financeData", finance_manager().to_dict()});
    snapshot.blocks.push_back({"timeData", time_manager().to_dict()});
    snapshot.blocks.push_back({"researchData", research_manager().to_dict()});
    snapshot.blocks.push_back({"saveFileData", save_file_data(snapshot.unix_time)});
    snapshot.blocks.push_back(made_later("availableStaffData", saved_zookeeper_candidates(staff_manager()),
                                         available_staff_data_block));
    snapshot.blocks.push_back({"storedAnimalData", stored_animal_data_block(animal_storage_manager())});
    snapshot.blocks.push_back(
        made_later("marketingData", saved_campaigns(marketing_manager()), marketing_data_block));
    // The zoo's map position goes out as text, where a number check does not see it.
    if (!is_finite(zoo_manager().zoo_world_position))
        snapshot.non_finite_fields.emplace_back("zoo_manager_data/zoo_world_position");
    return snapshot;
}

std::optional<std::string> save_text(const SaveSnapshot& snapshot) {
    // Starts with the fields found during the snapshot; the loop adds those found in the blocks.
    std::vector<std::string> non_finite = snapshot.non_finite_fields;
    std::string text = "{\"tilemapData\":";
    append_tilemap_text(snapshot.tilemap, text);
    for (const SavedBlock& block : snapshot.blocks) {
        // The maker runs once per block, so the number check and the text work on the same data.
        const engine::Json data = block.data();
        for (std::string& field : non_finite_fields(data, block.key)) non_finite.push_back(std::move(field));
        // The tilemap member is already in the text, so each block can open with a comma. The key
        // goes in without escaping, so it must be a plain name with no quote or backslash.
        text += ",\"";
        text += block.key;
        text += "\":";
        text += json_text(data);
    }
    text += '}';
    // The refusal waits until all blocks are checked, so that the log names every bad field and
    // not just the first.
    if (non_finite.empty()) return text;
    for (const std::string& field : non_finite)
        engine::log_line("save refused: " + field + " is not a finite number");
    return std::nullopt;
}

}  // namespace zoo
