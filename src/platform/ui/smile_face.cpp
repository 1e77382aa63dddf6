/*
 * Paints a face from ImGui primitives in proportion to its radius, with the level choosing both
 * its colour and the bend of its mouth.
 */
#include "platform/ui/smile_face.h"

#include "platform/ui/theme.h"

namespace platform {

namespace {

namespace color = theme::color;

ImU32 smile_color(zoo::Helpers::LEVELS level) {
    switch (level) {
        case zoo::Helpers::LEVELS::GOOD:
            return IM_COL32(120, 196, 96, 255);
        case zoo::Helpers::LEVELS::AVERAGE:
            return IM_COL32(240, 196, 64, 255);
        case zoo::Helpers::LEVELS::BAD:
            return IM_COL32(220, 80, 64, 255);
    }
    // Reached only by a value outside the three levels above.
    return color::kText;
}

}  // namespace

void draw_smile(ImDrawList& list, ImVec2 centre, float radius, zoo::Helpers::LEVELS level) {
    list.AddCircleFilled(centre, radius, smile_color(level));
    list.AddCircle(centre, radius, color::kTextDark, 0, radius * 0.08f);
    const float eye = radius * 0.12f;
    list.AddCircleFilled({centre.x - radius * 0.35f, centre.y - radius * 0.25f}, eye, color::kTextDark);
    list.AddCircleFilled({centre.x + radius * 0.35f, centre.y - radius * 0.25f}, eye, color::kTextDark);
    // Screen y grows downwards, so a positive bend lowers the mouth's middle into a smile. For
    // GOOD the control point is at 0.3 + 0.5 = 0.8 radii and the curve's middle at 0.55, below its
    // ends at 0.3.
    const float bend = level == zoo::Helpers::LEVELS::GOOD  ? 0.25f
                       : level == zoo::Helpers::LEVELS::BAD ? -0.25f
                                                            : 0.0f;
    const ImVec2 left{centre.x - radius * 0.45f, centre.y + radius * 0.3f};
    const ImVec2 right{centre.x + radius * 0.45f, centre.y + radius * 0.3f};
    list.AddBezierQuadratic(left, {centre.x, centre.y + radius * (0.3f + bend * 2.0f)}, right,
                            color::kTextDark, radius * 0.1f);
}

}  // namespace platform
