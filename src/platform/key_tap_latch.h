#pragma once

#include <SDL.h>

#include <unordered_set>
#include <vector>

namespace platform {

// ImGui reads each key's state once a frame, so a key that goes down and up between two frames would
// never show as pressed (a quick tap on a slow frame, or a phone keyboard, which sends both at once), and
// two taps in a row would look like one hold. The latch lets each key change at most once a batch of
// events, a frame: its later changes wait, in order, for the next batches.
class KeyTapLatch {
  public:
    // Called for each event of a batch in turn: whether ImGui takes it now; a held change does not.
    bool passes_now(const SDL_Event& event);
    // Begins a new batch: the changes held back so far, in order, to be offered again first.
    std::vector<SDL_Event> take_held();

  private:
    std::unordered_set<int> changed_;  // scancodes whose state changed in this batch
    std::vector<SDL_Event> held_;
};

}  // namespace platform
