/*
 * Paints icons of animals and trees with the same figures the world uses, handing fitted_icon the
 * box each figure occupies in its own units.
 */
#include "render/looks/icons.h"

#include "render/looks/animal_figure.h"
#include "render/looks/icon_canvas.h"
#include "render/looks/palette.h"
#include "render/looks/tree_sheet.h"

namespace zoo {

engine::Image make_icon(const AnimalLook& look, int size) {
    const AnimalStyle style{animal_palette(look, 1)};
    const AnimalPose standing{AnimalAction::STANDING, 0, AnimalFacing::TOWARDS};
    // A square of 1.2 units, nearly all of it above y = 0, where y grows downward.
    return fitted_icon(
        size, style.palette.outline, {{-0.6, -1.1}, {0.6, 0.1}},
        [&](engine::ImagePainter& painter) { draw_animal_figure(painter, look, style, standing); });
}

engine::Image make_icon(const TreeLook& look, int size) {
    return fitted_icon(size, darken(look.crown_color, 0.6), {{0.0, 0.0}, {kTreeFrame, kTreeFrame}},
                       [&](engine::ImagePainter& painter) { draw_tree(painter, look, 0); });
}

}  // namespace zoo
