/*
 * Sizes a tabbed screen for its orientation and passes its close control on to the bus, where the
 * popup manager does the closing.
 */
#include "ui/popup_template.h"

#include "core/signal_bus.h"
#include "services/display_manager.h"

namespace zoo {

engine::Vec2 popup_minimum_size(const DisplayManager& display, IdRefs::SCREEN_ORIENTATIONS orientation) {
    return orientation == IdRefs::SCREEN_ORIENTATIONS::PORTRAIT ? display.default_popup_v_size()
                                                                : display.default_popup_h_size();
}

void PopupTemplate::on_popup_closed() const { signal_bus().popup_closed.emit(); }

void PopupTemplate::apply_responsiveness(IdRefs::SCREEN_ORIENTATIONS orientation) {
    // Any orientation other than `PORTRAIT` gets two columns, matching the size choice above.
    grid_columns_ = orientation == IdRefs::SCREEN_ORIENTATIONS::PORTRAIT ? 1 : 2;
    minimum_size_ = popup_minimum_size(display_, orientation);
}

}  // namespace zoo
