/*
 * Keeps an enclosure's list of animals, and its list of the dead among them, in step with its
 * species. An animal arriving while no species is set gives the enclosure its own, and the removal
 * of the last animal clears it again. Each arrival or removal asks for a recount at the end of the
 * step.
 */
#include <algorithm>

#include "animals/animal.h"
#include "core/engine_services.h"
#include "engine/game_clock.h"
#include "services/game_manager.h"
#include "world/enclosures/enclosure.h"

namespace zoo {

void Enclosure::add_animal(Animal& animal) {
    if (!enclosure_species_) {
        enclosure_name_ = tr(animal.animal_res().tr_name);
        set_enclosure_species(&animal.animal_res());
        update_zoo_enclosure();
        if (game_manager().game_running) add_to_work_queue();
    }
    enclosure_animals_.emplace_back(&animal);
    recount_at_end_of_step();
}

void Enclosure::remove_animal(Animal& animal) {
    const engine::Handle<Animal> leaving(&animal);
    const auto held = std::ranges::find(enclosure_animals_, leaving);
    // An animal that is not held here is ignored, so a second removal changes nothing.
    if (held == enclosure_animals_.end()) return;
    enclosure_animals_.erase(held);
    std::erase(dead_animals_, leaving);
    recount_at_end_of_step();
    if (enclosure_animals_.empty()) set_enclosure_species(nullptr);
    update_zoo_enclosure();
}

void Enclosure::add_dead_animal(Animal& animal) {
    const engine::Handle<Animal> dead(&animal);
    // Reporting the same dead animal again neither lists it twice nor queues the enclosure again.
    if (std::ranges::find(dead_animals_, dead) != dead_animals_.end()) return;
    dead_animals_.push_back(dead);
    add_to_work_queue();
}

Animal* Enclosure::find_mate_for_animal(const Animal& animal) const {
    for (const engine::Handle<Animal>& held : enclosure_animals_) {
        Animal* other = held.get();
        if (other && other->animal_gender != animal.animal_gender && other->is_looking_for_mate &&
            !other->is_dead && !other->is_egg && !other->is_infant)
            return other;
    }
    return nullptr;
}

// The living go to storage however full it is; the dead are taken away.
void Enclosure::store_every_animal() {
    // The front is read afresh on each pass, because the list has to shrink as send_to_storage
    // takes an animal out; the loop ends only once it is empty. Handles that no longer lead to an
    // animal are erased here directly.
    while (!enclosure_animals_.empty()) {
        Animal* first = enclosure_animals_.front().get();
        if (!first) {
            enclosure_animals_.erase(enclosure_animals_.begin());
            continue;
        }
        first->send_to_storage();
    }
}

void Enclosure::move_animals_onto_cells() {
    for (const engine::Handle<Animal>& animal : enclosure_animals_)
        if (animal) animal->reset_position();
}

}  // namespace zoo
