#pragma once

#include <imgui.h>

#include "staff/staff_screen_parts.h"

namespace platform {

// The staff screens' pictures, each drawn filling a square of side `size` centred on `centre`. They are
// stand-ins built from the interface's pictograms, one function each so the final art can take their
// place.

// The member's portrait: the kind's badge with a figure in the member's skin and hair colours.
void draw_staff_portrait(ImDrawList& list, const zoo::StaffPortrait& portrait, ImVec2 centre, float size);
// The happiness icon: a low, medium or high face.
void draw_happiness_face(ImDrawList& list, zoo::HAPPINESS_PICTURES picture, ImVec2 centre, float size);
// One full star of a skill row.
void draw_skill_star(ImDrawList& list, ImVec2 centre, float size);

}  // namespace platform
