#pragma once

#include "render/looks/layered_picture.h"
#include "render/looks/staff_figure.h"
#include "render/looks/staff_pose.h"
#include "staff/staff.h"

namespace zoo {

// The side of the square frames of the staff sheets, in world pixels.
inline constexpr int kStaffFrame = 28;
// Where a member's feet are in its frame, from the frame's top-left corner.
inline constexpr double kStaffFeetX = kStaffFrame / 2.0;
inline constexpr double kStaffFeetY = kStaffFrame - 3.0;

// A staff sheet, one picture per layer (see StaffLayer): kStaffSheetColumns columns (standing 0-1, walking
// 2-3, working 4-5 with a broom or the camera, carrying 6-7, tipping a bucket or showing the camera 8-9,
// waving 10-11, talking 12-13) in two rows, seen from behind and then from the front. Each member stands at
// kStaffFeet of its frame.
PictureLayers make_staff_sheet(STAFF_SHEETS kind);

// The frame at `row` and `column` of that sheet alone, `pixels` on a side: the same drawing at any size.
// Rows and columns beyond the sheet's show its last.
PictureLayers make_staff_frame(STAFF_SHEETS kind, int row, int column, int pixels);

}  // namespace zoo
