#pragma once

#include "engine/color.h"
#include "engine/image_painter.h"
#include "render/looks/layered_picture.h"
#include "render/looks/staff_pose.h"
#include "staff/staff.h"

namespace zoo {

// The layers of a staff member's picture, in the order they are drawn: the fixed colours (outline,
// uniform, shoes, eyes, hat and tools), then skin and hair, which take each member's own colours. The
// tinted layers are drawn in the tones of kTintLit and its shades.
enum class StaffLayer { DETAILS, SKIN, HAIR };
inline constexpr int kStaffLayers = 3;

inline constexpr engine::Color kStaffOutline = engine::Color::hex(0x2a211c);

// Draws a member of the sheet `kind` in `pose`, in world pixels from where it stands: its feet on the
// origin, facing left, about 22 pixels high with its hat, each part on its layer.
void draw_staff_figure(LayeredPainter& painter, STAFF_SHEETS kind, StaffPose pose);
// The soft shadow a member casts where it stands, from the same origin.
void draw_staff_shadow(engine::ImagePainter& painter);

}  // namespace zoo
