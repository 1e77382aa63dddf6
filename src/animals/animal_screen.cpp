/*
 * Fills the popup for one animal and carries out its buttons. The constructor copies nearly
 * everything shown, so later changes to the animal do not reach those fields; hunger and the
 * actions go through the weak handle and must test it each time. Every way of closing passes
 * through close_once.
 */
#include "animals/animal_screen.h"

#include "animals/animal.h"
#include "animals/animal_storage_manager.h"
#include "core/engine_services.h"
#include "core/popup_data.h"
#include "core/signal_bus.h"
#include "core/text_forms.h"
#include "engine/game_clock.h"
#include "services/display_manager.h"
#include "services/game_manager.h"
#include "services/helpers.h"
#include "services/research_manager.h"
#include "ui/popup_template.h"
#include "ui/popup_templates.h"

namespace zoo {

namespace {

// The debug buttons set a need to this low value, near the bottom of the 0 to 100 scale, to make
// the animal want something.
constexpr double kDebugNeed = 5.0;

bool storage_is_full() {
    const AnimalStorageManager& storage = animal_storage_manager();
    return storage.current_stored_count() >= AnimalStorageManager::maximum_storage;
}

// Zero months has no useful duration to show, so it gets the "just arrived" text.
std::string time_in_zoo_text(int months_in_zoo) {
    if (months_in_zoo > 0) return Helpers::format_months_to_years_and_months(months_in_zoo);
    return tr("UI_ANIMAL_JUST_ARRIVED");
}

}  // namespace

AnimalScreen::AnimalScreen(Animal& popup_data_element) : animal_(&popup_data_element) {
    const Animal& animal = popup_data_element;
    const animal_resource& species = animal.animal_res();

    // Fixed at opening: room that becomes free later does not enable the button until the screen
    // is opened again.
    store_enabled_ = !storage_is_full() && !animal.is_dead;
    storage_label_key_ = storage_is_full() ? "UI_ANIMAL_STORAGE_FULL" : "UI_ANIMAL_STORE";
    debug_tab_visible_ = game_manager().is_debug_mode;

    habitat_bars_ = habitat_bars_of(animal.habitat_calculator());
    // The zoo:: prefix is needed because the member function of the same name hides the free one;
    // the same goes for mate_status_key below.
    zookeeper_tip_ = zoo::zookeeper_tip(
        habitat_bars_,
        {.needs_water = species.needs_water,
         .favorite_tree_unlocked = research_manager().unlocked_trees.contains(species.favorite_tree)});
    // A dead animal gets a cause and keeps the default health report; a living one gets a report
    // and no cause.
    if (animal.is_dead) {
        cause_of_death_key_ =
            "UI_ANIMAL_CAUSE_OF_DEATH_" + std::to_string(static_cast<int>(animal.reason_of_death));
    } else {
        health_ = health_report(animal.health());
    }

    gender_ = animal.animal_gender;
    name_field_ = animal.animal_name;
    shelter_row_visible_ = species.needs_shelter;
    water_row_visible_ = species.needs_water;
    zoo_time_text_ = time_in_zoo_text(animal.months_in_zoo);
    age_text_ = Helpers::format_months_to_years_and_months(animal.months_of_life);
    mate_status_key_ = zoo::mate_status_key(animal.is_infant, animal.is_looking_for_mate,
                                            animal.is_animal_pregnant, species.is_egg_layer);
    source_key_ = "UI_ANIMAL_SOURCE_" + std::to_string(static_cast<int>(animal.source));

    connections_.push_back(game_clock().stepped.connect([this](double) { close_if_animal_gone(); }));
}

void AnimalScreen::apply_responsiveness(IdRefs::SCREEN_ORIENTATIONS orientation) {
    // Any orientation other than PORTRAIT gets two columns.
    grid_columns_ = orientation == IdRefs::SCREEN_ORIENTATIONS::PORTRAIT ? 1 : 2;
    minimum_size_ = popup_minimum_size(display_manager(), orientation);
}

void AnimalScreen::close_once() {
    if (closing_) return;
    // Set before the signal goes out, so a listener that leads back here does not raise it a
    // second time.
    closing_ = true;
    signal_bus().popup_closed.emit();
}

void AnimalScreen::close_if_animal_gone() {
    if (!animal_) close_once();
}

void AnimalScreen::on_close_pressed() { close_once(); }

// Adds the present state to the one taken at opening: the animal may have died or left, or storage
// may have filled up, while the screen was open.
bool AnimalScreen::can_store() const {
    return store_enabled_ && animal_ && !animal_->is_dead && !storage_is_full();
}

// Tests again instead of trusting the button's look. After send_to_storage the animal is not
// touched any more.
void AnimalScreen::on_store_pressed() {
    if (!can_store()) return;
    animal_->send_to_storage();
    close_once();
}

void AnimalScreen::on_go_to_pressed() {
    // Copied to a local because listeners to popup_closed may destroy this screen; after
    // close_once no member is used. The handle is tested again, since the animal could be gone
    // too.
    const engine::Handle<Animal> followed = animal_;
    close_once();
    if (followed) signal_bus().camera_follow.emit(followed.get());
}

void AnimalScreen::on_species_pressed() {
    if (!animal_) return;
    PopupData data;
    data.resource = &animal_->animal_res();
    signal_bus().open_popup_with_data.emit(std::string(data_popup::kAnimalInfo), data);
}

// The field takes the cleaned text even when the animal has gone, so it shows exactly what a
// living animal would be called.
void AnimalScreen::on_name_changed(std::string_view typed) {
    name_field_ = clean_player_name(typed, kMaxNameCharacters);
    if (animal_) animal_->animal_name = name_field_;
}

std::optional<double> AnimalScreen::hunger() const {
    if (!animal_) return std::nullopt;
    return animal_->needs_hunger();
}

void AnimalScreen::on_debug_pathfinding_pressed() {
    if (animal_) animal_->debug_toggle_pathfinding_draw();
}

void AnimalScreen::on_debug_die_pressed() {
    // An animal that is already dead keeps its recorded cause.
    if (animal_ && !animal_->is_dead) animal_->die(IdRefs::CAUSE_OF_DEATH::UNDETERMINED);
}

void AnimalScreen::on_debug_spawn_pressed() {
    if (animal_ && !animal_->is_dead) animal_->give_birth();
}

void AnimalScreen::on_debug_hungry_pressed() {
    if (animal_) animal_->set_needs_hunger(kDebugNeed);
}

void AnimalScreen::on_debug_tired_pressed() {
    if (animal_) animal_->set_needs_rest(kDebugNeed);
}

void AnimalScreen::on_debug_bored_pressed() {
    if (animal_) animal_->set_needs_play(kDebugNeed);
}

void AnimalScreen::on_debug_poo_pressed() {
    if (animal_) animal_->spawn_dropping();
}

}  // namespace zoo
