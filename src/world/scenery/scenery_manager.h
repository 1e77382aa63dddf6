#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "core/id_refs.h"
#include "engine/overlap_world.h"
#include "engine/signal.h"
#include "engine/vec2.h"
#include "world/scenery/scenery_objects.h"

namespace zoo {

class ContentRecord;
class expedition_resource;

// What a save entry gives back to `on_load_scenery`.
struct SceneryLoadData {
    engine::Vec2 position;
    std::optional<int> atlas_y;                   // trees; row 0 when none
    std::optional<int> random_y;                  // plants; a random row when none
    std::optional<IdRefs::DIRECTIONS> direction;  // decorations; S when none
};

// Places, charges, refunds and removes the trees, plants, decorations and rocks of the game scene, keeps
// the grid's tree lists, tells enclosures when their trees change, scatters a new zoo and restores a
// saved one. It owns the objects, in the order they were placed (the save's order).
class SceneryManager {
  public:
    using DIRECTIONS = IdRefs::DIRECTIONS;

    // A tree or plant tells its enclosure and raises `vegetation_placed` this long after it is placed.
    static constexpr double kSettleSeconds = 0.3;
    static constexpr int kScatterPlants = 1500;
    static constexpr int kScatterPlantRange = 45;
    static constexpr engine::Vec2 kScatterPlantSpread{32.0, 16.0};
    static constexpr int kScatterClusters = 25;
    static constexpr int kScatterClusterRange = 35;
    static constexpr int kClusterLeastTrees = 2;
    static constexpr int kClusterMostTrees = 10;
    static constexpr engine::Vec2 kClusterSpread{256.0, 128.0};
    static constexpr int kPlantRows = 3;
    static constexpr int kTreeLayer = 17;
    static constexpr int kPlantLayer = 18;
    static constexpr int kDecorationLayer = 20;
    static constexpr int kRockLayer = 21;

    SceneryManager();
    SceneryManager(const SceneryManager&) = delete;
    SceneryManager& operator=(const SceneryManager&) = delete;
    ~SceneryManager();

    // The overlap world of the game scene and its sweep bulldozer; objects placed from now on carry their
    // removal areas there.
    void set_removal_world(const RemovalWorld& world);

    // A new object when `id` is none (charged, its row drawn); a restored one keeps id and row.
    void place_tree(engine::Vec2 press_start_pos, const tree_resource* tree_res, std::optional<int> id = {},
                    std::optional<int> atlas_y = {});
    void place_vegetation(engine::Vec2 press_start_pos, const vegetation_resource* vegetation_res,
                          std::optional<int> id = {}, std::optional<int> random_y = {});
    void place_decoration(engine::Vec2 press_start_pos, const decoration_resource* decoration_res,
                          DIRECTIONS direction, std::optional<int> id = {});
    void place_rock(engine::Vec2 press_start_pos, const rock_resource* rock_res, std::optional<int> id = {});
    // Re-creates one saved object as a restored object with the next scenery id; nothing without a record.
    void on_load_scenery(IdRefs::SCENERY_TYPES scenery_type, const ContentRecord* res,
                         const SceneryLoadData& data);

    // The new-game scatter of the region's plants and tree clusters.
    void generate_random_map(const expedition_resource& expedition);

    // The objects still standing, in order.
    std::vector<SavedScenery> saved_scenery() const;
    const std::vector<std::unique_ptr<SceneryObject>>& objects() const { return objects_; }
    // Changes whenever an object comes or goes; no two managers of a run share a version.
    std::uint64_t version() const { return version_; }
    template <typename Object>
    std::vector<Object*> objects_of() const {
        std::vector<Object*> found;
        for (const auto& object : objects_)
            if (auto* typed = dynamic_cast<Object*>(object.get())) found.push_back(typed);
        return found;
    }

  private:
    static bool accepts_growing(engine::Cell cell);
    // The money test of plants, rocks and decorations: false, with the tooltip, when short.
    static bool can_pay(double cost);
    static void charge(double cost, engine::Vec2 position);

    SceneryObject& add(std::unique_ptr<SceneryObject> object, std::optional<int> id);
    void enter_world(SceneryObject& entered, int layer);
    void settle(GrowingObject& object);
    void on_object_removed(GrowingObject& object);
    void on_removal(SceneryObject& object);
    void destroy(const SceneryObject& object);
    void on_new_occupied_tile(engine::Cell cell);
    std::vector<GrowingObject*>& growing_on(engine::Cell cell);

    RemovalWorld removal_;
    std::vector<std::unique_ptr<SceneryObject>> objects_;
    std::vector<std::vector<GrowingObject*>> growing_by_cell_;  // trees and plants, by kSquare.index_of
    engine::Connection new_occupied_tile_;
    static std::uint64_t next_version();

    std::uint64_t version_ = next_version();
};

}  // namespace zoo
