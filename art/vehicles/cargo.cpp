/*
 * Gathers the loads that the sites register and builds them into a vehicle's rig. Each Cargo
 * object files a function under its site number; loadedRig() runs them all in site order to fill a
 * Loads, then inserts the loads meant for its model into a copy of the rig. Later slots lie over
 * earlier ones, so the place of insertion decides what covers what. Turns, mirrors and the
 * under-the-rest mark are kept apart from the loads, by vehicle and slot name, and looked up when
 * the rig is built.
 */
#include "vehicles/cargo.h"

#include <algorithm>
#include <stdexcept>

#include "vehicles/model.h"

namespace art {
namespace {

constexpr double kFlatbedFloor = kFlatbedLoad.y + 4;

// A static inside a function is made on first use, so Cargo objects in other files can register
// during start-up whichever file is initialised first. The multimap gives the sites back in
// ascending order, which lets the earliest site win a slot.
std::multimap<int, void (*)(Loads&)>& sites() {
  static std::multimap<int, void (*)(Loads&)> all;
  return all;
}

}  // namespace

Point stacked(Box room, Size item, int n) {
  // An item wider than the room still gets a row to itself; a count of 0 would make the next line
  // divide by zero.
  const int perRow = std::max(1, int(room.w / item.w));
  const int row = (n - 1) / perRow, column = (n - 1) % perRow;
  // Each row is centred as if it were full. Items of 60 by 30 in kFlatbedLoad go 8 to a row: item
  // 1 stands at {-288, 322}, and item 9 begins the next row at {-288, 352}.
  return {room.centre().x + (column - (perRow - 1) / 2.0) * item.w, room.y + row * item.h};
}

Drawing stood(const Drawing& drawing, double x, Size size) {
  return fitted(drawing, {x - size.w / 2.0, kFlatbedFloor, size.w, size.h});
}

Drawing stood(const Drawing& drawing, double x, double scale) {
  return [=](Canvas& c) {
    // The foot is the middle of the ink's bottom edge. Scaling moves it to foot * scale, so that
    // much is taken off to bring it to x on the floor.
    const Point foot = inkBounds(drawing).at(0.5, 0);
    c.place(drawing, Point{x, kFlatbedFloor} - foot * scale, scale);
  };
}

void Loads::add(int vehicle, std::string slot, Drawing drawing, std::string bone) {
  loads_.push_back({vehicle, std::move(slot), std::move(drawing), std::move(bone)});
}

void Loads::addEmpty(int vehicle, std::string slot) { add(vehicle, std::move(slot), nullptr); }

void Loads::add(int vehicle, std::string slot, Drawing drawing, Lies lies) {
  switch (lies) {
    case Lies::InTheBed: add(vehicle, std::move(slot), std::move(drawing)); break;
    case Lies::OverTheVehicle: addOutside(vehicle, std::move(slot), std::move(drawing)); break;
    case Lies::BehindTheVehicle: addBehind(vehicle, std::move(slot), std::move(drawing)); break;
  }
}

void Loads::addTurned(int vehicle, std::string slot, Drawing drawing, double degrees, bool outside) {
  // The key copies the name, so this has to come before the slot is moved from.
  turns_[{vehicle, slot}] = degrees;
  add(vehicle, std::move(slot), std::move(drawing), outside ? Lies::OverTheVehicle : Lies::InTheBed);
}

double Loads::turnOf(const Load& load) const {
  const auto found = turns_.find({load.vehicle, load.slot});
  return found == turns_.end() ? 0 : found->second;
}

void Loads::drawnMirrored(int vehicle, const std::string& slot) { mirrored_.insert({vehicle, slot}); }

bool Loads::isMirrored(const Load& load) const { return mirrored_.contains({load.vehicle, load.slot}); }

void Loads::liesUnderTheRest(int vehicle, const std::string& slot) { underTheRest_.insert({vehicle, slot}); }

bool Loads::isUnderTheRest(const Load& load) const {
  return underTheRest_.contains({load.vehicle, load.slot});
}

void Loads::add(int vehicle, const std::string& pattern, int count,
                const std::function<void(Canvas&, int)>& drawing) {
  // Each drawing captures its own n and a copy of the function, so it still works after this call
  // has returned.
  for (int n = 1; n <= count; ++n) add(vehicle, numbered(pattern, n), [=](Canvas& c) { drawing(c, n); });
}

void Loads::addOutside(int vehicle, std::string slot, Drawing drawing) {
  loads_.push_back({vehicle, std::move(slot), std::move(drawing), "", true});
}

void Loads::addBehind(int vehicle, std::string slot, Drawing drawing) {
  loads_.push_back({vehicle, std::move(slot), std::move(drawing), "", false, true});
}

void Loads::addPile(int vehicle, const std::string& pattern, int count, Box room, Size size,
                    const Piece& piece) {
  add(vehicle, pattern, count, [=](Canvas& c, int n) {
    // Counts backwards: of 16 pieces, number 1 takes place 16 at the top and number 16 takes place
    // 1 at the bottom.
    const Point foot = stacked(room, size, count + 1 - n);
    piece(c, {foot.x - size.w / 2.0, foot.y, size.w, size.h}, n);
  });
}

Cargo::Cargo(int site, void (*add)(Loads&)) { sites().emplace(site, add); }

Rig loadedRig(const Model& model) {
  Loads loads;
  for (const auto& [site, add] : sites()) add(loads);

  Rig rig = model.rig;
  // Bed loads go in at depth, loads behind the vehicle at back. Say the rig has 10 slots and depth
  // is 4: a load behind goes in at 0 and moves depth to 5 and outside to 11; a bed load then goes
  // in at 5 and moves them to 6 and 12.
  size_t depth = model.hold.depth, back = 0;
  // Where the outside loads begin: every load in the bed or behind the vehicle goes below it.
  size_t outside = rig.slots.size();
  for (const Loads::Load& load : loads.all()) {
    // Passes over a name that the rig already has, whether from the vehicle itself or from an
    // earlier load, so the first to claim a slot keeps it.
    if (load.vehicle != model.number || std::ranges::count(rig.slots, load.slot, &Rig::Slot::name)) continue;
    if (model.hold.bone.empty()) throw std::runtime_error(model.skeleton + " has no place for " + load.slot);
    const std::string& bone = load.bone.empty() ? model.hold.bone : load.bone;
    Rig::Slot slot = load.drawing
                         ? Rig::Slot{load.slot,
                                     bone,
                                     {{load.slot, load.drawing, loads.turnOf(load), loads.isMirrored(load)}}}
                         : Rig::Slot{load.slot, bone, {}, false};
    if (model.hold.stow) model.hold.stow(rig, slot);
    if (load.outside && loads.isUnderTheRest(load)) {
      // Moving outside past each of these keeps them in their own order, beneath the other outside
      // loads, even those appended before them.
      rig.slots.insert(rig.slots.begin() + outside++, slot);
    } else if (load.outside) {
      rig.slots.push_back(slot);
    } else if (load.behind) {
      rig.slots.insert(rig.slots.begin() + back++, slot);
      ++depth, ++outside;
    } else {
      rig.slots.insert(rig.slots.begin() + depth++, slot);
      ++outside;
    }
  }
  return rig;
}

}  // namespace art
