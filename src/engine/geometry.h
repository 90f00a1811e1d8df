#pragma once

#include <cmath>

namespace lf {

// A point or an offset; y points up.
struct Vec2 {
  float x = 0, y = 0;

  constexpr Vec2() = default;
  template <class X, class Y>
  constexpr Vec2(X x, Y y) : x(static_cast<float>(x)), y(static_cast<float>(y)) {}

  constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
  constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
  constexpr Vec2 operator-() const { return {-x, -y}; }
  constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
  constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
  constexpr bool operator==(const Vec2&) const = default;
  float length() const { return std::hypot(x, y); }
};

struct Size {
  float width = 0, height = 0;

  constexpr Size() = default;
  template <class W, class H>
  constexpr Size(W width, H height) : width(static_cast<float>(width)), height(static_cast<float>(height)) {}

  constexpr bool operator==(const Size&) const = default;
};

// An upright box. Its edges count as inside, so even an empty one contains a point.
struct Rect {
  Vec2 origin;  // the lower left corner
  Size size;

  constexpr float left() const { return origin.x; }
  constexpr float right() const { return origin.x + size.width; }
  constexpr float bottom() const { return origin.y; }
  constexpr float top() const { return origin.y + size.height; }
  constexpr Vec2 centre() const { return origin + Vec2{size.width / 2, size.height / 2}; }
  constexpr bool operator==(const Rect&) const = default;

  bool contains(Vec2 point) const;
  bool intersects(const Rect& other) const;
  // The part that lies in both; empty if they are apart.
  Rect overlap(const Rect& other) const;
  // The smallest box that holds this one and the point.
  Rect including(Vec2 point) const;
};

// An affine map, given by where it takes the two axes and the origin.
struct Transform {
  Vec2 xAxis{1, 0}, yAxis{0, 1}, origin;

  static constexpr Transform translation(Vec2 offset) { return {.origin = offset}; }
  // Scales, then turns clockwise, then moves.
  static Transform placement(Vec2 position, float degrees, Vec2 scale);

  constexpr Vec2 direction(Vec2 offset) const { return xAxis * offset.x + yAxis * offset.y; }
  constexpr Vec2 operator()(Vec2 point) const { return direction(point) + origin; }
  // `inner` first, then this.
  constexpr Transform operator*(const Transform& inner) const {
    return {direction(inner.xAxis), direction(inner.yAxis), (*this)(inner.origin)};
  }
  // The upright box around the mapped one.
  Rect bounds(const Rect& box) const;
  // A collapsed map has no inverse: its stand-in sends every point far away, where it hits nothing.
  Transform inverse() const;
};

// Far outside every screen: where the game parks a node.
inline constexpr Vec2 kOffScreen{100000, 100000};

constexpr float radians(float degrees) { return degrees * (3.14159265358979f / 180); }

// Lands exactly on `to` at t = 1.
constexpr float mix(float from, float to, float t) { return t == 1 ? to : from + (to - from) * t; }
constexpr Vec2 mix(Vec2 from, Vec2 to, float t) { return {mix(from.x, to.x, t), mix(from.y, to.y, t)}; }

}  // namespace lf
