// Vehicle 16: the tipper, which pours sand and concrete.
#include <algorithm>
#include <cmath>
#include <span>

#include "vehicles/lorry.h"

namespace art {
namespace {

enum Piece { FrontWheel = 1, BackWheel, Tank, Cabin, Tub, Chassis };

constexpr double kWheelRadius = 100, kAxleHeight = 156, kGround = kAxleHeight - kWheelRadius;
constexpr Point kHinge{-300, 282}, kLip{-462, 425}, kRamFoot{-40, 250}, kRamTip{-40, 330};
constexpr double kTipAngle = 36;

// The scenes show one load at a time by its slot, so the stream is a frame of the load's own slot.
struct Load {
  const char* slot;
  Color color;
};
constexpr Color kLoadSand = 0xeec068, kWetConcrete = 0xb4b9bf;
constexpr Load kLoads[] = {{"Truck_Sand", kLoadSand},   {"Truck_Sand_2", kLoadSand},
                           {"Truck_Sand_3", kLoadSand}, {"Dam_Sand", kLoadSand},
                           {"Cement", kWetConcrete},    {"Concrete", kWetConcrete}};

Point tipped(Point p) { return kHinge + rotated(p - kHinge, kTipAngle); }

void drawGrains(Canvas& c, const Shape& shape, Color color, unsigned seed) {
  const Box box = shape.bounds();
  auto scope = c.clip(shape);
  int i = 0;
  for (Point p : scatter(box, int(box.w * box.h / 1100), seed)) {
    c.fill(circle(p, 3 + i % 3), i % 2 ? darker(color, 0.16) : lighter(color, 0.45));
    ++i;
  }
}

// The heap above the rim; as `left` falls from 1 it slides to the tail and sinks, and at the end of the pour
// what `remains` of it shrinks away.
void drawHeap(Canvas& c, Color color, double left, double tail, double remains = 1) {
  const Box box{tail, 415, (170 + 340 * left) * remains, (45 + 75 * left) * remains};
  const Shape heap = polygon(curve({box.at(0, 0), box.at(0.12, 0.5), box.at(0.33, 0.92), box.at(0.48, 0.86),
                                    box.at(0.64, 1), box.at(0.86, 0.55), box.at(1, 0)}));
  c.solid(heap, color);
  drawGrains(c, heap, color, 1);
}

// Drawn on the tub tipped by `angle`, but upright; `width` thins it to a trickle. A stream that has `left`
// the lip is only its lower part, falling.
void drawStream(Canvas& c, Color color, int frame, double angle = kTipAngle, double width = 1,
                bool left = false) {
  auto upright = c.rotate(-angle, kHinge);
  const Point lip = kHinge + rotated(kLip - kHinge, angle), foot{lip.x - 62, kGround + 14};
  auto falling = c.clip(rect(lip.x - 600, kGround - 200, 1200, left ? lip.y - kGround + 50 : 2000));
  auto thinner = c.scale(width, 1, lip);
  const double sway = frame % 2 ? 5 : -5;
  Shape stream = polygon(
      curve({lip + Point{50, 62}, lip + Point{-25, 36}, lip + Point{-72 + sway, -50}, foot + Point{-40, 0}}) +
      curve({foot + Point{40, 0}, lip + Point{-14 + sway, -75}, lip + Point{20, 0}}));
  const double spread = 80 + frame * 4;
  stream +=
      polygon(curve({foot + Point{-spread, -16}, foot + Point{-spread * 0.62, 16}, foot + Point{0, 46 + sway},
                     foot + Point{spread * 0.62, 18}, foot + Point{spread, -16}}));
  c.solid(stream, color);
  drawGrains(c, stream, color, frame);
  Random random(frame);
  for (int i = 0; i < 6; ++i)
    c.solid(circle(foot + polar(random.between(75, 110), 15 + i * 30), random.between(4, 8)), color, 2.5);
}

// A key of the body's tilt. Between keys it eases in and out, as the animation eases it.
struct Tilt {
  double time, degrees;
};

double tiltAt(std::span<const Tilt> tilts, double time) {
  for (size_t i = 1; i < tilts.size(); ++i) {
    if (time > tilts[i].time) continue;
    const Tilt &from = tilts[i - 1], &to = tilts[i];
    const double t = std::clamp((time - from.time) / (to.time - from.time), 0.0, 1.0);
    return std::lerp(from.degrees, to.degrees, t * t * (3 - 2 * t));
  }
  return tilts.back().degrees;
}

// How the body tips to pour, and comes down again.
struct Pour {
  static constexpr double kUp = 0.3, kLowering = 0.3;
  static constexpr int kFrames = 8, kTrickles = 3;
  static constexpr double kTrickle = kLowering * 0.8 / kTrickles;
  double lowered;  // the body lies flat again

  double down() const { return lowered - kLowering; }
  std::vector<Tilt> tilts() const { return {{0, 0}, {kUp, kTipAngle}, {down(), kTipAngle}, {lowered, 0}}; }
  // The n-th trickle shows from this moment for a while.
  double trickle(int n) const { return down() + kTrickle * (n - 1); }
  double whileTrickling(int n) const { return trickle(n) + kTrickle / 2; }
  double emptied() const { return trickle(kTrickles + 1); }
};

// Scenes replace Sand_Eject 1.05 s and 1.5 s into it, and hide the load as late as 1.8 s, with the sand that
// it pours still growing. So the body is flat at 1.05 s, with the last of the stream just reaching the
// ground, and then tips twice more to shake out what is left, flat again at 1.5 s and by 2 s. Sand_Eject_2
// plays out.
constexpr Pour kQuickPour{1.05}, kSlowPour{3.0};
constexpr double kShakeTilt = 20, kShakeSeconds = 0.45;
constexpr double kShakes[] = {kQuickPour.lowered, kQuickPour.lowered + kShakeSeconds};

std::vector<Tilt> shakingTilts() {
  std::vector<Tilt> tilts = kQuickPour.tilts();
  for (const double shake : kShakes) {
    tilts.insert(tilts.end(),
                 {{shake + 0.15, kShakeTilt}, {shake + 0.27, kShakeTilt}, {shake + kShakeSeconds, 0}});
  }
  tilts.push_back({2, 0});
  return tilts;
}

// The frames of one shake, from its start: each until the next, thinner where the body tilts less.
struct Spurt {
  const char* frame;
  double from, width;
};
constexpr Spurt kSpurts[] = {
    {"Shake_1", 0.05, 0.45}, {"Shake_2", 0.12, 0.6}, {"Shake_3", 0.2, 0.6}, {"Shake_4", 0.28, 0.45}};
constexpr double kLastFalls = 0.36;  // then nothing pours until the shake ends

// Draws frame `index` of the stream as it shows from `from` to `until` in Sand_Eject, upright at its middle.
Drawing spurt(Color color, int index, double from, double until, double width, bool left = false) {
  const double angle = tiltAt(shakingTilts(), (from + until) / 2);
  return [=](Canvas& c) { drawStream(c, color, index, angle, width, left); };
}

void addLoads(Model& m) {
  for (const Load& load : kLoads) {
    const Color color = load.color;
    std::vector<Rig::Frame> frames{{"Heap", [=](Canvas& c) { drawHeap(c, color, 1, -415); }}};
    for (int i = 1; i <= Pour::kFrames; ++i) {
      frames.push_back({numbered("Pour_%d", i), [=](Canvas& c) {
                          drawStream(c, color, i);
                          drawHeap(c, color, 1 - double(i) / Pour::kFrames, kLip.x);
                        }});
    }
    // The last of it runs out as the body comes down, each trickle upright at the tilt that it shows at.
    for (int i = 1; i <= Pour::kTrickles; ++i) {
      const double remains = 1 - double(i) / (Pour::kTrickles + 1);
      const double angle = tiltAt(kQuickPour.tilts(), kQuickPour.whileTrickling(i));
      frames.push_back({numbered("Trickle_%d", i), [=](Canvas& c) {
                          drawStream(c, color, Pour::kFrames + i, angle, remains);
                          drawHeap(c, color, 0, kLip.x, remains);
                        }});
    }
    frames.push_back({"Falling", spurt(color, Pour::kFrames + Pour::kTrickles + 1, kQuickPour.emptied(),
                                       kQuickPour.lowered, 0.3, true)});
    const double shake = kShakes[0];
    for (size_t i = 0; i < std::size(kSpurts); ++i) {
      const double until = i + 1 < std::size(kSpurts) ? kSpurts[i + 1].from : kLastFalls;
      frames.push_back({kSpurts[i].frame,
                        spurt(color, int(i) + 1, shake + kSpurts[i].from, shake + until, kSpurts[i].width)});
    }
    // What is shaken out last falls on below where the last spurt left the lip, so it is drawn at that
    // spurt's tilt: at the body's tilt as it shows, it would fall from a lip that has moved on.
    const Spurt& last = kSpurts[std::size(kSpurts) - 1];
    frames.push_back(
        {"Shaken", spurt(color, 7, shake + last.from, shake + kLastFalls, last.width * 0.6, true)});
    m.part({kNoPiece}, load.slot, "heap", frames);
  }
}

void drawTub(Canvas& c) {
  c.solid(polygon({{95, 420}, {150, 420}, {172, 484}, {330, 490}, {330, 512}, {140, 512}}, 9), kOrange, 4.5);
  c.shaded(polygon({{-320, 282}, {112, 282}, {150, 430}, kLip, {-455, 395}}, 14), kOrange, 4.5);
  for (double x : {-290, -200, -110, -20, 70}) c.line({x - 8, 316}, {x + 6, 392}, darker(kOrange, 0.16), 18);
  c.solid(rect(-468, 414, 628, 28, 13), lighter(kOrange, 0.22), 4, outlineOf(kOrange));
  c.highlight({{-444, 430}, {-290, 430}}, 6);
  drawPin(c, kHinge + Point{0, 8});
}

void keyTilts(Animation& a, std::span<const Tilt> tilts) {
  const Point reach = tipped(kRamTip) - kRamFoot, stretched{1, length(reach) / length(kRamTip - kRamFoot)};
  Animation::Keys<double> tub, ram;
  Animation::Keys<Point> stretch;
  for (const Tilt& tilt : tilts) {
    const double share = tilt.degrees / kTipAngle;
    tub.push_back({tilt.time, tilt.degrees});
    ram.push_back({tilt.time, (direction(reach) - 90) * share});
    stretch.push_back({tilt.time, lerp(Point{1, 1}, stretched, share)});
  }
  a.rotate("tub", tub).rotate("ram", ram).scale("ram", stretch);
}

// The body tips up, holds while the load pours, and is flat again by `pour.lowered`; the animation lasts
// `seconds` all the same, since the scenes time their steps by it.
Animation::Keys<std::string> pourFrames(const Pour& pour) {
  const double up = Pour::kUp, down = pour.down();
  Animation::Keys<std::string> frames{{0, "Heap"}};
  for (int i = 0; i < Pour::kFrames; ++i)
    frames.push_back({up - 0.05 + (down - up) * i / Pour::kFrames, numbered("Pour_%d", i + 1)});
  for (int i = 1; i <= Pour::kTrickles; ++i) frames.push_back({pour.trickle(i), numbered("Trickle_%d", i)});
  return frames;
}

void addAnimations(Model& m) {
  Animation& quick = m.work("Sand_Eject", 2);
  keyTilts(quick, shakingTilts());
  Animation::Keys<std::string> frames = pourFrames(kQuickPour);
  frames.push_back({kQuickPour.emptied(), "Falling"});
  // Each shake's first spurt follows on from what fell before it, with no gap in which nothing shows: the
  // water park plays this at 0.4 of its speed, and a spurt would then start out of nothing.
  for (const double shake : kShakes) {
    for (const Spurt& burst : kSpurts) frames.push_back({shake + burst.from, burst.frame});
    frames.push_back({shake + kLastFalls, "Shaken"});
  }
  frames.push_back({kShakes[1] + kShakeSeconds, ""});
  for (const Load& load : kLoads) quick.show(load.slot, frames);

  Animation& slow = m.work("Sand_Eject_2", 3);
  keyTilts(slow, kSlowPour.tilts());
  frames = pourFrames(kSlowPour);
  frames.push_back({kSlowPour.emptied(), ""});
  for (const Load& load : kLoads) slow.show(load.slot, frames);

  m.work("Fill_Bucket", 0.5).move("body", {{0, {}}, {0.12, {0, -16}}, {0.32, {0, 5}}, {0.5, {}}});
  m.work("Dam_Sand_Fill_Up_2", 3).scale("heap", {{0, {0.4, 0.05}}, {0.5, {0.4, 0.05}}, {1.5, {1, 1}}});
}

void describe(Model& m) {
  m.assembly = {.origin = {536, 69},
                .scale = 0.89,
                .silhouette = {520, 311},
                .targets = {{712, 225}, {341, 223}, {544, 217}, {781, 334}, {474, 404}, {576, 272}}};
  m.standing = {.scale = 0.89,
                .size = {822, 396},
                .pump = {{-453, 92}, {-466, 370}},
                .wash = {{566, 111}, {554, 390}},
                .water = {553, 365},
                .tyres = {{607, 59}, {232, 57}},
                .washTyres = {{607, 59}, {234, 57}},
                .cap = {438, 112}};
  const Point front{m.tyre(1).x, kAxleHeight}, back{m.tyre(2).x, kAxleHeight};
  m.bone("tub", kHinge);
  m.bone("heap", {-160, 420}, "tub");
  m.bone("ram", kRamFoot);

  addShadow(m, -420, 440, kGround);
  m.part(kNoPiece, "Ram", "ram", [](Canvas& c) {
    c.solid(rect(around(lerp(kRamFoot, kRamTip, 0.5), 18, 80)), kSilver, 2.5);
    c.solid(rect(kRamFoot.x - 16, kRamFoot.y, 32, 42), kSteel, 2.5);
  });
  // The frame runs on under the cab, which hides its end, so that the piece has its middle on its target.
  m.part(Chassis, "Chassis", "body", [](Canvas& c) { drawChassis(c, {-345, 222, 770, 62}); });
  m.carryCargo("tub");
  addLoads(m);
  m.part(Tub, "Bucket", "tub", drawTub);
  const Cab cab{
      .box = {172, 212, 258, 262}, .style = Cab::Snub, .paint = kRed, .trim = kCream, .faceSize = 1.1};
  addCab(m, Cabin, cab);
  m.part(Cabin, "Mudguard", "body",
         [=](Canvas& c) { drawMudguard(c, front, front, kWheelRadius - 4, kCream); });
  addTank(m, Tank, {-70, 165, 150, 90});
  // A step hangs from the tank on two straps, for climbing up to the tub.
  m.part(Tank, "Tank_Step", "body", [](Canvas& c) {
    for (double x : {-44.0, 50.0}) c.solid(rect(x - 6, 104, 12, 64, 3), kSteel, 2.5);
    c.solid(rect(-56, 96, 122, 18, 6), kCharcoal, 3);
  });
  addWheel(m, {BackWheel, 2}, back, kWheelRadius, kYellow);
  addWheel(m, {FrontWheel, 1}, front, kWheelRadius, kYellow);
  addAnimations(m);
}

const Vehicle tipper{kTipper, describe};

}  // namespace
}  // namespace art
