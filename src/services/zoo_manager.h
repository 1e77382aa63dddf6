#pragma once

#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/id_refs.h"
#include "engine/json.h"
#include "engine/object.h"
#include "engine/signal.h"
#include "engine/vec2.h"

namespace zoo {

class Animal;
class Building;
class Enclosure;
class Staff;
class StaffStation;
class animal_resource;
class milestone_resource;

// Entries by id, iterated in the order in which they were registered.
template <typename Entry>
class RegistrationOrderMap {
  public:
    // A new id goes last; an id already there takes the new entry in its place.
    void add(int id, Entry entry) {
        if (Entry* existing = find_mutable(id)) {
            *existing = std::move(entry);
            return;
        }
        entries_.emplace_back(id, std::move(entry));
    }
    void remove(int id) {
        std::erase_if(entries_, [id](const auto& item) { return item.first == id; });
    }
    const Entry* find(int id) const {
        const auto found = std::ranges::find(entries_, id, &std::pair<int, Entry>::first);
        return found == entries_.end() ? nullptr : &found->second;
    }
    bool contains(int id) const { return find(id) != nullptr; }
    void clear() { entries_.clear(); }

    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }
    std::size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }

  private:
    Entry* find_mutable(int id) {
        const auto found = std::ranges::find(entries_, id, &std::pair<int, Entry>::first);
        return found == entries_.end() ? nullptr : &found->second;
    }

    std::vector<std::pair<int, Entry>> entries_;
};

// An enclosure as the registry lists it.
struct ZooEnclosureEntry {
    engine::Handle<Enclosure> node;
    engine::Vec2 location;                      // its central point
    const animal_resource* species = nullptr;   // the species of its animals, none while it has none
    std::optional<engine::Cell> entrance_cell;  // the cell outside its door, none without a door
};

// A building as the registry lists it: the object and the centre of its start cell.
template <typename Scene>
struct PlacedBuilding {
    engine::Handle<Scene> scene;
    engine::Vec2 position;
};

// The fields of a game's registry that the other parts read and write directly.
struct ZooFields {
    std::string zoo_name;
    bool zoo_entrance_open = false;
    bool is_sandbox = false;              // infinite money
    bool is_everything_unlocked = false;  // every content unlocked
    IdRefs::EXPEDITIONS starting_zoo_expedition = IdRefs::EXPEDITIONS::PANTANAL_EXPLORATION;
    engine::Vec2 zoo_world_position;

    // The gate's arrival spots, placed by the game scene.
    std::vector<engine::Vec2> entrance_spots;
    // The zookeepers' queue: enclosures in the order they asked for work, each at most once.
    std::vector<engine::Handle<Enclosure>> enclosures_needing_work;
    // Every building and station by id.
    std::map<int, engine::Handle<engine::Object>> zoo_buildings;
};

// The registry of the zoo being played: its name, level and gate, the visitor count, the registries
// through which the world's objects find each other, and the counters that hand out ids. Each month it
// checks the goals of the zoo's level and raises the zoo to the next level when all are met.
//
// The world objects are owned by their managers, which add them here when they enter the world and
// remove them before they are destroyed.
class ZooManager : public ZooFields {
  public:
    using AnimalsById = std::map<int, engine::Handle<Animal>>;
    using ZooAnimals = std::map<IdRefs::ANIMAL_SPECIES, AnimalsById>;
    template <typename Scene>
    using BuildingRegistry = RegistrationOrderMap<PlacedBuilding<Scene>>;

    static constexpr double kInitialEntrancePrice = 10.0;
    static constexpr double kInitialPerceivedValue = 10.0;
    static constexpr double kMinPerceivedValue = 5.0;
    static constexpr double kMaxPerceivedValue = 100.0;
    static constexpr double kMaxEntrancePrice = 1e6;
    // Bounds of what a save may hold: an id counter, and either coordinate of the world-map position.
    static constexpr int kMaxIdCounter = 1'000'000'000;
    static constexpr double kWorldPositionLimit = 1e6;

    ZooManager();
    ZooManager(const ZooManager&) = delete;
    ZooManager& operator=(const ZooManager&) = delete;

    // The zoo's level; storing one also loads its level record.
    IdRefs::ZOO_LEVELS zoo_level() const { return state_.zoo_level; }
    void set_zoo_level(IdRefs::ZOO_LEVELS level);
    // The record of the current level, none before the first level is loaded.
    const milestone_resource* current_zoo_milestone() const { return state_.current_zoo_milestone; }
    void load_zoo_milestone(IdRefs::ZOO_LEVELS level);

    // Monthly: when every goal of the current level is met, `pass_level`. The highest level has none.
    void check_for_level_advancement();
    // One level up: the advancement screen, then the new level's rewards and unlocks. At the highest
    // level nothing happens (a log line says so) and false is returned.
    bool pass_level();

    // The gate.
    void toggle_zoo_entrance_open() { zoo_entrance_open = !zoo_entrance_open; }
    double entrance_price() const { return state_.entrance_price; }
    // The price stays within 0 to kMaxEntrancePrice; a value that is not a finite number is ignored.
    void update_entrance_price(double value);
    double entrance_perceived_value() const { return state_.entrance_perceived_value; }
    // From the score's zoo rating and star score, clamped to 5..100.
    void calculate_entrance_perceived_value();
    // Where a visitor group arrives: one of the gate's spots, drawn at random; none while there is none.
    std::optional<engine::Vec2> get_entrance_point() const;

    int peep_count() const { return state_.peep_count; }
    // Raises `peep_count_updated` with the new count.
    void set_peep_count(int count);

    // Enclosures. The entrance cell stays none until the enclosure's first update.
    void add_zoo_enclosure(int id, ZooEnclosureEntry entry);
    // Rewrites the entry, then the score rates the animals again.
    void update_zoo_enclosure(int id, ZooEnclosureEntry entry);
    // Takes the enclosure out of the registry and the work queue.
    void remove_zoo_enclosure(int id);
    const std::map<int, ZooEnclosureEntry>& zoo_enclosures() const { return state_.zoo_enclosures; }

    // Animals in the world, by species. A species is listed only while at least one of its animals is.
    void add_animal(IdRefs::ANIMAL_SPECIES species, int animal_id, engine::Handle<Animal> animal);
    // Only an animal that was added counts down.
    void remove_animal(IdRefs::ANIMAL_SPECIES species, int animal_id);
    const ZooAnimals& zoo_animals() const { return state_.zoo_animals; }
    int animal_count() const { return state_.animal_count; }
    // The species with at least one animal in the zoo.
    int species_count() const { return static_cast<int>(state_.zoo_animals.size()); }

    // Shop buildings, each with the centre of its start cell.
    void add_eatery(int id, PlacedBuilding<Building> data) { state_.eateries.add(id, data); }
    void add_restaurant(int id, PlacedBuilding<Building> data) { state_.restaurants.add(id, data); }
    void add_toilet(int id, PlacedBuilding<Building> data) { state_.toilets.add(id, data); }
    void remove_eatery(int id) { state_.eateries.remove(id); }
    void remove_restaurant(int id) { state_.restaurants.remove(id); }
    void remove_toilet(int id) { state_.toilets.remove(id); }
    const BuildingRegistry<Building>& eateries() const { return state_.eateries; }
    const BuildingRegistry<Building>& restaurants() const { return state_.restaurants; }
    const BuildingRegistry<Building>& toilets() const { return state_.toilets; }

    // Staff stations, also listed with the staff roster.
    void add_zookeeper_station(int id, PlacedBuilding<StaffStation> data);
    void add_social_media_station(int id, PlacedBuilding<StaffStation> data);
    void remove_zookeeper_station(int id);
    void remove_social_media_station(int id);
    const BuildingRegistry<StaffStation>& zookeeper_stations() const { return state_.zookeeper_stations; }
    const BuildingRegistry<StaffStation>& social_media_stations() const {
        return state_.social_media_stations;
    }

    // Id counters. Enclosures, animals, scenery and buildings count from 1, visitor groups from 0.
    int generate_enclosure_id() { return ++state_.next_enclosure_id; }
    int generate_animal_id() { return ++state_.next_animal_id; }
    int generate_scenery_id() { return ++state_.next_scenery_id; }
    int generate_building_id() { return ++state_.next_building_id; }
    int generate_peep_group_id() { return state_.next_peep_group_id++; }
    // Group ids are never reused, so a group that left changes nothing.
    void remove_peep_group_id(int /*id*/) {}
    // A group restored from a save keeps its id; the counter moves past it.
    void register_restored_peep_group_id(int id);
    int next_enclosure_id() const { return state_.next_enclosure_id; }
    int next_animal_id() const { return state_.next_animal_id; }
    int next_scenery_id() const { return state_.next_scenery_id; }
    int next_building_id() const { return state_.next_building_id; }
    int next_peep_group_id() const { return state_.next_peep_group_id; }

    // The chief zookeeper for ZOOKEEPER_UNIQUE, none while there is none.
    Staff* get_quest_giver(IdRefs::QUEST_GIVERS quest_giver) const;
    // Where the starting region lies on the world map.
    engine::Vec2 generate_zoo_world_position() const;

    // The "zoo_manager_data" save block.
    engine::Json to_dict() const;
    // Restores the block after the world's objects are rebuilt, so that the saved counters replace the
    // ids handed out meanwhile. Bad values (of the wrong type, or beyond the bounds above) are logged and
    // replaced.
    void load_from_dict(const engine::Json& data);

    // Back to the state of a fresh game; runs on `exiting_game_scene`.
    void reset();

    engine::Signal<int> peep_count_updated;

  private:
    struct State {
        IdRefs::ZOO_LEVELS zoo_level = IdRefs::ZOO_LEVELS::VACANT_LOT;
        const milestone_resource* current_zoo_milestone = nullptr;
        double entrance_price = kInitialEntrancePrice;
        double entrance_perceived_value = kInitialPerceivedValue;
        int peep_count = 0;

        std::map<int, ZooEnclosureEntry> zoo_enclosures;
        ZooAnimals zoo_animals;
        int animal_count = 0;
        BuildingRegistry<Building> eateries;
        BuildingRegistry<Building> restaurants;
        BuildingRegistry<Building> toilets;
        BuildingRegistry<StaffStation> zookeeper_stations;
        BuildingRegistry<StaffStation> social_media_stations;

        int next_enclosure_id = 0;
        int next_animal_id = 0;
        int next_scenery_id = 0;
        int next_building_id = 0;
        int next_peep_group_id = 0;
    };

    void on_pass_month();
    void grant_reward(IdRefs::QUEST_REWARDS reward, int amount);
    // The saved price, kept within 0 to kMaxEntrancePrice with a log line.
    void load_entrance_price(double price);
    // Reads the four required counters; one that is missing or bad keeps clear of the ids in use.
    void load_counters(const engine::Json& data);
    int largest_enclosure_id() const;
    int largest_animal_id() const;
    int largest_building_id() const;

    State state_;
    engine::Connection month_passed_;
};

// The program's one ZooManager, owned by the services owner.
ZooManager& zoo_manager();

}  // namespace zoo
