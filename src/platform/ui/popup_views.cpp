/*
 * Looks a screen's view up by its exact dynamic class, so a subclass needs a registration of its
 * own.
 */
#include "platform/ui/popup_views.h"

namespace platform {

void PopupViews::draw(zoo::PopupScreen* screen, float scale) const {
    if (!screen) return;
    const auto view = views_.find(typeid(*screen));
    if (view != views_.end()) view->second(*screen, scale);
}

}  // namespace platform
