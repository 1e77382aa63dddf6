#pragma once

#include "core/content/looks.h"
#include "core/id_refs.h"
#include "engine/image.h"
#include "engine/vec2.h"

namespace zoo {

// A frame of the world's scenery art, in world pixels: its size and the point of it that stands on the
// piece's position.
struct SceneryFrame {
    engine::Vec2 size;
    engine::Vec2 foot;
};

// Rocks are 64 x 32 frames drawn with their top-left corner at (-32, -32) from the rock's position.
inline constexpr SceneryFrame kPlantFrame{{48.0, 40.0}, {24.0, 37.0}};
inline constexpr SceneryFrame kRockFrame{{64.0, 32.0}, {32.0, 32.0}};
inline constexpr SceneryFrame kDecorationFrame{{64.0, 64.0}, {32.0, 58.0}};
inline constexpr int kPlantVariants = 3;

// The frames as images of `scale` image pixels per world pixel, each standing on its soft shadow.
// A plant's `variant` (its sheet row, 0 to 2) is a look of its own: mirrored, larger or smaller, in
// another tone.
engine::Image draw_plant_frame(const VegetationLook& look, int variant, double scale);
engine::Image draw_rock_frame(const RockLook& look, double scale);
// The decoration seen facing `facing`: those facing away show their shaded back.
engine::Image draw_decoration_frame(const DecorationLook& look, IdRefs::DIRECTIONS facing, double scale);

}  // namespace zoo
