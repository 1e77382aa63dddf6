#pragma once

#include <gtest/gtest.h>

#include <optional>

#include "buildings/staff_station.h"
#include "core/content_manager.h"
#include "progression/quests/quest_manager.h"
#include "scene/main.h"
#include "services/game_manager.h"
#include "support/headless_run.h"
#include "support/temp_folder.h"
#include "world/tile_map_ref.h"
#include "world/world_fixture.h"

namespace zoo::testing {

// A new savanna zoo: a path along y = 31, joined to the gate's plaza, with two gated enclosures north of it
// (four zebras; three giraffes) stocked while the game runs. Stations are built south of the path.
class StaffZooScene : public ::testing::Test {
  protected:
    StaffZooScene() {
        game_manager().is_new_game = true;
        game_manager().starting_expedition = &content_manager().expeditions.at(IdRefs::EXPEDITIONS::SAVANNA);
        main_ = &run_->enter_game_scene();
        run_->finish_cover();
        quest_manager().skip_tutorial();  // the chief stops waiting as the quest giver and works too
        main_->path_manager.build_path(rect_cells({0, 31}, {20, 31}), 1);
        main_->path_manager.build_path(rect_cells({0, 32}, {0, 38}), 1);  // to the gate's plaza
        run_->play(2.0);
        build_enclosure({2, 25}, IdRefs::FENCE_TYPES::CORRAL);
        build_enclosure({12, 25}, IdRefs::FENCE_TYPES::CONCRETE);
        run_->play(1.0);
        stock({4, 27}, IdRefs::ANIMAL_SPECIES::ZEBRA, 4, 1);
        stock({14, 27}, IdRefs::ANIMAL_SPECIES::KORDOFAN_GIRAFFE, 3, 10);
    }

    void build_enclosure(engine::Cell corner, IdRefs::FENCE_TYPES fence) {
        main_->enclosure_manager.build_enclosure({.cells = rect_cells(corner, corner + engine::Cell{5, 5}),
                                                  .fence = &content_manager().fences.at(fence)});
    }
    void stock(engine::Cell at, IdRefs::ANIMAL_SPECIES species, int count, int first_id) {
        for (int i = 0; i < count; ++i) {
            const engine::Json saved = {
                {"id", first_id + i}, {"animal_gender", i % 2}, {"months_of_life", 60}};
            EXPECT_NE(
                main_->animal_manager.spawn_animal(TileMapRef::cell_to_position(at + engine::Cell{i, 0}),
                                                   content_manager().animals.at(species), saved),
                nullptr);
        }
    }
    // A station of the kind facing east with its start cell on `start`, bought as the player buys it.
    StaffStation& build_station(IdRefs::BUILDINGS kind = IdRefs::BUILDINGS::ZOOKEEPER_STATION,
                                engine::Cell start = {10, 33}) {
        Building* built = main_->building_manager.build_building(&content_manager().administration.at(kind),
                                                                 start, IdRefs::DIRECTIONS::E);
        run_->play(1.0);
        return *dynamic_cast<StaffStation*>(built);
    }

    TempFolder root_;
    std::optional<HeadlessRun> run_{std::in_place, root_.path()};  // reset to load a save
    Main* main_ = nullptr;
};

}  // namespace zoo::testing
