/*
 * Draws painting and building tools at fixed sizes, layering flat shapes so that later ones hide
 * the joints of earlier ones. The tin is placed at a foot; the others are drawn about the current
 * origin, and the caller sets place and scale.
 */
#include "props/tools.h"

namespace art {

void paintBrush(Canvas& c) {
  c.solid(capsule({0, -10}, {0, -72}, 14, 21) + rect(-30, -16, 60, 22, 10), kRed, 2.5);
  c.fill(circle({0, -70}, 4), outlineOf(kRed));
  const Shape bristles = polygon({{-30, 16}, {30, 16}, {38, 76}, {-38, 76}}, 9);
  c.over([&](Canvas& c) { c.fill(bristles, kSand); },
         [](Canvas& c) {
           // The wavy upper edge is the paint line; the other sides overshoot the bristles, and
           // `over` holds the paint to them.
           c.fill(polygon(wave({-42, 46}, {42, 46}, 3, 6) + Points{{42, 80}, {-42, 80}}), kWetPaint);
         });
  for (int x : {-16, 0, 16}) c.line({x, 24}, {x * 1.12, 38}, darker(kSand, 0.2), 2);
  c.stroke(bristles, outlineOf(kWetPaint), 3);
  c.solid(rect(-32, 0, 64, 20, 4), kSilver, 3);
  c.highlight({{-22, 12}, {0, 12}}, 3);
}

// Its left half, and that half mirrored.
void evenBrush(Canvas& c) {
  const auto half = [](Canvas& c) {
    // Reaches 0.5 past the middle, so the two halves overlap and no thin gap shows between them.
    const auto left = c.clip(rect(-100, -120, 100.5, 240));
    paintBrush(c);
  };
  half(c);
  // Takes effect after the first half, whose clip ended inside the lambda, and mirrors only the
  // second.
  const auto mirrored = c.mirror();
  half(c);
}

void paintTin(Canvas& c, Point foot, Color paint) {
  const auto scope = c.at(foot);
  c.line(arc({0, 88}, 44, 46, 0, 180), kSteel, 5);
  c.shaded(rect(-46, 0, 92, 98, 8), kSilver, 3.5);
  c.solid(rect(-46, 24, 92, 42), paint, 3.5, outlineOf(kSilver));
  c.solid(ellipse({0, 98}, 45, 10) + capsule({-20, 94}, {-20, 76}, 12) + capsule({16, 94}, {16, 84}, 12),
          paint, 2.5);
  c.highlight({{-32, 34}, {-32, 56}});
}

void trowel(Canvas& c) {
  const auto tilted = c.rotate(14);
  const Shape blade = polygon({{-76, -44}, {48, -44}, {80, -8}, {-50, -8}}, 7);
  // A copy 6 lower shows as the blade's thickness.
  c.solid(blade.moved({0, -6}), kSteel, 3.5);
  c.solid(blade, lighter(kSilver, 0.3), 3.5, outlineOf(kSteel));
  c.highlight({{-54, -35}, {-10, -35}});
  c.solid(ellipse({26, -24}, 18, 7), kSteel, 2.5);
  c.tube(Path({26, -22}).to({28, 16}).bend({28, 32}, {8, 32}), kSteel, 11);
  c.shaded(capsule({8, 32}, {-48, 32}, 28, 36), kOrange);
  c.highlight({{-46, 41}, {-8, 39}});
}

}  // namespace art
