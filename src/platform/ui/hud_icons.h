#pragma once

#include <imgui.h>

namespace platform {

// The interface's pictograms, drawn from shapes at any size.
enum class HudIcon {
    HAMMER,
    FENCE,
    PATH,
    BUILDING,
    TREE,
    TERRAIN,
    LAKE,
    BULLDOZER,
    COIN,
    PERSON,
    CALENDAR,
    GEAR,
    BOOK,
    EYE,
    CLIPBOARD,
    PAW,
    GLOBE,
    LEAF,
    CART,
    CRATE,
    CLOSE,
    BACK,
    ROTATE,
    CHECK,
    INFO,
    CHEVRON_LEFT,
    CHEVRON_RIGHT,
    EXCLAMATION,
    MOVE,
    LAMP,
    FEMALE,
    MALE,
    MINUS,
    PLUS,
};

// Draws `icon` filling a square of side `size` centred on `centre`, in `color`; `detail` fills the
// cut-outs (usually the colour behind the icon).
void draw_icon(ImDrawList& list, HudIcon icon, ImVec2 centre, float size, ImU32 color, ImU32 detail);

enum class StarFill { EMPTY, HALF, FULL };

// A five-pointed star of outer radius `radius`; an empty star is a dim face, a half star is lit on
// its left half.
void draw_star(ImDrawList& list, ImVec2 centre, float radius, StarFill fill, ImU32 lit, ImU32 unlit);

}  // namespace platform
