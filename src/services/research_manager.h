#pragma once

#include <string_view>

#include "core/content_manager.h"
#include "core/enum_map.h"
#include "core/id_refs.h"
#include "engine/json.h"
#include "engine/signal.h"

namespace zoo {

// The unlock registry: which content the zoo being played may use. One map per gated kind, from record
// id to the catalogue's record, in the order the entries were first added (the construction menu lists
// them so). Terrains, fences and shelters are not gated. Other parts read the maps directly; the
// expedition service adds regions to `unlocked_expeditions` itself.
class ResearchManager {
  public:
    template <typename Key, typename Record>
    using UnlockMap = EnumMap<Key, const Record*>;

    static constexpr double kMaxResearchProgress = 100.0;
    static constexpr double kResearchBoostProgress = 15.0;
    static constexpr double kResearchBoostCost = 1000.0;

    ResearchManager() = default;

    // Adds a record of any gated kind to its map (buildings: the map of their `building_menu`) and raises
    // that kind's event, also when it was unlocked already. Records of other kinds change nothing.
    void make_unlock(const ContentRecord* unlock);
    // Whether the record is in the map of its kind; false for a kind that is not gated.
    bool check_if_unlocked(const ContentRecord* unlock) const;
    // Unlocks a species found on an expedition: true, with `animal_unlocked` on the bus, when it was
    // still locked; false otherwise.
    bool unlock_animal(IdRefs::ANIMAL_SPECIES id);

    // The fixed set every game starts with, plus the starting region's lead species, trees and region.
    void new_game_unlocks();
    // Replays the unlocks of every zoo level up to the current one, and the permission to buy passes.
    void unlock_research_up_to_current_zoo_level();

    // Each adds every catalogue record of its kinds that is not unlocked yet, in catalogue order.
    void unlock_all_construction();
    void unlock_all_animals();
    void unlock_all_products();
    void unlock_all_expeditions();
    // Empties `unlocked_animals` and raises `unlocked_animals_changed`.
    void lock_all_animals();

    double current_research_progress() const { return current_research_progress_; }
    // Stores the progress clamped to 0..100 and raises `research_progress_updated`.
    void set_research_progress(double progress);
    void add_research_progress(double amount);
    // Adds 15 progress and pays 1000 for it.
    void boost_research();

    // The "researchData" save block: the ids of each map, in map order.
    engine::Json to_dict() const;
    // Adds the saved unlocks to the maps. Ids the catalogue lacks are skipped with a log line; a block
    // without "unlocked_lakes" comes from an old save and receives the new-game set.
    void load_data(const engine::Json& data);

    // Empties every map and the progress; runs on `exiting_game_scene`.
    void reset();

    UnlockMap<IdRefs::ANIMAL_SPECIES, animal_resource> unlocked_animals;
    UnlockMap<IdRefs::BUILDINGS, building_resource> unlocked_restaurants;
    UnlockMap<IdRefs::BUILDINGS, building_resource> unlocked_eateries;
    UnlockMap<IdRefs::BUILDINGS, building_resource> unlocked_services;
    UnlockMap<IdRefs::BUILDINGS, building_resource> unlocked_administration;
    UnlockMap<IdRefs::BUILDINGS, building_resource> unlocked_shops;
    UnlockMap<IdRefs::PRODUCTS, product_resource> unlocked_products;
    UnlockMap<IdRefs::VEGETATION_SPECIES, vegetation_resource> unlocked_vegetation;
    UnlockMap<IdRefs::TREE_SPECIES, tree_resource> unlocked_trees;
    UnlockMap<IdRefs::DECORATIONS, decoration_resource> unlocked_decoration;
    UnlockMap<IdRefs::FIXTURES, fixture_resource> unlocked_fixtures;
    UnlockMap<int, path_resource> unlocked_paths;
    UnlockMap<IdRefs::LAKES, lake_resource> unlocked_lakes;
    UnlockMap<IdRefs::EXPEDITIONS, expedition_resource> unlocked_expeditions;
    UnlockMap<int, rock_resource> unlocked_rocks;

    engine::Signal<> unlocked_animals_changed;
    engine::Signal<> unlocked_buildings_changed;
    engine::Signal<> unlocked_scenery_changed;
    engine::Signal<> unlocked_products_changed;
    engine::Signal<> research_progress_updated;

  private:
    // Calls `visit(map, record, changed)` with the map of the record's kind, the record as its own
    // class and the event that kind raises (null for none). Returns false for a kind that is not gated.
    template <typename Self, typename Visit>
    static bool visit_map_of(Self& self, const ContentRecord& unlock, Visit visit);
    // Calls `visit(save_key, map, catalogue)` for the fifteen maps, in the order of the save block.
    template <typename Self, typename Visit>
    static void for_each_map(Self& self, Visit visit);

    // The unlocked-buildings map of a construction-menu tab.
    template <typename Self>
    static auto& buildings_of(Self& self, IdRefs::BUILDING_MENU menu);

    // Raises the four change events, in the order animals, buildings, scenery, products.
    void announce_all_changes();

    double current_research_progress_ = 0.0;
};

// The program's one ResearchManager, owned by the services owner.
ResearchManager& research_manager();

}  // namespace zoo
