#pragma once

#include <memory>
#include <vector>

#include "animals/animal.h"
#include "core/content_manager.h"
#include "engine/overlap_world.h"
#include "peeps/peep_manager.h"
#include "scene/main.h"
#include "support/game_fixture.h"
#include "ui/click_detector.h"
#include "world/enclosures/enclosure_manager.h"
#include "world/tile_map_ref.h"

namespace zoo::testing {

// A running zoo's world without its screens: the scene's managers, and the overlap world in which
// visitor groups see the animals, buildings and benches. A path runs north from the gate along column 0.
class GroupFixture : public GameFixture {
  protected:
    static constexpr int kPathNorthEnd = 30;

    GroupFixture() {
        game_manager().game_running = true;
        zoo_manager().load_zoo_milestone(IdRefs::ZOO_LEVELS::VACANT_LOT);
        main_->animal_manager.set_click_detector_areas(&click_areas);
        main_->building_manager.set_click_detector_areas(&click_areas);
        main_->fixture_manager.set_click_detector_areas(&click_areas);
        main_->peep_manager.set_overlap_world(&overlaps, &click_areas);
        std::vector<engine::Cell> path = {{-1, 44}, {1, 44}};
        for (int y = kPathNorthEnd; y <= 44; ++y) path.push_back({0, y});
        lay(path);
    }

    Main& main() { return *main_; }
    PeepManager& peeps() { return main_->peep_manager; }

    void lay(const std::vector<engine::Cell>& cells) {
        main_->path_manager.build_path(cells, 1);
        for (int step = 0; step < 3600 && main_->path_manager.work_in_progress() > 0; ++step)
            play(engine::GameClock::kStepSeconds);
    }

    // A group at the spawn point, set up.
    PeepGroup& new_group() {
        PeepGroup* group = peeps().instantiate_peep_group();
        play(PeepGroup::kSetUpSeconds + engine::GameClock::kStepSeconds);
        return *group;
    }

    // An enclosure east of the path from (1, north) to (width, north + depth - 1), with the strongest
    // fence, its gate on the path.
    Enclosure& enclosure_east(int north, int width = 6, int depth = 6) {
        std::vector<engine::Cell> cells;
        for (int x = 1; x <= width; ++x)
            for (int y = north; y < north + depth; ++y) cells.push_back({x, y});
        const fence_resource* strongest = nullptr;
        for (const fence_resource& fence : content_manager().fences)
            if (!strongest || fence.fence_level > strongest->fence_level) strongest = &fence;
        main_->enclosure_manager.build_enclosure({.cells = cells, .fence = strongest});
        play(0.5);
        return *main_->enclosure_manager.get_enclosure_by_cell({1, north});
    }

    Animal* place(IdRefs::ANIMAL_SPECIES species, engine::Cell cell, int id) {
        const engine::Json state = {
            {"id", id},           {"animal_gender", 0}, {"needs_rest", 95.0},  {"needs_hunger", 95.0},
            {"needs_play", 95.0}, {"is_infant", false}, {"months_of_life", 60}};
        return main_->animal_manager.spawn_animal(TileMapRef::cell_to_position(cell),
                                                  content_manager().animals.at(species), state);
    }

    engine::OverlapWorld overlaps;
    ClickDetectorAreas click_areas{overlaps};

  private:
    std::unique_ptr<Main> main_ = std::make_unique<Main>();
    engine::Connection overlaps_stepped_ =
        game_clock().stepped.connect([this](double) { overlaps.update(); });
};

}  // namespace zoo::testing
