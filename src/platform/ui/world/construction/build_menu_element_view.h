#pragma once

#include <imgui.h>
#include <imgui_internal.h>

#include "platform/ui/record_icons.h"

namespace zoo {
class build_menu_element;
}

namespace platform {

// Draws a card in `rect` of the current ImGui window: its panel tinted as the card says, the record's
// picture, its name in up to two lines and a product's type. A press on it is handed to the card.
void draw_build_menu_element(zoo::build_menu_element& card, const ImRect& rect, RecordIcons& icons,
                             float scale);

}  // namespace platform
