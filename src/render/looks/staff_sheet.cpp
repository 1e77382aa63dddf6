/*
 * Draws staff members as layered pictures: either the whole sheet of actions and facings, or a
 * single frame at any size. Both routes call place() on a FigureSheet first, because the shadow
 * and the figure go into the frame placed last. The outline is added when the layers are taken
 * out.
 */
#include "render/looks/staff_sheet.h"

#include <algorithm>

#include "render/looks/figure_sheet.h"

namespace zoo {

namespace {

constexpr engine::Vec2 kFeet{kStaffFeetX, kStaffFeetY};

// The member of the sheet's `row` and `column` in the frame placed last.
void draw_frame(FigureSheet& sheet, STAFF_SHEETS kind, int row, int column) {
    draw_staff_shadow(sheet.shadows());
    // Clamping keeps the cast to StaffAction in range: column 20 is drawn as 13, the second
    // talking frame.
    draw_staff_figure(sheet.figures(), kind,
                      staff_pose_of(std::clamp(column, 0, kStaffSheetColumns - 1),
                                    std::clamp(row, 0, kStaffSheetRows - 1)));
}

}  // namespace

PictureLayers make_staff_sheet(STAFF_SHEETS kind) {
    FigureSheet sheet(kStaffFrame * kStaffSheetColumns, kStaffFrame * kStaffSheetRows);
    for (int row = 0; row < kStaffSheetRows; ++row) {
        for (int column = 0; column < kStaffSheetColumns; ++column) {
            sheet.place(column * kStaffFrame, row * kStaffFrame, kStaffFrame, kStaffFrame, kFeet);
            draw_frame(sheet, kind, row, column);
        }
    }
    return sheet.layers(kStaffOutline);
}

PictureLayers make_staff_frame(STAFF_SHEETS kind, int row, int column, int pixels) {
    FigureSheet sheet(pixels, pixels);
    sheet.place(0, 0, pixels, kStaffFrame, kFeet);
    draw_frame(sheet, kind, row, column);
    return sheet.layers(kStaffOutline);
}

}  // namespace zoo
