// The assembly workshop. Its middle is left calm, so that the silhouette reads clearly.
#include "garage/fittings.h"
#include "kit/pack.h"
#include "props/buildings.h"
#include "props/landscape.h"
#include "props/materials.h"
#include "props/street.h"

namespace art {
namespace {

constexpr double kFloor = 215;

// Hand tools are about 100 long and hang from the origin.
void spanner(Canvas& c) {
  // The rectangle is taken from the joined shape, from y -15 up past its top at 0, which opens the
  // jaw. The eye at the other end is only painted on.
  c.solid(
      capsule({0, -20}, {0, -88}, 12) + circle({0, -16}, 16) + circle({0, -88}, 11) - rect(-4, -15, 8, 22, 3),
      kSilver, 2);
  c.fill(circle({0, -88}, 4.5), outlineOf(kSilver));
}

void hammer(Canvas& c) {
  c.solid(rect(-6, -98, 12, 88, 5), kRed, 2.5);
  c.solid(polygon({{-22, -24}, {26, -24}, {12, -3}, {-22, -3}}, 4), kSteel, 2.5);
}

void screwdriver(Canvas& c) {
  c.solid(polygon({{-3, -40}, {3, -40}, {3, -84}, {5, -88}, {2, -99}, {-2, -99}, {-5, -88}, {-3, -84}}),
          kSilver, 2);
  c.solid(rect(-9, -48, 18, 46, 8), kBlue, 2.5);
  c.highlight({{-2, -13}, {-2, -37}}, 3);
}

void toolBoard(Canvas& c, Box box) {
  c.solid(rect(box, 10), lighter(kWood, 0.35), 4, kWood);
  for (double x = box.x + 16; x < box.right() - 8; x += 21)
    for (double y = box.y + 14; y < box.top() - 8; y += 21) c.fill(circle({x, y}, 1.8), kWood);
  // Hung at 0.88 of the board's height, 116 above its lower edge, tools 99 long end 17 above that
  // edge. A board lower than about 113 would let them stick out.
  c.place(spanner, box.at(0.2, 0.88));
  c.place(hammer, box.at(0.52, 0.88));
  c.place(screwdriver, box.at(0.83, 0.88));
}

void toolChest(Canvas& c, Point foot) {
  const auto scope = c.at(foot);
  c.shadow({}, 78);
  // The wheels come first, so that the chest, which starts at 16, covers their tops at 20.
  for (int x : {-42, 42}) c.solid(circle({x, 10}, 10), kCharcoal, 2.5);
  c.solid(rect(-62, 16, 124, 112, 8), kRed, 3.5);
  for (int y : {26, 58, 90}) {
    c.solid(rect(-52, y, 104, 26, 5), lighter(kRed, 0.14), 2, darker(kRed, 0.2));
    c.line({-18, y + 14}, {18, y + 14}, kCream, 5);
  }
  c.solid(rect(-67, 125, 134, 11, 4), kSteel, 3);
}

void hangingLamp(Canvas& c, double x) {
  // The light goes down first, then the bulb, then the shade, which leaves only the bulb's lower
  // part showing.
  c.gradient(polygon({{x - 30, 690}, {x + 30, 690}, {x + 130, 420}, {x - 130, 420}}), alpha(kWhite, 0),
             alpha(kWhite, 0.6));
  c.line({x, 768}, {x, 715}, kSteel, 4);
  c.solid(circle({x, 690}, 13), 0xffeb99, 2.5);
  c.solid(polygon(arc({x, 691}, 40, 30, 0, 180)), kTeal, 3);
}

void walls(Canvas& c) {
  // Ten more on every side keeps the outlines of the wall's shapes off the screen.
  const Box wide = kScreen.grown(10);
  boardedWall(c, rect(wide), kCream, 56);
  brickWall(c, rect(wide.x, kFloor, wide.w, 105), 0xf7d9ae, {64, 26});
  c.solid(rect(wide.x, kFloor + 100, wide.w, 13), lighter(kTeal, 0.4), 2);
  outdoorWindow(c, {410, 520, 200, 120}, kWhite);
  outdoorWindow(c, {720, 520, 200, 120}, kWhite);
  toolBoard(c, {84, 490, 176, 132});
  bunting(c, {335, 738}, {665, 738}, 22);
  bunting(c, {665, 738}, {995, 738}, 22);
  for (double x : {335, 995}) hangingLamp(c, x);
  // Drawn after the lamps and the bunting, the girder lies over the cords and the ends of the
  // strings.
  girder(c, {wide.x, 752}, {wide.right(), 752}, 36, lighter(kBlue, 0.15));
  plank(c, {1030, 520, 140, 14});
  barrel(c, {1066, 536}, 0.6, kYellow);
  barrel(c, {1114, 536}, 0.6, kRed);
}

void workshop(Canvas& c) {
  walls(c);
  speckled(c, groundBelow(kFloor), 0xcdd5de);
  c.fill(rect(kScreen.x, kFloor - 9, kScreen.w, 11), darker(0xcdd5de, 0.12));
  // The bay narrows away from the viewer. An inset of 12 moves the near edge up by 12 but the far
  // edge down by only 8.4, so the striped border between bay(0) and bay(12) looks thinner in the
  // distance.
  const auto bay = [](double inset) {
    return polygon({{110 + 2 * inset, 44 + inset},
                    {1130 - 2 * inset, 44 + inset},
                    {1060 - 1.4 * inset, 186 - inset * 0.7},
                    {180 + 1.4 * inset, 186 - inset * 0.7}},
                   14);
  };
  stripes(c, bay(0), kYellow, kSteel, 26);
  c.fill(bay(12), 0xe1e7ee);
  toolChest(c, {124, 192});
  tyreStack(c, {1108, 190}, 4);
}

// The tray of parts frames a scrolling window 151 x 471 from (-128, 88).
void partsTray(Canvas& c) {
  c.fill(rect(-170, 60, 212, 514, 30), alpha(0x14304a, 0.2));
  c.solid(rect(-170, 68, 210, 511, 30), kBlue);
  c.solid(rect(-170, 86, 195, 475, 14), kWhite, 3, darker(kBlue, 0.25));
  // The screws sit midway in the blue margins: 77 between 68 and 86, 570 between 561 and 579.
  for (int x : {-105, -52, 1})
    for (int y : {77, 570}) c.fill(circle({x, y}, 3.5), lighter(kBlue, 0.6));
}

void addWorkshop(Pack& pack) {
  pack.screen("V1_BG.png", workshop);
  // The cut runs from x -130 to 46 and from y 56 to 584. The tray starts at -170, so its rounded
  // left corners fall outside and that side ends straight, 2 short of the scrolling window.
  pack.cut("V1_Panel.png", {-42, 320}, {176, 528}, partsTray);
}

const Recipe recipe{"garage", addWorkshop};

}  // namespace
}  // namespace art
