#pragma once

#include <memory>
#include <string>

#include "core/content_manager.h"
#include "persistence/save_manager.h"
#include "scene/main.h"
#include "services/game_manager.h"
#include "services/zoo_manager.h"
#include "support/game_fixture.h"

namespace zoo::testing {

// What the main menu's new-zoo setup hands the game scene.
struct NewZooChoices {
    IdRefs::EXPEDITIONS region = IdRefs::EXPEDITIONS::SAVANNA;
    bool infinite_money = false;
    bool everything_unlocked = false;
    std::string zoo_name = "Savanna Gardens";
};

// A game fixture that enters the game scene the way the main menu does.
class GameSceneFixture : public GameFixture {
  protected:
    static constexpr const char* kZooName = "Savanna Gardens";

    // The main menu's setup of a new zoo, then the game scene's creation.
    Main& enter_new_zoo(const NewZooChoices& choices = {}) {
        choose_new_zoo(choices);
        return enter_game_scene();
    }

    // The main menu's setup of a new zoo; the game scene names its save file.
    static void choose_new_zoo(const NewZooChoices& choices = {}) {
        GameManager& game = game_manager();
        game.is_load_game = false;
        game.is_new_game = true;
        game.starting_expedition = &content_manager().expeditions.at(choices.region);
        game.is_sandbox = choices.infinite_money;
        game.is_all_unlocked = choices.everything_unlocked;
        zoo_manager().zoo_name = choices.zoo_name;
    }

    // The main menu's choice of the saved zoo.
    Main& enter_saved_zoo() {
        game_manager().is_load_game = true;
        save_manager().set_save_file(std::string(kZooName) + ".json");
        return enter_game_scene();
    }

    // Through the cover's wait and fade: the game runs afterwards.
    void finish_start_up() { play(kStartUpSeconds); }

    // Leaves to the main menu, once the final save has finished, and destroys the game scene.
    void leave_game_scene() {
        main_->on_back_to_menu();
        finish_saving();
        main_.reset();
    }

    Main& main() { return *main_; }

  private:
    Main& enter_game_scene() {
        main_ = std::make_unique<Main>();
        main_->start_up();
        return *main_;
    }

    std::unique_ptr<Main> main_;
};

}  // namespace zoo::testing
