/*
 * Runs quest start callbacks by name and records which buttons and map cells to point out. Button
 * names gather in one set that is_highlighted reads, and they stay there until remove_highlights
 * empties it. Guide cells go to the tile map's tutorial layer instead, which remove_highlights
 * does not touch; QuestManager clears that layer itself.
 */
#include "progression/quests/quest_helpers.h"

#include <string>
#include <vector>

#include "animals/animal_storage_manager.h"
#include "core/content_manager.h"
#include "core/signal_bus.h"
#include "engine/log.h"
#include "services/game_manager.h"
#include "services/zoo_manager.h"
#include "world/tile_map_ref.h"

namespace zoo {

namespace {

// These strings are the keys of the highlight set, so a button must be asked for in is_highlighted
// by exactly the same text.
constexpr std::string_view kBuildModeButton = "BuildModeButton";
constexpr std::string_view kPathMenuButton = "PathMenuButton";
constexpr std::string_view kEnclosureMenuButton = "EnclosureMenuButton";
constexpr std::string_view kAnimalModeButton = "AnimalModeButton";
constexpr std::string_view kExpeditionsButton = "ExpeditionsButton";

// The cells x from x_from to x_to (outer) and y from y_from to y_to, appended in that order.
void add_guide_cells(std::vector<engine::Cell>& cells, int x_from, int x_to, int y_from, int y_to) {
    // Both ends are included, so x from -1 to 1 and y from 37 to 41 give 3 * 5 = 15 cells. A range
    // whose end lies below its start adds none.
    for (int x = x_from; x <= x_to; ++x) {
        for (int y = y_from; y <= y_to; ++y) cells.push_back({x, y});
    }
}

void show_guide_cells(const std::vector<engine::Cell>& cells) {
    tile_map_ref().apply_highlight(cells, IdRefs::HIGHLIGHT_TYPES::GREEN,
                                   TileMapRef::LAYERS::TUTORIAL_HIGHLIGHT);
}

}  // namespace

// The name must match exactly, including case. An unknown one is logged and changes nothing, so a
// new callback needs a branch here.
void QuestHelpers::call(std::string_view callback) {
    if (callback == "add_initial_animal") {
        add_initial_animal();
    } else if (callback == "show_ui") {
        show_ui();
    } else if (callback == "highlight_path_construction") {
        highlight_path_construction();
    } else if (callback == "highlight_enclosure_construction") {
        highlight_enclosure_construction();
    } else if (callback == "highlight_animal_mode") {
        highlight_animal_mode();
    } else if (callback == "highlight_expedition_mode") {
        highlight_expedition_mode();
    } else if (callback == "remove_highlights") {
        remove_highlights();
    } else {
        engine::log_line("unknown quest start callback: " + std::string(callback));
    }
}

// While the game runs, four animals of the starting region's lead species join the storage.
void QuestHelpers::add_initial_animal() {
    // Only the gift depends on a running game; the button highlight at the end is set either way.
    if (game_manager().game_running) {
        const expedition_resource& region =
            content_manager().expeditions.at(zoo_manager().starting_zoo_expedition);
        // The lead species is the first in the region's list, so that list must not be empty.
        const animal_resource& species = content_manager().animals.at(region.possible_animals.front());
        for (int i = 0; i < kInitialAnimalCount; ++i) {
            // A separate record is created for each animal. The QUEST source later decides its
            // release value: 5 points times the rarity multiplier.
            animal_storage_manager().add_animal_data(
                animal_storage_manager().create_animal(species, IdRefs::ANIMAL_SOURCES::QUEST), true);
        }
    }
    highlight_animal_mode();
}

void QuestHelpers::show_ui() { signal_bus().show_ui.emit(); }

// The path from the gate: a column of 3 cells by 5, then a row of 7 by 2.
void QuestHelpers::highlight_path_construction() {
    // The set ignores a name it already holds, so running a callback twice does no harm.
    highlighted_buttons_.emplace(kBuildModeButton);
    highlighted_buttons_.emplace(kPathMenuButton);
    std::vector<engine::Cell> cells;
    // The two blocks meet between y 36 and 37 without overlapping, 15 + 14 = 29 cells in all.
    add_guide_cells(cells, -1, 1, 37, 41);
    add_guide_cells(cells, -3, 3, 35, 36);
    show_guide_cells(cells);
}

// The first enclosure's ground: 9 cells by 5 beside the path.
void QuestHelpers::highlight_enclosure_construction() {
    highlighted_buttons_.emplace(kBuildModeButton);
    highlighted_buttons_.emplace(kEnclosureMenuButton);
    std::vector<engine::Cell> cells;
    // Ends at y 34, directly next to the path's row at y 35, so the two guides share no cell.
    add_guide_cells(cells, -4, 4, 30, 34);
    show_guide_cells(cells);
}

void QuestHelpers::highlight_animal_mode() { highlighted_buttons_.emplace(kAnimalModeButton); }

void QuestHelpers::highlight_expedition_mode() {
    highlighted_buttons_.emplace(kAnimalModeButton);
    highlighted_buttons_.emplace(kExpeditionsButton);
}

}  // namespace zoo
