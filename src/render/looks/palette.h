#pragma once

#include "core/content/looks.h"
#include "engine/color.h"

namespace zoo {

// Colour arithmetic for the procedural art. Alpha is kept from the first colour.
engine::Color mix(engine::Color from, engine::Color to, double t);
engine::Color lighten(engine::Color color, double amount);  // towards white, 0 to 1
engine::Color darken(engine::Color color, double amount);   // towards black, 0 to 1
// Turns the hue by `degrees` and moves the lightness by `lightness` (-1 to 1), in HSL.
engine::Color shift_hsl(engine::Color color, double degrees, double lightness);
// Perceived brightness, 0 (black) to 1 (white).
double luminance(engine::Color color);

// The colours one animal is drawn with.
struct AnimalPalette {
    engine::Color primary;
    engine::Color secondary;
    engine::Color accent;
    engine::Color dark;  // hooves, claws, nose tip
    engine::Color eye;
    engine::Color outline;
};

// Manes, flowing tails and shaggy capes: the darker of the secondary and accent colours, toned
// towards the coat.
engine::Color hair_color(const AnimalPalette& palette);
// Muzzles and snouts: the lighter of the secondary and accent colours, or a lighter coat when both
// are darker than the coat.
engine::Color muzzle_color(const AnimalPalette& palette);
// Horns, beaks and claws drawn in the accent colour, kept from vanishing on pale accents.
engine::Color horn_color(const AnimalPalette& palette);

// Variation 1 is the look's own colours; later ones shift coat lightness and hue by steps that
// alternate darker and lighter, always the same for the same look.
AnimalPalette animal_palette(const AnimalLook& look, int variation);
// A near-white coat, pale markings, pink eyes and nose.
AnimalPalette albino_palette(const AnimalLook& look);

}  // namespace zoo
