/*
 * Gives save tests a small world made of its managers, without a scene, tied to the save manager
 * and one save file. A test changes the world, saves through the worker, may damage the files, and
 * then has the world torn down and rebuilt before the load. The fixture owns the managers while
 * the save manager is handed plain pointers, so each rebuild must attach the new world before
 * anything is saved or loaded. Messages and notifications are collected on the way for the tests
 * to compare.
 */
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "buildings/building_manager.h"
#include "engine/file_io.h"
#include "scene/services.h"
#include "world/enclosures/enclosure_manager.h"
#include "world/fixtures/fixture_manager.h"
#include "world/water/water_manager.h"
#include "world/world_fixture.h"

namespace zoo::testing {

// The world of a running game with its save file "Lakeside.json", and what the save shows the player.
class SaveFixture : public WorldFixture {
  protected:
    static constexpr const char* kFileName = "Lakeside.json";

    // The managers are member initialisers, so they exist by the time the body attaches them.
    SaveFixture() {
        attach_world();
        save_manager().set_save_file(kFileName);
        time_manager().start_timer();
        connections_.push_back(signal_bus().top_screen_message.connect(
            [this](const std::string& text) { messages.push_back(text); }));
        connections_.push_back(signal_bus().notification.connect(
            [this](const std::string& text, engine::Vec2) { notifications.push_back(text); }));
    }
    // The body runs before the members are destroyed, so a save still under way ends while its
    // managers are alive.
    ~SaveFixture() override { finish_saving(); }

    const std::filesystem::path& main_file() const { return save_manager().current_save_path(); }
    const std::filesystem::path& backup_file() const { return save_manager().backup_save_path(); }
    static std::optional<std::string> text_of(const std::filesystem::path& path) {
        return engine::read_file(path);
    }
    // A file that can't be read or parsed gives a JSON null instead of failing here.
    static engine::Json json_of(const std::filesystem::path& path) {
        return engine::parse_json(engine::read_file(path).value_or("null"), path.string()).value_or(nullptr);
    }
    // Puts the text in both files, as an earlier save (or damage) left them.
    void put_files(const std::string& main_text, const std::string& backup_text) const {
        std::filesystem::create_directories(backup_file().parent_path());
        // A failed ASSERT returns from this function only; the calling test goes on.
        ASSERT_TRUE(engine::write_file_atomic(main_file(), main_text));
        ASSERT_TRUE(engine::write_file_atomic(backup_file(), backup_text));
    }

    // A save through the worker thread, run to its end.
    void save_through_worker() {
        save_manager().thread_save_game();
        finish_saving();
    }

    // The player leaves; the next game's scene is made and its start-up loads the file.
    SaveSource leave_and_load() {
        // The signal goes out while the old world still stands. All old managers are then gone
        // before the first new one is made, and the building manager goes before the path manager
        // it was built on.
        signal_bus().exiting_game_scene.emit();
        fixture_manager.reset();
        water_manager.reset();
        building_manager.reset();
        enclosure_manager.reset();
        peep_navigation.reset();
        path_manager.reset();
        terrain_manager.reset();
        terrain_manager = std::make_unique<TerrainManager>();
        path_manager = std::make_unique<PathManager>();
        peep_navigation = std::make_unique<PeepNavigation>();
        enclosure_manager = std::make_unique<EnclosureManager>();
        fixture_manager = std::make_unique<FixtureManager>();
        water_manager = std::make_unique<WaterManager>();
        // Takes a reference to the path manager, so the new one must exist by now.
        building_manager = std::make_unique<BuildingManager>(*path_manager);
        // Until this call the save manager was last given pointers to the managers destroyed
        // above.
        attach_world();
        return save_manager().load_game();
    }

    // The start-up's end: the game runs.
    static void start_the_game() {
        // Set before the signal, so that its listeners already find the game running.
        game_manager().game_running = true;
        signal_bus().game_started.emit();
    }

    SaveWorld world() const {
        return {.path_manager = path_manager.get(),
                .enclosure_manager = enclosure_manager.get(),
                .building_manager = building_manager.get(),
                .fixture_manager = fixture_manager.get(),
                .water_manager = water_manager.get()};
    }
    void attach_world() { save_manager().attach_world(world()); }

    std::unique_ptr<EnclosureManager> enclosure_manager = std::make_unique<EnclosureManager>();
    std::unique_ptr<FixtureManager> fixture_manager = std::make_unique<FixtureManager>();
    std::unique_ptr<WaterManager> water_manager = std::make_unique<WaterManager>();
    // Needs path_manager from the base class, which is constructed before this class's members.
    std::unique_ptr<BuildingManager> building_manager = std::make_unique<BuildingManager>(*path_manager);

    std::vector<std::string> messages;       // top messages, in order
    std::vector<std::string> notifications;  // notification texts, in order

  private:
    // Declared last and so destroyed first, before the two lists that the connected lambdas write
    // to.
    std::vector<engine::Connection> connections_;
};

}  // namespace zoo::testing
