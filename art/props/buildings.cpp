/*
 * Draws walls, roofs, openings and fittings, and puts them together into a cottage and a crane.
 * Walls and tiled roofs go through `patterned`, which hands the bounding box to a callback; the
 * callback covers the whole box and the clip cuts the result to the shape. Panes are shared by
 * windows and doors. Drawing order sets what lies in front, so frames come before glass and
 * glazing bars after it. The seeds are fixed, so a wall looks the same on each run.
 */
#include "props/buildings.h"

#include "props/materials.h"

#include <algorithm>

namespace art {
namespace {

// Fills a shape, draws a pattern within it and keeps the outline on top.
void patterned(Canvas& c, const Shape& shape, Color ground, Color outline,
               const std::function<void(Box)>& pattern) {
  c.solid(shape, ground, 4, outline);
  {
    // The block ends the clip before the outline is drawn again.
    const auto inside = c.clip(shape);
    pattern(shape.bounds());
  }
  // The pattern has covered the inner half of the outline, so it is drawn once more around a
  // transparent fill. A wall with holes in it has several contours and keeps the outline of the
  // first pass.
  if (shape.contours.size() == 1) c.solid(shape, alpha(ground, 0), 4, outline);
}

void masonry(Canvas& c, const Shape& wall, Color color, Color mortar, Size block, double rounding) {
  patterned(c, wall, mortar, outlineOf(color), [&](Box box) {
    Random random(3);
    // Odd rows start half a block further left, which gives the bond: with blocks 40 wide they
    // begin at x - 20. Blocks that stick out are cut off by the clip. Each is shrunk by 1.3 on
    // every side, so 2.6 of mortar shows between neighbours. Width and height must be above zero,
    // or the loops would not end.
    for (int row = 0; row * block.h < box.h; ++row)
      for (double x = box.x - row % 2 * block.w / 2.0; x < box.right(); x += block.w)
        c.fill(rect(Box{x, box.y + row * block.h, block.w, block.h}.grown(-1.3), rounding),
               mix(darker(color, 0.06), lighter(color, 0.12), random.between(0, 1)));
  });
}

}  // namespace

void brickWall(Canvas& c, const Shape& wall, Color color, Size brick) {
  masonry(c, wall, color, mix(color, kCream, 0.65), brick, 2);
}

// The corners grow with the height of the stone: 30 high gives a rounding of 8.4.
void stoneWall(Canvas& c, const Shape& wall, Color color, Size stone) {
  masonry(c, wall, color, darker(color, 0.2), stone, stone.h * 0.28);
}

void boardedWall(Canvas& c, const Shape& wall, Color color, double board) {
  patterned(c, wall, color, outlineOf(color), [&](Box box) {
    // The lines are the joints between boards, so the first lies one board up. The cottage's wall,
    // 118 high with boards of 20, gets five lines, and its top board is only 18 high.
    for (double y = box.y + board; y < box.top(); y += board)
      c.line({box.x, y}, {box.right(), y}, darker(color, 0.09), 2.5);
  });
}

void tiledRoof(Canvas& c, const Shape& roof, Color color, Size tile) {
  // Each tile is the lower half of an ellipse centred on x, which spreads half a tile to both
  // sides; hence the extra column on the right. The curve dips to 0.65 - 0.45 = 0.2 of its row.
  patterned(c, roof, color, outlineOf(color), [&](Box box) {
    for (int row = 0; row * tile.h < box.h; ++row)
      for (double x = box.x - row % 2 * tile.w / 2.0; x < box.right() + tile.w; x += tile.w)
        c.line(arc({x, box.y + (row + 0.65) * tile.h}, tile.w / 2.0, tile.h * 0.45, 185, 355),
               darker(color, 0.17), 2.5);
  });
}

Shape hippedRoof(Box box, double inset) {
  // For the cottage, 220 wide with an inset of 48, the eaves run from -110 to 110 and the ridge
  // from -62 to 62.
  return polygon({box.at(0, 0), box.at(1, 0), {box.right() - inset, box.top()}, {box.x + inset, box.top()}},
                 4);
}

void pane(Canvas& c, const Shape& glass) {
  const Box box = glass.bounds();
  // The shorter side sets the size of the glint, so it stays in the top left corner of a long
  // pane. For a size of 40 it runs from 5 right and 15 down to 14 right and 6 down, 3.1 thick.
  const double size = std::min(box.w, box.h);
  c.gradient(glass, darker(kGlass, 0.04), kGlass);
  const auto inside = c.clip(glass);
  const Point corner = box.at(0, 1);
  c.line(corner + Point{0.13, -0.38} * size, corner + Point{0.36, -0.14} * size, kWhite, 1.5 + size * 0.04);
}

void window(Canvas& c, Box box, Color frame, int columns, int rows) {
  // The frame is 11% of the shorter side, held between 3.5 and 8. A window of 44 by 44 gets 4.84,
  // and so the thinner outline.
  const double bar = std::clamp(std::min(box.w, box.h) * 0.11, 3.5, 8.0);
  const Box glass = box.grown(-bar);
  c.solid(rect(box, bar * 0.8), frame, bar > 5 ? 3 : 2);
  pane(c, rect(glass, 3));
  // A double counter keeps i / columns from being an integer division, which would put each bar at
  // the left edge. One column draws no bar.
  for (double i = 1; i < columns; ++i)
    c.line(glass.at(i / columns, 0), glass.at(i / columns, 1), frame, bar * 0.6);
  for (double i = 1; i < rows; ++i) c.line(glass.at(0, i / rows), glass.at(1, i / rows), frame, bar * 0.6);
}

void roundWindow(Canvas& c, Point centre, double radius, Color frame) {
  c.solid(circle(centre, radius), frame, 3);
  pane(c, circle(centre, radius * 0.76));
  // The bars reach 0.78 of the radius, just past the glass at 0.76, so their ends merge with the
  // frame.
  for (Point half : {polar(radius * 0.78, 0), polar(radius * 0.78, 90)})
    c.line(centre - half, centre + half, frame, radius * 0.14);
}

void curtains(Canvas& c, Box glass) {
  const Shape left =
      Path(glass.at(0, 1)).to(glass.at(0.34, 1)).bend(glass.at(0.3, 0.55), glass.at(0, 0.36)).close();
  // Each side covers 0.34 of the width at the top, which leaves about a third open.
  c.solid(left + left.mirrored(glass.centre().x), lighter(kPink, 0.2), 1);
}

void boardedUp(Canvas& c, Box window) {
  constexpr Color kOldWood = 0xb08f68, kGloom = 0x554a52;
  const Box glass = window.grown(-7);
  c.solid(rect(window, 6), kOldWood, 3);
  c.fill(rect(glass, 3), kGloom);
  c.fill(polygon({glass.at(0, 1), glass.at(0.64, 1), glass.at(0.29, 0.73), glass.at(0, 0.4)}), kGlass);
  // The planks come last and stick out on both sides. One rises to the right and the other falls,
  // so they cross.
  plank(c, window.at(-0.14, 0.18), window.at(1.14, 0.71), 16, kWood);
  plank(c, window.at(-0.11, 0.6), window.at(1.11, 0.21), 16, lighter(kOldWood, 0.15));
}

void wallLantern(Canvas& c, Point centre) {
  // The glow takes the caller's coordinates, so it has to come before the origin moves to the
  // centre.
  c.glow(centre, 34, alpha(kWhite, 0.7));
  const auto scope = c.at(centre);
  c.solid(polygon({{-7, -13}, {7, -13}, {11, 9}, {-11, 9}}, 2), 0xfff6c4, 2.5, kCharcoal);
  c.fill(polygon({{-15, 9}, {15, 9}, {0, 22}}, 2) + circle({0, -16}, 3.5), kCharcoal);
}

void clockFace(Canvas& c, Point centre, double scale, Color rim) {
  const auto scope = c.at(centre, scale);
  c.solid(circle({}, 35), rim, 3);
  c.fill(circle({}, 28), kWhite);
  // The remainder is zero for 0, 3, 6 and 9, which get the larger dots.
  for (int hour = 0; hour < 12; ++hour) c.fill(circle(polar(22.5, 30 * hour), hour % 3 ? 1.4 : 2.4), kSteel);
  // One line runs from the tip of the long hand through the centre to the tip of the short one.
  // Angles go anticlockwise from the right, so 90 points to twelve and 210 to eight.
  c.line({polar(19, 90), {}, polar(13, 210)}, kCharcoal, 3.5);
  c.fill(circle({}, 3.5), rim);
}

void door(Canvas& c, Box box, Color color) {
  // Places a panel by fractions of the door, with 0.18 of the width free on both sides.
  const auto panel = [&](double y, double h) {
    return rect(box.x + box.w * 0.18, box.y + box.h * y, box.w * 0.64, box.h * h, 4);
  };
  c.solid(rect(box, box.w * 0.09), color, box.w > 50 ? 4 : 3);
  c.fill(panel(0.1, 0.22), darker(color, 0.1));
  pane(c, panel(0.55, 0.33));
  c.stroke(panel(0.55, 0.33), darker(color, 0.2), 2);
  c.solid(circle(box.at(0.8, 0.43), 2 + box.w * 0.04), kYellow, 1.6);
}

void chimney(Canvas& c, Box box, Color color) {
  brickWall(c, rect(box), color, {22, 12});
  // The cap overlaps the top 12 of the bricks, rises 2 above them and sticks out 6 on each side.
  c.solid(rect(box.x - 6, box.top() - 12, box.w + 12, 14, 3), kSilver, 3);
}

void awning(Canvas& c, Box box, Color color, int stripes) {
  // An awning 140 wide with 7 stripes has stripes of 20. Their scallops hang 8 below the hem, down
  // to the bottom of the box. An odd number of stripes gives both ends the main colour.
  const double width = box.w / stripes, hem = box.y + width * 0.4;
  const auto topAt = [&](double i) { return box.at(0.04 + 0.92 * i / stripes, 1); };
  for (int i = 0; i < stripes; ++i)
    c.solid(polygon(arc({box.x + (i + 0.5) * width, hem}, width / 2, width * 0.4, 180, 360) +
                    Points{topAt(i + 1), topAt(i)}),
            i % 2 ? kWhite : color, 2.5, outlineOf(color));
}

void cottage(Canvas& c, Point foot, double scale, Color walls, Color roof) {
  const auto scope = c.at(foot, scale);
  // The chimney starts at 160, below the ridge at 186, so the roof drawn later hides its foot.
  chimney(c, {36, 160, 24, 48});
  boardedWall(c, rect(-92, 0, 184, 118), walls, 20);
  tiledRoof(c, hippedRoof({-110, 114, 220, 72}, 48), roof, {26, 18});
  // Covers the seam where the roof, from 114, overlaps the wall, up to 118.
  c.solid(rect(-114, 107, 228, 11, 5), kWhite, 2);
  door(c, {-21, 0, 42, 78});
  for (int x : {-78, 34}) window(c, {x, 40, 44, 44});
}

void towerCrane(Canvas& c, Point foot, double scale, Color color) {
  const auto scope = c.at(foot, scale);
  Points mast, jib;
  // Both zigzags must end where their frames do: 12 * 23 = 276 is the height of the mast, and 19 *
  // 16 = 304 the length of the jib.
  for (int i = 0; i <= 12; ++i) mast.push_back({i % 2 ? 12 : -12, 23 * i});
  for (int i = 0; i <= 19; ++i) jib.push_back({-76 + 16 * i, i % 2 ? 294 : 276});
  c.line(mast, color, 3);
  c.line(jib, color, 3);
  c.stroke(rect(-12, 0, 24, 276) + rect(-76, 276, 304, 18), color, 4.5);
  c.line({{-70, 294}, {0, 330}, {170, 294}}, color, 2.5);
  c.line({0, 294}, {0, 330}, color, 6);
  c.fill(rect(-78, 254, 36, 24, 3), kSilver);
  c.fill(rect(-4, 244, 40, 32, 6), color);
  c.fill(rect(14, 254, 17, 16, 3), kGlass);
  c.line({180, 274}, {180, 215}, kSteel, 2);
  c.line({{150, 192}, {180, 215}, {210, 192}}, kSteel, 2);
  girder(c, {132, 186}, {228, 186}, 13, lighter(kRed, 0.2));
}

}  // namespace art
