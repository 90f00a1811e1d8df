// The windows, the door and the hand tools.
#include "kit/pack.h"
#include "props/buildings.h"
#include "props/plants.h"
#include "props/tools.h"
#include "sites/school/building.h"

namespace art::school {
namespace {

// Kinds count from 1 while kKinds counts from 0, hence the `kind - 1` wherever it is read. The
// loops over kinds stop at the door, so it has to stay the last row.
constexpr int kDoor = 4;

struct Kind {
  Size size;
  Points places;
};

// The rows stand in the order of the kinds. The door is 134 high and centred at 304, so its foot
// lies at 304 - 67 = 237, on the lower edge of kFacade.
const Kind kKinds[]{
    {{50, 66},
     {{154, 455}, {219, 455}, {154, 289}, {219, 289}, {765, 452}, {832, 452}, {765, 289}, {832, 289}}},
    {{92, 74}, {{339, 450}, {339, 299}, {647, 453}, {647, 299}}},
    {{56, 78}, {{447, 472}, {540, 472}}},
    {{116, 134}, {{491, 304}}},
};

Box boxOf(int kind) { return around({}, kKinds[kind - 1].size.w, kKinds[kind - 1].size.h); }

// The arc starts `rise` below the top and runs from right to left; the two lower corners then
// close the shape without crossing it.
Shape arched(Box box, double rise) {
  return polygon(arc(box.at(0.5, 1) - Point{0, rise}, box.w / 2, rise, 0, 180) +
                 Points{box.at(0, 0), box.at(1, 0)});
}

// The two kinds in the entrance bay are arched.
Shape shapeOf(int kind, double inset = 0) {
  // Taking the inset off the rise as well keeps the arch springing from the same height. For the
  // door that is 67 - 42 = 25, and with an inset of 5 it is 62 - 37 = 25 again.
  const Box box = boxOf(kind).grown(-inset);
  return kind < 3 ? rect(box, 4) : arched(box, kind == kDoor ? 42 - inset : box.w / 2);
}

void glazed(Canvas& c, int kind) {
  const Box box = boxOf(kind), glass = box.grown(-6);
  const int columns = kind == 2 ? 3 : 2;
  c.solid(shapeOf(kind), kWhite, 3, kSteel);
  c.fill(shapeOf(kind, 5), kSky);
  pane(c, shapeOf(kind, 6.5));
  if (kind == 2) curtains(c, glass);
  // `i` is a double so that i / columns keeps its fraction. Kind 2 gets bars at 1/3 and 2/3, the
  // others a single one at 1/2.
  for (double i = 1; i < columns; ++i) c.line(glass.at(i / columns, 0), glass.at(i / columns, 1), kWhite, 4);
  c.line(glass.at(0, 0.55), glass.at(1, 0.55), kWhite, 4);
  c.solid(rect(box.x - 4, box.y - 3, box.w + 8, 8, 3), kBlue, 2);
  if (kind != 3) return;
  for (int x : {-18, 0, 18}) blossom(c, {x, box.y + 11}, 9, x ? kRed : kYellow);
}

void doubleDoor(Canvas& c) {
  const Box box = boxOf(kDoor);
  c.solid(shapeOf(kDoor), kWhite, 3, kSteel);
  // The leaves are 8 narrower on both sides and 8 lower than the frame, and their rise is 42 - 8 =
  // 34, so both arches spring from the same height.
  c.solid(arched({box.x + 8, box.y, box.w - 16, box.h - 8}, 34), kRed, 3);
  c.line(box.at(0.5, 0), box.at(0.5, 0.93), outlineOf(kRed), 3);
  for (int side : {-1, 1}) {
    c.solid(circle({25 * side, 20}, 16), kWhite, 2, outlineOf(kRed));
    pane(c, circle({25 * side, 20}, 12.5));
    c.fill(rect(around({26 * side, -42}, 32, 28), 4), darker(kRed, 0.12));
    c.solid(circle({9 * side, -12}, 4.5), kYellow, 1.6);
  }
}

void atEveryOpening(Canvas& c, const std::function<void(int kind)>& draw) {
  for (int kind = 1; kind <= kDoor; ++kind) {
    for (Point place : kKinds[kind - 1].places) {
      // The shift lasts as long as `scope` lives, which is one turn of the loop, so the places do
      // not add up.
      const auto scope = c.at(place);
      draw(kind);
    }
  }
}

// A tool that the player has to find gets a white border.
Drawing standingOut(const Drawing& tool) {
  // The tool is captured by value, since the drawing is run after this function has returned.
  return [=](Canvas& c) { c.haloed(kWhite, 6, tool); };
}

// About its centre.
void plasterRoller(Canvas& c) {
  const auto tilted = c.rotate(-14);
  c.tube({{50, 48}, {68, 48}, {68, 8}, {0, -4}, {0, -26}}, kSteel, 7);
  c.shaded(capsule({0, -26}, {0, -70}, 23, 28), kRed);
  c.highlight({{-5, -32}, {-6, -58}}, 4);
  // Roller and drips are joined into one shape, so a single outline runs round them with no line
  // where they meet.
  c.solid(rect(-66, 24, 122, 50, 16) + capsule({-38, 30}, {-38, 12}, 12) + capsule({-12, 30}, {-12, 19}, 11),
          kCream, 4, darker(kSand, 0.35));
  for (int x : {-56, 38}) c.fill(rect(x, 27, 8, 44, 3), kBlue);
  c.line({-36, 62}, {24, 62}, kWhite, 7);
  c.line({-36, 35}, {26, 35}, darker(kCream, 0.08), 6);
}

void addPictures(Pack& pack) {
  for (int kind = 1; kind <= kDoor; ++kind)
    pack.cut(numbered("SV_Window%d.png", kind), {}, nth(opening, kind));
  pack.cut("SV_Tool1.png", {}, standingOut(trowel));
  pack.cut("SV_Tool2.png", {}, standingOut(plasterRoller));
  // The very brush that rides on the flatbed, alike both ways round: it is flipped on its way and goes back
  // to the truck flipped.
  pack.cut("SV_ColorTool.png", {}, placed(evenBrush, {0, 7}, 0.98));
}

const Recipe recipe{"school", addPictures};

}  // namespace

void opening(Canvas& c, int kind) { kind == kDoor ? doubleDoor(c) : glazed(c, kind); }

void openings(Canvas& c) {
  atEveryOpening(c, [&](int kind) { opening(c, kind); });
}

void openingHoles(Canvas& c) {
  // Each hole is 1 smaller than its opening all round, so the opening's frame hides the edge of
  // the hole once it is in place.
  atEveryOpening(c, [&](int kind) { c.fill(shapeOf(kind, 1), 0x5b4440); });
}

}  // namespace art::school
