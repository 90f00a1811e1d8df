/*
 * Draws small pieces of scenery out of shapes sized or placed by their arguments, so that several
 * scenes can share them. Later shapes cover earlier ones and y grows upwards, so the order of the
 * calls decides what shows.
 */
#include "garage/fittings.h"

#include "props/sky.h"

namespace art {

void drop(Canvas& c, Point centre, double radius, Color color) {
  c.solid(capsule(centre, centre + Point{0, radius * 1.65}, 2 * radius, radius * 0.12), color,
          1.5 + radius * 0.05);
  c.highlight(arc(centre, radius * 0.62, 165, 235), radius * 0.2);
}

void bubble(Canvas& c, Point centre, double radius) {
  c.solid(circle(centre, radius), alpha(kWhite, 0.35), 2.5, alpha(kWhite, 0.9));
  c.line(arc(centre, radius * 0.66, 105, 160), kWhite, radius * 0.16);
}

void dial(Canvas& c, Point centre, double radius, double reading, Color rim) {
  constexpr Color kZones[] = {kRed, kYellow, kLeaf};
  c.solid(circle(centre, radius), rim, 3);
  c.fill(circle(centre, radius * 0.82), kWhite);
  // The zones span 68 degrees each with gaps of 8: 200 to 132, 124 to 56, 48 to -20. The needle
  // sweeps the same range, so a reading of 0.75 points to 35, in the kLeaf zone.
  for (int i = 0; i < 3; ++i)
    c.line(arc(centre, radius * 0.6, 200 - 76 * i, 132 - 76 * i), kZones[i], radius * 0.17);
  c.fill(capsule(centre, centre + polar(radius * 0.56, 200 - 220 * reading), radius * 0.24, radius * 0.07),
         kCharcoal);
}

void tyreStack(Canvas& c, Point foot, int count) {
  c.shadow(foot, 62);
  for (int i = 0; i < count; ++i) {
    const Box tyre{foot.x - 48 + i % 2 * 6, foot.y + 29 * i, 92, 29};
    c.solid(rect(tyre, 12), lighter(kCharcoal, 0.12), 3);
    for (double x = 0.16; x < 0.9; x += 0.17)
      c.line({tyre.at(x, 0.25), tyre.at(x + 0.05, 0.5), tyre.at(x, 0.75)}, darker(kCharcoal), 2.5);
  }
}

void outdoorWindow(Canvas& c, Box box, Color frame) {
  c.solid(rect(box.grown(9), 14), frame, 3);
  {
    // The clip ends with this block: it trims cloud and hills to the pane, but not the bars drawn
    // afterwards.
    const auto inside = c.clip(rect(box, 7));
    c.gradient(rect(box), kGlass, kSky);
    cloud(c, box.at(0.32, 0.55), 0.42);
    c.fill(ellipse(box.at(0.2, 0), box.w * 0.5, box.h * 0.3), 0xb4e3a0);
    c.fill(ellipse(box.at(0.85, 0), box.w * 0.5, box.h * 0.22), kGrass);
  }
  for (double x : {1.0 / 3, 2.0 / 3}) c.line(box.at(x, 0), box.at(x, 1), frame, 6);
}

}  // namespace art
