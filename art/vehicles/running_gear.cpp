#include "vehicles/running_gear.h"

#include <cmath>
#include <numbers>

namespace art {
namespace {

constexpr int kTrackFrames = 4;
// An even number, so that a wheel half a turn on looks as it did: the skeleton turns its wheels by half a
// turn in the half second in which its standing picture, whose wheels stand still, replaces it.
constexpr int kBolts = 6;

// A place on a track's edge, and the way that faces out from it.
struct Link {
  Point at;
  double facing;
};

// The link a share of the way clockwise round a track, from the left end of its top.
Link linkAt(Box box, double share) {
  const double radius = box.h / 2, straight = box.w - box.h, bend = std::numbers::pi * radius;
  const bool underneath = share >= 0.5;
  const double along = std::fmod(share, 0.5) * 2 * (straight + bend);
  const double facing = 90 - 180 * std::max(0.0, along - straight) / bend;
  const Point at = Point{std::min(along, straight) - straight / 2, 0} + polar(radius, facing);
  return underneath ? Link{box.centre() - at, facing + 180} : Link{box.centre() + at, facing};
}

void drawBelt(Canvas& c, Box box, double creep) {
  const Box belt = box.grown(-6);
  const int links = int((2 * belt.w + 1.14 * belt.h) / 34);
  c.solid(rect(belt, belt.h / 2), kCharcoal, 4, kRubber);
  for (int i = 0; i < links; ++i) {
    const Link link = linkAt(belt, (i + creep) / links);
    c.fill(rect(around(link.at, 13, 18), 4).turned(link.facing, link.at), kRubber);
  }
  c.fill(rect(belt.grown(-14), belt.h / 2 - 14), lighter(kCharcoal, 0.12));
}

void drawTrackWheel(Canvas& c, Point centre, double radius, Color hub) {
  c.solid(circle(centre, radius), kSilver, 3.5);
  for (int i = 0; i < kBolts; ++i)
    c.fill(circle(centre + polar(radius * 0.66, i * 360.0 / kBolts), radius * 0.12), kSteel);
  c.solid(circle(centre, radius * 0.36), hub, 3);
}

}  // namespace

void addShadow(Model& m, double left, double right, double ground) {
  m.part({kNoPiece, 1}, "Shadow", "root", [=](Canvas& c) {
    c.shadow({(left + right) / 2, ground + 2}, (right - left) / 2, 17);
  });
}

// Twelve lugs, a multiple of the bolts, and few edges of strong contrast inside the tyre: the standing
// picture takes the place of a skeleton that is a frame along its way, with its wheels at any point of their
// turn, so a wheel must look much the same a few units or a part of a turn off.
void drawWheel(Canvas& c, Point centre, double radius, Color hub) {
  constexpr int kLugs = 12;
  Shape tyre = circle(centre, radius * 0.96);
  for (int i = 0; i < kLugs; ++i) {
    tyre += rect(around(centre + Point{radius * 0.9, 0}, radius * 0.2, radius * 0.26), radius * 0.08)
                .turned(i * 360.0 / kLugs, centre);
  }
  c.fill(tyre, kRubber);
  c.fill(circle(centre, radius * 0.8), mix(kRubber, kCharcoal, 0.5));
  c.solid(circle(centre, radius * 0.5), hub, radius * 0.05);
  for (int i = 0; i < kBolts; ++i)
    c.fill(circle(centre + polar(radius * 0.33, 90 + i * 360.0 / kBolts), radius * 0.055), darker(hub, 0.12));
  c.fill(circle(centre, radius * 0.16), lighter(hub, 0.35));
}

void addWheel(Model& m, Model::Role role, Point centre, double radius, Color hub) {
  const std::string name = numbered("Tyre_%d", role.tyre);
  m.bone(name, centre, "root");
  m.part(role, name, name, [=](Canvas& c) { drawWheel(c, centre, radius, hub); });
  m.rollers.push_back({name});
}

void addTrack(Model& m, int piece, Box box, Color hubs) {
  std::vector<Rig::Frame> frames;
  Model::Belt belt{"Track", {}};
  for (int i = 0; i < kTrackFrames; ++i) {
    belt.frames.push_back(numbered("Creep_%d", i));
    frames.push_back({belt.frames.back(), [=](Canvas& c) { drawBelt(c, box, double(i) / kTrackFrames); }});
  }
  m.part({piece, 1}, "Track", "root", frames);
  m.belts.push_back(belt);

  const auto addRoller = [&](Point centre, double radius) {
    const std::string name = numbered("Roller_%d", int(m.rollers.size()) + 1);
    m.bone(name, centre, "root");
    m.part({piece, 1}, name, name, [=](Canvas& c) { drawTrackWheel(c, centre, radius, hubs); });
    m.rollers.push_back({name});
  };
  const double large = box.h / 2 - 23, small = large * 0.68;
  const Point back = box.at(0, 0.5) + Point{box.h / 2, 0}, front = box.at(1, 0.5) - Point{box.h / 2, 0};
  const double room = front.x - back.x - 2 * large - 8;
  const int count = int(room / (2 * small + 8));
  addRoller(back, large);
  addRoller(front, large);
  for (int i = 0; i < count; ++i) addRoller({back.x + large + 4 + room * (i + 0.5) / count, back.y}, small);
}

void addWheelMount(Model& m, int piece, Point wheel, const Points& corners) {
  Points around;
  for (Point corner : corners) around.push_back(wheel + corner);
  m.mount(piece, [around](Canvas& c) { c.fill(polygon(around, 6), kSteel); });
}

void drawMudguard(Canvas& c, Point first, Point last, double wheelRadius, Color color) {
  const double radius = wheelRadius + 15;
  const Points arch = arc(last, radius, 15, 90) + arc(first, radius, 90, 165);
  c.fill(polygon(arch), darker(kCharcoal, 0.35));
  c.tube(arch, color, 13, 4);
}

void drawMudguardOutside(Canvas& c, Point first, Point last, double wheelRadius, double tyreRadius,
                         Color color) {
  const double radius = wheelRadius + 15;
  const Points arch = arc(last, radius, 15, 90) + arc(first, radius, 90, 165);
  // A little of the well stays behind the tyre's edge, where its tread leaves gaps.
  constexpr double kUnder = 4;
  c.fill(polygon(arch) - circle(first, tyreRadius - kUnder) - circle(last, tyreRadius - kUnder),
         darker(kCharcoal, 0.35));
  c.tube(arch, color, 13, 4);
}

}  // namespace art
