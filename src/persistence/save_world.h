#pragma once

namespace zoo {

class AnimalManager;
class BuildingManager;
class EnclosureManager;
class FixtureManager;
class PeepManager;
class PathManager;
class SceneryManager;
class ShelterManager;
class WaterManager;

// The game scene's world managers that a save reads and a load rebuilds; the tile layers themselves are
// TileMapRef's. The game scene hands them over while it exists. A later block's manager joins here.
struct SaveWorld {
    PathManager* path_manager = nullptr;
    EnclosureManager* enclosure_manager = nullptr;
    BuildingManager* building_manager = nullptr;
    FixtureManager* fixture_manager = nullptr;
    WaterManager* water_manager = nullptr;
    ShelterManager* shelter_manager = nullptr;
    SceneryManager* scenery_manager = nullptr;
    AnimalManager* animal_manager = nullptr;
    PeepManager* peep_manager = nullptr;

    bool exists() const {
        return path_manager != nullptr && enclosure_manager != nullptr && fixture_manager != nullptr;
    }
    bool operator==(const SaveWorld&) const = default;
};

}  // namespace zoo
