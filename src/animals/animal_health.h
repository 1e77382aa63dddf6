#pragma once

#include "core/id_refs.h"
#include "engine/signal.h"

namespace engine {
class Random;
}

namespace zoo {

// The herd's completeness for the health tick: the animals of the enclosure (the dead included) over the
// species' minimum herd, 1 at most; a species without a minimum herd is never lonely.
double companionship_ratio(int animals_in_enclosure, int minimum_herd_size);

// An animal's health, from 0 to 1: hunger, loneliness and a poor habitat take it, a tick without harm gives
// some back, and low health may kill. The animal ticks it every kHealthTickSeconds while it lives.
class AnimalHealth {
  public:
    static constexpr double kHealthTickSeconds = 2.0;
    static constexpr double damage_tick_from_hunger = 0.25;
    static constexpr double maximum_damage_from_companionship = 0.4;
    static constexpr double companionship_damage_multiplier =
        0.005;  // per tick, alone in a full herd's place
    static constexpr double maximum_damage_from_habitat = 0.45;
    static constexpr double habitat_damage_multiplier = 0.001;  // per tick, at a happiness of 0
    static constexpr double health_recovery_rate = 0.1;
    static constexpr double kGoodHabitat = 0.7;    // no habitat damage from here up
    static constexpr double kFragileHealth = 0.6;  // below it every tick rolls for death
    static constexpr double kDeathChanceAtNoHealth = 0.2;

    // The death rolls draw from `random`, the game's generator.
    explicit AnimalHealth(engine::Random& random) : random_(&random) {}

    // One tick. `companionship_ratio` and `habitat_happiness` are clamped to 0..1.
    void calculate_health(bool is_hungry, double companionship_ratio, double habitat_happiness);

    // Reports the death through `animal_died` unless the part is dead already.
    void die(IdRefs::CAUSE_OF_DEATH cause);
    // The animal's death has taken effect: the part computes nothing more. An animal that refuses to die
    // (an infant, a swimmer) leaves the part alive to roll again.
    void mark_dead() { is_dead_ = true; }

    // A saved animal's health, each value brought into its range.
    void restore(double total_health, double damage_from_companionship, double damage_from_habitat);

    double total_health() const { return total_health_; }
    double damage_from_companionship() const { return damage_from_companionship_; }
    double damage_from_habitat() const { return damage_from_habitat_; }
    bool has_emitted_is_hungry() const { return has_emitted_is_hungry_; }
    bool is_dead() const { return is_dead_; }

    engine::Signal<IdRefs::CAUSE_OF_DEATH> animal_died;
    // Once per hunger episode: the animal tells the player it is hungry.
    engine::Signal<> hunger_noticed;

  private:
    // Takes `raw` from the health until `taken` reaches `cap`; answers `raw`, the tick's damage.
    double take_capped_damage(double raw, double cap, double& taken);
    void roll_for_death(bool is_hungry);

    engine::Random* random_;
    double total_health_ = 1.0;
    double damage_from_companionship_ = 0.0;
    double damage_from_habitat_ = 0.0;
    bool has_emitted_is_hungry_ = false;
    bool is_dead_ = false;
};

}  // namespace zoo
