// Vehicle 1: the tree loader, which plucks three trees and stands them in the tipper.
#include "props/plot_trees.h"
#include "vehicles/crawler.h"
#include "vehicles/digger_arm.h"

namespace art {
namespace {

enum Piece { Track = 1, Works, Boom, Guard, Grab, Ram, Jib };

constexpr Color kPaint = 0xf2729f;
constexpr Point kWrist{366, 375}, kHinge{366, 300}, kGrip{366, 235};
constexpr double kSiteScale = 0.8;
constexpr double kGripHeight = 45;  // above a tree's foot
constexpr double kAhead = 90;       // the grab's tilt when it holds a tree upright

// From the parked loader, in the site's units.
struct Lift {
  Point centre;  // of the standing tree's picture
  Point berth;   // of its foot in the tipper
};
constexpr Lift kLifts[] = {{{482, 255}, {478, 150}}, {{350, 383}, {374, 150}}, {{319, 311}, {280, 160}}};

void drawJaw(Canvas& c) {
  const Shape jaw = Path({-10, 14})
                        .bend({88, 16}, {92, -104}, {2, -140})
                        .to({22, -108})
                        .to({14, -92})
                        .to({34, -82})
                        .bend({46, -44}, {20, -22}, {-10, -16})
                        .close();
  c.solid(jaw, kSilver, 4.5, outlineOf(kSteel));
  c.highlight(curve({{36, -12}, {54, -40}, {55, -70}}), 6);
}

void addGrab(Model& m) {
  for (int side : {-1, 1}) {
    const std::string jaw = side < 0 ? "Back_Jaw" : "Front_Jaw";
    m.bone(jaw, kHinge, "Tool");
    m.part(Grab, jaw, jaw, [side](Canvas& c) {
      auto place = c.at(kHinge);
      auto mirror = c.scale(side, 1);
      drawJaw(c);
    });
  }
  m.part(Grab, "Rotator", "Tool", [](Canvas& c) {
    c.solid(capsule(kWrist, kHinge, 30), kSteel);
    c.shaded(rect(around(kHinge + Point{0, 18}, 78, 62), 18), kPaint, 4.5);
    drawPin(c, kWrist);
    drawPin(c, kHinge + Point{0, 12}, 13);
  });
}

// With the grab hanging down a tree lies across it; it stands upright when the grab points ahead.
void addLiftedTree(Model& m) {
  std::vector<Rig::Frame> trees;
  for (int number : {1, 2, 3}) {
    trees.push_back({numbered("Tree_%d", number), [number](Canvas& c) {
                       auto scope = c.at(kGrip - Point{kGripHeight, 0}, 1 / kSiteScale, -kAhead);
                       wildTree(c, number, {}, kWildTreeScale);
                     }});
  }
  m.bone("Tree", kGrip, "Tool");
  m.part({kNoPiece}, "Lifted_Tree", "Tree", trees, false);
}

// Where the wrist is when the grab holds a tree with its foot at a place of the site.
Point wristFor(Point foot) { return foot * (1 / kSiteScale) + Point{kGrip.y - kWrist.y, kGripHeight}; }

void addLift(Model& m, const DiggerArm& arm, int number) {
  const Lift& lift = kLifts[number - 1];
  const Point rooted = wristFor(lift.centre + kWildTreeFoot), loaded = wristFor(lift.berth);
  Animation& a = m.work(numbered("Tree_%d_Eject", number), 2);
  arm.move(a, {arm.rest(0),
               {0.2, rooted, kAhead},
               {0.32, rooted, kAhead},
               {0.7, {rooted.x + 40, 480}, kAhead + 8},
               {1.05, {loaded.x + 40, 450}, kAhead - 8},
               {1.5, loaded, kAhead},
               {1.6, loaded, kAhead},
               arm.rest(2)});
  a.show("Lifted_Tree", {{0, ""}, {0.2, numbered("Tree_%d", number)}, {1.5, ""}});
  a.scale("Tree", {{0.5, {1, 1}}, {1.5, {0.7, 0.7}}});  // to the size that it has as a load
  for (const auto& [jaw, open] : {std::pair{"Back_Jaw", -36.0}, {"Front_Jaw", 36.0}}) {
    a.rotate(jaw, {{0, 0}, {0.12, open}, {0.24, -open / 6}, {1.4, -open / 6}, {1.55, open}, {2, 0}});
  }
}

void drawGuard(Canvas& c) {
  for (int y : {250, 310, 370}) c.tube({{135, y}, {196, y}}, kSteel, 9);
  c.tube(curve({{190, 200}, {197, 300}, {190, 400}, {150, 462}, {100, 470}}), kYellow, 15, 4);
  c.solid(pie({212, 345}, 25, 90, 270) + rect(208, 320, 10, 50, 4), kYellow);
  c.solid(ellipse({219, 345}, 9, 22), 0xffe680, 3.5, outlineOf(kYellow));
}

void describe(Model& m) {
  m.assembly = {
      .origin = {540, 91},
      .silhouette = {640, 437},
      .targets = {{534, 189}, {521, 378}, {603, 608}, {712, 456}, {918, 373}, {723, 598}, {727, 636}},
      .stack = {Jib, Ram, Boom, Guard, Grab, Works, Track}};
  m.standing = {.size = {648, 544},
                .pump = {{-492, 108}, {-369, 509}},
                .wash = {{504, 106}, {631, 509}},
                .water = {611, 449},
                .tyres = {{199, -50}},
                .cap = {90, 134}};

  addShadow(m, -230, 260, 28);
  DiggerArm arm(m, {20, 380}, {95, 604}, kWrist);
  arm.addBoom(Boom, {42, 520}, 68, kYellow);
  arm.addStick(Jib, {64, 630}, 60, kYellow);
  arm.addRam(Ram, {"Boom", {40, 496}}, {"Stick", {222, 496}});
  // The puzzle is cut so that each piece has its middle on its target: the ram's back end comes with the
  // boom, the boom's foot with the cab that hides it, and the stick's lower end with the grab.
  giveAcross(m, "Barrel_1", "Barrel_1_End", Boom, {Cut::Across, 130, true});
  giveAcross(m, "Rod_1", "Rod_1_End", Boom, {Cut::Across, 130, true});
  giveAcross(m, "Boom", "Boom_Foot", Works, {Cut::Along, 403, true});
  giveAcross(m, "Stick", "Stick_End", Grab, {Cut::Along, 412, true});
  addLiftedTree(m);
  addGrab(m);
  m.part(Guard, "Guard", "body", drawGuard);
  giveAcross(m, "Guard", "Guard_Foot", Works, {Cut::Along, 248, true});  // its foot comes with the deck
  m.part(Works, "Exhaust", "body", [](Canvas& c) { drawExhaust(c, {-100, 330}, 430); });
  addUndercarriage(m, Works, {-150, 100, 300, 46});
  addHull(m, Works,
          {.deck = {-192, 176, 392, 24},
           .engine = {-186, 190, 160, 150},
           .rounding = 56,
           .paint = kPaint,
           .vents = {-166, 206, 22, 66},
           .cab = {.box = {-48, 190, 212, 268},
                   .paint = kPaint,
                   .trim = kCream,
                   .faceSize = 1.1,
                   .iris = kGreen,
                   .lashes = true}});
  addTrack(m, Track, {-200, 28, 392, 138}, kYellow);

  for (int number : {1, 2, 3}) addLift(m, arm, number);
  // At rest at each half second, as in the standing picture that replaces the skeleton then.
  m.rig.animation("Run_Front", 1).rotate("Tool", {{0, 0}, {0.25, -6}, {0.5, 0}, {0.75, 3}, {1, 0}});
}

const Vehicle treeLoader{kTreeLoader, describe};

}  // namespace
}  // namespace art
