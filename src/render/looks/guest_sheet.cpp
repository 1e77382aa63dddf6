/*
 * Draws the guests' frames on a FigureSheet, placing each frame before its shadow and figure are
 * drawn into it, and returns the layers with the guests' outline. The whole sheet and the single
 * frame share one drawing routine, so both choose look and pose alike.
 */
#include "render/looks/guest_sheet.h"

#include <algorithm>

#include "render/looks/figure_sheet.h"

namespace zoo {

namespace {

// The guest of the sheet's `row` and `column` in the frame placed last.
void draw_frame(FigureSheet& sheet, int row, int column) {
    const int shown_row = std::clamp(row, 0, kGuestSheetRows - 1);
    // Even rows show the back and odd rows the front, and halving the row gives the look: row 5 is
    // look 2 seen from the front.
    const GuestFacing facing = shown_row % 2 == 0 ? GuestFacing::AWAY : GuestFacing::TOWARDS;
    const int look = shown_row / 2;
    draw_guest_shadow(sheet.shadows(), look);
    draw_guest_figure(sheet.figures(), look,
                      guest_pose_of(std::clamp(column, 0, kGuestSheetColumns - 1), facing));
}

constexpr engine::Vec2 kFeet{kGuestFeetX, kGuestFeetY};

}  // namespace

PictureLayers make_guest_sheet() {
    FigureSheet sheet(kGuestFrame * kGuestSheetColumns, kGuestFrame * kGuestSheetRows);
    for (int row = 0; row < kGuestSheetRows; ++row) {
        for (int column = 0; column < kGuestSheetColumns; ++column) {
            sheet.place(column * kGuestFrame, row * kGuestFrame, kGuestFrame, kGuestFrame, kFeet);
            draw_frame(sheet, row, column);
        }
    }
    return sheet.layers(kGuestOutline);
}

PictureLayers make_guest_frame(int row, int column, int pixels) {
    FigureSheet sheet(pixels, pixels);
    sheet.place(0, 0, pixels, kGuestFrame, kFeet);
    draw_frame(sheet, row, column);
    return sheet.layers(kGuestOutline);
}

}  // namespace zoo
