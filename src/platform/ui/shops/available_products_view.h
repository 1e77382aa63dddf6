#pragma once

#include "platform/ui/popup_frame.h"
#include "platform/ui/record_icons.h"
#include "ui/shops/available_products_screen.h"

namespace platform {

// Draws the choice of products over its shop screen: a card per product, in `columns` columns, each
// with its picture, name, level, costs and a choose button, or a line saying there is none; and close.
// `dragging` carries the list's drag from frame to frame.
void draw_available_products(const PopupFrame& frame, RecordIcons& icons,
                             zoo::AvailableProductsScreen& screen, int columns, bool& dragging);

}  // namespace platform
