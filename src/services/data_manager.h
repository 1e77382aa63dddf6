#pragma once

#include <cstddef>
#include <deque>
#include <vector>

#include "engine/signal.h"

namespace zoo {

// Recent visitor-group modifiers (thought ids), newest last.
class DataManager {
  public:
    static constexpr std::size_t kMaxModifiers = 101;

    DataManager() = default;
    DataManager(const DataManager&) = delete;
    DataManager& operator=(const DataManager&) = delete;

    const std::deque<int>& modifier_list() const { return modifier_list_; }

    // Appends a batch, drops the oldest beyond kMaxModifiers, then raises `reviews_changed`.
    void add_peep_group_modifiers(const std::vector<int>& modifiers);

    // Back to an empty list. Runs on `exiting_game_scene`.
    void reset() { modifier_list_.clear(); }

    engine::Signal<> reviews_changed;

  private:
    std::deque<int> modifier_list_;
};

// The program's one DataManager, owned by the services owner.
DataManager& data_manager();

}  // namespace zoo
