/*
 * Leads a visitor group from one goal to the next: it picks a destination, acts on arrival, pays
 * or turns back at the gate, notes animals that come into view and closes with a review. Control
 * runs through the group's state, which get_new_destination sets to a going state and on_arrived
 * turns into the action for that place. The wish list is made by choose_desired_enclosures and
 * then initialize_peep_group_destinations, and shrinks as species are seen; with it empty, a group
 * without a pressing need leaves. Review elements gather in review_ until leave_zoo submits them.
 */
#include <algorithm>
#include <cmath>

#include "animals/animal.h"
#include "buildings/building.h"
#include "core/content_manager.h"
#include "core/engine_services.h"
#include "engine/log.h"
#include "engine/random.h"
#include "peeps/peep_group.h"
#include "services/finance_manager.h"
#include "services/helpers.h"
#include "services/zoo_manager.h"
#include "world/enclosures/enclosure.h"

namespace zoo {

namespace {

using REVIEW_ELEMENT_IDS = IdRefs::REVIEW_ELEMENT_IDS;
using PEEP_THOUGHTS = IdRefs::PEEP_THOUGHTS;

template <typename T>
void erase_value(std::vector<T>& items, const T& value) {
    // The value must not refer to an element of the list itself, since std::erase moves elements
    // while it still compares with it. Every equal element goes.
    std::erase(items, value);
}

}  // namespace

void PeepGroup::get_new_destination() {
    // The order of the tests is the order of priority. A group looking for both a toilet and food
    // goes to the toilet, and the food waits for a later call.
    if (searching_toilet) {
        target_toilet = search_toilet();
        if (!target_toilet) return leave_for(REASON::FOUND_NO_TOILET);
        return change_state(group_states::GOING_TO_TOILET);
    }
    if (searching_food_spot) {
        target_building = search_food_place();
        if (!target_building) return leave_for(REASON::HUNGRY);
        return change_state(group_states::GOING_TO_FOOD);
    }
    // No reason is written on this path, so one stored earlier, such as EXPENSIVE_ENTRANCE from
    // gate_decision, stays in the review.
    if (moving_towards_exit) return change_state(group_states::GOING_TO_EXIT);
    if (group_desired_destinations.empty()) return leave_for(REASON::SEEN_ALL_ANIMALS);
    if (moving_towards_entrance) return change_state(group_states::GOING_TO_ENTRANCE);
    change_state(group_states::GOING_TO_ENCLOSURE);
}

void PeepGroup::leave_for(REASON reason) {
    review_.group_reason_for_leaving = reason;
    change_state(group_states::GOING_TO_EXIT);
}

// Where the agent finished (or gave up, where the group stands).
void PeepGroup::on_arrived() {
    // The buying, toilet and gate methods set the next state themselves. A state without its own
    // case, GOING_TO_RESTAURANT among them, ends in STOPPED.
    switch (group_state) {
        case group_states::GOING_TO_ENCLOSURE:
            change_state(group_states::WAITING_ANIMAL);
            break;
        case group_states::GOING_TO_BENCH:
            change_state(group_states::RESTING);
            break;
        case group_states::GOING_TO_FOOD:
            buy_food();
            break;
        case group_states::GOING_TO_SHOP:
            buy_at_shop();
            break;
        case group_states::GOING_TO_TOILET:
            use_toilet();
            break;
        case group_states::GOING_TO_EXIT:
            leave_zoo();
            break;
        case group_states::GOING_TO_ENTRANCE:
            gate_decision();
            break;
        default:
            change_state(group_states::STOPPED);
            break;
    }
}

// Pays for every member when the entrance seems worth its price, else turns back; an open or closed gate
// makes no difference here.
void PeepGroup::gate_decision() {
    const ZooManager& zoo = zoo_manager();
    const double price = zoo.entrance_price();
    const double utility =
        Helpers::get_utility_score(zoo.entrance_perceived_value(), price, kEntranceLevel, 0);
    // Equality turns the group away: with a tolerance of 1.0, a utility of 1.0 leaves and 1.01
    // pays. has_entered_zoo is not touched here, and leave_zoo reads it to decide whether a review
    // is submitted.
    if (utility <= min_utility_score_tolerance) {
        add_thought(PEEP_THOUGHTS::ENTRANCE_TOO_EXPENSIVE);
        moving_towards_entrance = false;
        review_.group_reason_for_leaving = REASON::EXPENSIVE_ENTRANCE;
        moving_towards_exit = true;
        change_state(group_states::STOPPED);
        return;
    }
    // The free-entrance test sits inside this one, so a price of 0 is noted only when the utility
    // is above the bar as well.
    if (utility > kGreatEntranceAbove) {
        if (price == 0.0) {
            add_thought(PEEP_THOUGHTS::FREE_ENTRANCE);
            review_.add_review_element(REVIEW_ELEMENT_IDS::FREE_ENTRANCE);
        }
        add_thought(PEEP_THOUGHTS::GREAT_VALUE_ENTRANCE);
        review_.add_review_element(REVIEW_ELEMENT_IDS::GOOD_ENTRANCE_PRICE);
    }
    // The total goes to spent_money and the finances, while the bubble shows one member's price:
    // at 20 for 3 members, 60 is paid and 20 shown. An unset peep_count counts as 0 members.
    const double paid = price * peep_count.value_or(0);
    spent_money += paid;
    finance_manager().add_money(paid, IdRefs::PAYMENT_ADD_TYPES::ENTRANCE);
    money_bubble(price);
    // Must be cleared before get_new_destination, which could otherwise send the group back to the
    // entrance to pay again.
    moving_towards_entrance = false;
    has_entered_zoo = true;
    get_new_destination();
}

// The favourite species' enclosure first, then up to five drawn among the others; a drawn enclosure
// without animals is a lost draw.
void PeepGroup::choose_desired_enclosures() {
    const ZooManager& zoo = zoo_manager();
    std::optional<int> favourite_enclosure;
    if (const auto found = zoo.zoo_animals().find(favorite_animal); found != zoo.zoo_animals().end()) {
        const auto& animals = found->second;
        if (!animals.empty()) {
            // Drawing an animal and not an enclosure favours the fuller ones: with 3 animals in
            // one and 1 in another, an even draw picks the first 3 times out of 4.
            const auto picked =
                std::next(animals.begin(), static_cast<std::ptrdiff_t>(rng().below(animals.size())));
            if (const Animal* animal = picked->second.get(); animal && animal->enclosure())
                favourite_enclosure = animal->enclosure()->id();
        }
    }
    if (favourite_enclosure) desired_enclosure_ids.push_back(*favourite_enclosure);
    std::vector<int> candidates;
    for (const auto& [enclosure_id, entry] : zoo.zoo_enclosures())
        if (enclosure_id != favourite_enclosure) candidates.push_back(enclosure_id);
    for (int draw = 0; draw < kEnclosureDraws && !candidates.empty(); ++draw) {
        const auto picked = static_cast<std::ptrdiff_t>(rng().below(candidates.size()));
        const int enclosure_id = candidates[static_cast<std::size_t>(picked)];
        // Removed before the species test, so no id is drawn twice. From 4, 7 and 9, a pick of 1
        // takes 7 and leaves 4 and 9.
        candidates.erase(candidates.begin() + picked);
        if (zoo.zoo_enclosures().at(enclosure_id).species) desired_enclosure_ids.push_back(enclosure_id);
    }
}

void PeepGroup::initialize_peep_group_destinations() {
    const auto& enclosures = zoo_manager().zoo_enclosures();
    // Destinations are appended, so a second run would add them again. An enclosure that is gone,
    // or has no node, species or view position, is skipped but keeps its place in
    // desired_enclosure_ids.
    for (const int enclosure_id : desired_enclosure_ids) {
        const auto found = enclosures.find(enclosure_id);
        if (found == enclosures.end() || !found->second.node || !found->second.species) continue;
        const engine::Vec2* view = rng().pick(found->second.node->enclosure_view_positions());
        if (!view) continue;
        group_desired_destinations.push_back({enclosure_id, found->second.species->id, *view});
        group_desired_animals.push_back(found->second.species->id);
    }
}

void PeepGroup::drop_front_destination() {
    if (!group_desired_destinations.empty())
        group_desired_destinations.erase(group_desired_destinations.begin());
}

void PeepGroup::forget_species_destinations(IdRefs::ANIMAL_SPECIES species) {
    // Has to run before the erase below, because the destinations are what links a species to its
    // enclosure ids. If 3 and 5 hold the species and 8 another, the ids 3, 8, 5 become 8.
    for (const GroupDestination& destination : group_desired_destinations)
        if (destination.species == species) erase_value(desired_enclosure_ids, destination.enclosure_id);
    std::erase_if(group_desired_destinations,
                  [species](const GroupDestination& destination) { return destination.species == species; });
}

// A dead animal counts only against the zoo, and fulfils its species' destinations all the same.
void PeepGroup::on_animal_seen(Animal& animal) {
    if (!initialized_ || has_left_ || is_busy_state(group_state)) return;
    if (animal.is_dead) {
        if (animal.months_dead > kDeadAnimalMonths) {
            add_thought(PEEP_THOUGHTS::SAW_DEAD_ANIMAL);
            review_.add_review_element(REVIEW_ELEMENT_IDS::SAW_DEAD_ANIMAL);
        }
    } else if (std::ranges::find(observed_animals, animal.animal_species()) == observed_animals.end()) {
        note_new_species(animal);
    }
    // Reached for new, repeated and dead sightings alike. A dead animal is not put into
    // observed_animals, so a live one of its species seen later still counts as new.
    forget_species_destinations(animal.animal_species());
}

void PeepGroup::note_new_species(Animal& animal) {
    const animal_resource& species = animal.animal_res();
    // This list and the happiness sum must grow together, one addition for each species, because
    // add_closing_review_elements divides the sum by the list's size.
    observed_animals.push_back(species.id);
    observed_species_rating_sum += species.animal_rating;
    change_state(group_states::OBSERVING);
    const double happiness = animal.habitat_calculator().habitat_happiness();
    observed_animals_happiness_sum += happiness;
    // The rarity serves as an index, so the table needs an entry for each rarity value.
    set_souvenir_desireability(souvenir_desireability_ +
                               kSouvenirWishByRarity[static_cast<std::size_t>(species.rarity)]);
    if (happiness < kUnhappyAnimalBelow && animal.months_in_zoo > kUnhappyAnimalMonthsInZoo) {
        add_thought(PEEP_THOUGHTS::SAW_UNHAPPY_ANIMAL, {{"0", animal.animal_name}});
        review_.add_review_element(REVIEW_ELEMENT_IDS::SAW_UNHAPPY_ANIMAL);
    }
    if (const Enclosure* enclosure = animal.enclosure();
        enclosure && enclosure->polution_level() >= kDirtyEnclosureFrom) {
        add_thought(PEEP_THOUGHTS::DIRTY_ENCLOSURE);
        review_.add_review_element(REVIEW_ELEMENT_IDS::DIRTY_ENCLOSURE);
    }
    animal_wait_timer_.stop();
    const engine::Vec2 towards = animal.position() - position;
    // One angle serves all members, measured from the group's position; atan2 takes y first and
    // gives radians.
    for (const auto& member : peeps_) member->look_direction = std::atan2(towards.y, towards.x);
    erase_value(group_desired_animals, species.id);
    if (species.id == favorite_animal)
        add_thought(PEEP_THOUGHTS::SEEN_FAVORITE_ANIMAL, {{"0", tr(species.tr_name)}});
}

void PeepGroup::leave_zoo() {
    if (has_left_) return;
    // Set before the rest so that a second call, even one made while the signal is handled,
    // returns at once and the review is not submitted twice.
    has_left_ = true;
    leave_screen();
    if (has_entered_zoo) {
        add_closing_review_elements();
        review_.submit_review();
    } else {
        engine::log_line("not entered zoo");
    }
    peep_group_left.emit(*this);
}

void PeepGroup::add_closing_review_elements() {
    review_.add_review_element(group_desired_destinations.empty()
                                   ? REVIEW_ELEMENT_IDS::SEEN_ALL_DESIRED_ANIMALS
                                   : REVIEW_ELEMENT_IDS::LEFT_BEFORE_SEEING_ALL_DESIRED_ANIMALS);
    const auto seen = static_cast<int>(observed_animals.size());
    // At most one of the two is added, and the first bound has to be the smaller or the second
    // branch could not be reached.
    if (seen < kTooFewSpeciesBelow) {
        review_.add_review_element(REVIEW_ELEMENT_IDS::SEEN_TOO_FEW_ANIMALS);
    } else if (seen < kFewSpeciesBelow) {
        review_.add_review_element(REVIEW_ELEMENT_IDS::NOT_SEEN_A_LOT_OF_ANIMALS);
    }
    if (std::ranges::find(observed_animals, favorite_animal) != observed_animals.end())
        review_.add_review_element(REVIEW_ELEMENT_IDS::SEEN_FAVORITE_ANIMAL);
    if (!review_.has_unfulfilled_need()) review_.add_review_element(REVIEW_ELEMENT_IDS::HAD_ALL_NEEDS_MET);
    // The first test guards the division. The average decides: 95 and 65 give 80, the same as 80
    // and 80.
    if (seen > 0 && observed_animals_happiness_sum / seen > kHappyAnimalsAbove)
        review_.add_review_element(REVIEW_ELEMENT_IDS::ONLY_SAW_HAPPY_ANIMALS);
    if (observed_species_rating_sum > kGreatSelectionAbove)
        review_.add_review_element(REVIEW_ELEMENT_IDS::GREAT_ANIMAL_SELECTION);
}

}  // namespace zoo
