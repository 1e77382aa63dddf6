/*
 * Works out the colours animals are drawn with. An AnimalLook enters through animal_palette, which
 * shifts its coat colours by a numbered step, or through albino_palette, which pulls them towards
 * fixed pale ones. The resulting AnimalPalette then feeds hair_color, muzzle_color and horn_color,
 * which choose and blend from it. Blends go through mix channel by channel, while hue shifts pass
 * through to_hsl and back through from_hsl.
 */
#include "render/looks/palette.h"

#include <algorithm>
#include <cmath>

namespace zoo {

namespace {

using engine::Color;

constexpr Color kAlbinoCoat = Color::hex(0xf7f2ec);
constexpr Color kAlbinoBelly = Color::hex(0xfdfaf6);
constexpr Color kAlbinoMarkings = Color::hex(0xeadcd6);
constexpr Color kAlbinoEye = Color::hex(0xd0485e);
constexpr Color kAlbinoSkin = Color::hex(0xe8a4a8);
constexpr Color kAlbinoOutline = Color::hex(0xa89490);
constexpr Color kEye = Color::hex(0x1a1410);

// Lightness step of each variation after the first, and its hue turn in degrees.
constexpr double kVariationLightness = 0.08;
constexpr double kVariationHue = 7.0;

struct Hsl {
    double h = 0.0;  // degrees
    double s = 0.0;
    double l = 0.0;
};

Hsl to_hsl(Color color) {
    const double r = color.r / 255.0;
    const double g = color.g / 255.0;
    const double b = color.b / 255.0;
    const double high = std::max({r, g, b});
    const double low = std::min({r, g, b});
    const double l = (high + low) / 2.0;
    const double range = high - low;
    // Greys have no hue, and leaving here also keeps both divisions below from dividing by zero,
    // since black and white are greys too.
    if (range == 0.0) return {0.0, 0.0, l};
    const double s = range / (1.0 - std::abs(2.0 * l - 1.0));
    double h = 0.0;
    // Adding 6.0 keeps a negative difference on the circle: with red highest and g - b at -0.5 of
    // the range, the sector is 5.5, or 330 degrees.
    if (high == r)
        h = std::fmod((g - b) / range + 6.0, 6.0);
    else if (high == g)
        h = (b - r) / range + 2.0;
    else
        h = (r - g) / range + 4.0;
    return {h * 60.0, s, l};
}

Color from_hsl(Hsl hsl, std::uint8_t alpha) {
    const double chroma = (1.0 - std::abs(2.0 * hsl.l - 1.0)) * hsl.s;
    // shift_hsl adds to the hue without wrapping it. fmod keeps the sign, so -7 becomes 353 only
    // by adding 360 and taking the remainder again; 353 / 60 is 5.88, the default sector.
    const double sector = std::fmod(std::fmod(hsl.h, 360.0) + 360.0, 360.0) / 60.0;
    const double second = chroma * (1.0 - std::abs(std::fmod(sector, 2.0) - 1.0));
    double r = 0.0;
    double g = 0.0;
    double b = 0.0;
    switch (static_cast<int>(sector)) {
        case 0:
            r = chroma, g = second;
            break;
        case 1:
            r = second, g = chroma;
            break;
        case 2:
            g = chroma, b = second;
            break;
        case 3:
            g = second, b = chroma;
            break;
        case 4:
            r = second, b = chroma;
            break;
        default:
            r = chroma, b = second;
            break;
    }
    const double m = hsl.l - chroma / 2.0;
    return Color::from_floats(r + m, g + m, b + m).with_alpha(alpha);
}

Color outline_of(Color coat) { return darken(coat, 0.55); }

}  // namespace

Color mix(Color from, Color to, double t) {
    // The bytes promote to int, so b - a may be negative and fades downwards work. With t clamped
    // the result stays between a and b.
    const auto channel = [t](std::uint8_t a, std::uint8_t b) {
        return static_cast<std::uint8_t>(std::lround(a + (b - a) * std::clamp(t, 0.0, 1.0)));
    };
    return {channel(from.r, to.r), channel(from.g, to.g), channel(from.b, to.b), from.a};
}

Color lighten(Color color, double amount) { return mix(color, engine::kWhite, amount); }

Color darken(Color color, double amount) { return mix(color, engine::kBlack, amount); }

Color shift_hsl(Color color, double degrees, double lightness) {
    Hsl hsl = to_hsl(color);
    hsl.h += degrees;
    hsl.l = std::clamp(hsl.l + lightness, 0.0, 1.0);
    return from_hsl(hsl, color.a);
}

double luminance(Color color) { return (0.299 * color.r + 0.587 * color.g + 0.114 * color.b) / 255.0; }

Color hair_color(const AnimalPalette& palette) {
    const Color darker =
        luminance(palette.secondary) < luminance(palette.accent) ? palette.secondary : palette.accent;
    return mix(darker, palette.primary, 0.2);
}

Color muzzle_color(const AnimalPalette& palette) {
    const Color lighter =
        luminance(palette.secondary) > luminance(palette.accent) ? palette.secondary : palette.accent;
    return luminance(lighter) < luminance(palette.primary) ? lighten(palette.primary, 0.2) : lighter;
}

Color horn_color(const AnimalPalette& palette) {
    return luminance(palette.accent) > 0.8 ? mix(palette.accent, palette.dark, 0.25) : palette.accent;
}

AnimalPalette animal_palette(const AnimalLook& look, int variation) {
    // Variation 2 gives size 1 and direction -1, so 7 degrees back and 0.08 darker; 3 is its
    // mirror and 4 doubles 2. Anything below 1 counts as 1 and shifts nothing.
    const int step = std::max(variation, 1) - 1;
    const int size = (step + 1) / 2;
    const double direction = step % 2 == 1 ? -1.0 : 1.0;
    const auto vary = [&](Color color) {
        return shift_hsl(color, direction * kVariationHue * size, direction * kVariationLightness * size);
    };
    const Color primary = vary(look.primary);
    // The accent is left unvaried, while the dark and outline colours come from the shifted coat
    // and so follow it.
    return {primary, vary(look.secondary), look.accent, darken(primary, 0.7), kEye, outline_of(primary)};
}

AnimalPalette albino_palette(const AnimalLook& look) {
    return {mix(look.primary, kAlbinoCoat, 0.88),
            mix(look.secondary, kAlbinoBelly, 0.88),
            mix(look.accent, kAlbinoMarkings, 0.75),
            kAlbinoSkin,
            kAlbinoEye,
            kAlbinoOutline};
}

}  // namespace zoo
