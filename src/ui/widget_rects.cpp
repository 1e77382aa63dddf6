/*
 * Finds a rectangle by name and returns a copy, or no value for an unregistered name.
 */
#include "ui/widget_rects.h"

namespace zoo {

std::optional<WidgetRect> WidgetRects::find(std::string_view name) const {
    const auto found = rects_.find(name);
    if (found == rects_.end()) return std::nullopt;
    return found->second;
}

}  // namespace zoo
