#pragma once

namespace zoo {

// Animals off the map: the storage and the animal shop.
class AnimalStorageManager {
  public:
    // Back to the state of a fresh game.
    void reset();
};

}  // namespace zoo
