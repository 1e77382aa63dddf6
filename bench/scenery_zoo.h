/*
 * Builds a densely planted zoo for benchmarks to measure against. The constructor does all the
 * work: it generates the savanna's terrain, then adds trees in clusters, then single plants,
 * drawing places and kinds from the shared random generator. Both planting loops run until the
 * scenery manager holds enough pieces, not for a fixed number of tries.
 */
#pragma once

#include "bench_services.h"

#include "core/content_manager.h"
#include "engine/random.h"
#include "scene/services.h"
#include "world/scenery/scenery_manager.h"
#include "world/terrain/terrain_manager.h"
#include "world/tile_map_ref.h"

namespace bench {

// A new savanna zoo at its fullest: 250 trees in clusters and 1500 plants of the region's kinds spread
// over the whole square, none of them on the reserved cells.
class SceneryZoo {
  public:
    static constexpr int kTrees = 250;
    static constexpr int kPlants = 1500;

    SceneryZoo() : services_(services_options()) {
        const auto& savanna = zoo::content_manager().expeditions.at(zoo::IdRefs::EXPEDITIONS::SAVANNA);
        terrain_manager_.generate_random_map(savanna);
        engine::Random& random = zoo::rng();
        const auto random_cell = [&random] {
            constexpr int kHalf = zoo::TileMapRef::kHalfSide;
            return zoo::TileMapRef::cell_to_position(
                {random.randi_range(-kHalf, kHalf - 1), random.randi_range(-kHalf, kHalf - 1)});
        };
        // The total is checked once per cluster of ten tries, so the zoo can end above kTrees: at
        // 249 trees another whole cluster is tried, which can give up to 259.
        while (count(zoo::IdRefs::SCENERY_TYPES::TREE) < kTrees) {
            const engine::Vec2 centre = random_cell();
            for (int i = 0; i < 10; ++i) {
                const engine::Vec2 at = centre + engine::Vec2{random.randf_range(-256.0, 256.0),
                                                              random.randf_range(-128.0, 128.0)};
                const zoo::tree_resource* tree = *random.pick(savanna.starting_trees);
                scenery_.place_tree(at, tree, 1, *random.pick(tree->possible_y));
            }
        }
        while (count(zoo::IdRefs::SCENERY_TYPES::VEGETATION) < kPlants) {
            const engine::Vec2 at = random_cell() + engine::Vec2{random.randf_range(-32.0, 32.0),
                                                                 random.randf_range(-16.0, 16.0)};
            scenery_.place_vegetation(at, *random.pick(savanna.starting_vegetation), 1,
                                      random.randi_range(0, zoo::SceneryManager::kPlantRows - 1));
        }
    }

    zoo::SceneryManager& scenery() { return scenery_; }
    // Walks all scenery objects on each call, and the constructor calls it before each plant, so
    // building this zoo belongs outside a timed loop.
    std::size_t count(zoo::IdRefs::SCENERY_TYPES type) const {
        std::size_t found = 0;
        for (const auto& object : scenery_.objects()) found += object->type == type ? 1 : 0;
        return found;
    }

  private:
    // Declared first so that it is built before the managers and destroyed after them.
    zoo::Services services_;
    zoo::TerrainManager terrain_manager_;
    zoo::SceneryManager scenery_;
};

}  // namespace bench
