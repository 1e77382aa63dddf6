/*
 * Turns requests from the signal bus, or direct calls to open(), into popups held in a list until
 * they are answered. A popup's own confirmed and canceled signals lead back to close(), which
 * takes it off the list and hands it to the game clock to be destroyed later.
 */
#include "ui/confirmation_host.h"

#include <algorithm>

#include "core/engine_services.h"
#include "core/signal_bus.h"
#include "engine/game_clock.h"

namespace zoo {

ConfirmationHost::ConfirmationHost()
    : open_confirmation_popup_(signal_bus().open_confirmation_popup.connect(
          [this](const ConfirmationCallback& callback, const std::string& text,
                 const ConfirmationData& data) {
              open({callback, text, data, std::nullopt});
          })) {}

void ConfirmationHost::open(ConfirmationRequest request) {
    const bool already_asked = std::ranges::any_of(
        entries_, [&](const Entry& entry) { return entry.popup->request().asks_the_same_as(request); });
    if (already_asked) return;
    Entry& entry = entries_.emplace_back();
    entry.popup = std::make_unique<ConfirmationPopup>(std::move(request));
    const ConfirmationPopup* popup = entry.popup.get();
    entry.confirmed = entry.popup->confirmed.connect([this, popup] { close(popup); });
    entry.canceled = entry.popup->canceled.connect([this, popup] { close(popup); });
}

std::vector<ConfirmationPopup*> ConfirmationHost::popups() const {
    std::vector<ConfirmationPopup*> popups;
    for (const Entry& entry : entries_) popups.push_back(entry.popup.get());
    return popups;
}

void ConfirmationHost::close(const ConfirmationPopup* popup) {
    const auto entry =
        std::ranges::find_if(entries_, [popup](const Entry& e) { return e.popup.get() == popup; });
    if (entry == entries_.end()) return;
    // close() runs while the popup is still emitting, and accept() reads its request again after
    // the emit, so destroying the popup here would leave that call with a dead object.
    game_clock().defer_free(std::move(entry->popup));
    entries_.erase(entry);
}

}  // namespace zoo
