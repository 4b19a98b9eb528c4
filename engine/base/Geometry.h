/*
 * Small value types for positions, extents and colours, passed and compared by value. Rect is
 * built from a Vec2 origin, its lower left corner, and a Size, and derives its edges and centre
 * from them on each call. Nothing here checks for negative sizes; the edge tests assume that width
 * and height are zero or more. Colours default to opaque white.
 */
#pragma once
// Points, sizes, rectangles and colours in design points. The origin is at the lower left.

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace eng {

struct Vec2 {
    float x = 0, y = 0;

    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    Vec2& operator+=(Vec2 o) { return *this = *this + o; }
    Vec2& operator-=(Vec2 o) { return *this = *this - o; }
    // Compares the floats exactly, with no tolerance, so results of different calculations may
    // differ by rounding.
    constexpr bool operator==(const Vec2&) const = default;
    [[nodiscard]] float length() const { return std::hypot(x, y); }
    [[nodiscard]] float distance(Vec2 o) const { return (*this - o).length(); }
};

struct Size {
    float width = 0, height = 0;

    constexpr Size operator*(float s) const { return {width * s, height * s}; }
    constexpr bool operator==(const Size&) const = default;
    // Half the extent, measured from the lower left corner of whatever has this size;
    // Rect::center() adds the origin.
    [[nodiscard]] constexpr Vec2 center() const { return {width / 2, height / 2}; }
};

struct Rect {
    Vec2 origin;
    Size size;

    [[nodiscard]] constexpr float minX() const { return origin.x; }
    [[nodiscard]] constexpr float minY() const { return origin.y; }
    [[nodiscard]] constexpr float maxX() const { return origin.x + size.width; }
    [[nodiscard]] constexpr float maxY() const { return origin.y + size.height; }
    [[nodiscard]] constexpr float midX() const { return origin.x + size.width / 2; }
    [[nodiscard]] constexpr float midY() const { return origin.y + size.height / 2; }
    [[nodiscard]] constexpr Vec2 center() const { return {midX(), midY()}; }
    // All four edges count as inside, so a point on the border shared by two neighbouring
    // rectangles is in both.
    [[nodiscard]] constexpr bool contains(Vec2 p) const {
        return p.x >= minX() && p.x <= maxX() && p.y >= minY() && p.y <= maxY();
    }
    // Rectangles that merely touch count as intersecting: x ranges 0..10 and 10..20 do, if the y
    // ranges meet too.
    [[nodiscard]] constexpr bool intersects(const Rect& o) const {
        return !(maxX() < o.minX() || o.maxX() < minX() || maxY() < o.minY() || o.maxY() < minY());
    }
    // The smallest rectangle around both. An empty one still counts as a point: uniting a default
    // Rect with one at (5, 5) stretches the result to (0, 0).
    [[nodiscard]] Rect unite(const Rect& o) const {
        float x0 = std::min(minX(), o.minX()), y0 = std::min(minY(), o.minY());
        float x1 = std::max(maxX(), o.maxX()), y1 = std::max(maxY(), o.maxY());
        return {{x0, y0}, {x1 - x0, y1 - y0}};
    }
    constexpr bool operator==(const Rect&) const = default;
};

struct Color3 {
    std::uint8_t r = 255, g = 255, b = 255;
    constexpr bool operator==(const Color3&) const = default;
};

struct Color4 {
    std::uint8_t r = 255, g = 255, b = 255, a = 255;
    constexpr Color4() = default;
    constexpr Color4(std::uint8_t r_, std::uint8_t g_, std::uint8_t b_, std::uint8_t a_ = 255)
        : r(r_), g(g_), b(b_), a(a_) {}
    // Not explicit, so a Color3 can be passed where a Color4 is expected and becomes opaque.
    constexpr Color4(Color3 c, std::uint8_t a_ = 255) : r(c.r), g(c.g), b(c.b), a(a_) {}
    [[nodiscard]] constexpr Color3 rgb() const { return {r, g, b}; }
    constexpr bool operator==(const Color4&) const = default;
};

/// "#rrggbb" or "#rrggbbaa"; anything else reads as opaque white.
Color4 colorFromHex(const char* hex);

}  // namespace eng
