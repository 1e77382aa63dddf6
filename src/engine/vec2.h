/*
 * Small value types for two coordinate systems: Vec2 holds real-valued positions and offsets, Cell
 * whole grid coordinates, and CellHash lets cells key unordered containers.
 */
#pragma once

#include <cmath>
#include <compare>
#include <cstddef>
#include <functional>

namespace engine {

// A world position in pixels.
struct Vec2 {
    double x = 0.0;
    double y = 0.0;

    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator*(double s) const { return {x * s, y * s}; }
    constexpr Vec2 operator/(double s) const { return {x / s, y / s}; }
    constexpr Vec2& operator+=(Vec2 o) { return *this = *this + o; }
    constexpr Vec2& operator-=(Vec2 o) { return *this = *this - o; }
    // Compares exactly, without tolerance, so computed positions may differ by rounding alone.
    constexpr bool operator==(const Vec2&) const = default;

    double length() const { return std::hypot(x, y); }
    double distance_to(Vec2 o) const { return (o - *this).length(); }
};

// A grid cell: a pair of integer coordinates.
struct Cell {
    int x = 0;
    int y = 0;

    constexpr Cell operator+(Cell o) const { return {x + o.x, y + o.y}; }
    constexpr Cell operator-(Cell o) const { return {x - o.x, y - o.y}; }
    // Orders by x, then y, so cells can also key ordered containers.
    constexpr auto operator<=>(const Cell&) const = default;
};

struct CellHash {
    std::size_t operator()(Cell c) const noexcept {
        // x fills the upper 32 bits and y the lower. Without the unsigned cast a negative y would
        // sign-extend over x; {1, -1} gives 0x1FFFFFFFF.
        return std::hash<long long>{}((static_cast<long long>(c.x) << 32) ^ static_cast<unsigned>(c.y));
    }
};

}  // namespace engine
