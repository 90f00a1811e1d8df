/*
 * Builds areas and open lines from short straight pieces. Arcs, splines and paths yield points,
 * and the area builders pass them through enclose, which gives every contour the same direction. A
 * union merely lists the contours of both shapes together and relies on that direction, so the
 * transformations have to keep it too.
 */
#include "kit/shape.h"

#include <algorithm>
#include <cmath>

namespace art {
namespace {

// How many straight pieces make a curve of this length look smooth, even when enlarged.
int stepsFor(double curveLength) { return 6 + int(3 * std::sqrt(std::abs(curveLength))); }

// Every contour runs anticlockwise, so that overlapping ones add up.
Shape enclose(Points points) {
  // Twice the signed area, positive when anticlockwise: the unit square from (0, 0) by way of (1,
  // 0) sums to 2. A negative sum means clockwise, and the points are reversed.
  double area = 0;
  for (size_t i = 0; i < points.size(); ++i) {
    const Point a = points[i], b = points[(i + 1) % points.size()];
    area += a.x * b.y - b.x * a.y;
  }
  if (area < 0) std::ranges::reverse(points);
  return {{std::move(points)}};
}

// Works on its own copy of the shape. `flips` says that the map mirrors, which turns every contour
// round; reversing the points restores the direction, for holes as well.
template <class Map>
Shape mapped(Shape shape, Map map, bool flips = false) {
  for (auto* list : {&shape.contours, &shape.holes})
    for (Points& points : *list) {
      std::ranges::transform(points, points.begin(), map);
      if (flips) std::ranges::reverse(points);
    }
  return shape;
}

Points roundedCorner(Point before, Point corner, Point after, double radius) {
  const double in = length(before - corner), out = length(after - corner);
  // A corner that coincides with a neighbour has no edge to round along, and its zero length would
  // be divided by below.
  if (in == 0 || out == 0) return {corner};
  // At most half of either edge is used, so the curves at both ends of an edge cannot overlap:
  // radius 8 between edges of 10 and 30 becomes 5.
  const double reach = std::min({radius, in / 2, out / 2});
  const Point from = lerp(corner, before, reach / in), to = lerp(corner, after, reach / out);
  // At a right angle, handles 0.56 of the way to the corner come close to a quarter circle.
  return Path(from).bend(lerp(from, corner, 0.56), lerp(to, corner, 0.56), to);
}

// A spline through all but the first and last of the points, which only steer it.
Points spline(const Points& p) {
  Path path(p[1]);
  for (size_t i = 1; i + 2 < p.size(); ++i) {
    const double span = length(p[i + 1] - p[i]);
    const auto handle = [&](size_t at) {
      // The handle runs parallel to the line between the two neighbours, which makes the pieces
      // meet smoothly, and is scaled by this piece's share of the length. Points 10 apart on a
      // line give 20 * 10 / 20 * 0.36 = 3.6. Coinciding points give no handle instead of a
      // division by zero.
      const double both = length(p[at] - p[at - 1]) + length(p[at + 1] - p[at]);
      return (p[at + 1] - p[at - 1]) * (both > 0 ? span / both * 0.36 : 0);
    };
    path.bend(p[i] + handle(i), p[i + 1] - handle(i + 1), p[i + 1]);
  }
  return path;
}

}  // namespace

Shape Shape::moved(Point by) const {
  return mapped(*this, [=](Point p) { return p + by; });
}

Shape Shape::turned(double degrees, Point about) const {
  return mapped(*this, [=](Point p) { return about + rotated(p - about, degrees); });
}

Shape Shape::scaled(double sx, double sy, Point about) const {
  const auto scale = [=](Point p) { return about + Point{(p.x - about.x) * sx, (p.y - about.y) * sy}; };
  // One negative factor mirrors the shape, two make a half turn, which keeps the direction.
  return mapped(*this, scale, sx * sy < 0);
}

Shape Shape::mirrored(double aboutX) const { return scaled(-1, 1, {aboutX, 0}); }

Box Shape::bounds() const {
  Box box;
  // Holes are left out, since they lie in what is cut away and cannot widen the bounds.
  for (const Points& contour : contours) box = united(box, boundsOf(contour));
  return box;
}

Shape& Shape::operator+=(const Shape& other) {
  contours.insert(contours.end(), other.contours.begin(), other.contours.end());
  holes.insert(holes.end(), other.holes.begin(), other.holes.end());
  return *this;
}

Shape operator+(Shape a, const Shape& b) { return std::move(a += b); }

// Only the outer contours of b are cut out; holes of its own are not carried over.
Shape operator-(Shape a, const Shape& b) { return std::move(a += Shape{.holes = b.contours}); }

Points spiral(Point centre, double fromRadius, double toRadius, double degrees) {
  Points line;
  // One point every 15 degrees, so a multiple of 15 ends right at toRadius, while 100 degrees
  // stops at 90.
  for (int turn = 0; turn <= degrees; turn += 15)
    line.push_back(centre + polar(std::lerp(fromRadius, toRadius, turn / degrees), turn));
  return line;
}

Points operator+(Points a, const Points& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

Shape rect(double left, double bottom, double w, double h, double radius) {
  return rect({left, bottom, w, h}, radius);
}

Shape rect(Box box, double radius) {
  return polygon({box.at(0, 0), box.at(1, 0), box.at(1, 1), box.at(0, 1)}, radius);
}

Shape circle(Point centre, double radius) { return ellipse(centre, radius, radius); }

Shape ellipse(Point centre, double rx, double ry) { return enclose(arc(centre, rx, ry, 0, 360)); }

Shape polygon(const Points& corners, double radius) {
  if (radius <= 0) return enclose(corners);
  Points points;
  // Neighbours wrap round at both ends. Adding n before taking 1 away keeps the unsigned index
  // from going below zero.
  for (size_t i = 0, n = corners.size(); i < n; ++i)
    points =
        std::move(points) + roundedCorner(corners[(i + n - 1) % n], corners[i], corners[(i + 1) % n], radius);
  return enclose(points);
}

Shape picket(Box box, double tipHeight, double radius) {
  const Point drop{0, tipHeight};
  return polygon({box.at(0, 0), box.at(1, 0), box.at(1, 1) - drop, box.at(0.5, 1), box.at(0, 1) - drop},
                 radius);
}

Shape blob(const Points& through) {
  // Points A B C become C A B C A B. The spline leaves out the outer two, so it runs from A round
  // to A again, steered there by the true neighbours.
  return enclose(spline(Points{through.back()} + through + Points{through[0], through[1]}));
}

Shape capsule(Point from, Point to, double width) { return capsule(from, to, width, width); }

Shape capsule(Point from, Point to, double fromWidth, double toWidth) {
  const double heading = direction(to - from);
  // The cosine of the angle between the axis and the points where the straight sides touch the
  // round ends. Equal widths give 0 and 90 degrees, two half circles; widths 30 and 10 over a
  // length of 20 give 0.5 and 60 degrees. The tiny minimum allows both ends to coincide, and the
  // clamp below covers one end lying inside the other.
  const double taper = (fromWidth - toWidth) / 2 / std::max(length(to - from), 1e-6);
  const double side = std::acos(std::clamp(taper, -1.0, 1.0)) / radians(1);
  return enclose(arc(to, toWidth / 2, heading - side, heading + side) +
                 arc(from, fromWidth / 2, heading + side, heading + 360 - side));
}

Shape pie(Point centre, double radius, double fromDegrees, double toDegrees) {
  return enclose(arc(centre, radius, fromDegrees, toDegrees) + Points{centre});
}

Shape star(Point centre, double outer, double inner, int tips, double radius) {
  Points corners;
  // Tips and notches take turns, starting with a tip straight up; five tips put a corner every 36
  // degrees.
  for (int i = 0; i < 2 * tips; ++i)
    corners.push_back(centre + polar(i % 2 ? inner : outer, 90 + 180.0 * i / tips));
  return polygon(corners, radius);
}

Shape band(const Points& along, double width) {
  Shape shape;
  // The round ends of neighbouring pieces cover the joint between them. Fewer than two points give
  // an empty shape.
  for (size_t i = 1; i < along.size(); ++i) shape += capsule(along[i - 1], along[i], width);
  return shape;
}

Points curve(const Points& through) {
  // Doubling the end points gives the spline the steering points it leaves out, so the line starts
  // and ends on the given ones.
  return spline(Points{through.front()} + through + Points{through.back()});
}

Points arc(Point centre, double radius, double fromDegrees, double toDegrees) {
  return arc(centre, radius, radius, fromDegrees, toDegrees);
}

Points arc(Point centre, double rx, double ry, double fromDegrees, double toDegrees) {
  // The step count follows the arc's length, with half as many again: a full circle of radius 100
  // is 628 long, which makes 81 and then 121 steps. An arc may run backwards, as stepsFor ignores
  // the sign.
  const int steps = stepsFor(radians(toDegrees - fromDegrees) * std::max(rx, ry)) * 3 / 2;
  Points points;
  for (int i = 0; i <= steps; ++i) {
    const Point unit = polar(1, std::lerp(fromDegrees, toDegrees, double(i) / steps));
    points.push_back(centre + Point{unit.x * rx, unit.y * ry});
  }
  return points;
}

Points wave(Point from, Point to, int crests, double height) {
  constexpr int kStepsPerCrest = 20;
  // Half the height to each side of the line, so that `height` is the full distance from trough to
  // crest.
  const Point up = polar(height / 2, direction(to - from) + 90);
  Points points;
  for (int i = 0, steps = std::max(crests, 1) * kStepsPerCrest; i <= steps; ++i)
    points.push_back(lerp(from, to, double(i) / steps) + up * std::sin(radians(360.0 * i / kStepsPerCrest)));
  return points;
}

Path& Path::to(Point end) {
  points_.push_back(end);
  return *this;
}

Path& Path::bend(Point control, Point end) {
  // The same curve as a cubic: its controls lie two thirds of the way from each end to the single
  // control.
  return bend(lerp(points_.back(), control, 2.0 / 3), lerp(end, control, 2.0 / 3), end);
}

Path& Path::bend(Point control1, Point control2, Point end) {
  const Point start = points_.back();
  // The length of the lines through the controls is never less than the curve's, so it serves as
  // an estimate on the high side.
  const int steps = stepsFor(length(control1 - start) + length(control2 - control1) + length(end - control2));
  // Starts at 1 because the start is already the last point of the path.
  for (int i = 1; i <= steps; ++i) {
    const double t = double(i) / steps, u = 1 - t;
    to(start * (u * u * u) + control1 * (3 * u * u * t) + control2 * (3 * u * t * t) + end * (t * t * t));
  }
  return *this;
}

}  // namespace art
