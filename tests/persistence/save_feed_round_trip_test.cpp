/*
 * Checks that an enclosure's feed heaps and droppings survive saving and loading. A first headless
 * run builds and fills a small enclosure, takes a snapshot and saves; two further runs each load
 * the file written by the run before, compare it with that first snapshot and save again. The runs
 * share only the user folder and the file name, so what a later run sees has come from disk.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/content_manager.h"
#include "persistence/save_manager.h"
#include "scene/main.h"
#include "scene/services.h"
#include "services/game_manager.h"
#include "services/zoo_manager.h"
#include "support/headless_run.h"
#include "support/temp_folder.h"
#include "world/tile_map_ref.h"
#include "world/world_fixture.h"

namespace zoo {
namespace {

using testing::HeadlessRun;

// What the player sees of an enclosure's feed and droppings.
struct FeedState {
    engine::Json feed;
    engine::Json droppings;
    double polution_level = 0.0;
    bool queued = false;
    int feed_cells_marked = 0;
};

// The records and the tile layer are read separately: a load that brought back the heaps but not
// their FEED tiles would give equal records and a lower feed_cells_marked.
FeedState feed_state(const Enclosure& enclosure) {
    FeedState state{enclosure.feed_records(), enclosure.dropping_records(), enclosure.polution_level(),
                    enclosure.is_in_work_queue()};
    for (const auto& feed : enclosure.feed_instances())
        state.feed_cells_marked += tile_map_ref().get_tile_type(feed->cell()) == TileMapRef::TILES::FEED;
    return state;
}

constexpr engine::Cell kCorner{3, 25};

Main& load(HeadlessRun& run, const std::string& file_name) {
    Main& main = run.enter_saved_game(file_name);
    run.finish_cover();
    return main;
}

TEST(SaveFeedRoundTrip, FeedSpotsAndDroppingsComeBackThroughTheFileTwice) {
    // Declared outside the runs so that the folder outlives each of them and the next run finds
    // the save.
    TempFolder user_root;
    FeedState saved;
    std::string file_name;
    {
        HeadlessRun run(user_root.path());
        game_manager().is_new_game = true;
        game_manager().starting_expedition = &content_manager().expeditions.at(IdRefs::EXPEDITIONS::SAVANNA);
        Main& main = run.enter_game_scene();
        run.finish_cover();
        // 3 to 7 by 25 to 29 is 5 x 5 = 25 cells, the area that the check on the work queue counts
        // on.
        main.enclosure_manager.build_enclosure(
            {.cells = testing::rect_cells(kCorner, {7, 29}),
             .fence = &content_manager().fences.at(IdRefs::FENCE_TYPES::CORRAL)});
        run.play(1.0);
        Enclosure& enclosure = *main.enclosure_manager.get_enclosure_by_cell(kCorner);
        enclosure.set_enclosure_species(&content_manager().animals.at(IdRefs::ANIMAL_SPECIES::ZEBRA));
        enclosure.add_new_feed_instance(engine::Cell{4, 26})->set_meal_count(7);
        enclosure.add_new_feed_instance(engine::Cell{6, 28});
        const engine::Vec2 centre = TileMapRef::cell_to_position({5, 27});
        // Fractional and negative offsets, so that rounding to whole units or to a cell on the way
        // through the file would show.
        enclosure.add_dropping(centre + engine::Vec2{0.37, -1.25}, IdRefs::DROPPING_SIZES::SMALL);
        enclosure.add_dropping(centre + engine::Vec2{-20.5, 3.0}, IdRefs::DROPPING_SIZES::LARGE);
        saved = feed_state(enclosure);
        // Two empty lists would compare equal after a load, so the sizes are pinned first.
        ASSERT_EQ(saved.feed.size(), 2u);
        ASSERT_EQ(saved.droppings.size(), 2u);
        ASSERT_TRUE(saved.queued) << "2 heaps on 25 cells";
        file_name = run.save_game();
    }
    for (int round = 1; round <= 2; ++round) {
        SCOPED_TRACE(round);
        HeadlessRun run(user_root.path());
        Main& main = load(run, file_name);
        const Enclosure& enclosure = *main.enclosure_manager.get_enclosure_by_cell(kCorner);
        const FeedState loaded = feed_state(enclosure);
        EXPECT_EQ(loaded.feed, saved.feed) << "cells, meals and types";
        EXPECT_EQ(loaded.droppings, saved.droppings) << "exactly where they lay";
        EXPECT_DOUBLE_EQ(loaded.polution_level, saved.polution_level);
        EXPECT_TRUE(loaded.queued);
        EXPECT_EQ(loaded.feed_cells_marked, 2);
        // Round 2 loads this file, so a value that drifts only when a loaded game is saved again
        // fails there.
        file_name = run.save_game();
    }
}

}  // namespace
}  // namespace zoo
