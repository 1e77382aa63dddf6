#pragma once

#include <vector>

#include "core/id_refs.h"
#include "core/tool_data.h"
#include "engine/vec2.h"

namespace zoo {

class BuildingManager;
class EnclosureManager;
class FixtureManager;
class PathManager;
class SceneryManager;
class ShelterManager;
class TerrainManager;
class WaterManager;
class AnimalManager;

// The world managers that the construction tools build with.
struct ToolTargets {
    PathManager& path_manager;
    TerrainManager& terrain_manager;
    EnclosureManager& enclosure_manager;
    FixtureManager& fixture_manager;
    BuildingManager* building_manager = nullptr;  // none: buildings are previewed, never built
    ShelterManager* shelter_manager = nullptr;
    SceneryManager* scenery_manager = nullptr;
    WaterManager* water_manager = nullptr;
    AnimalManager* animal_manager = nullptr;
};

// The tools that drag a rectangle of cells (paths, enclosures, ground and paint) and the bulldozers that
// remove one (paths, enclosure cells, paint): the rectangle, its preview on the highlight layer and its
// commit.
class AreaTool {
  public:
    explicit AreaTool(ToolTargets targets) : targets_(targets) {}

    static bool handles(IdRefs::TOOLS tool);

    // A drag from the world position `start` to `current`: the rectangle between the cells under them,
    // both included, becomes the selection and is painted as the tool's preview.
    void highlight_area(IdRefs::TOOLS tool, engine::Vec2 start, engine::Vec2 current);
    // Builds or removes over the selection with the payload's record; a refusal shows at `current`, the
    // world position where the touch is. False when the tool needs a record that the payload does not
    // hold; then nothing happens.
    bool commit(IdRefs::TOOLS tool, const ToolData& data, engine::Vec2 current) const;
    void clear() { cells_.clear(); }

    // Column by column: x ascending, and y ascending within a column.
    const std::vector<engine::Cell>& cells() const { return cells_; }
    engine::Cell start_tile_pos() const { return start_tile_pos_; }
    engine::Cell end_tile_pos() const { return end_tile_pos_; }

  private:
    void paint_preview(IdRefs::TOOLS tool) const;
    IdRefs::HIGHLIGHT_TYPES preview_type(IdRefs::TOOLS tool) const;
    bool touches_enclosure() const;

    ToolTargets targets_;
    std::vector<engine::Cell> cells_;
    engine::Cell start_tile_pos_;
    engine::Cell end_tile_pos_;
};

}  // namespace zoo
