#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/skeleton.h"

namespace lf {

// The numbers by which the whole game knows its vehicles. No sub-level uses 5.
enum VehicleNumber {
  TreeLoader = 1,
  RockBreaker = 2,
  TurfRoller = 3,
  Excavator = 4,
  Bulldozer = 6,
  DrillRig = 7,
  PileDriver = 8,
  Flatbed = 9,
  Mixer = 10,
  Crane = 11,
  WasteTruck = 12,
  RoadRoller = 13,
  TurfCarrier = 14,
  DemolitionDigger = 15,
  Tipper = 16,
  OrangeFlatbed = 17,
  LowLoader = 18,
  TimberTruck = 19,
};

// One slot of a skeleton, or a numbered family: {"Table"}, {"Brick_%d", 8} for 1 to 8, {"Tyre_%d", 3, 5}.
struct Slots {
  Slots(const char* name) : names{name} {}
  Slots(std::string name) : names{std::move(name)} {}
  Slots(const std::string& pattern, int last) : Slots(pattern, 1, last) {}
  Slots(const std::string& pattern, int first, int last);

  std::vector<std::string> names;
};

using SlotList = std::vector<Slots>;

// Every name of the list, in order.
std::vector<std::string> namesOf(const SlotList& list);
void showSlots(Skeleton* vehicle, const SlotList& list);
void hideSlots(Skeleton* vehicle, const SlotList& list);

// Smoke that rides on a skeleton.
struct Exhaust {
  const char* file;
  Vec2 position;
  int z;
};

struct VehicleType {
  std::string skeleton;
  // That of its standing picture, from whose corner its tyres and cap are placed. If its skeleton or that
  // picture cannot be read, the stand-in keeps this size, which holds the point where the hand asks for a
  // tap.
  Size size{700, 450};
  bool tracked = false;
  std::optional<Exhaust> exhaust;
  SlotList cargo;  // all that it can carry, and its other colours: drawn unless a scene hides them
};

// Any other number is a plain vehicle on tyres.
const VehicleType& vehicleType(int number);

// Adds a vehicle to `parent`, empty and in its own colours, with `animation` looping.
Skeleton* addVehicle(Node* parent, int number, float scale, Vec2 position, const std::string& animation);
// Gives it its smoke, if it is a kind that smokes.
void addExhaust(Skeleton* vehicle, int number);

}  // namespace lf
