/*
 * Records which content the player has unlocked, in one map per kind of content from id to the
 * catalogue's record. Two templates carry the work: visit_map_of leads from a single record to its
 * map and change signal, and for_each_map walks all maps with their save keys and catalogues.
 * Single unlocks and checks use the first; saving, loading and resetting use the second. A new
 * kind of content therefore needs an entry in both. Starting unlocks and level unlocks also read
 * the zoo manager, whose values must be set by then.
 */
#include "services/research_manager.h"

#include <algorithm>
#include <optional>
#include <string>
#include <type_traits>

#include "core/content_manager.h"
#include "core/signal_bus.h"
#include "engine/log.h"
#include "progression/expedition/expedition_manager.h"
#include "services/finance_manager.h"
#include "services/zoo_manager.h"

namespace zoo {

namespace {

constexpr std::string_view kSaveBlock = "researchData";
constexpr int kStartingPath = 1;
constexpr int kStartingRockCount = 9;  // rocks 0 to 8

// The map stores the address of the catalogue's record, not a copy, so the catalogue must outlive
// the map and keep its records in place. No signal is raised here; the caller announces the change
// once its batch is complete.
template <typename Key, typename Record>
void unlock_from(ResearchManager::UnlockMap<Key, Record>& map, const OrderedRecordMap<Key, Record>& catalogue,
                 Key id) {
    map.set(id, &catalogue.at(id));
}

template <typename Key, typename Record>
void unlock_every(ResearchManager::UnlockMap<Key, Record>& map,
                  const OrderedRecordMap<Key, Record>& catalogue) {
    for (const Record& record : catalogue) map.set(record.id, &record);
}

// Calls `visit(map, record, changed)` when the record is of class Record.
template <typename Record, typename Map, typename Event, typename Visit>
bool visit_if(const ContentRecord& unlock, Map& map, Event* changed, Visit& visit) {
    // The cast gives null for a record of another class. Returning whether it matched lets
    // visit_map_of chain these calls and stop at the first match.
    const auto* record = dynamic_cast<const Record*>(&unlock);
    if (record) visit(map, *record, changed);
    return record != nullptr;
}

// Adds the records of a saved id list that the catalogue holds; anything else is skipped with a log line.
template <typename Key, typename Record>
void restore_ids(ResearchManager::UnlockMap<Key, Record>& map, const OrderedRecordMap<Key, Record>& catalogue,
                 const engine::Json& ids, std::string_view save_key) {
    // Names the place in the save for the log, such as researchData "unlocked_lakes".
    const std::string context = std::string(kSaveBlock) + " \"" + std::string(save_key) + "\"";
    if (!ids.is_array()) {
        engine::log_line(context + ": expected a list of ids, found " + engine::json_preview(ids));
        // A value that is no list leaves the map as it was, and the other maps still load.
        return;
    }
    for (const engine::Json& value : ids) {
        const std::optional<Key> id = engine::json_as<Key>(value);
        if (!id) {
            engine::log_line(context + ": skipping " + engine::json_preview(value) + ", not a record id");
            continue;
        }
        // Ids are added to what the map already holds; nothing is removed here. Loading therefore
        // gives exactly the saved set only when the maps were empty before.
        if (const Record* record = catalogue.find(*id, context)) map.set(*id, record);
    }
}

}  // namespace

// Self is deduced as const or not from the caller, so one switch serves both the check, which
// reads the map, and the unlock, which changes it.
template <typename Self>
auto& ResearchManager::buildings_of(Self& self, IdRefs::BUILDING_MENU menu) {
    switch (menu) {
        case IdRefs::BUILDING_MENU::RESTAURANT:
            return self.unlocked_restaurants;
        case IdRefs::BUILDING_MENU::SERVICE:
            return self.unlocked_services;
        case IdRefs::BUILDING_MENU::ADMINISTRATION:
            return self.unlocked_administration;
        case IdRefs::BUILDING_MENU::SHOPS:
            return self.unlocked_shops;
        case IdRefs::BUILDING_MENU::EATERY:
            // Eateries leave the switch to share the final return, which also catches a value
            // outside the enum, since a reference has to be returned in every case.
            break;
    }
    return self.unlocked_eateries;
}

// Calls `visit` at most once, with the map the record belongs to, the record in its own class and
// the signal to raise, or null for kinds without one. Returns false, without a call, for a record
// of a class that has no map.
template <typename Self, typename Visit>
bool ResearchManager::visit_map_of(Self& self, const ContentRecord& unlock, Visit visit) {
    using Event = std::conditional_t<std::is_const_v<Self>, const engine::Signal<>, engine::Signal<>>;
    // A typed null: from a bare nullptr the compiler could not deduce the Event parameter of
    // visit_if.
    Event* const no_event = nullptr;
    // Buildings are handled apart because their map depends on the record's menu, not on its class
    // alone.
    if (const auto* building = dynamic_cast<const building_resource*>(&unlock)) {
        visit(buildings_of(self, building->building_menu), *building, &self.unlocked_buildings_changed);
        return true;
    }
    // The `||` chain ends at the first class that fits, so later kinds are not tried.
    return visit_if<animal_resource>(unlock, self.unlocked_animals, &self.unlocked_animals_changed, visit) ||
           visit_if<product_resource>(unlock, self.unlocked_products, &self.unlocked_products_changed,
                                      visit) ||
           visit_if<vegetation_resource>(unlock, self.unlocked_vegetation, &self.unlocked_scenery_changed,
                                         visit) ||
           visit_if<tree_resource>(unlock, self.unlocked_trees, &self.unlocked_scenery_changed, visit) ||
           visit_if<decoration_resource>(unlock, self.unlocked_decoration, &self.unlocked_scenery_changed,
                                         visit) ||
           visit_if<fixture_resource>(unlock, self.unlocked_fixtures, &self.unlocked_scenery_changed,
                                      visit) ||
           visit_if<path_resource>(unlock, self.unlocked_paths, no_event, visit) ||
           visit_if<lake_resource>(unlock, self.unlocked_lakes, no_event, visit) ||
           visit_if<rock_resource>(unlock, self.unlocked_rocks, no_event, visit) ||
           visit_if<expedition_resource>(unlock, self.unlocked_expeditions, no_event, visit);
}

// The one list that ties each map to its save key and catalogue. The keys are part of the save
// format: after renaming one, existing saves would no longer fill that map, as load_data skips
// keys it does not find.
template <typename Self, typename Visit>
void ResearchManager::for_each_map(Self& self, Visit visit) {
    const ContentManager& content = content_manager();
    visit("unlocked_animals", self.unlocked_animals, content.animals);
    visit("unlocked_restaurants", self.unlocked_restaurants, content.restaurants);
    visit("unlocked_eateries", self.unlocked_eateries, content.eateries);
    visit("unlocked_services", self.unlocked_services, content.services);
    visit("unlocked_administration", self.unlocked_administration, content.administration);
    visit("unlocked_shops", self.unlocked_shops, content.shops);
    visit("unlocked_products", self.unlocked_products, content.products);
    visit("unlocked_vegetation", self.unlocked_vegetation, content.vegetation);
    visit("unlocked_trees", self.unlocked_trees, content.trees);
    visit("unlocked_decoration", self.unlocked_decoration, content.decoration);
    visit("unlocked_fixtures", self.unlocked_fixtures, content.fixtures);
    visit("unlocked_paths", self.unlocked_paths, content.paths);
    visit("unlocked_expeditions", self.unlocked_expeditions, content.expeditions);
    visit("unlocked_lakes", self.unlocked_lakes, content.lakes);
    visit("unlocked_rocks", self.unlocked_rocks, content.rocks);
}

void ResearchManager::make_unlock(const ContentRecord* unlock) {
    // Milestone lists and other callers may pass null, which unlocks nothing.
    if (!unlock) return;
    visit_map_of(*this, *unlock, [](auto& map, const auto& record, const engine::Signal<>* changed) {
        // Stored before the signal, so listeners find the record already unlocked. The address of
        // the given object itself is kept, so it has to be a lasting catalogue record, not a
        // temporary copy.
        map.set(record.id, &record);
        if (changed) changed->emit();
    });
}

bool ResearchManager::check_if_unlocked(const ContentRecord* unlock) const {
    // Stays false for null and for a record whose class has no map.
    bool unlocked = false;
    if (unlock) {
        visit_map_of(*this, *unlock,
                     [&unlocked](const auto& map, const auto& record, const engine::Signal<>*) {
                         unlocked = map.contains(record.id);
                     });
    }
    return unlocked;
}

bool ResearchManager::unlock_animal(IdRefs::ANIMAL_SPECIES id) {
    // A repeated unlock stops here, so the signal is raised only for an animal that is new, and
    // the result tells the caller which case it was.
    if (unlocked_animals.contains(id)) return false;
    unlock_from(unlocked_animals, content_manager().animals, id);
    signal_bus().animal_unlocked.emit();
    return true;
}

void ResearchManager::new_game_unlocks() {
    using IdRefs::BUILDINGS;
    using IdRefs::FIXTURES;
    using IdRefs::VEGETATION_SPECIES;
    const ContentManager& content = content_manager();
    // The starting region decides the first animal, the trees and the first expedition, so the zoo
    // manager must know it before this runs.
    const expedition_resource& region = content.expeditions.at(zoo_manager().starting_zoo_expedition);

    // A region may list no animals; `front` on an empty list would be undefined behaviour.
    if (!region.possible_animals.empty()) {
        unlock_from(unlocked_animals, content.animals, region.possible_animals.front());
    }
    unlock_from(unlocked_administration, content.administration, BUILDINGS::ZOOKEEPER_STATION);
    unlock_from(unlocked_services, content.services, BUILDINGS::MEDIUM_BATHROOM);
    for (const tree_resource* tree : region.starting_trees)
        unlock_from(unlocked_trees, content.trees, tree->id);
    for (VEGETATION_SPECIES plant :
         {VEGETATION_SPECIES::SHORT_GRASS, VEGETATION_SPECIES::TALL_GRASS, VEGETATION_SPECIES::BERRY_BUSH}) {
        unlock_from(unlocked_vegetation, content.vegetation, plant);
    }
    unlock_from(unlocked_fixtures, content.fixtures, FIXTURES::WOODEN_BENCH);
    unlock_from(unlocked_fixtures, content.fixtures, FIXTURES::STEEL_LAMP);
    unlock_from(unlocked_paths, content.paths, kStartingPath);
    unlock_from(unlocked_lakes, content.lakes, IdRefs::LAKES::SANDY_LAKE);
    unlocked_expeditions.set(region.id, &region);
    for (int rock = 0; rock < kStartingRockCount; ++rock) unlock_from(unlocked_rocks, content.rocks, rock);
    // One announcement at the end, when all maps are filled, so listeners do not see a half-built
    // set.
    announce_all_changes();
}

void ResearchManager::unlock_research_up_to_current_zoo_level() {
    const int reached = static_cast<int>(zoo_manager().zoo_level());
    // Starts at level 0 and includes the level reached: at level 2 the milestones 0, 1 and 2 are
    // applied. make_unlock raises its signals for each record separately.
    for (int level = 0; level <= reached; ++level) {
        const milestone_resource& milestone =
            content_manager().milestones.at(static_cast<IdRefs::ZOO_LEVELS>(level));
        for (const ContentRecord* unlock : milestone.unlocks) make_unlock(unlock);
        // Of the milestone's rewards only the permission to buy passes is applied here; the others
        // are left alone.
        if (milestone.rewards.contains(IdRefs::QUEST_REWARDS::ALLOW_BUYING_PASSES)) {
            expedition_manager().pass_buying_allowed = true;
        }
    }
}

void ResearchManager::unlock_all_construction() {
    const ContentManager& content = content_manager();
    unlock_every(unlocked_paths, content.paths);
    unlock_every(unlocked_restaurants, content.restaurants);
    unlock_every(unlocked_eateries, content.eateries);
    unlock_every(unlocked_administration, content.administration);
    unlock_every(unlocked_services, content.services);
    unlock_every(unlocked_shops, content.shops);
    // One signal covers the building maps above, and the scenery signal below covers trees,
    // plants, decoration, fixtures and rocks. Each comes after its maps are filled.
    unlocked_buildings_changed.emit();
    unlock_every(unlocked_trees, content.trees);
    unlock_every(unlocked_vegetation, content.vegetation);
    unlock_every(unlocked_decoration, content.decoration);
    unlock_every(unlocked_fixtures, content.fixtures);
    unlock_every(unlocked_rocks, content.rocks);
    unlocked_scenery_changed.emit();
    unlock_every(unlocked_lakes, content.lakes);
}

void ResearchManager::unlock_all_animals() {
    unlock_every(unlocked_animals, content_manager().animals);
    unlocked_animals_changed.emit();
}

void ResearchManager::unlock_all_products() { unlock_every(unlocked_products, content_manager().products); }

void ResearchManager::unlock_all_expeditions() {
    unlock_every(unlocked_expeditions, content_manager().expeditions);
}

void ResearchManager::lock_all_animals() {
    unlocked_animals = {};
    unlocked_animals_changed.emit();
}

void ResearchManager::set_research_progress(double progress) {
    // Keeps the progress between 0 and kMaxResearchProgress. The signal is raised even when the
    // value stays the same, for instance when more is added at the maximum.
    current_research_progress_ = std::clamp(progress, 0.0, kMaxResearchProgress);
    research_progress_updated.emit();
}

void ResearchManager::add_research_progress(double amount) {
    // Goes through set_research_progress for its limits and its signal; a negative amount lowers
    // the progress, down to 0.
    set_research_progress(current_research_progress_ + amount);
}

void ResearchManager::boost_research() {
    add_research_progress(kResearchBoostProgress);
    // The balance is not checked here, and `remove_money` lets it fall below 0, so the caller has
    // to ask `is_amount_available` first. While the game is not running the boost costs nothing.
    finance_manager().remove_money(kResearchBoostCost, IdRefs::PAYMENT_REMOVE_TYPES::RESEARCH_BOOST);
}

engine::Json ResearchManager::to_dict() const {
    engine::Json block = engine::Json::object();
    for_each_map(*this, [&block](std::string_view key, const auto& map, const auto&) {
        engine::Json ids = engine::Json::array();
        // Only ids are saved, as plain integers; loading looks the records up again. An empty map
        // still writes an empty list, so each key is present in a new block.
        for (const auto& entry : map) ids.push_back(static_cast<int>(entry.first));
        block[std::string(key)] = std::move(ids);
    });
    return block;
}

void ResearchManager::load_data(const engine::Json& data) {
    if (!data.is_object()) {
        engine::log_line(std::string(kSaveBlock) + ": expected an object, found " +
                         engine::json_preview(data));
        return;
    }
    for_each_map(*this, [&data](std::string_view key, auto& map, const auto& catalogue) {
        const auto ids = data.find(key);
        // A key missing from the block leaves its map untouched.
        if (ids != data.end()) restore_ids(map, catalogue, *ids, key);
    });
    // The test is for the key, not for a filled list: an empty list of lakes counts as saved and
    // adds nothing. The starting unlocks join whatever the block has restored, which needs the
    // starting region to be known already.
    if (!data.contains("unlocked_lakes")) new_game_unlocks();  // a block from before lakes were gated
    announce_all_changes();
}

void ResearchManager::reset() {
    // Walks the same list as saving, so no kind that is saved can outlast a reset.
    for_each_map(*this, [](std::string_view, auto& map, const auto&) { map = {}; });
    set_research_progress(0.0);
}

// For changes that touch many maps at once. Paths, lakes, and expeditions have no signal of their
// own, so their readers have to look at the maps.
void ResearchManager::announce_all_changes() {
    unlocked_animals_changed.emit();
    unlocked_buildings_changed.emit();
    unlocked_scenery_changed.emit();
    unlocked_products_changed.emit();
}

}  // namespace zoo
