#pragma once

#include <functional>
#include <set>
#include <string>
#include <string_view>

namespace zoo {

// The quests' start callbacks, called by name: gifts of animals, the in-game screen shown again, and
// highlights on the buttons that a tutorial step points at. The in-game screen reads the highlighted
// buttons by name.
class QuestHelpers {
  public:
    // Runs the callback of that name (one of quest_start_callback_names).
    void call(std::string_view callback);

    void add_initial_animal();
    void show_ui();
    void highlight_path_construction();
    void highlight_enclosure_construction();
    void highlight_animal_mode();
    void highlight_expedition_mode();
    void remove_highlights() { highlighted_buttons_.clear(); }

    bool is_highlighted(std::string_view button) const { return highlighted_buttons_.contains(button); }

    static constexpr int kInitialAnimalCount = 4;

  private:
    std::set<std::string, std::less<>> highlighted_buttons_;
};

}  // namespace zoo
