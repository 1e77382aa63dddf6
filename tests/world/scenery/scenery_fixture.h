/*
 * Prepares a game scene for scenery tests, with one small record of each kind and helpers to wait,
 * spend, count and bulldoze. The constructor links the scenery manager to the scene's overlap
 * world and bulldozer, so that a sweep made through screen input can reach placed objects. It also
 * collects the positions sent with vegetation_placed.
 */
#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "audio/soundscape_manager.h"
#include "world/scenery/scenery_manager.h"
#include "world/tools/tool_scene_fixture.h"

namespace zoo::testing {

// A game scene with its scenery manager, its objects reaching the scene's overlap world, and small records
// whose prices are the subject.
class SceneryFixture : public ToolSceneFixture {
  protected:
    SceneryFixture() {
        scenery.set_removal_world({&overlaps, &input.bulldozer()});
        tree.path = "trees/test_tree";
        tree.cost = 100.0;
        tree.vegetation_weight = 0.5;
        tree.possible_y = {2, 3};
        tree.biomes = {IdRefs::BIOMES::SAVANNA, IdRefs::BIOMES::ARID};
        plant.path = "vegetation/test_plant";
        plant.cost = 10.0;
        rock.path = "rocks/test_rock";
        rock.cost = 20.0;
        decoration.path = "decorations/test_decoration";
        decoration.cost = 30.0;
        connections_.push_back(signal_bus().vegetation_placed.connect(
            [this](engine::Vec2 position) { vegetation_placed.push_back(position); }));
    }

    static engine::Vec2 centre_of(engine::Cell cell) { return TileMapRef::cell_to_position(cell); }
    // Goes 0.05 s past the settling time so that the wait does not end exactly on its limit.
    void settle() { play(SceneryManager::kSettleSeconds + 0.05); }
    void spend_all() { finance_manager().remove_money(money(), IdRefs::PAYMENT_REMOVE_TYPES::CONSTRUCTION); }
    std::size_t count(IdRefs::SCENERY_TYPES type) const {
        std::size_t found = 0;
        for (const auto& object : scenery.objects()) found += object->type == type ? 1 : 0;
        return found;
    }
    std::size_t trees_on(engine::Cell cell) const { return tile_map_ref().get_trees(cell).size(); }
    // A sweep of the scenery or fixture bulldozer from the cell west of `to` onto it.
    void sweep(IdRefs::TOOLS tool, engine::Cell to) {
        select_tool(tool);
        // Starts one cell to the west so that the move crosses onto the target. The overlaps are
        // updated while the button is still down, and one game step after the release lets the
        // result take effect.
        press(screen_of(to + engine::Cell{-1, 0}));
        move_to(screen_of(to));
        overlaps.update();
        release(screen_of(to));
        play(engine::GameClock::kStepSeconds);
    }

    tree_resource tree;
    vegetation_resource plant;
    rock_resource rock;
    decoration_resource decoration;
    std::vector<engine::Vec2> vegetation_placed;

  private:
    // Declared after vegetation_placed, so it is destroyed before the list its handler fills.
    std::vector<engine::Connection> connections_;
};

}  // namespace zoo::testing
