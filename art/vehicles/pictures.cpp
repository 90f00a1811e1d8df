// Everything that is made from a model.
#include <algorithm>
#include <cmath>
#include <map>

#include "vehicles/cargo.h"
#include "vehicles/fittings.h"

namespace art {
namespace {

using Role = Model::Role;
using Test = std::function<bool(Role)>;

bool isSolid(Role role) { return role.piece != kNoPiece; }

// The parts of one picture. A scene draws it over the pictures `beneath`, so where the skeleton has a part
// of those in front, that part is painted on this picture too.
// A slot may be drawn in another of its frames than the first, by name; what lies `under` every slot is
// painted over like the own parts.
Drawing layerOf(const Model& m, const Test& own, const Test& beneath,
                const std::map<std::string, std::string>& frames = {}, const Drawing& under = {}) {
  Drawing layer = under ? under : Drawing([](Canvas&) {});
  bool begun = bool(under);
  for (const Rig::Slot& slot : m.rig.slots) {
    if (!slot.shown) continue;
    const Role role = m.roles.at(slot.name);
    const auto named = frames.find(slot.name);
    const auto frame = named == frames.end()
                           ? slot.frames.end()
                           : std::ranges::find(slot.frames, named->second, &Rig::Frame::name);
    const Drawing& part = (frame == slot.frames.end() ? slot.frames.front() : *frame).drawing;
    if (own(role)) {
      layer = [layer, &part](Canvas& c) { layer(c), part(c); };
      begun = true;
    } else if (begun && isSolid(role) && beneath(role)) {
      layer = [layer, &part](Canvas& c) { c.over(layer, part); };
    }
  }
  return layer;
}

// Where the parts as drawn stand in the assembly, so that they land on the skeleton.
Point assembledAt(const Model& m) { return m.assembly.origin + m.skeletonShift * m.assembly.scale; }

// The model's own bones and parts, moved by its skeleton shift.
Model shiftedSkeleton(const Model& m) {
  Model shifted = m;
  const Point by = m.skeletonShift;
  if (by.x == 0 && by.y == 0) return shifted;
  for (Rig::Bone& bone : shifted.rig.bones) {
    if (!bone.parent.empty()) bone.at = bone.at + by;
  }
  for (Rig::Slot& slot : shifted.rig.slots) {
    for (Rig::Frame& frame : slot.frames) {
      frame.drawing = [by, drawing = frame.drawing](Canvas& c) {
        auto scope = c.at(by);
        drawing(c);
      };
    }
  }
  return shifted;
}

bool liesBeneath(const Assembly& assembly, int piece, int other) {
  if (assembly.stack.empty()) return piece > other;
  return std::ranges::find(assembly.stack, piece) < std::ranges::find(assembly.stack, other);
}

void addPiece(Pack& pack, const Model& m, int piece) {
  const Assembly& a = m.assembly;
  const Test own = [piece](Role role) { return role.piece == piece; };
  const Test beneath = [&a, piece](Role role) { return liesBeneath(a, role.piece, piece); };
  const int id = m.number * 10 + piece;
  const auto mount = m.mounts.find(piece);
  const Drawing layer = layerOf(m, own, beneath, {}, mount == m.mounts.end() ? Drawing() : mount->second);
  pack.cut(numbered("V1_MainObj%d.png", id), a.targets[piece - 1], placed(layer, assembledAt(m), a.scale));
  // The thumbnail is the very piece that the finger picks up: at its own size where that fits the panel's
  // cell, else as large as fits, so that it grows only as much as the cell makes it.
  pack.centred(numbered("V1_Thumb%d.png", id), {146, 152}, [layer, scale = a.scale](Canvas& c) {
    c.haloed(kWhite, 3, [&](Canvas& inner) { inner.fit(layer, around({}, 138, 144), {0.5, 0.5}, scale); });
  });
}

void addPuzzle(Pack& pack, const Model& m) {
  const Assembly& a = m.assembly;
  const Drawing silhouette = [whole = placed(partsOf(m, isSolid), assembledAt(m), a.scale)](Canvas& c) {
    c.tinted(0x3c4866, whole, 0.9);
  };
  const std::string name = numbered("V1_BlackImg%d.png", m.number);
  if (a.silhouetteSize.w > 0) {
    pack.cut(name, a.silhouette, a.silhouetteSize, silhouette);
  } else {
    pack.cut(name, a.silhouette, silhouette);
  }
  for (int piece = 1; piece <= int(a.targets.size()); ++piece) addPiece(pack, m, piece);
}

// A film of suds, with runs of water down it.
void drawSoapyWater(Canvas& c, Box area) {
  c.fill(rect(area), alpha(0xb4e9ff, 0.24));
  Random random(7);
  for (Point p : scatter(area, int(area.w * area.h / 2600))) {
    const double size = random.between(5, 13);
    if (random.below(2)) {
      c.solid(capsule(p + Point{0, size * 4}, p, 4, size * 1.2), alpha(kWhite, 0.75), 2, alpha(kWater, 0.8));
    } else {
      c.solid(circle(p, size) + circle(p + Point{size, -3}, size * 0.7), alpha(kWhite, 0.9), 2,
              lighter(kWater));
    }
  }
}

void addWaterLayer(Pack& pack, const Model& m) {
  const Standing& s = m.standing;
  const Drawing whole = placed(partsOf(m, isSolid), s.wash.picture - s.centre(), s.scale);
  pack.cut(numbered("V3_WaterImg%d.png", m.number), s.water, [whole](Canvas& c) {
    c.masked(whole, [&](Canvas& coat) { drawSoapyWater(coat, inkBounds(whole)); });
  });
}

// The frames in which the belts of a track show in Run_Front, so many seconds into its loop.
std::map<std::string, std::string> beltsAt(const Model& m, double seconds) {
  const Animation& driving = m.rig.animations.at("Run_Front");
  const Animation::Timelines& keyed = driving.timelines();
  std::map<std::string, std::string> frames;
  for (const Model::Belt& belt : m.belts) {
    const auto timeline = keyed.find({Animation::Channel::Attachment, belt.slot});
    if (timeline == keyed.end()) continue;
    const double at = std::fmod(seconds, driving.seconds());
    for (const auto& key : timeline->second.frames) {
      if (key.time <= at) frames[belt.slot] = key.value;
    }
  }
  return frames;
}

void addTyres(Pack& pack, const Model& m) {
  const Standing& s = m.standing;
  const int count = int(s.tyres.size());
  // A track has a second frame, which the pump shows once the vehicle has stopped: there it takes the place
  // of the skeleton, which has looped Run_Front from the scene's start and draws its last frame 3.5 s in,
  // less one frame. The wash shows the first, as the skeleton starts Run_Front there to drive off.
  constexpr double kStopped = 3.5 - 1.0 / 60;
  for (int index = 1; index <= std::max(count, 2); ++index) {
    const int tyre = std::min(index, count);
    const Drawing layer = layerOf(
        m, [tyre](Role role) { return role.tyre == tyre; }, [tyre](Role role) { return role.tyre < tyre; },
        count == 1 && index == 2 ? beltsAt(m, kStopped) : std::map<std::string, std::string>{});
    // The pump and the wash stand a tyre a few units apart against the skeleton: each is off by half of it.
    // Of a track's two frames the pump shows only the second, as the first shows there while the picture is
    // hidden: so it lies on the skeleton's track, and only the first, which the wash shows, is cut half way.
    const Point apart = s.washOffset(std::size_t(tyre - 1));
    const double share = count == 1 && index == 2 ? 0 : 0.5;
    pack.cut(numbered(numbered("V2_Truck%d", m.number) + "Tyre%d.png", index), s.corner() + s.tyres[tyre - 1],
             placed(layer, m.skeletonShift * s.scale - apart * share, s.scale));
  }
}

// The slots that pass a test, with the faces and frames that the skeleton shows as it drives off; the
// standing picture takes its place or gives it back then.
Drawing partsAsDriving(const Model& m, const Test& wanted) {
  const Animation::Timelines& driving = m.rig.animations.at("Run_Front").timelines();
  return [&m, &driving, wanted](Canvas& c) {
    for (const Rig::Slot& slot : m.rig.slots) {
      if (!wanted(m.roles.at(slot.name))) continue;
      std::string shown = slot.shown ? slot.frames.front().name : std::string();
      if (const auto keyed = driving.find({Animation::Channel::Attachment, slot.name});
          keyed != driving.end() && !keyed->second.frames.empty()) {
        shown = keyed->second.frames.front().value;
      }
      const auto frame = std::ranges::find(slot.frames, shown, &Rig::Frame::name);
      if (!shown.empty() && frame != slot.frames.end()) frame->drawing(c);
    }
  };
}

void addStandingPictures(Pack& pack, const Model& m) {
  const Standing& s = m.standing;
  const Drawing body = partsAsDriving(m, [](Role role) { return isSolid(role) && role.tyre == 0; });
  pack.cut(numbered("V2_Truck%d.png", m.number), s.centre(), s.size, placed(body, {}, s.scale));
  if (!m.capPicture.empty()) pack.centred(m.capPicture, {64, 64}, drawOpenCap);
  addTyres(pack, m);
  addWaterLayer(pack, m);
}

void addPictures(Pack& pack) {
  for (const auto& entry : models()) {
    const Model& m = entry.second;
    if (!m.skeleton.empty()) {
      addSkeleton(pack, m.skeleton, [&m](Rig& rig) {
        rig = loadedRig(shiftedSkeleton(m));
        rig.density = std::max({1.0, m.assembly.scale, m.standing.scale});
      });
    }
    addPuzzle(pack, m);
    if (!m.standing.tyres.empty()) addStandingPictures(pack, m);
  }
}

const Recipe recipe{"vehicles", addPictures};

}  // namespace
}  // namespace art
