// How the crane carries the sites' loads to their places.
#include <algorithm>
#include <cmath>

#include "vehicles/cargo.h"
#include "vehicles/crane.h"

namespace art::crane {
namespace {

constexpr double kKeysASecond = 20;
constexpr double kSettleSeconds = 0.15;
// A load that would cover the cab or drag on the ground is carried smaller, and grows on its way.
constexpr double kWidestCarried = 700, kLongestDrop = 385;

// Where a site parks the crane. One with a negative x scale faces left.
struct Stand {
  Point origin, scale;

  Point inVehicle(Point inLayer) const {
    return {(inLayer.x - origin.x) / scale.x, (inLayer.y - origin.y) / scale.y};
  }
};
constexpr Point kFacingRight{0.7, 0.7}, kFacingLeft{-0.8, 0.8};

struct Delivery {
  Stand stand;
  const Trip& trip;
  Halt halt;  // at which the load is where its site drew it
};

constexpr const char* kOldHouse = "rop-with-house";
const std::map<std::string, Delivery> kDeliveries = {
    {"Roof", {{{372, 267}, kFacingRight}, kHighTrip, kOverHouse}},
    {"Bridge_Part", {{{47, 232}, kFacingRight}, kLowTrip, kOverRiver}},
    {"Bridge_Ralling", {{{47, 232}, kFacingRight}, kLowTrip, kOverRiver}},
    {"School_Roof", {{{37, 71}, kFacingRight}, kHighTrip, kOverSchool}},
    {kOldHouse, {{{800, 189}, kFacingLeft}, kHighTrip, kAtOldHouse}},
    {"wheel", {{{701, 71}, kFacingLeft}, kLowTrip, kOverBank}},
    {"Roof 2", {{{741, 151}, kFacingLeft}, kHighTrip, kOverFront}},
    {"bridge", {{{1037, -11}, kFacingLeft}, kLowTrip, kBackAtRest}},
    {"Taital-copy", {{{157, 171}, kFacingRight}, kHighTrip, kOverFront}},
};

// Where the crane and the low-loader stand when the old house is handed over.
constexpr Stand kBesideLowLoader{{1202, 219}, kFacingLeft};
constexpr Point kLowLoaderStand{838, 82};

// Where the top of a load's slings is, and the load's size as a share of what its site drew.
struct Pose {
  Point apex;
  double size = 1;
};

// A load on the crane. Its drawing and bounds are in vehicle coordinates, about the top of its slings.
struct Slung {
  std::string slot;
  Drawing drawing;
  Box bounds;
  double carriedSize;
};

Slung sling(const Rig::Slot& load, const Delivery& delivery) {
  const Drawing drawing = [inLayer = load.frames.front().drawing, delivery](Canvas& c) {
    auto moved = c.at(delivery.stand.inVehicle({}) - delivery.halt.hook);
    auto scaled = c.scale(1 / delivery.stand.scale.x, 1 / delivery.stand.scale.y);
    inLayer(c);
  };
  const Box bounds = inkBounds(drawing);
  return {load.name, drawing, bounds,
          std::min({1.0, kWidestCarried / bounds.w, kLongestDrop / std::abs(bounds.y)})};
}

// The load's highest point on an upright line.
Point topAt(const Slung& load, double across) {
  const Box line{load.bounds.at(across, 0).x - 1, load.bounds.y, 2, load.bounds.h};
  const Image column = render(load.drawing, line);
  int row = 0;
  while (row < column.height - 1 && column.alphaAt(0, row) < 200) ++row;
  return line.at(0.5, 1) - Point{0, row};
}

// The slings run from two points on the load's top up to the hook. Once the hook lets go, they fall onto the
// load in kSlackFrames frames: `slack` is how far they have fallen, from 0 (taut) to 1 (off).
constexpr int kSlackFrames = 3;
constexpr double kSlackSeconds = 0.15;

Drawing carried(const Slung& load, double slack) {
  const Point left = topAt(load, 0.28) - Point{0, 6}, right = topAt(load, 0.72) - Point{0, 6};
  return [=](Canvas& c) {
    auto scope = c.at(kHookAtRest, load.carriedSize);
    if (slack < 1) {
      const double width = 6 / load.carriedSize, outline = 2.5 / load.carriedSize;
      if (slack == 0) {
        c.tube(Points{left, {}, right}, kBark, width, outline);
      } else {
        // Each leg falls away from the other, bowing outwards as it goes slack.
        for (Point foot : {left, right}) {
          const Point end = lerp(Point{}, foot, slack);
          const double side = foot.x < 0 ? -1 : 1, bow = length(end - foot) * 0.25;
          c.tube(curve({foot, lerp(foot, end, 0.5) + Point{side * bow, 0}, end + Point{side * bow, -bow}}),
                 kBark, width, outline);
        }
      }
    }
    load.drawing(c);
  };
}

std::string slackFrame(int n) { return numbered("Slack_%d", n); }

// The slings' frames as they come off the hook at `time`, or, backwards, go on to it by `time`.
Animation::Keys<std::string> unhooking(double time) {
  Animation::Keys<std::string> keys{{time, slackFrame(1)}};
  for (int n = 2; n <= kSlackFrames; ++n)
    keys.push_back({time + kSlackSeconds * (n - 1) / kSlackFrames, slackFrame(n)});
  keys.push_back({time + kSlackSeconds, "Free"});
  return keys;
}

Animation::Keys<std::string> hooking(double time) {
  Animation::Keys<std::string> keys;
  for (int n = kSlackFrames; n >= 1; --n)
    keys.push_back({time - kSlackSeconds * n / (kSlackFrames + 1), slackFrame(n)});
  keys.push_back({time, "Slung"});
  return keys;
}

Animation& keyPoses(Rig& rig, const Slung& load, const Trip& trip,
                    const std::function<Pose(double)>& poseAt) {
  Animation::Keys<Point> offsets, scales;
  for (const double time : trip.keyTimes()) {
    const Pose pose = poseAt(time);
    offsets.push_back({time, pose.apex - trip.hookAt(time)});
    scales.push_back({time, Point{1, 1} * (pose.size / load.carriedSize)});
  }
  return rig.animation(trip.animation, trip.seconds())
      .move(load.slot, offsets, Ease::Linear)
      .scale(load.slot, scales, Ease::Linear);
}

// The load rides to the halt and stays behind, while the hook goes on.
void setDown(Rig& rig, const Slung& load, const Trip& trip, Halt halt, Pose placed) {
  Animation& animation = keyPoses(rig, load, trip, [&](double time) {
    const double settled = progress(time, halt.time, halt.time + kSettleSeconds);
    return Pose{lerp(trip.hookAt(std::min(time, halt.time)), placed.apex, settled),
                std::lerp(load.carriedSize, placed.size, progress(time, 0, halt.time))};
  });
  Animation::Keys<std::string> frames{{0, "Slung"}};
  for (const auto& key : unhooking(halt.time)) frames.push_back(key);
  animation.show(load.slot, frames);
}

// A load whose place is under the hook at rest is carried as its site draws it. Its site also plays the trip
// on the way in and holds the last pose until the crane idles, so a load carried any other way would snap
// back to it, in sight, as the trip ends. It rides the trip and, back under the hook at rest, its slings go
// slack and come off; the last pose, a moment later, is the carried one again.
void letDown(Rig& rig, const Slung& load, const Trip& trip) {
  const double end = trip.seconds();
  Animation::Keys<std::string> frames{{0, "Slung"}};
  for (const auto& key : unhooking(end - kSlackSeconds - 0.02)) frames.push_back(key);
  frames.push_back({end, "Slung"});
  rig.animation(trip.animation, end).show(load.slot, frames);
}

// The load stands until the hook calls for it.
void pickUp(Rig& rig, const Slung& load, const Trip& trip, Halt halt) {
  keyPoses(rig, load, trip, [&](double time) {
    return Pose{trip.hookAt(std::max(time, halt.time)),
                std::lerp(1.0, load.carriedSize, progress(time, halt.time, trip.seconds()))};
  });
  Animation::Keys<std::string> frames{{0, "Free"}};
  for (const auto& key : hooking(halt.time)) frames.push_back(key);
  rig.animation(trip.animation, trip.seconds()).show(load.slot, frames);
}

Pose onLowLoader(const Slung& load) {
  const Box room = kLowLoaderLoad.moved(kLowLoaderStand);
  const double size = std::min(room.w / load.bounds.w, room.h / load.bounds.h) / kBesideLowLoader.scale.y;
  return {kBesideLowLoader.inVehicle(room.at(0.5, 0)) - load.bounds.at(0.5, 0) * size, size};
}

}  // namespace

double progress(double time, double start, double end) {
  const double share = std::clamp((time - start) / (end - start), 0.0, 1.0);
  return share * share * (3 - 2 * share);
}

Point Trip::hookAt(double time) const {
  size_t next = 1;
  while (next + 1 < halts.size() && halts[next].time < time) ++next;
  const Halt &from = halts[next - 1], &to = halts[next];
  return lerp(from.hook, to.hook, progress(time, from.time, to.time));
}

std::vector<double> Trip::keyTimes() const {
  std::vector<double> times;
  for (int i = 0; i <= std::lround(seconds() * kKeysASecond); ++i) times.push_back(i / kKeysASecond);
  return times;
}

void hangLoad(Rig& rig, Rig::Slot& load) {
  const Delivery& delivery = kDeliveries.at(load.name);
  Slung slung = sling(load, delivery);
  if (delivery.halt.time == delivery.trip.seconds()) slung.carriedSize = 1;
  rig.bone(load.name, kHookAtRest, "hook");
  load.bone = load.name;
  load.frames = {{"Slung", carried(slung, 0)}, {"Free", carried(slung, 1)}};
  for (int n = 1; n <= kSlackFrames; ++n)
    load.frames.push_back({slackFrame(n), carried(slung, double(n) / (kSlackFrames + 1))});
  if (load.name == kOldHouse) {
    // The crane faces left here, so the house is stored the other way round and its attachment mirrors it
    // back: it is the right way round as the site's house, and the low-loader's, which are not mirrored.
    for (Rig::Frame& frame : load.frames) frame.mirrored = true;
    pickUp(rig, slung, delivery.trip, delivery.halt);
    setDown(rig, slung, kLowTrip, kOverBank, onLowLoader(slung));
  } else if (delivery.halt.time == delivery.trip.seconds()) {
    letDown(rig, slung, delivery.trip);
  } else {
    setDown(rig, slung, delivery.trip, delivery.halt, {delivery.halt.hook});
  }
}

}  // namespace art::crane
