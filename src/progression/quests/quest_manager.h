#pragma once

namespace zoo {

// The tutorial quests.
class QuestManager {
  public:
    // Back to the state of a fresh game.
    void reset();
};

}  // namespace zoo
