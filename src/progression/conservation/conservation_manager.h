#pragma once

#include <array>

#include "core/id_refs.h"
#include "engine/signal.h"

namespace zoo {

class Animal;
class StoredAnimal;

// The conservation score: animals taken from the wild cost points, animals born in the zoo and healthy
// animals released to the wild earn them.
class ConservationManager {
  public:
    enum class RELEASE_STATUS { RELEASEABLE, IS_ELDERLY, IS_INFANT, IS_UNHEALTHY };

    static constexpr int kMaximumScore = 1000;
    static constexpr double kReleasableHealth = 0.9;

    ConservationManager() = default;

    int conservation_score() const { return conservation_score_; }
    // Clamped to 0..1000.
    void set_conservation_score(int score);

    // An animal new to the zoo: bought, found, given by a quest or born.
    void add_new_animal(const StoredAnimal& animal);
    // A stored animal set free; only a releasable one earns points.
    void add_released_animal(const StoredAnimal& animal);
    // What releasing the record would earn: 0 for one that cannot be released.
    int get_release_score(const StoredAnimal& animal) const;
    // A death in the zoo: hunger and low health cost points.
    void add_deceased_animal(const Animal& animal, IdRefs::CAUSE_OF_DEATH cause);
    int deaths(IdRefs::CAUSE_OF_DEATH cause) const { return deaths_[static_cast<std::size_t>(cause)]; }
    RELEASE_STATUS is_animal_releaseable(const StoredAnimal& animal) const;

    // Back to the state of a fresh game.
    void reset();

  private:
    // Whether some region of the catalogue lists the species; a log line when none does.
    static bool is_from_a_region(IdRefs::ANIMAL_SPECIES species);

    int conservation_score_ = 0;
    std::array<int, IdRefs::member_names<IdRefs::CAUSE_OF_DEATH>.size()> deaths_{};
};

// The program's one ConservationManager, owned by the services owner.
ConservationManager& conservation_manager();

}  // namespace zoo
