/*
 * Does the arithmetic on points and boxes, and makes repeatable random numbers and scattered
 * points from a seed.
 */
#include "kit/geometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace art {

double radians(double degrees) { return degrees * std::numbers::pi / 180; }
double length(Point p) { return std::sqrt(p.x * p.x + p.y * p.y); }
// From -180 to 180 degrees.
double direction(Point p) { return std::atan2(p.y, p.x) / radians(1); }
Point polar(double distance, double degrees) { return rotated({distance, 0}, degrees); }

Point rotated(Point p, double degrees) {
  const double cosine = std::cos(radians(degrees)), sine = std::sin(radians(degrees));
  return {p.x * cosine - p.y * sine, p.x * sine + p.y * cosine};
}

// An empty box adds nothing, so a default Box can start a running union without pulling it towards
// the origin.
Box united(Box a, Box b) {
  if (a.empty()) return b;
  if (b.empty()) return a;
  return boundsOf({a.at(0, 0), a.at(1, 1), b.at(0, 0), b.at(1, 1)});
}

Box overlap(Box a, Box b) {
  const double x = std::max(a.x, b.x), y = std::max(a.y, b.y);
  // Boxes that lie apart give a negative width or height here, which becomes a plain empty box.
  const Box shared{x, y, std::min(a.right(), b.right()) - x, std::min(a.top(), b.top()) - y};
  return shared.empty() ? Box{} : shared;
}

Box boundsOf(const Points& points) {
  if (points.empty()) return {};
  const auto [left, right] = std::ranges::minmax(points, {}, &Point::x);
  const auto [bottom, top] = std::ranges::minmax(points, {}, &Point::y);
  return {left.x, bottom.y, right.x - left.x, top.y - bottom.y};
}

double Random::between(double low, double high) {
  auto bits = state_ += 0x9e3779b97f4a7c15;
  bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
  bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
  // The top 53 bits, as many as a double holds exactly, become a fraction from 0 to just under 1.
  return low + (high - low) * std::ldexp(double((bits ^ (bits >> 31)) >> 11), -53);
}

int Random::below(int limit) { return int(between(0, limit)); }

// Braces fix the order of the two draws, x before y, which the repeatable sequence relies on.
Point Random::in(Box box) { return {between(box.x, box.right()), between(box.y, box.top())}; }

// Each new point is the one of six candidates whose nearest neighbour is farthest away. The work
// grows with the square of the count.
Points scatter(Box box, int count, unsigned seed) {
  constexpr int kCandidates = 6;
  Random random(seed);
  Points points;
  while (int(points.size()) < count) {
    Point best;
    double bestGap = -1;
    for (int i = 0; i < kCandidates; ++i) {
      const Point candidate = random.in(box);
      // No distance within the box exceeds this, so it stands for having no neighbour yet.
      double gap = box.w + box.h;
      for (Point p : points) gap = std::min(gap, length(p - candidate));
      if (gap > bestGap) best = candidate, bestGap = gap;
    }
    points.push_back(best);
  }
  std::ranges::stable_sort(points, std::greater{}, &Point::y);
  return points;
}

}  // namespace art
