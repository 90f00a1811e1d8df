// The shop's windows, its door with the steps up to it, and the ladder.
#include <algorithm>

#include "kit/pack.h"
#include "props/buildings.h"
#include "props/plants.h"
#include "sites/town/shop.h"

namespace art::town {
namespace {

constexpr int kShopWindow = 3, kDoor = 4;
constexpr Color kTread = 0xf2d9b8;

void sill(Canvas& c, Box window) {
  c.solid(rect(window.x - 8, window.y - 8, window.w + 16, 11, 4), kTrim, 2.5, kTrimLine);
}

void windowBoxOfFlowers(Canvas& c, Box window) {
  constexpr Color kBlooms[]{kRed, kYellow, kWhite, kPink};
  for (int i = 0; i < 4; ++i) {
    const Point head = window.at(0.14 + 0.24 * i, 0) + Point{0, 8 + i % 2 * 4};
    c.fill(ellipse(head - Point{0, 5}, 14, 8), kGreen);
    blossom(c, head, 9, kBlooms[i]);
  }
  c.shaded(rect(window.x - 5, window.y - 17, window.w + 10, 18, 4), kWood, 2.5);
}

void doubleDoor(Canvas& c, Box box) {
  const Box leaf{box.x, box.y, box.w / 2, box.h};
  door(c, leaf, kJoinery);
  const auto mirrored = c.mirror(box.centre().x);
  door(c, leaf, kJoinery);
}

// The tiled panel under the shop window, down to where its fanlight lands.
void stallRiser(Canvas& c, Box window) {
  const double foot = fanlightFoot(kShopWindow).y;
  for (int i = 0; i < 8; ++i)
    c.solid(rect(window.x + window.w * i / 8, foot, window.w / 8, window.y - 4 - foot, 2),
            i % 2 ? kTrim : kPink, 2, darker(kPink, 0.25));
  sill(c, window);
}

void tread(Canvas& c, Point centre, double width) {
  c.solid(rect(around(centre, width, 17), 3), darker(kTread, 0.09), 2.5, outlineOf(kTread));
  c.fill(rect(around(centre + Point{0, 4}, width - 4, 6), 2), lighter(kTread, 0.4));
}

}  // namespace

void entranceSteps(Canvas& c) {
  constexpr double kMiddle = 628;
  for (int i = 0; i < 4; ++i) tread(c, {kMiddle, kFloor - 9 - 16 * i}, 128 + 12 * i);
  for (int side : {-1, 1}) {
    const Point top{kMiddle + 62 * side, kFloor - 4}, bottom{kMiddle + 80 * side, kFloor - 56}, rise{0, 42};
    c.tube({top, top + rise, bottom + rise, bottom}, kRed, 4, 2);
    c.solid(circle(bottom + rise, 6), kYellow, 2);
  }
}

namespace {

void ladderRun(Canvas& c, Point foot, Point top, int rungs) {
  constexpr Point kHalfWidth{21, 0};
  for (int i = 0; i < rungs; ++i) {
    const Point rung = lerp(foot, top, (i + 0.5) / rungs);
    c.tube({rung - kHalfWidth, rung + kHalfWidth}, lighter(kBlue, 0.55), 6, 2);
  }
  for (Point side : {-kHalfWidth, kHalfWidth}) c.tube({foot + side, top + side}, kBlue, 7, 2.5);
}

void addPictures(Pack& pack) {
  for (int n = 1; n <= 4; ++n) {
    pack.cut(numbered("V9_Window%d.png", n), kShopCentre, nth(fittedWindow, n));
    pack.cut(numbered("V9_MWindow%d.png", n), windowBox(n).centre(), nth(middleWindow, n));
  }
  pack.cut("V9_Window_up1.png", kUpperWindow, carriedUpperWindow);
  pack.cut("V9_Ladder.png", {627, 245}, ladder);
  // Its halves are thrown at the steps, so they are drawn off centre to land where the ladder stands.
  pack.cut("V9_Ladder1.png", kLadderHalf, ladderHalf);
}

const Recipe recipe{"town", addPictures};

}  // namespace

// Each is centred where its middle part lands, and its fanlight lies where its upper part does. The door
// reaches down onto its top step.
Box windowBox(int number) {
  constexpr Box kBoxes[]{
      {814, 335, 84, 100}, {117, 326, 84, 100}, {291, 355, 206, 100}, {573, 280, 110, 180}};
  return kBoxes[number - 1];
}

Point fanlightFoot(int number) {
  constexpr Point kLandings[]{{856, 452}, {152, 452}, {406, 333}, {633, 483}};
  return kLandings[number - 1] - kUpperWindow;
}

// The shop window's fanlight lies on its tiles, in front of the wall.
Shape windowHole(int number) {
  const Box box = windowBox(number).grown(-1);
  const Shape hole = rect(box, 5);
  if (number == kShopWindow) return hole;
  const Point foot = fanlightFoot(number);
  const double low = std::min(box.top(), foot.y) - 8;
  return hole + pie(foot - Point{0, 3}, kFanlightRadius - 1, 0, 180) +
         rect(foot.x - kFanlightRadius + 1, low, 2 * kFanlightRadius - 2, foot.y - low);
}

void windowFrame(Canvas& c, int number) {
  const Box box = windowBox(number);
  if (number == kDoor) return doubleDoor(c, box);
  if (number == kShopWindow) return window(c, box, kJoinery, 1, 1);
  window(c, box, kTrim);
  curtains(c, box.grown(-8));
}

void fanlight(Canvas& c, Point foot, double radius) {
  c.solid(pie(foot, radius, 0, 180), kTrim, 3);
  pane(c, pie(foot + Point{0, 4}, radius - 11, 0, 180));
  for (int degrees : {45, 90, 135}) c.line(foot + Point{0, 4}, foot + polar(radius - 6, degrees), kTrim, 4);
  c.fill(pie(foot + Point{0, 3}, 11, 0, 180), kYellow);
}

void upperWindow(Canvas& c) { fanlight(c, {}, kFanlightRadius); }

// It flies turning by -30 degrees about the point at which its picture is placed, and lands upright.
void carriedUpperWindow(Canvas& c) {
  const auto leaning = c.rotate(-30, kUpperWindow);
  upperWindow(c);
}

void middleWindow(Canvas& c, int number) {
  const Box box = windowBox(number);
  if (number == kShopWindow) stallRiser(c, box);
  windowFrame(c, number);
  if (number < kShopWindow) windowBoxOfFlowers(c, box);
}

// Just the two parts that land there, the upper one in front.
void fittedWindow(Canvas& c, int number) {
  middleWindow(c, number);
  c.place(upperWindow, fanlightFoot(number));
}

// It leans on the roof, beside the cat.
void ladder(Canvas& c) {
  c.shadow({738, 230}, 40, 6);
  ladderRun(c, {738, 230}, {784, 540}, 10);
}

void ladderHalf(Canvas& c) { ladderRun(c, {-11, -76}, {11, 76}, 5); }

}  // namespace art::town
