/*
 * Collects the describing function of each vehicle and turns them into finished models on first
 * use. Vehicle objects enlist the functions as they are constructed; the first call of models()
 * then runs each on a fresh Model, adds the standard animations and keeps the result. Parts enter
 * the rig and the roles under the same slot name, and partsOf and giveAcross rely on the two
 * agreeing.
 */
#include "vehicles/model.h"

#include <algorithm>
#include <stdexcept>

namespace art {
namespace {

std::map<int, void (*)(Model&)>& descriptions() {
  // A local static, so that it exists whichever source file's Vehicle is constructed first.
  static std::map<int, void (*)(Model&)> all;
  return all;
}

std::map<int, Model> buildModels() {
  std::map<int, Model> all;
  for (const auto& [number, describe] : descriptions()) {
    Model& model = all.try_emplace(number, number).first->second;
    describe(model);
    model.addStandardAnimations();
  }
  return all;
}

}  // namespace

Model::Model(int vehicle)
    : number(vehicle),
      skeleton(numbered("Vehicle_%d", vehicle)),
      capPicture(numbered("V2_Truck%dPOpen.png", vehicle)) {
  rig.bone("body", {0, 150});
}

void Model::bone(std::string name, Point at, std::string parent) {
  rig.bone(std::move(name), at, std::move(parent));
}

void Model::part(Role role, std::string slot, std::string bone, std::vector<Rig::Frame> frames, bool shown) {
  // Must come before the next line, which moves the name away.
  roles[slot] = role;
  rig.slot(std::move(slot), std::move(bone), std::move(frames), shown);
}

void Model::part(Role role, const std::string& slot, std::string bone, Drawing drawing) {
  roles[slot] = role;
  rig.slot(slot, std::move(bone), std::move(drawing));
}

void Model::part(int piece, const std::string& slot, std::string bone, Drawing drawing) {
  part(Role{piece}, slot, std::move(bone), std::move(drawing));
}

void Model::mount(int piece, Drawing drawing) {
  Drawing& mounted = mounts[piece];
  mounted = mounted ? Drawing([before = mounted, drawing](Canvas& c) { before(c), drawing(c); }) : drawing;
}

void Model::carryCargo(std::string bone) { hold = {std::move(bone), rig.slots.size()}; }

void giveAcross(Model& m, const std::string& slot, const std::string& given, int piece, Cut cut) {
  const auto found = std::ranges::find(m.rig.slots, slot, &Rig::Slot::name);
  if (found == m.rig.slots.end()) throw std::runtime_error("no slot " + slot);
  // Each side is a half-plane, so that a drawing's measured ink stays that of what it paints.
  constexpr double kFar = 1e4;
  // With a cut at 50 and `lower` unset, the given side runs from 50 upwards and the kept side is
  // what lies below 50.
  const auto side = [cut](bool givenSide) {
    const bool low = givenSide == cut.lower;
    if (cut.axis == Cut::Across)
      return low ? Box{-kFar, -kFar, cut.at + kFar, 2 * kFar} : Box{cut.at, -kFar, kFar, 2 * kFar};
    return low ? Box{-kFar, -kFar, 2 * kFar, cut.at + kFar} : Box{-kFar, cut.at, 2 * kFar, kFar};
  };
  const auto clipped = [](std::vector<Rig::Frame> frames, Box within) {
    for (Rig::Frame& frame : frames) {
      frame.drawing = [within, drawing = frame.drawing](Canvas& c) {
        auto scope = c.clip(rect(within));
        drawing(c);
      };
    }
    return frames;
  };
  // Both shares are clipped from the uncut frames, so this one has to be made before the next line
  // replaces them.
  Rig::Slot share{given, found->bone, clipped(found->frames, side(true)), found->shown};
  found->frames = clipped(found->frames, side(false));
  const size_t index = size_t(found - m.rig.slots.begin());
  m.rig.slots.insert(m.rig.slots.begin() + std::ptrdiff_t(index) + 1, std::move(share));
  // The new slot must stay behind the loads if the split one was, so the depth grows: splitting
  // slot 2 at depth 5 makes it 6.
  if (m.hold.depth > index && !m.hold.bone.empty()) ++m.hold.depth;
  m.roles[given] = {piece, m.roles.at(slot).tyre};
}

Vehicle::Vehicle(int number, void (*describe)(Model&)) { descriptions()[number] = describe; }

const std::map<int, Model>& models() {
  // Built once: a call before all Vehicle objects are constructed would leave out the later ones
  // for good.
  static const std::map<int, Model> all = buildModels();
  return all;
}

Drawing partsOf(const Model& model, const std::function<bool(Model::Role)>& wanted) {
  return [&model, wanted](Canvas& c) {
    for (const Rig::Slot& slot : model.rig.slots) {
      if (slot.shown && wanted(model.roles.at(slot.name))) slot.frames.front().drawing(c);
    }
  };
}

}  // namespace art
