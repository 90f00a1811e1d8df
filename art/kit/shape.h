#pragma once

#include <string_view>

#include "kit/geometry.h"

namespace art {

// An area, as a value. `a + b` is a union with one outline; `a - b` has b cut out of it.
struct Shape {
  std::vector<Points> contours;
  std::vector<Points> holes;

  Shape moved(Point by) const;
  Shape turned(double degrees, Point about = {}) const;
  Shape scaled(double sx, double sy, Point about = {}) const;
  Shape mirrored(double aboutX = 0) const;
  Box bounds() const;
  Shape& operator+=(const Shape& other);
};
Shape operator+(Shape a, const Shape& b);
Shape operator-(Shape a, const Shape& b);

Shape rect(double left, double bottom, double w, double h, double radius = 0);
Shape rect(Box box, double radius = 0);
Shape circle(Point centre, double radius);
Shape ellipse(Point centre, double rx, double ry);
Shape polygon(const Points& corners, double radius = 0);                // radius rounds the corners
Shape picket(Box box, double tipHeight, double radius);                 // a board with a pointed top
Shape blob(const Points& through);                                      // smooth and closed
Shape capsule(Point from, Point to, double width);                      // a bar with round ends
Shape capsule(Point from, Point to, double fromWidth, double toWidth);  // tapering
Shape pie(Point centre, double radius, double fromDegrees, double toDegrees);
Shape star(Point centre, double outer, double inner, int tips = 5, double radius = 0);
Shape band(const Points& along, double width);  // a thick line with round ends: hose, pipe
Shape lettering(std::string_view text, Point centre, double size);  // capitals are about 0.73 size high

// Open lines, for Canvas::line, band and polygon. `a + b` joins two.
Points curve(const Points& through);  // smooth
Points arc(Point centre, double radius, double fromDegrees, double toDegrees);
Points arc(Point centre, double rx, double ry, double fromDegrees, double toDegrees);
Points wave(Point from, Point to, int crests, double height);
Points spiral(Point centre, double fromRadius, double toRadius, double degrees);
Points operator+(Points a, const Points& b);

// A free path: Path({0, 0}).to({9, 0}).bend({9, 9}, {0, 9}).close().
class Path {
 public:
  explicit Path(Point start) : points_{start} {}
  Path& to(Point end);
  Path& bend(Point control, Point end);
  Path& bend(Point control1, Point control2, Point end);
  Shape close() const { return polygon(points_); }
  operator Points() const { return points_; }

 private:
  Points points_;
};

}  // namespace art
