/*
 * Rectangle tests and the transforms that place boxes in the world. Edges belong to a rectangle,
 * so contains(), which tests a rectangle of no size, accepts points on the border.
 */
#include "engine/geometry.h"

#include <algorithm>

namespace lf {

bool Rect::contains(Vec2 point) const { return intersects({point, {}}); }

bool Rect::intersects(const Rect& other) const {
  return left() <= other.right() && other.left() <= right() && bottom() <= other.top() &&
         other.bottom() <= top();
}

Rect Rect::overlap(const Rect& other) const {
  const Vec2 low{std::max(left(), other.left()), std::max(bottom(), other.bottom())};
  const Vec2 high{std::min(right(), other.right()), std::min(top(), other.top())};
  // Without the limit at 0, spans 0 to 10 and 20 to 30 would give a width of 10 - 20 = -10.
  return {low, {std::max(0.f, high.x - low.x), std::max(0.f, high.y - low.y)}};
}

Rect Rect::including(Vec2 point) const {
  const Vec2 low{std::min(left(), point.x), std::min(bottom(), point.y)};
  const Vec2 high{std::max(right(), point.x), std::max(top(), point.y)};
  return {low, {high.x - low.x, high.y - low.y}};
}

Transform Transform::placement(Vec2 position, float degrees, Vec2 scale) {
  if (degrees == 0) return {{scale.x, 0}, {0, scale.y}, position};
  const float cos = std::cos(radians(degrees)), sin = std::sin(radians(degrees));
  // Clockwise: at 90 degrees the x axis (1, 0) becomes (0, -1), pointing down.
  return {Vec2{cos, -sin} * scale.x, Vec2{sin, cos} * scale.y, position};
}

Rect Transform::bounds(const Rect& box) const {
  const Transform& map = *this;
  // Starts as a rectangle of no size at one corner and grows to take in the other three.
  return Rect{map(box.origin), {}}
      .including(map({box.right(), box.bottom()}))
      .including(map({box.left(), box.top()}))
      .including(map({box.right(), box.top()}));
}

Transform Transform::inverse() const {
  const float determinant = xAxis.x * yAxis.y - xAxis.y * yAxis.x;
  // A scale of 0 flattens the plane and has no inverse; every point then maps to -kOffScreen.
  if (std::abs(determinant) < 1e-12f) return {{}, {}, -kOffScreen};
  Transform result{
      Vec2{yAxis.y, -xAxis.y} * (1 / determinant), Vec2{-yAxis.x, xAxis.x} * (1 / determinant), {}};
  // Has to undo the shift after the axes are inverted: for scale 2 and origin (10, 0) the axes
  // become 0.5 and the origin (-5, 0), so (10, 0) maps back to (0, 0).
  result.origin = -result.direction(origin);
  return result;
}

}  // namespace lf
