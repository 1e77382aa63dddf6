/*
 * Backs one enclosure's popup: it copies the name, visit line and happiness at opening, and looks
 * up the enclosure and its animals through weak handles on each use. The rows are a sorted copy of
 * the enclosure's list, so they are pruned before they are sorted or handed out. Button handlers
 * act on the enclosure or animal directly and reach the rest of the program through the signal
 * bus.
 */
#include "animals/enclosure_screen.h"

#include <algorithm>

#include "animals/animal.h"
#include "animals/animal_storage_manager.h"
#include "core/engine_services.h"
#include "core/signal_bus.h"
#include "ui/popup_template.h"
#include "world/enclosures/enclosure.h"

namespace zoo {

EnclosureScreen::EnclosureScreen(const DisplayManager& display, Enclosure& enclosure)
    : display_(display), enclosure_(&enclosure), enclosure_name_(enclosure.enclosure_name()) {
    if (enclosure.assigned_zookeeper()) zookeeper_visit_ = tr(kZookeeperVisitKey);
    const auto& animals = enclosure.enclosure_animals();
    // The list may be empty and its first handle may be null, so both are tested before the animal
    // is read; otherwise the happiness stays unset.
    if (!animals.empty() && animals.front())
        happiness_ = animals.front()->habitat_calculator().habitat_happiness();
    generate_animal_list();
}

void EnclosureScreen::apply_responsiveness(IdRefs::SCREEN_ORIENTATIONS orientation) {
    minimum_size_ = popup_minimum_size(display_, orientation);
}

void EnclosureScreen::on_close_pressed() const { signal_bus().popup_closed.emit(); }

void EnclosureScreen::on_request_zookeeper_pressed() const {
    if (Enclosure* shown = enclosure()) shown->add_to_work_queue();
}

void EnclosureScreen::sort_entries_by(ANIMAL_SORTS sort) {
    sort_ = sort;
    // The sort dereferences each handle, so rows whose animal has gone must be out first.
    drop_gone_rows();
    sort_animals_by(rows_, sort_, [](const engine::Handle<Animal>& row) -> const Animal& { return *row; });
}

void EnclosureScreen::on_go_to_animal_pressed(Animal& animal) const {
    // The close signal goes out before the request for the animal's own popup, so listeners never
    // hear it after the new one is asked for.
    const engine::Vec2 position = animal.position();
    signal_bus().popup_closed.emit();
    signal_bus().move_camera_to.emit(position);
    signal_bus().open_popup.emit(position, &animal);
}

void EnclosureScreen::on_store_animal_pressed(Animal& animal) {
    // Checked again at the press, since the storage may have filled or the animal died after the
    // button was drawn.
    if (!can_store(animal)) return;
    animal.send_to_storage();
    generate_animal_list();
}

bool EnclosureScreen::close_if_gone() {
    if (enclosure()) return false;
    // The flag lets this be called repeatedly while `popup_closed` is raised by the first call
    // alone.
    if (!closed_) on_close_pressed();
    closed_ = true;
    return true;
}

bool EnclosureScreen::can_store(const Animal& animal) {
    const AnimalStorageManager& storage = animal_storage_manager();
    return !animal.is_dead && storage.current_stored_count() < AnimalStorageManager::maximum_storage;
}

Enclosure* EnclosureScreen::enclosure() const { return enclosure_.get(); }

int EnclosureScreen::animal_count() const {
    const Enclosure* shown = enclosure();
    return shown ? static_cast<int>(shown->enclosure_animals().size()) : 0;
}

const std::vector<engine::Handle<Animal>>& EnclosureScreen::rows() {
    drop_gone_rows();
    return rows_;
}

void EnclosureScreen::drop_gone_rows() {
    std::erase_if(rows_, [this](const engine::Handle<Animal>& row) {
        const Enclosure* shown = enclosure();
        // A living animal that has left the enclosure loses its row too, and once the enclosure
        // has gone no row stays.
        return !row || !shown ||
               std::ranges::find(shown->enclosure_animals(), row) == shown->enclosure_animals().end();
    });
}

void EnclosureScreen::generate_animal_list() {
    rows_.clear();
    if (const Enclosure* shown = enclosure()) rows_ = shown->enclosure_animals();
    sort_entries_by(sort_);
}

}  // namespace zoo
