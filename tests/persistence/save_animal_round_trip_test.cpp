/*
 * Saves a small zoo with three zebras, loads it in a fresh run and compares the animals with what
 * was saved. play_new_zoo builds and saves the zoo in a run of its own, which ends before it
 * returns; the temporary folder belongs to the fixture and carries the file to the next run. One
 * test loads and saves twice in a row, the other damages the file's animal entries before loading.
 * The comparison is exact, so the states are taken just before saving and again after the single
 * step that load plays.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "animals/animal_storage_manager.h"
#include "core/content_manager.h"
#include "core/signal_bus.h"
#include "engine/file_io.h"
#include "engine/log.h"
#include "persistence/save_manager.h"
#include "progression/conservation/conservation_manager.h"
#include "scene/main.h"
#include "scene/services.h"
#include "services/game_manager.h"
#include "services/zoo_manager.h"
#include "support/headless_run.h"
#include "support/temp_folder.h"
#include "world/shelters/shelter.h"
#include "world/tile_map_ref.h"
#include "world/world_fixture.h"

namespace zoo {
namespace {

using engine::Cell;
using testing::HeadlessRun;
using SPECIES = IdRefs::ANIMAL_SPECIES;

constexpr Cell kCorner{3, 25};  // of a 6 x 6 enclosure whose path runs below it

// What the player sees of an animal, and what its save keeps.
struct AnimalState {
    int id = 0;
    std::string name;
    Cell cell;
    double hunger = 0.0;
    double rest = 0.0;
    double health = 0.0;
    bool dead = false;
    bool inside_shelter = false;
    int variation = 0;
    // Compares the needs and health without a tolerance, so even a small loss in the file or a
    // step of decay would show.
    bool operator==(const AnimalState&) const = default;
};

// Keeps the order of the manager's list, so two results are equal only if the animals also come in
// the same order.
std::vector<AnimalState> animal_states(const Main& main) {
    std::vector<AnimalState> states;
    for (const auto& animal : main.animal_manager.animals()) {
        // The list can hold empty places, which are skipped.
        if (!animal) continue;
        states.push_back({animal->id, animal->animal_name, TileMapRef::position_to_cell(animal->position()),
                          animal->needs_hunger(), animal->needs_rest(), animal->health().total_health(),
                          animal->is_dead, animal->is_inside_shelter(), animal->animal_color_variation});
    }
    return states;
}

// The gender follows from the id, so zebras 1 and 3 get the value 1 and zebra 2 gets 0. Death is
// not part of this state; the test brings it about after spawning.
engine::Json animal_state(int id, double rest, bool inside_shelter = false) {
    return {{"id", id},
            {"animal_gender", id % 2},
            {"needs_rest", rest},
            {"needs_hunger", 80.5},
            {"needs_play", 90.0},
            {"is_animal_pregnant", false},
            {"months_pregnant", 0},
            {"is_looking_for_mate", false},
            {"is_infant", false},
            {"months_of_life", 40},
            {"is_inside_shelter", inside_shelter},
            {"animal_name", "Zebra no. " + std::to_string(id)}};
}

// The saved zoo entered; its animals arrive at the end of the first step, while the cover still shows.
Main& load(HeadlessRun& run, const std::string& file_name) {
    // The returned reference belongs to the run, so the run must outlive its use.
    Main& main = run.enter_saved_game(file_name);
    run.play(engine::GameClock::kStepSeconds);
    return main;
}

// A savanna zoo with a gated corral, a stable and three zebras: one resting in the stable, one dead.
class SaveAnimalRoundTrip : public ::testing::Test {
  protected:
    std::string play_new_zoo(std::vector<AnimalState>& saved) {
        HeadlessRun run(user_root.path());
        // The new-game flag and the expedition must be set before the scene is entered.
        game_manager().is_new_game = true;
        game_manager().starting_expedition = &content_manager().expeditions.at(IdRefs::EXPEDITIONS::SAVANNA);
        Main& main = run.enter_game_scene();
        run.finish_cover();
        // The path fills row 31 from x 1 to 11, right below the enclosure's last row, 30.
        main.path_manager.build_path(testing::rect_cells({kCorner.x - 2, 31}, {kCorner.x + 8, 31}), 1);
        run.play(2.0);
        main.enclosure_manager.build_enclosure(
            {.cells = testing::rect_cells(kCorner, {8, 30}),
             .fence = &content_manager().fences.at(IdRefs::FENCE_TYPES::CORRAL)});
        run.play(1.0);
        // The stable must stand before the zebras come, because zebra 2 is spawned with the state
        // of being inside a shelter.
        main.shelter_manager.build_shelter(&content_manager().shelters.at(IdRefs::SHELTERS::SMALL_STABLE),
                                           {5, 27}, IdRefs::DIRECTIONS::E);
        run.play(1.0);
        const animal_resource& zebra = content_manager().animals.at(SPECIES::ZEBRA);
        const auto position = [](Cell cell) { return TileMapRef::cell_to_position(cell); };
        EXPECT_NE(main.animal_manager.spawn_animal(position({4, 29}), zebra, animal_state(1, 90.0)), nullptr);
        EXPECT_NE(main.animal_manager.spawn_animal(position({7, 26}), zebra, animal_state(2, 40.0, true)),
                  nullptr);
        Animal* dead = main.animal_manager.spawn_animal(position({8, 29}), zebra, animal_state(3, 90.0));
        EXPECT_NE(dead, nullptr);
        dead->die(IdRefs::CAUSE_OF_DEATH::LOW_HEALTH);
        run.play(0.5);
        // No time is played between this and the save, so the file holds the same needs as the
        // states returned to the test.
        saved = animal_states(main);
        EXPECT_EQ(saved.size(), 3u);
        const std::string file_name = run.save_game();
        // The path is kept for the test that edits the file after this run has ended.
        saved_path = save_manager().current_save_path();
        return file_name;
    }

    TempFolder user_root;
    std::filesystem::path saved_path;
};

TEST_F(SaveAnimalRoundTrip, AnimalsComeBackAfterTheirGatesThroughTheFileTwice) {
    std::vector<AnimalState> saved;
    std::string file_name = play_new_zoo(saved);
    // The second round loads the file saved by the first, which shows that a loaded zoo can itself
    // be saved and loaded without loss.
    for (int round = 1; round <= 2; ++round) {
        SCOPED_TRACE(round);
        HeadlessRun run(user_root.path());
        Main& main = load(run, file_name);
        EXPECT_EQ(animal_states(main), saved) << "ids, names, cells, needs, health and death";
        EXPECT_EQ(conservation_manager().deaths(IdRefs::CAUSE_OF_DEATH::LOW_HEALTH), 0)
            << "the dead lie down again silently";
        run.finish_cover();
        EXPECT_EQ(animal_storage_manager().current_stored_count(), 0)
            << "every gate stood before its animals";
        EXPECT_EQ(zoo_manager().animal_count(), 3);
        const Enclosure& enclosure = *main.enclosure_manager.get_enclosure_by_cell(kCorner);
        // The dead zebra is counted here too: it stays among the enclosure's three animals and is
        // also the one in dead_animals.
        EXPECT_EQ(enclosure.enclosure_animals().size(), 3u);
        EXPECT_EQ(enclosure.dead_animals().size(), 1u);
        for (const auto& animal : main.animal_manager.animals()) {
            if (animal->is_inside_shelter()) {
                EXPECT_EQ(animal->current_state(), ANIMAL_STATES::RESTING);
                EXPECT_EQ(animal->z_index(), animal->target_shelter()->shelter_interior_z_index());
            }
            if (animal->is_dead) EXPECT_EQ(animal->current_state(), ANIMAL_STATES::DEAD);
        }
        // The zoo moves on before the next save, so the second round compares new values and not
        // those of the first.
        run.play(1.0);
        saved = animal_states(main);
        file_name = run.save_game();
    }
}

// Zebra 1 gets a missing and an out-of-range value, zebra 2 an unknown species and zebra 3 a wrong
// type. Entries 4 and 5 are copies placed outside any enclosure, one living and one dead. Entries
// 1 and 3 are the two that must reach the zoo.
TEST_F(SaveAnimalRoundTrip, BadEntriesTakeTheirStartValuesOrAreSkippedWithALogLine) {
    std::vector<AnimalState> saved;
    const std::string file_name = play_new_zoo(saved);
    const std::filesystem::path path = saved_path;
    engine::Json file = engine::parse_json(engine::read_file(path).value_or(""), "save").value();
    engine::Json& animals = file["animalData"];
    animals["1"].erase("needs_hunger");
    animals["1"]["animal_color_variation"] = 9;
    animals["2"]["animal_res"] = "animals/unicorn";
    // Set before zebra 3 is copied, so entries 3, 4 and 5 all carry the bad value and the log
    // names it three times.
    animals["3"]["months_pregnant"] = "soon";
    const engine::Vec2 outside = TileMapRef::cell_to_position({-30, -30});
    for (const auto& [id, dead] : {std::pair{"4", false}, std::pair{"5", true}}) {
        animals[id] = animals["3"];
        animals[id]["id"] = std::stoi(id);
        animals[id]["x_pos"] = outside.x;
        animals[id]["y_pos"] = outside.y;
        // The flag decides what happens to an animal with a bad position: living 4 goes to
        // storage, while dead 5 does not. The log line about the position comes for both.
        animals[id]["is_dead"] = dead;
    }
    ASSERT_TRUE(engine::write_file_atomic(path, file.dump()));

    // The capture and the tooltip handler have to be in place before the load, since that is when
    // the lines and tooltips would come.
    engine::LogCapture log;
    HeadlessRun run(user_root.path());
    int placement_tooltips = 0;
    engine::Connection tooltip = signal_bus().tooltip.connect(
        [&placement_tooltips](const std::string& text, SignalBus::OptionalPosition) {
            for (const char* key : {"TOOLTIP_REQUIRES_ENCLOSURE", "TOOLTIP_REQUIRES_ENTRANCE",
                                    "TOOLTIP_NO_ANIMAL_MIXING", "TOOLTIP_ENCLOSURE_NOT_SAFE"})
                placement_tooltips += text == tr(key);
        });
    Main& main = load(run, file_name);
    std::vector<AnimalState> loaded = animal_states(main);
    ASSERT_EQ(loaded.size(), 2u) << "the unknown species is skipped";
    // The exact 70 can be expected because only one step has been played since the load. In the
    // same entry, colour variation 9 is replaced with 1.
    EXPECT_DOUBLE_EQ(loaded[0].hunger, 70.0) << "a missing need starts at 70";
    EXPECT_EQ(loaded[0].variation, 1);
    EXPECT_EQ(log.count("unicorn\", skipped"), 1);
    EXPECT_EQ(log.count("needs_hunger"), 1);
    EXPECT_EQ(log.count("colour variation 9"), 1);
    EXPECT_EQ(log.count("months_pregnant"), 3);
    EXPECT_EQ(log.count("ERROR - Invalid animal position, adding it to storage"), 2);
    EXPECT_EQ(animal_storage_manager().current_stored_count(), 1) << "the living one, not the dead";
    EXPECT_EQ(zoo_manager().animal_count(), 2) << "neither is registered";
    EXPECT_EQ(placement_tooltips, 0) << "a load shows no placement tooltip";
}

}  // namespace
}  // namespace zoo
