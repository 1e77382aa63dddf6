/*
 * Colours are made from packed hex or from floats, and combined by multiplying channel by channel
 * in integers with rounding, so tinting needs no floating point.
 */
#pragma once

#include <algorithm>
#include <cmath>
#include <compare>
#include <cstdint>

namespace engine {

// An RGBA colour, one byte per channel, not premultiplied.
struct Color {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 255;

    // From 0xRRGGBB.
    static constexpr Color hex(std::uint32_t rgb, std::uint8_t alpha = 255) {
        // The casts keep the low byte of each shift: 0xFF8000 gives 255, 128, 0, and bits above
        // the lowest 24 are dropped.
        return {static_cast<std::uint8_t>(rgb >> 16), static_cast<std::uint8_t>(rgb >> 8),
                static_cast<std::uint8_t>(rgb), alpha};
    }

    // From channels in 0..1; values outside are clamped.
    static Color from_floats(double red, double green, double blue, double alpha = 1.0) {
        return {to_byte(red), to_byte(green), to_byte(blue), to_byte(alpha)};
    }

    constexpr Color with_alpha(std::uint8_t alpha) const { return {r, g, b, alpha}; }

    // Channel-wise modulation: kWhite leaves a colour unchanged.
    constexpr Color operator*(Color o) const {
        return {modulate(r, o.r), modulate(g, o.g), modulate(b, o.b), modulate(a, o.a)};
    }

    // Compares r, then g, b and a, in the order they are declared.
    constexpr auto operator<=>(const Color&) const = default;

  private:
    static std::uint8_t to_byte(double channel) {
        return static_cast<std::uint8_t>(std::lround(std::clamp(channel, 0.0, 1.0) * 255.0));
    }
    static constexpr std::uint8_t modulate(std::uint8_t x, std::uint8_t y) {
        // Adding 127 rounds to the nearest: 200 * 100 gives 20127 / 255 = 78. With 255 the other
        // value comes back exactly.
        return static_cast<std::uint8_t>((x * y + 127) / 255);
    }
};

inline constexpr Color kWhite{255, 255, 255, 255};
inline constexpr Color kBlack{0, 0, 0, 255};
inline constexpr Color kTransparent{0, 0, 0, 0};

}  // namespace engine
