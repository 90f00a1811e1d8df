#pragma once

#include <type_traits>
#include <vector>

// Everything is in layer units with y up; angles are degrees, anticlockwise from the right.
namespace art {

template <class T>
concept Number = std::is_arithmetic_v<T>;

struct Point {
  double x = 0, y = 0;

  constexpr Point() = default;
  constexpr Point(Number auto px, Number auto py) : x(px), y(py) {}
};
using Points = std::vector<Point>;

constexpr Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
constexpr Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
constexpr Point operator-(Point a) { return {-a.x, -a.y}; }
constexpr Point operator*(Point a, double k) { return {a.x * k, a.y * k}; }
constexpr Point lerp(Point a, Point b, double t) { return a + (b - a) * t; }

double radians(double degrees);
double length(Point p);
double direction(Point p);                     // the angle at which p lies from the origin
Point polar(double distance, double degrees);  // the point that far away in that direction
Point rotated(Point p, double degrees);        // about the origin

// A picture's size in pixels.
struct Size {
  int w = 0, h = 0;

  constexpr Size() = default;
  constexpr Size(Number auto width, Number auto height) : w(int(width)), h(int(height)) {}
};

// A rectangle from its bottom left corner.
struct Box {
  double x = 0, y = 0, w = 0, h = 0;

  constexpr Box() = default;
  constexpr Box(Number auto left, Number auto bottom, Number auto width, Number auto height)
      : x(left), y(bottom), w(width), h(height) {}

  constexpr double right() const { return x + w; }
  constexpr double top() const { return y + h; }
  constexpr bool empty() const { return w <= 0 || h <= 0; }
  constexpr Point at(double across, double up) const { return {x + w * across, y + h * up}; }  // by fractions
  constexpr Point centre() const { return at(0.5, 0.5); }
  constexpr Box grown(double by) const { return {x - by, y - by, w + 2 * by, h + 2 * by}; }
  constexpr Box moved(Point by) const { return {x + by.x, y + by.y, w, h}; }
};

constexpr Box around(Point centre, double w, double h) { return {centre.x - w / 2, centre.y - h / 2, w, h}; }
Box united(Box a, Box b);
Box overlap(Box a, Box b);
Box boundsOf(const Points& points);

inline constexpr Box kScreen{-128, 0, 1280, 768};  // the part of the layer that shows

// The same numbers for the same seed, on every machine.
class Random {
 public:
  explicit Random(unsigned seed) : state_(seed) {}
  double between(double low, double high);
  int below(int limit);  // 0 to limit - 1
  Point in(Box box);

 private:
  unsigned long long state_;
};

// Points spread evenly but irregularly over a box, the farthest (highest) first.
Points scatter(Box box, int count, unsigned seed = 1);

}  // namespace art
