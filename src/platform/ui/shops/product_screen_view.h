#pragma once

#include "platform/ui/popup_frame.h"
#include "platform/ui/record_icons.h"
#include "ui/shops/product_screen.h"

namespace platform {

// Draws a product screen over its shop screen: title and close, the product's maintenance and stock
// cost, its figures over the three periods, the restock check box, and the restock and remove buttons.
// Its parts are placed in `frame`'s rectangles.
void draw_product_screen(const PopupFrame& frame, RecordIcons& icons, zoo::ProductScreen& screen);

}  // namespace platform
