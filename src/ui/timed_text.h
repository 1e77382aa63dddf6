#pragma once

#include <string>

#include "engine/timer.h"

namespace zoo {

// A text that empties itself a set time of game time after it was last shown, also while the game is
// paused. Its starting text stays until the first `show`.
class TimedText {
  public:
    explicit TimedText(double seconds, std::string starting_text = {});
    TimedText(const TimedText&) = delete;
    TimedText& operator=(const TimedText&) = delete;

    void show(std::string text);
    const std::string& text() const { return text_; }

  private:
    std::string text_;
    engine::Timer clear_timer_;
};

}  // namespace zoo
