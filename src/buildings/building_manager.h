#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "buildings/building.h"
#include "buildings/building_data.h"
#include "core/id_refs.h"
#include "engine/json.h"
#include "engine/signal.h"
#include "engine/vec2.h"

namespace zoo {

class ClickDetectorAreas;
class PathManager;

// A building being restored from a save: its saved id and, for a shop, its saved products and statistics.
struct BuildingLoadData {
    int id = 0;
    engine::Json shop_data;  // null when the entry had none
};

// Places and removes the zoo's shop buildings and staff stations: their footprint on the grid, their
// floor, their charge and refund, their id and their entries in the zoo registry. It owns every
// building, in the order they were placed.
class BuildingManager {
  public:
    explicit BuildingManager(PathManager& paths);
    BuildingManager(const BuildingManager&) = delete;
    BuildingManager& operator=(const BuildingManager&) = delete;
    ~BuildingManager();

    // Buildings put their tap areas here.
    void set_click_detector_areas(ClickDetectorAreas* areas) { click_areas_ = areas; }

    // Places a building with its start cell at `start` facing `direction`. Without `saved` the player
    // pays its cost and it takes a new id, and a taken footprint refuses silently; with it nothing is
    // charged, the saved id is kept and a taken footprint is logged and built on. Returns the building,
    // or null when nothing was built.
    Building* build_building(const building_resource* building_res, engine::Cell start,
                             IdRefs::DIRECTIONS direction,
                             std::optional<BuildingLoadData> saved = std::nullopt);
    // Takes the building out of the world and refunds half its cost; its floor is removed cell by cell.
    void on_building_removed(Building& building);

    std::vector<const Building*> buildings() const;
    // The same, for those that change them (the world drawing marks which are on screen).
    std::vector<Building*> placed_buildings();

    // The buildings as the save keeps them, in the order they were placed.
    std::vector<SavedBuilding> saved_buildings() const;
    // Builds the saved buildings again, in their order, charging nothing.
    void restore_buildings(const std::vector<SavedBuilding>& saved);

  private:
    struct Entry {
        std::unique_ptr<Building> building;
        engine::Connection removed;
    };

    static std::unique_ptr<Building> make_building(const building_resource& building_res,
                                                   ClickDetectorAreas* click_areas);
    void register_building(Building& building);
    void unregister_building(const Building& building);

    PathManager& paths_;
    std::vector<Entry> entries_;
    ClickDetectorAreas* click_areas_ = nullptr;
};

}  // namespace zoo
