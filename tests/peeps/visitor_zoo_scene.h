/*
 * Builds a running savanna zoo for tests that need visitors: the path first, then the enclosures,
 * then the animals and their feed, with some game time played along the way. Everything goes
 * through main(), which reads the current scene_ at each call, so a reference taken from it ends
 * with that scene. build_zoo leaves the entrance alone; a test sets the price and opens the gate
 * itself.
 */
#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "animals/animal_feed.h"
#include "core/played_scene.h"
#include "peeps/peep_manager.h"
#include "world/tile_map_ref.h"

namespace zoo::testing {

// A new savanna zoo: a 40-cell path loop from the gate around two enclosures, 4 zebras in one and
// 3 giraffes in the other, each kept fed; the gate opens and visitors come.
class VisitorZooScene : public PlayedScene {
  protected:
    using SPECIES = IdRefs::ANIMAL_SPECIES;

    void build_zoo() {
        std::vector<engine::Cell> loop;
        // Rows 34 and 44 give 2 x 11 cells, corners included, and the columns add 2 x 9 for y from
        // 35 to 43. No corner is listed twice, so the total is 40.
        for (int x = -1; x <= 9; ++x) loop.insert(loop.end(), {{x, 34}, {x, 44}});
        for (int y = 35; y <= 43; ++y) loop.insert(loop.end(), {{-1, y}, {9, y}});
        ASSERT_EQ(loop.size(), 40u);
        main().path_manager.build_path(loop, 1);
        play(5.0);
        Enclosure& zebras = enclosure(35);
        Enclosure& giraffes = enclosure(40);
        play(1.0);
        stock(zebras, SPECIES::ZEBRA, 4);
        stock(giraffes, SPECIES::KORDOFAN_GIRAFFE, 3);
        feed(zebras);
        feed(giraffes);
        play(1.0);
    }
    // Takes four rows from north on: 35 covers rows 35 to 38 and 40 covers 40 to 43, which leaves
    // row 39 free between them.
    Enclosure& enclosure(int north) {
        std::vector<engine::Cell> cells;
        for (int x = 0; x <= 8; ++x)
            for (int y = north; y < north + 4; ++y) cells.push_back({x, y});
        main().enclosure_manager.build_enclosure(
            {.cells = cells, .fence = &content_manager().fences.at(IdRefs::FENCE_TYPES::STEEL)});
        play(0.5);
        return *main().enclosure_manager.get_enclosure_by_cell({0, north});
    }
    void stock(Enclosure& enclosure, SPECIES species, int count) {
        for (int i = 0; i < count; ++i) {
            // Every animal stands two columns further, in alternating rows: four take x 1, 3, 5
            // and 7, while a fifth at x 9 would be outside the enclosure.
            const engine::Cell cell{1 + 2 * i, enclosure.cells().ordered().front().y + 1 + i % 2};
            const engine::Json state = {{"id", zoo_manager().generate_animal_id()},
                                        {"needs_hunger", 95.0},
                                        {"needs_rest", 95.0},
                                        {"needs_play", 95.0},
                                        {"months_of_life", 80}};
            ASSERT_TRUE(main().animal_manager.spawn_animal(TileMapRef::cell_to_position(cell),
                                                           content_manager().animals.at(species), state));
        }
    }
    // A feed spot on the first cell from the middle that takes one, filled again whenever it runs low.
    void feed(Enclosure& enclosure) {
        const auto& cells = enclosure.cells().ordered();
        for (std::size_t index = cells.size() / 2; index < cells.size(); ++index) {
            AnimalFeed* spot = enclosure.add_new_feed_instance(cells[index]);
            if (!spot) continue;
            spot->fill();
            refills_.push_back(spot->running_out.connect([spot] { spot->fill(); }));
            return;
        }
        ADD_FAILURE() << "no cell takes a feed spot";
    }
    Main& main() { return scene_->main; }
    PeepManager& peeps() { return main().peep_manager; }

  private:
    std::vector<engine::Connection> refills_;
};

}  // namespace zoo::testing
