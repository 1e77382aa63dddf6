/*
 * Turns a content record into the text its construction card shows and into the tool that builds
 * it. The visitor hands over the record as its own type, so overload resolution picks the matching
 * `info_of` at compile time, and the overload for the base record catches the kinds without one of
 * their own. Each overload fills three fixed slots and leaves unused ones empty. The tool is found
 * separately, by testing the record's type at run time.
 */
#include "world/construction/construction_record_info.h"

#include <algorithm>
#include <string_view>

#include "core/engine_services.h"
#include "services/helpers.h"
#include "world/construction/card_records.h"
#include "world/paths/path_manager.h"
#include "world/terrain/terrain_manager.h"

namespace zoo {

namespace {

using IdRefs::TOOLS;

std::string line(std::string_view key, std::string_view value) { return tr(key) + ": " + std::string(value); }

// The translation key is built from the enum's number: values 0 and 2 give the texts of BIOMES_0
// and BIOMES_2 joined by " - ". Renumbering the enum therefore changes which texts appear. An
// empty list gives an empty string.
std::string biome_names(const std::vector<IdRefs::BIOMES>& biomes) {
    std::string names;
    for (std::size_t i = 0; i < biomes.size(); ++i) {
        if (i > 0) names += " - ";
        names += tr("BIOMES_" + std::to_string(static_cast<int>(biomes[i])));
    }
    return names;
}

InfoLines info_of(const fence_resource& fence) {
    return {"", line("UI_CONST_ENCLOSURE_SEGMENT_COST", Helpers::money_text(fence.segment_cost)),
            line("UI_CONST_ENCLOSURE_FENCE_LEVEL", std::to_string(fence.fence_level))};
}

InfoLines info_of(const shelter_resource& shelter) {
    return {"", "", line("UI_CONST_SHELTER_LEVEL", std::to_string(static_cast<int>(shelter.shelter_level)))};
}

// Paths, ground and paint show what building them charges, whatever the record's own cost says.
InfoLines info_of(const path_resource&) {
    return {"", "", line("UI_CONST_PATH_COST", Helpers::real_text(PathManager::kCellCost))};
}

// The second line is only a heading, its value left empty; the third holds the names that belong
// under it.
InfoLines info_of(const tree_resource& tree) {
    return {line("COST", Helpers::real_text(tree.cost)), line("UI_CONST_BIOMES", ""),
            biome_names(tree.biomes)};
}

InfoLines info_of(const building_resource& building) {
    const std::string cost = line("UI_CONST_BUILDING_COST", Helpers::real_text(building.building_cost));
    if (!building.is_shop)
        return {"", line("UI_CONST_MAINTENANCE", Helpers::real_text(building.base_maintenance)), cost};
    // Allowed levels 1, 3 and 2 show 3. The empty case is tested first because `std::ranges::max`
    // needs at least one element.
    const auto& levels = building.allowed_product_levels;
    const std::string highest_level =
        levels.empty() ? "" : line("UI_CONST_MAXIMUM_PROD_LEVEL", std::to_string(std::ranges::max(levels)));
    return {highest_level, line("UI_CONST_PRODUCT_SLOTS", std::to_string(building.product_count)), cost};
}

// Plants, decorations, rocks, fixtures and terrains show only their cost.
InfoLines cost_only(double cost) { return {"", "", line("COST", Helpers::real_text(cost))}; }
InfoLines info_of(const vegetation_resource& plant) { return cost_only(plant.cost); }
InfoLines info_of(const decoration_resource& decoration) { return cost_only(decoration.cost); }
InfoLines info_of(const rock_resource& rock) { return cost_only(rock.cost); }
// Fixtures are free to place.
InfoLines info_of(const fixture_resource&) { return cost_only(0.0); }
// Terrain used as decoration shows a cost of zero; other ground shows the price of one changed
// cell.
InfoLines info_of(const terrain_resource& terrain) {
    return cost_only(terrain.is_decoration ? 0.0 : TerrainManager::kChangedCellCost);
}

// Lakes, and the kinds that are not built, have no info lines.
InfoLines info_of(const ContentRecord&) { return {}; }

}  // namespace

InfoLines construction_info_lines(const ContentRecord& record) {
    InfoLines lines;
    visit_card_record(record, [&lines](const auto& typed) { lines = info_of(typed); });
    return lines;
}

// The casts are tried from top to bottom and also match derived types, so a record class derived
// from another listed here must be tested before its base. Terrain is the one kind whose tool
// depends on a field as well as on its type.
std::optional<TOOLS> construction_tool_for(const ContentRecord& record) {
    if (dynamic_cast<const fence_resource*>(&record)) return TOOLS::ENCLOSURE;
    if (dynamic_cast<const shelter_resource*>(&record)) return TOOLS::SHELTER;
    if (dynamic_cast<const path_resource*>(&record)) return TOOLS::PATH;
    if (dynamic_cast<const fixture_resource*>(&record)) return TOOLS::FIXTURE;
    if (dynamic_cast<const decoration_resource*>(&record)) return TOOLS::DECORATION;
    if (dynamic_cast<const tree_resource*>(&record)) return TOOLS::TREE;
    if (dynamic_cast<const vegetation_resource*>(&record)) return TOOLS::VEGETATION;
    if (dynamic_cast<const rock_resource*>(&record)) return TOOLS::ROCK;
    if (dynamic_cast<const building_resource*>(&record)) return TOOLS::BUILDING;
    if (const auto* terrain = dynamic_cast<const terrain_resource*>(&record))
        return terrain->is_decoration ? TOOLS::TERRAIN_PAINT : TOOLS::TERRAIN;
    if (dynamic_cast<const lake_resource*>(&record)) return TOOLS::WATER;
    return std::nullopt;
}

}  // namespace zoo
