// The movements that every vehicle has.
#include <algorithm>
#include <cmath>

#include "vehicles/model.h"

namespace art {
namespace {

constexpr int kForwards = 1, kBackwards = -1;
constexpr int kBeltCyclesASecond = 5;

// How many whole times something that happens `rate` times a second fits an animation.
int timesIn(const Animation& animation, double rate) {
  // Whole and at least 1, so that a loop ends as it began: 0.6 s at 2 a second is 1.2, which gives
  // 1.
  return std::max(1, int(std::lround(animation.seconds() * rate)));
}

void blink(const Model& m, Animation& a, double share) {
  // In a one-second wait the eyes shut at 0.5 and open at 0.62. The min below keeps the reopening
  // inside the animation, and a vehicle without an Eyes slot is passed over.
  const double at = a.seconds() * share;
  if (m.roles.contains("Eyes"))
    a.show("Eyes", {{0, "Open"}, {at, "Shut"}, {std::min(at + 0.12, a.seconds()), "Open"}});
}

void laugh(const Model& m, Animation& a) {
  if (m.roles.contains("Mouth")) a.show("Mouth", {{0, "Laugh"}});
}

void flash(const Model& m, Animation& a) {
  if (m.roles.contains("Beacon_Glow")) a.cycle("Beacon_Glow", {"Lit", ""}, timesIn(a, 2));
}

void idle(const Model&, Animation& a, int) { a.bob("body", {0, -3}, timesIn(a, 2)); }

void wait(const Model& m, Animation& a, int) {
  a.bob("body", {0, -4}, timesIn(a, 2));
  blink(m, a, 0.5);
  flash(m, a);
}

void run(const Model& m, Animation& a, int direction) {
  const double s = a.seconds();
  // At rest on the springs at each half second, as the standing picture shows it: the petrol station swaps
  // the two 3.5 s into this loop.
  a.bob("body", {0, 5}, timesIn(a, 2));
  a.rotate("body", {{0, 0}, {s * 0.3, 0.6 * direction}, {s * 0.7, -0.3 * direction}, {s, 0}});
  m.roll(a, direction);
  laugh(m, a);
  flash(m, a);
}

void brake(const Model& m, Animation& a, int direction) {
  const double s = a.seconds();
  // Tilts first against the way that run leans, then rebounds and settles at 0, so that the body
  // ends level.
  a.rotate("body", {{0, 0}, {s * 0.3, -2.0 * direction}, {s * 0.7, 0.8 * direction}, {s, 0}});
  a.move("body", {{0, {}}, {s * 0.3, {8 * direction, -3}}, {s, {}}});
  blink(m, a, 0.2);
}

struct Standard {
  const char* name;
  double seconds;
  void (*key)(const Model&, Animation&, int direction);
  int direction;
};
constexpr Standard kStandards[] = {
    {"Idle", 1, idle, 0},
    {"Idle2", 1, wait, 0},
    {"Run_Front", 1, run, kForwards},
    {"Run_Back", 1, run, kBackwards},
    {"Run_Front_Brake", 0.6, brake, kForwards},
    {"Run_Back_Brake", 0.6, brake, kBackwards},
};

}  // namespace

Animation& Model::work(const std::string& name, double seconds) {
  Animation& a = rig.animation(name, seconds);
  a.bob("body", {0, -2}, timesIn(a, 4));
  laugh(*this, a);
  flash(*this, a);
  // At 3 s the blink comes at 2.4; an animation under 1.5 s has none.
  if (seconds >= 1.5) blink(*this, a, 0.8);
  return a;
}

void Model::roll(Animation& animation, int direction) const {
  // Forwards is a negative angle, and whole turns bring a wheel back to where it started.
  for (const Roller& roller : rollers)
    animation.spin(roller.bone, -360 * direction * timesIn(animation, roller.turns));
  for (Belt belt : belts) {
    // The first frame keeps its place, so both directions start from the same picture: A B C D
    // becomes A D C B. The belt is a copy, which leaves the model's own order untouched, and needs
    // at least one frame.
    if (direction == kBackwards) std::reverse(belt.frames.begin() + 1, belt.frames.end());
    animation.cycle(belt.slot, belt.frames, timesIn(animation, kBeltCyclesASecond));
  }
}

void Model::addStandardAnimations() {
  for (const Standard& standard : kStandards) {
    Animation& own = rig.animation(standard.name, standard.seconds);
    // The usual movements are keyed on a separate animation of the model's own length, from which
    // complete() fills in what the model left unkeyed.
    Animation usual(own.seconds());
    standard.key(*this, usual, standard.direction);
    own.complete(usual);
  }
}

}  // namespace art
