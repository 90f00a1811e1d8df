#include "vehicles/model.h"

namespace art {
namespace {

std::map<int, void (*)(Model&)>& descriptions() {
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

Vehicle::Vehicle(int number, void (*describe)(Model&)) { descriptions()[number] = describe; }

const std::map<int, Model>& models() {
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
