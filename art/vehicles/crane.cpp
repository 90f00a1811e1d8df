// Vehicle 11: the crawler crane, with a telescopic boom.
#include "vehicles/crane.h"

#include "vehicles/cab.h"
#include "vehicles/fittings.h"
#include "vehicles/running_gear.h"

namespace art::crane {
namespace {

enum Piece { Hook = 1, Track, Cabin, Ram, Winch, Boom, Jib };

constexpr Color kPaint = kPurple;
constexpr Point kPivot{-70, 415}, kTip{495, 571};
constexpr Point kRamFoot{70, 335}, kRamHead{228, 478};

// Draws with the pivot as the origin and the boom along x.
Drawing alongBoom(const Drawing& drawing) {
  return [=](Canvas& c) { c.place(drawing, kPivot, 1, direction(kTip - kPivot)); };
}

void drawBoom(Canvas& c) {
  c.shaded(rect(-42, -38, 432, 76, 22), kYellow, 4.5);
  Points lattice;
  for (int i = 0; i <= 8; ++i) lattice.push_back({42 + i * 36, i % 2 ? 19 : -19});
  c.line(lattice, darker(kYellow, 0.24), 7);
  c.solid(rect(362, -43, 36, 86, 9), kPaint);
  drawPin(c, {}, 20);
}

// It reaches into the boom only as far as the boom's end at its furthest out, 211 over the school, so
// that the jib's piece has its middle on its target.
void drawMiddleSection(Canvas& c) {
  c.shaded(rect(176, -29, 309, 58, 8), kOrange);
  c.highlight({{206, 15}, {450, 15}});
  c.solid(rect(466, -34, 24, 68, 8), kPaint);
}

void drawTopSection(Canvas& c) {
  const double reach = length(kTip - kPivot);
  c.shaded(rect(230, -20, reach - 230, 40, 8), kYellow);
  c.highlight({{270, 8}, {reach - 50, 8}}, 4);
  c.solid(circle({reach, 0}, 37), kPaint);
  c.solid(circle({reach, 0}, 23), kSilver, 3);
  drawPin(c, {reach, 0}, 10);
}

void drawHook(Canvas& c) {
  for (double side : {-12, 12}) c.line(kTip + Point{side, -34}, kHookAtRest + Point{side, 70}, kCharcoal, 5);
  auto scope = c.at(kHookAtRest);
  c.tube(Points{{0, 50}, {0, 36}} + arc({0, 12}, 20, 110, 375), kSilver, 12, 3.5);
  drawHazardStripes(c, {-29, 42, 58, 44}, 14);
  drawPin(c, {0, 64}, 10);
}

// Its frame reaches down into the cab, which hides it, so that the piece has its middle on its target.
void drawWinch(Canvas& c) {
  c.shaded(rect(-10, 254, 126, 90, 16), kSteel);
  c.shaded(polygon({{-128, 320}, {40, 320}, {-40, 450}, {-100, 450}}, 20), kSteel);
  const Point drum{-122, 392};
  c.solid(circle(drum, 34), kSilver);
  for (double radius : {25, 17}) c.stroke(circle(drum, radius), kCharcoal, 4);
  drawPin(c, drum, 9);
}

void drawEngineHouse(Canvas& c) {
  c.solid(rect(-95, 116, 200, 40, 8), kSteel);
  c.shaded(rect(-158, 146, 180, 214, 26), kPaint, 4.5);
  drawVents(c, {-132, 222, 70, 58}, kPaint);
  drawHazardStripes(c, {-158, 168, 130, 36});
}

void addBoom(Model& m) {
  const Point ramStroke = kRamHead - kRamFoot;
  m.bone("boom", kPivot);
  m.bone("middle", kPivot, "boom");
  m.bone("top", kPivot, "middle");
  m.bone("ram", kRamFoot);
  m.bone("rod", kRamHead, "boom");
  m.part(Ram, "Rod", "rod", [=](Canvas& c) {
    c.solid(capsule(kRamHead, kRamHead - ramStroke * 0.9, 16), lighter(kSilver), 3, kSteel);
  });
  m.part(Ram, "Ram", "ram", [=](Canvas& c) {
    c.solid(capsule(kRamFoot, kRamFoot + ramStroke * 0.66, 32), kSteel);
    drawPin(c, kRamFoot, 19);
  });
  m.part(Winch, "Winch", "body", drawWinch);
  m.part(Jib, "Boom_Top", "top", alongBoom(drawTopSection));
  m.part(Jib, "Boom_Middle", "middle", alongBoom(drawMiddleSection));
  m.part(Boom, "Boom", "boom", alongBoom(drawBoom));
}

// Luffs and telescopes the boom so that its tip stays over the hook.
void keyTrip(Model& m, const Trip& trip) {
  const Point rest = kTip - kPivot;
  Animation::Keys<double> luffs, ramTurns, rodTurns;
  Animation::Keys<Point> slides, hookMoves;
  for (const double time : trip.keyTimes()) {
    const Point moved = trip.hookAt(time) - kHookAtRest;
    const double luff = direction(rest + moved) - direction(rest);
    const double ramTurn =
        direction(kPivot + rotated(kRamHead - kPivot, luff) - kRamFoot) - direction(kRamHead - kRamFoot);
    hookMoves.push_back({time, moved});
    luffs.push_back({time, luff});
    slides.push_back({time, polar((length(rest + moved) - length(rest)) / 2, direction(rest))});
    ramTurns.push_back({time, ramTurn});
    rodTurns.push_back({time, ramTurn - luff});
  }
  m.work(trip.animation, trip.seconds())
      .move("body", {{0, {}}})  // or a load that has been set down would throb with it
      .move("hook", hookMoves, Ease::Linear)
      .rotate("boom", luffs, Ease::Linear)
      .move("middle", slides, Ease::Linear)
      .move("top", slides, Ease::Linear)
      .rotate("ram", ramTurns, Ease::Linear)
      .rotate("rod", rodTurns, Ease::Linear);
}

void describeCrane(Model& m) {
  m.assembly = {
      .origin = {472, 90},
      .silhouette = {651, 413},
      .targets = {{967, 592}, {473, 185}, {466, 354}, {580, 497}, {451, 443}, {591, 557}, {790, 612}}};
  m.standing = {.size = {730, 520},
                .pump = {{-667, 56}, {-466, 430}},
                .wash = {{470, 141}, {671, 510}},
                .water = {650, 461},
                .tyres = {{164, -45}},
                .washesInItsOwnTyres = false,
                .cap = {58, 204}};
  // The car wash shows the drill rig's track under the crane, so the two are alike.
  const Box track{-173, 23, 356, 124};

  addShadow(m, track.x - 26, track.right() + 58, track.y);
  m.bone("hook", kTip);
  m.carryCargo("hook");
  m.hold.stow = hangLoad;
  m.part(Hook, "Hook", "hook", drawHook);
  addBoom(m);
  m.part(Cabin, "Engine", "body", drawEngineHouse);
  addCap(m, Cabin);
  addCab(m, Cabin,
         {.box = {-34, 146, 208, 236}, .paint = kPaint, .trim = kYellow, .iris = kGreen, .lashes = true});
  addTrack(m, Track, track, kRed);

  // The ram's piece reaches back into the winch's frame, so that its middle is its target.
  m.mount(Ram, [](Canvas& c) { c.fill(polygon({{60, 330}, {60, 342}, {-22, 350}, {-22, 335}}, 4), kSteel); });

  keyTrip(m, kHighTrip);
  keyTrip(m, kLowTrip);
  for (const char* run : {"Run_Front", "Run_Back"})
    // Small, since the sites stop the crane at any moment of its loop, with a load that hangs far below.
    m.rig.animation(run, 1).rotate("hook", {{0, 0}, {0.25, -0.7}, {0.75, 0.7}, {1, 0}});
  m.rig.animation("Run_Front_Brake", 0.6).rotate("hook", {{0, 0}, {0.2, 6}, {0.45, -3}, {0.6, 0}});
}

const Vehicle vehicle{kCrane, describeCrane};

}  // namespace
}  // namespace art::crane
