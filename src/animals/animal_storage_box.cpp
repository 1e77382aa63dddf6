/*
 * Backs the storage box with two lists of species groups that are kept up to date in different
 * ways. The zoo list is built once, when the box opens, and afterwards only loses rows. The
 * storage list is rebuilt from the storage manager on each `stored_animals_updated`, so the
 * actions on stored animals just call the manager and let its signal refresh the rows. Stored rows
 * are plain pointers to records the manager owns.
 */
#include "animals/animal_storage_box.h"

#include <algorithm>
#include <string>

#include "animals/animal.h"
#include "animals/animal_storage_manager.h"
#include "core/content_manager.h"
#include "core/engine_services.h"
#include "core/signal_bus.h"
#include "core/tool_data.h"
#include "services/zoo_manager.h"
#include "ui/popup_template.h"
#include "ui/popup_templates.h"

namespace zoo {

namespace {

const Animal& animal_of(const engine::Handle<Animal>& row) { return *row; }
const StoredAnimal& record_of(const StoredAnimal* row) { return *row; }

// The group of `species` in `groups`, if there is one.
template <typename Group>
const Group* group_of(const std::vector<Group>& groups, const animal_resource* species) {
    const auto found = std::ranges::find(groups, species, &Group::species);
    return found == groups.end() ? nullptr : &*found;
}

}  // namespace

AnimalStorageBox::AnimalStorageBox(const DisplayManager& display) : display_(display) {
    storage_updated_ =
        animal_storage_manager().stored_animals_updated.connect([this] { build_storage_tab(); });
    build_storage_tab();
    build_zoo_tab();
}

void AnimalStorageBox::apply_responsiveness(IdRefs::SCREEN_ORIENTATIONS orientation) {
    minimum_size_ = popup_minimum_size(display_, orientation);
}

void AnimalStorageBox::on_close_pressed() const { signal_bus().popup_closed.emit(); }

void AnimalStorageBox::toggle_zoo_group(std::size_t group) { zoo_groups_.at(group).folded ^= true; }

void AnimalStorageBox::toggle_stored_group(std::size_t group) { stored_groups_.at(group).folded ^= true; }

void AnimalStorageBox::sort_zoo_group(std::size_t group, ANIMAL_SORTS sort) {
    ZooGroup& shown = zoo_groups_.at(group);
    shown.sort = sort;
    sort_animals_by(shown.rows, sort, animal_of);
}

// The choice is kept in the group because the next storage change rebuilds the rows, and
// `build_storage_tab` then sorts them by it again. The sort is stable: by age and then by gender
// leaves the females first, each gender still by age.
void AnimalStorageBox::sort_stored_group(std::size_t group, ANIMAL_SORTS sort) {
    StoredGroup& shown = stored_groups_.at(group);
    shown.sort = sort;
    sort_animals_by(shown.rows, sort, record_of);
}

void AnimalStorageBox::on_species_info_pressed(const animal_resource& species) {
    signal_bus().open_popup_with_data.emit(std::string(data_popup::kAnimalInfo),
                                           PopupData{.resource = &species});
}

void AnimalStorageBox::on_store_animal_pressed(Animal& animal) {
    if (animal.is_dead) return;
    // Storage changes do not rebuild the zoo list, so the row is taken out here.
    for (ZooGroup& group : zoo_groups_) std::erase(group.rows, engine::Handle<Animal>(&animal));
    animal.send_to_storage();
}

void AnimalStorageBox::on_go_to_pressed(const Animal& animal) {
    signal_bus().move_camera_to.emit(animal.position());
}

// Only the id travels with the tool. The record stays in storage, and the manager takes it out
// when `animal_placed` reports that id.
void AnimalStorageBox::on_place_animal_pressed(const StoredAnimal& animal) {
    signal_bus().popup_closed.emit();
    signal_bus().tool_selected.emit(IdRefs::TOOLS::ANIMAL, ToolData{.stored_animal_id = animal.id});
}

// A record found in storage is destroyed by this call, so `animal` must not be used afterwards.
void AnimalStorageBox::on_release_animal_pressed(const StoredAnimal& animal) {
    animal_storage_manager().on_animal_released(animal);
}

void AnimalStorageBox::on_release_all_pressed() { animal_storage_manager().release_all_animals(); }

// A group whose rows have all gone stays in the list, so the group indexes passed to the toggle
// and sort methods do not shift.
const std::vector<AnimalStorageBox::ZooGroup>& AnimalStorageBox::zoo_groups() {
    for (ZooGroup& group : zoo_groups_)
        std::erase_if(group.rows, [](const engine::Handle<Animal>& row) { return !row; });
    return zoo_groups_;
}

int AnimalStorageBox::species_count() { return static_cast<int>(zoo_manager().zoo_animals().size()); }

int AnimalStorageBox::animal_count() { return zoo_manager().animal_count(); }

std::string AnimalStorageBox::storage_count_text() {
    return std::to_string(animal_storage_manager().current_stored_count()) + "/" +
           std::to_string(AnimalStorageManager::maximum_storage);
}

void AnimalStorageBox::build_zoo_tab() {
    zoo_groups_.clear();
    for (const auto& [species_id, animals] : zoo_manager().zoo_animals()) {
        ZooGroup group{.species = content_manager().animals.find(species_id)};
        // A species id the content does not know gets no group.
        if (!group.species) continue;
        for (const auto& [id, animal] : animals)
            if (animal) group.rows.push_back(animal);
        zoo_groups_.push_back(std::move(group));
    }
}

// The new groups are built beside the old ones, since folds and sorts are looked up in the old
// list until the swap at the end. Only those settings are taken over, not the old row pointers,
// one of which may belong to a record just taken out. A species without an earlier group starts
// folded and unsorted.
void AnimalStorageBox::build_storage_tab() {
    std::vector<StoredGroup> groups;
    for (const auto& [species_id, records] : animal_storage_manager().stored_animals()) {
        StoredGroup group{.species = content_manager().animals.find(species_id)};
        if (!group.species) continue;
        if (const StoredGroup* before = group_of(stored_groups_, group.species)) {
            group.folded = before->folded;
            group.sort = before->sort;
        }
        for (const auto& record : records) group.rows.push_back(record.get());
        sort_animals_by(group.rows, group.sort, record_of);
        groups.push_back(std::move(group));
    }
    stored_groups_ = std::move(groups);
}

}  // namespace zoo
