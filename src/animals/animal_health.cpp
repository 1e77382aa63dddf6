/*
 * Runs an animal's health tick: harm is subtracted, a harmless tick gives some back, and the
 * clamped result sets the odds of dying. Loneliness and poor habitat each keep a running total of
 * the damage done, which stops at a cap and starts over once the condition is good. Death is only
 * reported by signal; ticks keep computing until mark_dead is called.
 */
#include "animals/animal_health.h"

#include <algorithm>

#include "engine/random.h"

namespace zoo {

double companionship_ratio(int animals_in_enclosure, int minimum_herd_size) {
    if (minimum_herd_size <= 0) return 1.0;
    return std::min(static_cast<double>(animals_in_enclosure) / static_cast<double>(minimum_herd_size), 1.0);
}

void AnimalHealth::calculate_health(bool is_hungry, double companionship_ratio, double habitat_happiness) {
    if (is_dead_) return;
    const double ratio = std::clamp(companionship_ratio, 0.0, 1.0);
    const double happiness = std::clamp(habitat_happiness, 0.0, 1.0);
    double tick_damage = 0.0;

    if (is_hungry) {
        // Hunger has no cap: at 0.25 a tick, full health is gone in four ticks.
        total_health_ -= damage_tick_from_hunger;
        if (!has_emitted_is_hungry_) {
            has_emitted_is_hungry_ = true;
            hunger_noticed.emit();
        }
    }
    if (ratio < 1.0) {
        // At half a herd this is 0.5 * 0.005 = 0.0025 a tick, so the cap of 0.4 is reached after
        // about 160 ticks.
        tick_damage += take_capped_damage((1.0 - ratio) * companionship_damage_multiplier,
                                          maximum_damage_from_companionship, damage_from_companionship_);
    } else {
        damage_from_companionship_ = 0.0;
    }
    if (happiness < kGoodHabitat) {
        tick_damage += take_capped_damage((1.0 - happiness) * habitat_damage_multiplier,
                                          maximum_damage_from_habitat, damage_from_habitat_);
    } else {
        damage_from_habitat_ = 0.0;
    }
    // The hunger flag is cleared only by a tick that heals, so an animal that is fed but still
    // lonely does not announce its next hunger.
    if (!is_hungry && total_health_ < 1.0 && tick_damage == 0.0) {
        total_health_ += health_recovery_rate;
        has_emitted_is_hungry_ = false;
    }
    total_health_ = std::clamp(total_health_, 0.0, 1.0);
    roll_for_death(is_hungry);
}

double AnimalHealth::take_capped_damage(double raw, double cap, double& taken) {
    if (taken < cap) {
        const double damage = std::min(raw, cap - taken);
        taken += damage;
        total_health_ -= damage;
    }
    // The raw damage is returned even when the cap lets nothing through, so calculate_health still
    // sees a harmful tick and withholds recovery.
    return raw;
}

void AnimalHealth::roll_for_death(bool is_hungry) {
    if (total_health_ >= kFragileHealth) return;
    // The chance grows evenly as health falls: at 0.3 it is 0.3 / 0.6 * 0.2 = 0.1 per tick.
    const double chance = (kFragileHealth - total_health_) / kFragileHealth * kDeathChanceAtNoHealth;
    if (random_->randf() < chance)
        die(is_hungry ? IdRefs::CAUSE_OF_DEATH::HUNGER : IdRefs::CAUSE_OF_DEATH::LOW_HEALTH);
}

void AnimalHealth::die(IdRefs::CAUSE_OF_DEATH cause) {
    if (!is_dead_) animal_died.emit(cause);
}

void AnimalHealth::restore(double total_health, double damage_from_companionship,
                           double damage_from_habitat) {
    total_health_ = std::clamp(total_health, 0.0, 1.0);
    damage_from_companionship_ =
        std::clamp(damage_from_companionship, 0.0, maximum_damage_from_companionship);
    damage_from_habitat_ = std::clamp(damage_from_habitat, 0.0, maximum_damage_from_habitat);
}

}  // namespace zoo
