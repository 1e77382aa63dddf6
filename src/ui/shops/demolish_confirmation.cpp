/*
 * Opens the demolition question shared by the shop and building screens and carries it out on
 * confirmation. The answer may come after the element or the screen has gone, so the callback
 * holds both by handle and checks them when it runs.
 */
#include "ui/shops/demolish_confirmation.h"

#include "core/engine_services.h"
#include "core/signal_bus.h"
#include "ui/confirmation_host.h"
#include "ui/popup_screen.h"

namespace zoo {

void ask_to_demolish(ConfirmationHost& confirmations, engine::Object& element,
                     std::function<void(engine::Object&)> demolish, PopupScreen& screen) {
    const engine::Handle<engine::Object> target(&element);
    const engine::Handle<PopupScreen> open_screen(&screen);
    confirmations.open({[target, open_screen, demolish = std::move(demolish)](const ConfirmationData&) {
                            engine::Object* shown = target.get();
                            if (!shown) return;
                            // Read before demolish runs, so a screen that goes during the
                            // demolition still counts as open and popup_closed is raised.
                            const bool screen_open = static_cast<bool>(open_screen);
                            demolish(*shown);
                            if (screen_open) signal_bus().popup_closed.emit();
                        },
                        tr("POPUP_CONFIRM_REMOVE_BUILDING"), ConfirmationData::object(), target});
}

}  // namespace zoo
