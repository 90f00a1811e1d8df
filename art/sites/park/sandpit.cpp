// The round sandpit: a heap of sand, a wall about it, and a painted top with toys beside the heap.
#include <algorithm>

#include "props/landscape.h"
#include "props/materials.h"
#include "sites/park/park.h"

namespace art::park {
namespace {

constexpr Point kCentre{872, 92};
constexpr double kRx = 200, kRy = 68, kHeight = 32, kThickness = 22;
constexpr Point kRim = kCentre + Point{0, kHeight};
constexpr Point kHeap = kCentre + Point{-24, -20};
constexpr Color kPlaySand = 0xf9dc8c, kPitBrick = 0xf09a5c;

Points outerEdge(Point centre, double from, double to) { return arc(centre, kRx, kRy, from, to); }

Points innerEdge(Point centre, double from, double to) {
  return arc(centre, kRx - kThickness, kRy - kThickness * 0.6, from, to);
}

Shape opening() { return polygon(innerEdge(kRim, 0, 360)); }

// The top of the wall between two angles.
Shape topOfWall(double from, double to) {
  return polygon(outerEdge(kRim, from, to) + innerEdge(kRim, to, from));
}

// Two courses of bricks that follow an edge round half of the pit.
void courses(Canvas& c, Points (*edge)(Point, double, double), int from, Color color) {
  for (int course = 0; course < 2; ++course) {
    const Point low = kCentre + Point{0, course * kHeight / 2}, high = low + Point{0, kHeight / 2};
    for (int angle = from - course * 6; angle < from + 180; angle += 12) {
      const double a = std::max(angle, from), b = std::min(angle + 12, from + 180);
      c.solid(polygon(edge(low, a, b) + edge(high, b, a)), lighter(color, angle % 5 * 0.04), 2,
              outlineOf(color));
    }
  }
}

void bucketAndSpade(Canvas& c, Point foot) {
  const auto scope = c.at(foot);
  c.line(arc({0, 36}, 20, 24, 0, 180), kSteel, 3);
  c.shaded(polygon({{-15, 0}, {15, 0}, {21, 36}, {-21, 36}}, 4), kRed, 3);
  c.solid(rect(-24, 32, 48, 8, 4), lighter(kRed, 0.2), 2.5, outlineOf(kRed));
  c.fill(star({0, 17}, 9, 4), kCream);
  const auto leaning = c.at({48, -8}, 1, -18);
  c.solid(rect(-3, 20, 6, 36) + rect(-11, 53, 22, 7, 3) +
              polygon({{-12, 26}, {12, 26}, {11, 6}, {0, -2}, {-11, 6}}, 4),
          kBlue, 2.2);
}

}  // namespace

void pitSand(Canvas& c) {
  const Shape floor = ellipse(kCentre, kRx - 6, kRy - 4);
  speckled(c, floor, kPlaySand, 3);
  c.stroke(floor, darker(kPlaySand, 0.18), 3);
  sandHeap(c, kHeap, 250, 92, kPlaySand);
}

void pitWall(Canvas& c) {
  c.masked([](Canvas& c) { c.fill(opening() - heapShape(kHeap, 254, 94), kWhite); },
           [](Canvas& c) { courses(c, innerEdge, 0, darker(kPitBrick, 0.12)); });
  courses(c, outerEdge, 180, kPitBrick);
  for (int angle = 0; angle < 360; angle += 12)
    c.solid(topOfWall(angle, angle + 12), lighter(kPitBrick, 0.2), 2, outlineOf(kPitBrick));
}

// The heap of step 12 stays in view: the toys lie on the floor beside it.
void pitTop(Canvas& c) {
  constexpr Color kPaints[] = {kRed, kYellow, kBlue, kCream, kTeal};
  for (int n = 0; n < 15; ++n) {
    const Shape seat = topOfWall(n * 24, n * 24 + 24);
    c.solid(seat, kPaints[n % 5], 3, darker(kPaints[n % 5], 0.35));
  }
  bucketAndSpade(c, kCentre + Point{118, 2});
  c.solid(star(kCentre + Point{-160, 10}, 14, 7, 5, 2), kOrange, 2);
}

void pitBrick(Canvas& c) { brick(c, around({}, 50, 25), kPitBrick); }

}  // namespace art::park
