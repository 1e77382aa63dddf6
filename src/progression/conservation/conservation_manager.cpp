/*
 * Keeps a running conservation score and a death count per cause. Arrivals and releases add a
 * score for the animal's source times a multiplier for its rarity, while a death adds a flat
 * penalty that ignores rarity. The sums go through set_conservation_score, so the range limit
 * applies after each event and not just at the end. Arrivals and releases of a species that no
 * region lists leave the score alone.
 */
#include "progression/conservation/conservation_manager.h"

#include <algorithm>
#include <string>

#include "animals/stored_animal.h"
#include "core/content_manager.h"
#include "core/signal_bus.h"
#include "engine/log.h"

namespace zoo {

namespace {

using IdRefs::ANIMAL_RARITIES;
using IdRefs::ANIMAL_SOURCES;

// The result is scaled by added_multiplier: a rare animal from an expedition gives -5 * 4 = -20,
// an uncommon one born in the zoo 10 * 2 = 20.
int added_score(ANIMAL_SOURCES source) {
    switch (source) {
        case ANIMAL_SOURCES::EXPEDITION:
            return -5;
        case ANIMAL_SOURCES::BORN_IN_ZOO:
            return 10;
        case ANIMAL_SOURCES::NONE:
        case ANIMAL_SOURCES::STORE:
        case ANIMAL_SOURCES::QUEST:
            return 0;
    }
    // Reached only by a value outside the enumerators. Without a default case, a compiler can warn
    // when a new source is not handled above.
    return 0;
}

// An animal taken on an expedition earns nothing when released, so its arrival cost is not won
// back this way. A rare one born in the zoo earns 10 * 6 = 60.
int released_score(ANIMAL_SOURCES source) {
    switch (source) {
        case ANIMAL_SOURCES::BORN_IN_ZOO:
            return 10;
        case ANIMAL_SOURCES::QUEST:
            return 5;
        case ANIMAL_SOURCES::NONE:
        case ANIMAL_SOURCES::EXPEDITION:
        case ANIMAL_SOURCES::STORE:
            return 0;
    }
    return 0;
}

int added_multiplier(ANIMAL_RARITIES rarity) {
    switch (rarity) {
        case ANIMAL_RARITIES::COMMON:
            return 1;
        case ANIMAL_RARITIES::UNCOMMON:
            return 2;
        case ANIMAL_RARITIES::RARE:
            return 4;
    }
    return 1;
}

int released_multiplier(ANIMAL_RARITIES rarity) {
    switch (rarity) {
        case ANIMAL_RARITIES::COMMON:
            return 1;
        case ANIMAL_RARITIES::UNCOMMON:
            return 3;
        case ANIMAL_RARITIES::RARE:
            return 6;
    }
    return 1;
}

ANIMAL_RARITIES rarity_of(const StoredAnimal& animal) {
    return content_manager().animals.at(animal.species_id).rarity;
}

int death_score(IdRefs::CAUSE_OF_DEATH cause) {
    switch (cause) {
        case IdRefs::CAUSE_OF_DEATH::HUNGER:
            return -100;
        case IdRefs::CAUSE_OF_DEATH::LOW_HEALTH:
            return -75;
        default:
            return 0;
    }
}

}  // namespace

void ConservationManager::set_conservation_score(int score) {
    // What goes past a limit is lost: 990 + 20 is stored as 1000, and a later -20 gives 980.
    conservation_score_ = std::clamp(score, 0, kMaximumScore);
}

void ConservationManager::add_new_animal(const StoredAnimal& animal) {
    if (!is_from_a_region(animal.species_id)) return;
    set_conservation_score(conservation_score_ +
                           added_score(animal.source) * added_multiplier(rarity_of(animal)));
}

void ConservationManager::add_released_animal(const StoredAnimal& animal) {
    if (!is_from_a_region(animal.species_id)) return;
    set_conservation_score(conservation_score_ + get_release_score(animal));
}

int ConservationManager::get_release_score(const StoredAnimal& animal) const {
    // The zero leaves the score unchanged when add_released_animal adds it.
    if (is_animal_releaseable(animal) != RELEASE_STATUS::RELEASEABLE) return 0;
    return released_score(animal.source) * released_multiplier(rarity_of(animal));
}

ConservationManager::RELEASE_STATUS ConservationManager::is_animal_releaseable(
    const StoredAnimal& animal) const {
    // The first reason that applies is the one reported, so a sick infant is IS_INFANT and not
    // IS_UNHEALTHY.
    if (animal.is_infant) return RELEASE_STATUS::IS_INFANT;
    if (animal.is_elderly) return RELEASE_STATUS::IS_ELDERLY;
    // Exactly 0.9 still counts as healthy enough.
    if (animal.total_health < kReleasableHealth) return RELEASE_STATUS::IS_UNHEALTHY;
    return RELEASE_STATUS::RELEASEABLE;
}

void ConservationManager::add_deceased_animal(const Animal&, IdRefs::CAUSE_OF_DEATH cause) {
    // The enum value is the array index, so the causes must be numbered from 0 without gaps.
    // Causes that cost no points are counted too.
    ++deaths_[static_cast<std::size_t>(cause)];
    set_conservation_score(conservation_score_ + death_score(cause));
    engine::log_line("Adding deceased animal, cause: " + std::to_string(static_cast<int>(cause)));
}

void ConservationManager::reset() {
    conservation_score_ = 0;
    deaths_ = {};
}

bool ConservationManager::is_from_a_region(IdRefs::ANIMAL_SPECIES species) {
    const bool listed = std::ranges::any_of(content_manager().expeditions, [species](const auto& region) {
        return std::ranges::find(region.possible_animals, species) != region.possible_animals.end();
    });
    if (!listed) engine::log_line("ERROR - Expedition ID not found for new animal");
    return listed;
}

}  // namespace zoo
