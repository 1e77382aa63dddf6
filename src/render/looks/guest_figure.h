#pragma once

#include "render/looks/guest_pose.h"
#include "render/looks/layered_picture.h"

namespace zoo {

// The layers of a guest's picture, in the order they are drawn: the fixed colours (outline, clothes below
// the waist, shoes, eyes, a snack), then the three that take each guest's own colours. The
// tinted layers are drawn in light greys, white where the colour shows as it is. The shadow lies under the
// whole guest, on the fixed layer.
enum class GuestLayer { DETAILS, BODY, SKIN, HAIR };
inline constexpr int kGuestLayers = 4;

inline constexpr engine::Color kGuestOutline = engine::Color::hex(0x2a211c);

// Draws a guest of look `look` (0 to kGuestLooks - 1) in `pose`, in world pixels from where it stands: its
// feet on the origin, facing left, the tallest 20 pixels high, each part on its layer.
void draw_guest_figure(LayeredPainter& painter, int look, GuestPose pose);
// The soft shadow a guest of look `look` casts where it stands, from the same origin.
void draw_guest_shadow(engine::ImagePainter& painter, int look);

}  // namespace zoo
