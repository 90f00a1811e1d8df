// What stands on the plot at first, and what the digger leaves of it.
#include "kit/drawings.h"
#include "props/buildings.h"
#include "props/materials.h"
#include "props/plants.h"
#include "sites/park/park.h"

namespace art::park {
namespace {

// Draws the old things about their own foot, and the ruins as lists of drawings whose order is the
// order of painting, back to front. For a ruin, pile() heaps up numbered scraps, grouped() merges
// neighbours until the wanted number of drawings is left, and joined() puts the remains that still
// stand behind them. The tilts, gaps and sizes come from remainders of an index, so they look
// irregular but are the same at every call.
constexpr Color kPlaster = 0xdccfb4, kSlate = 0x8a7f96, kOldWood = 0xb08f68, kOldIron = 0xa8613f,
                kOldBrick = 0xbf7c60, kDark = 0x554a52, kWeed = 0x8a9a44, kDeadBark = 0x8f7158;

void crack(Canvas& c, Point from, double scale, double degrees = 0) {
  const auto scope = c.at(from, scale, degrees);
  c.line({{0, 0}, {9, -15}, {0, -27}, {12, -46}}, kDark, 2.5);
  c.line({0, -27}, {-12, -37}, kDark, 2);
}

void weeds(Canvas& c, std::initializer_list<int> places) {
  // A negative x leaves a negative remainder, so sizes run from 1.2 to 1.8: x = -62 gives 1.2 and
  // x = 58 gives 1.65.
  for (int x : places) tuft(c, {x, -2}, 1.5 + x % 3 * 0.15, kWeed);
}

void saggingRoof(Canvas& c) {
  // The chimney goes first because its foot, at 270, is below the ridge, which is at about 307
  // there; the tiles then cover it.
  c.place([](Canvas& c) { chimney(c, {-20, 0, 40, 80}, kOldBrick); }, {78, 270}, 1, -9);
  tiledRoof(c, polygon({{-186, 190}, {0, 182}, {184, 198}, {118, 312}, {0, 298}, {-112, 318}}, 6), kSlate);
  c.solid(polygon({{-84, 232}, {-52, 222}, {-18, 238}, {-30, 262}, {-50, 256}, {-70, 278}}, 3), kDark, 3);
  for (int x : {-64, -42}) c.line({x - 4, 230}, {x + 4, 260}, kOldWood, 6);
  plank(c, {50, 228}, {116, 250}, 18, kOldWood);
}

// A length of rusty bars, some bent and one missing, from its bottom centre.
void rustyPanel(Canvas& c, int n) {
  for (int bar = 0; bar < 6; ++bar) {
    // Panel 1 lacks bar 2 and panel 4 lacks bar 1. For panel 3 the result is 6, which no bar has,
    // so that panel keeps its six bars.
    if (bar == n * 2 % 7) continue;
    const double x = -55 + 22 * bar, bend = (bar + n) % 4 == 0 ? 11 : 0;
    c.tube({{x, 0}, {x, 46}, {x + bend, 80}}, kOldIron, 4, 1.8);
    c.solid(circle({x + bend, 83}, 5), kOldIron, 1.8);
  }
  for (int y : {16, 56}) c.tube({{-68, y}, {68, y + n % 3 * 3}}, darker(kOldIron, 0.08), 5, 1.8);
}

void limb(Canvas& c, const Shape& wood) { c.solid(wood, kDeadBark, 3.5); }

// Single scraps of the ruins, about their centres.
void houseScrap(Canvas& c, int n) {
  const auto tilted = c.rotate(n * 47 % 70 - 35);
  switch (n % 5) {
    case 0:
      tiledRoof(c, polygon({{-46, -22}, {42, -26}, {48, 14}, {10, 28}, {-38, 22}}, 4), kSlate, {26, 18});
      break;
    case 1: plank(c, {-52, 0}, {52, 0}, 19, kOldWood); break;
    case 3:
      brickWall(c, polygon({{-36, -22}, {36, -22}, {36, 4}, {12, 4}, {12, 22}, {-36, 22}}, 2), kOldBrick,
                {30, 15});
      break;
    default: rock(c, {0, -24}, 84, 52, n, kPlaster);
  }
}

void railingScrap(Canvas& c, int n) {
  const auto tilted = c.rotate(n * 29 % 44 - 22);
  // The panel is drawn from its foot and is 88 high with its knobs, so the shift by -42 brings its
  // middle close to the origin before it is flattened and tilted.
  const auto flattened = c.scale(0.9, 0.62);
  c.place(nth(rustyPanel, n), {0, -42});
}

void wallScrap(Canvas& c, int n) {
  const auto tilted = c.rotate(n * 37 % 60 - 30);
  brick(c, around({}, 46, 23), lighter(kOldBrick, n % 3 * 0.08));
}

// Scraps piled in rows, the widest in front, each a drawing of its own.
std::vector<Drawing> pile(void (*scrap)(Canvas&, int), int bottomRow, int rows, Point spacing) {
  std::vector<Drawing> scraps;
  for (int row = rows - 1; row >= 0; --row) {
    // Each row has two scraps fewer than the one in front of it: 6 and 3 give rows of 2, 4 and 6,
    // twelve in all. The farthest row is added first so that nearer ones cover it, and the scrap's
    // number runs on from row to row, starting at 1.
    const int count = bottomRow - 2 * row;
    for (int i = 0; i < count; ++i) {
      const Point at{(i - (count - 1) / 2.0) * spacing.x, (row + 0.6) * spacing.y};
      scraps.push_back(placed(nth(scrap, int(scraps.size()) + 1), at));
    }
  }
  return scraps;
}

// Neighbours drawn together, so that `count` drawings remain; the order stays.
std::vector<Drawing> grouped(const std::vector<Drawing>& drawings, int count) {
  std::vector<Drawing> groups;
  groups.reserve(static_cast<std::size_t>(count));
  const int all = int(drawings.size());
  for (int group = 0; group < count; ++group) {
    // Multiplying before dividing spreads the remainder over the groups and loses no drawing.
    // Seven drawings in five groups are cut at 0, 1, 2, 4, 5 and 7, which makes groups of 1, 1, 2,
    // 1 and 2. A count above the number of drawings would leave some groups empty.
    groups.push_back(
        layered({drawings.begin() + group * all / count, drawings.begin() + (group + 1) * all / count}));
  }
  return groups;
}

std::vector<Drawing> joined(std::vector<Drawing> first, const std::vector<Drawing>& then) {
  first.insert(first.end(), then.begin(), then.end());
  return first;
}

}  // namespace

void oldHouse(Canvas& c) {
  c.shadow({0, 2}, 195, 16);
  c.shaded(polygon({{-156, 0}, {156, 0}, {160, 205}, {-150, 200}}, 4), kPlaster);
  brickWall(c, polygon({{-154, 2}, {-78, 2}, {-78, 26}, {-104, 26}, {-104, 52}, {-153, 52}}), kOldBrick,
            {30, 13});
  brickWall(c, polygon({{92, 152}, {158, 152}, {159, 196}, {70, 196}, {70, 172}, {92, 172}}), kOldBrick,
            {30, 13});
  crack(c, {-22, 184}, 1);
  crack(c, {130, 58}, 0.9, -15);
  saggingRoof(c);
  for (int x : {-96, 100}) boardedUp(c, around({x, 108}, 72, 76));
  c.solid(rect(-36, 0, 76, 128, 5), kDark, 3);
  {
    // The door turns about the foot of its hinge side, and the block ends the turn before the
    // weeds are drawn.
    const auto hanging = c.rotate(-7, {-34, 0});
    boardedWall(c, rect(-34, 4, 58, 118, 4), 0x7fa39c, 30);
    c.solid(circle({12, 60}, 5), kOldIron, 2);
  }
  weeds(c, {-160, -62, 58, 148, 170});
}

std::vector<Drawing> oldHouseRuin() {
  const std::vector<Drawing> standing{
      [](Canvas& c) {
        c.shadow({0, 0}, 200, 16);
      },
      [](Canvas& c) {
        c.shaded(polygon({{-160, 6}, {-156, 132}, {-128, 112}, {-112, 124}, {-84, 70}, {-40, 6}}, 3),
                 kPlaster);
        crack(c, {-136, 108}, 0.9);
      },
      [](Canvas& c) {
        c.place([](Canvas& c) { boardedWall(c, rect(-29, 0, 58, 110, 4), 0x7fa39c, 30); }, {84, 30}, 1, -32);
      },
      [](Canvas& c) {
        heap(c, {0, 0}, 350, 96, darker(kPlaster, 0.1));
      },
  };
  // Four standing parts and twelve scraps fill the 16 slots, so a change to either must keep that
  // sum.
  return joined(standing, pile(houseScrap, 6, 3, {58, 36}));
}

void oldRailing(Canvas& c) {
  for (int n = 0; n < 7; ++n) {
    c.place(nth(rustyPanel, n), {(n - 3) * 136, 0}, 1, n * 5 % 7 - 3);
  }
  for (int n = 0; n <= 7; ++n) {
    const auto scope = c.at({(n - 3.5) * 136, -3}, 1, n * 3 % 5 * 2 - 4);
    // The posts stand midway between the panels and are drawn after them, to cover the ends of the
    // rails, which reach 68 to each side, half the spacing of 136.
    c.solid(rect(-7, 0, 14, 94, 3) + circle({0, 99}, 10), darker(kOldIron, 0.12), 2.5);
    weeds(c, {9});
  }
}

std::vector<Drawing> oldRailingRuin() {
  std::vector<Drawing> panels;
  panels.reserve(7);
  for (int n = 0; n < 7; ++n) panels.push_back(placed(nth(railingScrap, n), {(n - 3) * 112.0, 30}));
  return grouped(panels, 5);
}

void oldWall(Canvas& c) {
  c.shadow({0, 0}, 175, 13);
  // The heights are multiples of 19, the row spacing of the pile in oldWallRuin().
  const Points outline{{-150, 0}, {150, 0},   {150, 95},  {112, 95},  {112, 133}, {52, 133},
                       {52, 152}, {-30, 152}, {-30, 133}, {-70, 133}, {-70, 171}, {-150, 171}};
  brickWall(c, polygon(outline, 2), kOldBrick);
  crack(c, {-48, 130}, 1.4);
  crack(c, {86, 90}, 1.2, 20);
  for (Point p : Points{{-138, 22}, {-118, 40}, {-140, 58}, {-112, 14}, {-128, 84}, {-92, 22}})
    c.solid(star(p, 15, 10, 3, 4), kWeed, 2);
  weeds(c, {-158, -40, 70, 156});
}

std::vector<Drawing> oldWallRuin() {
  const std::vector<Drawing> standing{
      [](Canvas& c) {
        c.shadow({0, 0}, 170, 13);
        brickWall(c, polygon({{-150, 0}, {-60, 0}, {-90, 38}, {-110, 38}, {-110, 57}, {-150, 57}}, 2),
                  kOldBrick);
      },
      [](Canvas& c) {
        heap(c, {6, 0}, 270, 62, darker(kOldBrick, 0.15));
      },
  };
  // Twenty bricks become six groups of three or four, which with the two standing parts fill the 8
  // slots.
  return joined(standing, grouped(pile(wallScrap, 8, 4, {37, 19}), 6));
}

// Bare, and leaning to the left, which is the way that it falls.
void fallenLog(Canvas& c) {
  stump(c, {-74, 0}, 1.05);
  // The limb starts inside the log, so it must be drawn before the timber that hides its root.
  limb(c, capsule({50, 24}, {74, 66}, 16, 8));
  timber(c, {112, 12}, {-42, 24}, 40);
  for (int x : {10, 34}) {
    c.solid(rect(x - 3, 34, 6, 14, 2), kCream, 1.5);
    c.solid(pie({x, 46}, 11, 0, 180), kRed, 2);
  }
}

void oldSeesaw(Canvas& c) {
  c.solid(polygon({{-32, 0}, {32, 0}, {0, 66}}, 8), kOldIron, 3.5);
  c.tube({{-96, 20}, {-104, 48}, {-88, 54}}, kOldIron, 5, 2);
  plank(c, {-128, 8}, {30, 66}, 18, 0x7fa39c);
  plank(c, {36, 62}, {112, 8}, 18, 0x7fa39c);
  c.solid(circle({0, 52}, 7), kSteel, 2);
  weeds(c, {-40, 44, 120});
}

}  // namespace art::park
