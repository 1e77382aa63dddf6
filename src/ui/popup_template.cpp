#include "ui/popup_template.h"

#include "core/signal_bus.h"
#include "services/display_manager.h"

namespace zoo {

void PopupTemplate::on_popup_closed() const { signal_bus().popup_closed.emit(); }

void PopupTemplate::apply_responsiveness(IdRefs::SCREEN_ORIENTATIONS orientation) {
    const bool portrait = orientation == IdRefs::SCREEN_ORIENTATIONS::PORTRAIT;
    grid_columns_ = portrait ? 1 : 2;
    minimum_size_ = portrait ? display_.default_popup_v_size() : display_.default_popup_h_size();
}

}  // namespace zoo
