/*
 * Turns requests from the signal bus into one open screen at a time, held in `opened_popup_`. Each
 * open method follows the same path: drop the request while the game is busy, make the screen from
 * its template, retire the old one, install the new one with `add`, then offer it to `remember`.
 * Closing clears the go-back memory, while going back feeds that memory through the same open
 * methods. The making must come before the retiring, since a template may yield no screen.
 */
#include "ui/popup_manager.h"

#include <utility>

#include "audio/audio_manager.h"
#include "core/engine_services.h"
#include "core/signal_bus.h"
#include "engine/game_clock.h"
#include "engine/json.h"
#include "engine/log.h"
#include "services/display_manager.h"
#include "services/game_manager.h"

namespace zoo {

// The handlers capture `this`, and their connections are kept in `connections_` alongside the
// state they use. The position sent with `open_popup` is ignored; just the element decides what
// opens.
PopupManager::PopupManager(const DisplayManager& display, PopupTemplates templates)
    : display_(display), templates_(std::move(templates)) {
    SignalBus& bus = signal_bus();
    const auto add_connection = [this](engine::Connection c) { connections_.push_back(std::move(c)); };
    add_connection(bus.open_popup.connect(
        [this](SignalBus::OptionalPosition, engine::Object* element) { open_popup(element); }));
    add_connection(bus.open_box.connect([this](IdRefs::UI_BOXES box) { open_box(box); }));
    add_connection(bus.open_popup_with_data.connect(
        [this](const std::string& type, const PopupData& data) { open_popup_with_data(type, data); }));
    add_connection(bus.open_construction_menu.connect(
        [this](IdRefs::CONSTRUCTION_MENUS menu) { open_construction_menu(menu); }));
    add_connection(bus.popup_closed.connect([this] { close_popup(); }));
    add_connection(bus.popup_goback.connect([this] { restore_previous(); }));
    add_connection(bus.screen_size_changed.connect(
        [this](IdRefs::SCREEN_ORIENTATIONS orientation) { apply_size(orientation); }));
}

// Every opening makes its screen first: a request that opens nothing leaves the open screen (and with it
// the hidden in-game screen) as it was, so the player is never left without either.
void PopupManager::open_popup(engine::Object* element) {
    if (game_manager().is_screen_busy) return;
    engine::Object* shown = nullptr;
    // A null element makes no screen, so the request ends at the next line. Otherwise `shown` is
    // filled in along the way and may differ from `element`.
    std::unique_ptr<PopupScreen> screen = element ? make_detail_popup(*element, shown) : nullptr;
    if (!screen) return;
    destroy_opened_popup();
    audio_manager().ui_clicked();
    screen->apply_responsiveness(display_.current_orientation());
    add(std::move(screen), POPUP_TYPES::POPUP);
    signal_bus().ui_visibility.emit(false);
    // The memory holds the object shown, not the one tapped, so going back from a fence's screen
    // asks for the enclosure directly.
    remember({PreviousPopupData::Popup{shown}});
}

std::unique_ptr<PopupScreen> PopupManager::make_detail_popup(engine::Object& element,
                                                             engine::Object*& shown) const {
    // Array order decides: the first template that accepts the element wins, so a class that could
    // match two slots gets the earlier one. Slots not plugged in are skipped. If the winner's
    // `make` returns null, no later template is tried.
    for (const DetailPopupTemplate& popup : templates_.detail_popups) {
        if (!popup.shown_element || !popup.make) continue;
        shown = popup.shown_element(element);
        if (shown) return popup.make(*shown);
    }
    return nullptr;
}

void PopupManager::open_box(IdRefs::UI_BOXES box) {
    if (game_manager().is_screen_busy) return;
    // Both tests are needed: a box may have no entry, or an entry holding an empty function, and
    // calling an empty `std::function` throws.
    const auto* make = templates_.boxes.find(box);
    std::unique_ptr<PopupScreen> screen = make && *make ? (*make)() : nullptr;
    if (!screen) return;
    destroy_opened_popup();
    screen->apply_responsiveness(display_.current_orientation());
    add(std::move(screen), POPUP_TYPES::BOX);
    audio_manager().ui_clicked();
    signal_bus().ui_visibility.emit(false);
    remember({PreviousPopupData::Box{box}});
}

void PopupManager::open_popup_with_data(const std::string& type, const PopupData& data) {
    // The click sounds before the busy check here and for construction menus, so even a dropped
    // request is heard. Detail screens and boxes click just when they open.
    audio_manager().ui_clicked();
    if (game_manager().is_screen_busy) return;
    const auto make = templates_.data_popups.find(type);
    std::unique_ptr<PopupScreen> screen =
        make != templates_.data_popups.end() && make->second ? make->second(data) : nullptr;
    if (!screen) {
        engine::log_line("no screen named " + engine::text_preview(type) + "; the open screen stays");
        return;
    }
    destroy_opened_popup();
    // There is no `apply_responsiveness` call because data templates lay themselves out when made.
    // `ui_visibility` is not raised either.
    add(std::move(screen), POPUP_TYPES::DATA_POPUP);
    remember({PreviousPopupData::DataPopup{type, data}});
}

void PopupManager::open_construction_menu(IdRefs::CONSTRUCTION_MENUS menu) {
    audio_manager().ui_clicked();
    if (game_manager().is_screen_busy) return;
    std::unique_ptr<PopupScreen> screen =
        templates_.construction_menu ? templates_.construction_menu(menu) : nullptr;
    if (!screen) return;
    destroy_opened_popup();
    screen->apply_responsiveness(display_.current_orientation());
    add(std::move(screen), POPUP_TYPES::CONSTRUCTION);
    remember({PreviousPopupData::Construction{menu}});
}

void PopupManager::close_popup() {
    audio_manager().ui_closed();
    // The type must be read before `destroy_opened_popup` resets it. With nothing open the
    // optional is empty and compares unequal, so no signal is raised.
    if (opened_popup_type_ == POPUP_TYPES::CONSTRUCTION) signal_bus().construction_menu_closed.emit();
    if (!opened_popup_) return;
    destroy_opened_popup();
    signal_bus().ui_visibility.emit(true);
    // Forgetting the chain lets the next screen opened become the new go-back target.
    previous_popup_data_.reset();
}

void PopupManager::restore_previous() {
    if (!previous_popup_data_) return;
    // The operations below may replace the memory's contents, so they get copies.
    const PreviousPopupData memory = *previous_popup_data_;
    // Reopening goes through the ordinary open methods, so the busy check applies here too. The
    // memory stays set, so `remember` changes nothing: after box A leads to data screen B, going
    // back shows A, and A is still remembered.
    std::visit(
        [this](const auto& screen) {
            using Screen = std::decay_t<decltype(screen)>;
            if constexpr (std::is_same_v<Screen, PreviousPopupData::Box>) {
                open_box(screen.box);
            } else if constexpr (std::is_same_v<Screen, PreviousPopupData::Popup>) {
                // The object may have left the world since it was shown.
                if (!screen.element) {
                    // With the object gone there is nothing to reopen: the memory is dropped and
                    // the open screen stays.
                    previous_popup_data_.reset();
                    return;
                }
                open_popup(screen.element.get());
            } else if constexpr (std::is_same_v<Screen, PreviousPopupData::DataPopup>) {
                open_popup_with_data(screen.popup_type, screen.data);
            } else {
                open_construction_menu(screen.menu_type);
            }
        },
        memory.screen);
}

void PopupManager::apply_size(IdRefs::SCREEN_ORIENTATIONS orientation) const {
    if (opened_popup_) opened_popup_->apply_responsiveness(orientation);
}

void PopupManager::destroy_opened_popup() {
    // The screen is handed to the clock instead of being deleted here, because the request may
    // come from the screen's own method, as in `PopupTemplate::on_popup_closed`, which could still
    // be running.
    if (opened_popup_) game_clock().defer_free(std::move(opened_popup_));
    opened_popup_type_.reset();
}

void PopupManager::add(std::unique_ptr<PopupScreen> screen, POPUP_TYPES type) {
    opened_popup_ = std::move(screen);
    opened_popup_type_ = type;
}

void PopupManager::remember(PreviousPopupData memory) {
    // Later screens of a chain leave the first entry in place until `close_popup` clears it.
    if (!previous_popup_data_) previous_popup_data_ = std::move(memory);
}

}  // namespace zoo
