#pragma once

#include "engine/image.h"
#include "render/looks/guest_figure.h"
#include "render/looks/guest_pose.h"
#include "render/looks/layered_picture.h"

namespace zoo {

// The side of the square frames of the guests' sheet, in world pixels.
inline constexpr int kGuestFrame = 23;
// Where a guest's feet are in its frame, from the frame's top-left corner.
inline constexpr double kGuestFeetX = kGuestFrame / 2.0;
inline constexpr double kGuestFeetY = kGuestFrame - 2.0;

// The guests' sprite sheet, one picture per layer (see GuestLayer): kGuestSheetColumns columns (standing
// 0-1, walking 2-3, watching 4-5, sitting 6-7, standing with a snack 8-9, walking with it 10-11) and two
// rows per look, seen from behind and then from the front. Each guest stands at kGuestFeet of its frame.
PictureLayers make_guest_sheet();

// The frame at `row` and `column` of that sheet alone, `pixels` on a side: the same drawing at any size.
// Rows and columns beyond the sheet's show its last.
PictureLayers make_guest_frame(int row, int column, int pixels);

}  // namespace zoo
