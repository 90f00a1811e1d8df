// Vehicle 15: the demolition digger, with a wrecking ball and a drill that folds out for walls.
#include "vehicles/crawler.h"
#include "vehicles/digger_arm.h"

namespace art {
namespace {

enum Piece { Ball = 1, Track, Works, BoomRam, Boom, StickRam, Stick, Drill };

constexpr Point kWrist{352, 330}, kBall{352, 182}, kDrillPivot{398, 478};
constexpr double kBallRadius = 68;

void drawBall(Canvas& c) {
  for (int y : {306, 266})
    c.solid(rect(around({kWrist.x, y}, 26, 40), 13) - rect(around({kWrist.x, y}, 10, 24), 5), kSilver, 3);
  for (int y : {324, 286, 250}) c.solid(rect(around({kWrist.x, y}, 9, 28), 4), kSilver, 3);
  c.solid(rect(around(kBall + Point{0, kBallRadius - 2}, 44, 22), 8), kSteel);
  c.solid(circle(kBall, kBallRadius), kCharcoal, 4.5);
  c.fill(circle(kBall + Point{-7, 9}, kBallRadius - 14), lighter(kCharcoal, 0.14));
  c.highlight(arc(kBall, kBallRadius - 20, 105, 160), 10);
  drawPin(c, kWrist, 12);
}

void drawBang(Canvas& c) {
  const Point at = kBall + Point{kBallRadius * 0.7, -kBallRadius * 0.5};
  c.solid(star(at, 92, 52, 9, 3), kYellow);
  c.fill(star(at, 62, 36, 9, 2), kCream);
}

void drawDrillMotor(Canvas& c) {
  c.shaded(rect(around(kDrillPivot - Point{0, 18}, 52, 72), 16), kRed);
  drawPin(c, kDrillPivot, 9);
}

void drawStripes(Canvas& c) {
  for (int x : {228, 262, 296}) c.line({x - 30, 550}, {x + 30, 430}, kCharcoal, 15);
}

// The ball lands after 0.35 s, on what stands before the digger at the height of its cab.
void addSwing(Model& m, const DiggerArm& arm) {
  Animation& a = m.work("Tap_1", 1);
  arm.move(a, {arm.rest(0),
               {0.17, {325, 385}, -32},
               {0.35, {345, 440}, 44},
               {0.58, {350, 380}, -18},
               {0.8, {355, 345}, 10},
               arm.rest(1)});
  a.rotate("body", {{0, 0}, {0.17, -1}, {0.4, 3}, {0.7, -1}, {1, 0}});
  // The bang flares as the ball lands and dies away after it: the scenes change what the ball hits 0.6 s
  // before the swing ends, at 0.4 s, and the bang neither starts nor ends within 0.1 s of that, so it takes
  // nothing's place and nothing takes its.
  a.show("Bang", {{0, ""}, {0.28, "Bang"}, {0.64, ""}});
  a.fade("Bang", {{0, 0}, {0.28, 0}, {0.34, 1}, {0.48, 1}, {0.64, 0}});
}

void addDrilling(Model& m, const DiggerArm& arm) {
  constexpr double kStart = 0.3, kEnd = 1.7, kStowed = 2.2;
  constexpr int kShakes = 28;
  Animation& a = m.work("Tap_3", kStowed);
  const Point drawnBack{335, 345};
  arm.move(a,
           {arm.rest(0), {kStart, drawnBack, -22}, {kEnd, kWrist, -26}, {2, kWrist, 6}, arm.rest(kStowed)});
  Animation::Keys<Point> slide{{0, {}}};
  for (int i = 0; i <= kShakes; ++i) {
    slide.push_back({kStart + (kEnd - kStart) * i / kShakes, Point{-28, -105} + Point{5, -5} * (i % 2)});
  }
  slide.push_back({kStowed, {}});
  a.move("Drill", slide).rotate("Drill", {{0, 0}, {kStart, 30}, {kEnd, 30}, {kStowed, 0}});
  a.scale("Drill", {{0, {1, 1}}, {kStart, {1.25, 1.25}}, {kEnd, {1.25, 1.25}}, {kStowed, {1, 1}}});
  turnScrew(a, "Drill", kStart, kEnd);
  spray(a, kStart, kEnd);
}

void describe(Model& m) {
  m.assembly = {
      .origin = {474, 12},
      .scale = 1.2,
      .silhouette = {613, 420},
      .targets = {
          {908, 238}, {458, 190}, {462, 369}, {666, 464}, {756, 542}, {843, 655}, {945, 509}, {973, 505}}};
  m.standing = {.scale = 1.2,
                .size = {710, 648},
                .pump = {{-624, 5}, {-466, 410}},
                .wash = {{486, 43}, {651, 450}},
                .water = {625, 451},
                .tyres = {{177, 77}},
                .washTyres = {{177, 74}},
                .cap = {99, 274}};

  addShadow(m, -195, 210, 92);
  DiggerArm arm(m, {95, 280}, {350, 520}, kWrist);
  m.bone("Drill", kDrillPivot, "Stick");
  arm.addRam(StickRam, {"Boom", {195, 494}}, {"Stick", {350, 582}}, 20);
  arm.addBoom(Boom, {185, 455}, 72, kYellow, drawStripes);
  arm.addStick(Stick, {350, 582}, 54, kBlue);
  // The drill hangs under a bracket that stands out from the stick.
  m.part(Stick, "Drill_Bracket", "Stick", [](Canvas& c) {
    c.solid(rect(372, 499, 52, 22, 8), kSteel, 3);
    drawPin(c, {410, 510}, 6);
  });
  addScrew(m, Drill, "Drill", {kDrillPivot - Point{0, 50}, 118, 52, 105, kSilver});
  m.part(Drill, "Drill_Motor", "Drill", drawDrillMotor);
  arm.addRam(BoomRam, {"body", {152, 236}}, {"Boom", {190, 446}}, 22);
  m.part({kNoPiece}, "Bang", "Tool", {{"Bang", drawBang}}, false);
  m.part(Ball, "Ball", "Tool", drawBall);
  addSpray(m, "root", {468, 195}, kBrick);
  m.part(Works, "Exhaust", "body", [](Canvas& c) { drawExhaust(c, {-98, 330}, 408, 18); });
  addBeacon(m, Works, {22, 448}, kRed, 0.85);
  const Cab cab{
      .box = {-42, 220, 180, 228}, .paint = kBlue, .trim = kYellow, .faceSize = 0.95, .iris = kBark};
  addUndercarriage(m, Works, {-110, 120, 200, 70});
  addHull(m, Works,
          {.deck = {-157, 208, 328, 20},
           .engine = {-152, 220, 125, 118},
           .paint = kBlue,
           .vents = {-138, 268, 22, 52},
           .cab = cab,
           .ornament = [](Canvas& c) {
             drawHazardStripes(c, {-160, 224, 140, 30});
           }});
  addTrack(m, Track, {-176, 92, 330, 112});
  // The boom's foot and its ram's foot, behind the cab, come with the cab's piece, and the chain with the
  // stick's, so that the ball, the boom and its ram each have their middle on their target.
  giveAcross(m, "Boom", "Boom_Foot", Works, {Cut::Along, 349, true});
  giveAcross(m, "Barrel_2", "Barrel_2_Foot", Works, {Cut::Along, 296, true});
  giveAcross(m, "Ball", "Chain", Stick, {Cut::Along, 264});
  // The stick ram's foot, on the boom, comes with the boom.
  giveAcross(m, "Barrel_1", "Barrel_1_Foot", Boom, {Cut::Across, 236, true});
  giveAcross(m, "Rod_1", "Rod_1_Foot", Boom, {Cut::Across, 236, true});
  // The stick's chain runs on behind the ball in its piece, so that with the drill's bracket its middle
  // lies on its target, beside the stick.
  m.mount(Stick, [](Canvas& c) {
    const Point link{kWrist.x, 246};
    c.solid(rect(around(link, 26, 40), 13) - rect(around(link, 10, 24), 5), kSilver, 3);
  });

  arm.move(m.rig.animation("Idle2", 0.7), {arm.rest(0), {0.2, kWrist, 2}, {0.5, kWrist, -2}, arm.rest(0.7)});
  // The ball hangs straight at each half second, as in the standing picture that replaces the skeleton then.
  m.rig.animation("Run_Front", 1).rotate("Tool", {{0, 0}, {0.25, -9}, {0.5, 0}, {0.75, 3}, {1, 0}});
  m.rig.animation("Run_Back", 1).rotate("Tool", {{0, 0}, {0.25, 9}, {0.5, 0}, {0.75, -3}, {1, 0}});
  addSwing(m, arm);
  addDrilling(m, arm);
}

const Vehicle demolitionDigger{kDemolitionDigger, describe};

}  // namespace
}  // namespace art
