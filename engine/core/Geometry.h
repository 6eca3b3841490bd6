#pragma once
#include <cmath>

namespace eng {

// Plain value types of the design space. Points have their origin bottom-left.
struct Vec2 {
    float x = 0;
    float y = 0;
    constexpr Vec2() = default;
    constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}
    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    constexpr bool operator==(const Vec2&) const = default;
};

struct Size {
    float width = 0;
    float height = 0;
    constexpr Size() = default;
    constexpr Size(float w, float h) : width(w), height(h) {}
    constexpr bool operator==(const Size&) const = default;
};

// (x, y) is the bottom-left corner. Edges count as inside; an empty rectangle
// holds and meets nothing.
struct Rect {
    float x = 0;
    float y = 0;
    float w = 0;
    float h = 0;
    constexpr Rect() = default;
    constexpr Rect(float x_, float y_, float w_, float h_) : x(x_), y(y_), w(w_), h(h_) {}
    constexpr bool empty() const { return !(w > 0) || !(h > 0); }
    constexpr bool contains(Vec2 p) const {
        return !empty() && x <= p.x && p.x <= x + w && y <= p.y && p.y <= y + h;
    }
    // Rectangles that share only an edge or a corner intersect too.
    constexpr bool intersects(const Rect& o) const {
        return !empty() && !o.empty() && x <= o.x + o.w && o.x <= x + w && y <= o.y + o.h && o.y <= y + h;
    }
    constexpr bool operator==(const Rect&) const = default;
};

struct Color3B {
    unsigned char r = 255;
    unsigned char g = 255;
    unsigned char b = 255;
    constexpr bool operator==(const Color3B&) const = default;
};

struct Color4B {
    unsigned char r = 255;
    unsigned char g = 255;
    unsigned char b = 255;
    unsigned char a = 255;
    constexpr bool operator==(const Color4B&) const = default;
};

}  // namespace eng
