/*
 * Holds what is known of each kind of vehicle and builds vehicles from it. `vehicleType` looks a
 * number up in one table, made at the first call and kept from then on; `addVehicle` and
 * `addExhaust` both go through it. A skeleton comes with all its loads and colours drawn, so
 * `addVehicle` hides whatever the type lists as cargo, and a scene then shows the few slots that
 * it needs. The slot lists therefore decide what a bare vehicle looks like.
 */
#include "scenes/shared/vehicles.h"

#include <map>

#include "app/sprite_helper.h"
#include "engine/format.h"

namespace lf {
namespace {

// Shared by both flatbeds, so a change here moves the smoke of each.
constexpr Exhaust kFlatbedSmoke{"HV_SmokePar1.plist", {226, 419}, -1};

// clang-format off
SlotList flatbedCargo() {
  // A slot that is missing here stays visible on every flatbed that `addVehicle` makes, so a new
  // load in the skeleton needs an entry. `Body_Blue` is left out on purpose of that rule: it is
  // not hidden, while the three other body colours are. `{"Rod_%d", 6}` stands for `Rod_1` to
  // `Rod_6`.
  return {
      "Body_Orange", "Body_Purple", "Body_Sky", "Bucket_Gray", "Bucket_Blue", "Bucket_Green",
      // house
      {"Rod_%d", 6}, {"Wood_%d", 4}, {"House_Stone_%d", 26}, {"House_Wood_%d", 12}, "House_Pipe", {"Brick_%d", 16},
      {"House_Strip_%d", 3}, {"WD_%d", 4}, {"House_Wood_Wall_%d", 11}, {"Paint_%d", 4}, {"Garden_Part_%d", 22},
      {"Back_Wall_%d", 19}, {"Tree_Plant_%d", 6}, {"Swim_Pool_%d", 16}, {"Chair_%d", 2}, "Table", "Umbrella",
      {"Gate_%d", 12}, {"House_Pot_%d", 4},
      // park, bridge and school
      "Ball", "Seasow", {"Ride_%d", 2}, {"Road_Brick_%d", 20}, {"Wall_Brick_%d", 24}, {"Light_Pole_%d", 10},
      {"Bench_%d", 6}, {"School_Wood_%d", 5}, {"School_Window_%d", 3}, "School_Door", {"Stile_%d", 12}, "Tree",
      // water park
      {"Garden Stone %d", 11}, {"Window Wall %d", 3}, {"mill_motor_%d", 4}, {"Roof Brick %d", 18},
      {"Wall Stone %d", 17}, {"Water Slide %d", 9}, {"River Plant %d", 2}, {"River Stone %d", 2}, "Pillar",
      // town
      {"PB%d", 7}, "Saja", {"Lamp%d", 5}, {"Tree%d", 4}, {"M Window%d", 4}, {"Support%d", 4}, {"Flower%d", 4},
      {"Window_up%d", 4}, {"A%d", 9}, {"B%d", 9}, {"C%d", 8}, {"AC%d", 2}, {"Ladder%d", 2}, {"Back Flower%d", 3},
      {"WB%d", 14}, {"Red Band%d", 2}, "Paint_2_2", "Paint_3_2", "Board"};
}

SlotList orangeFlatbedCargo() {
  // Not a copy of the list above: here `Body_Blue` is hidden and `Body_Orange` is not named, and
  // families differ in length, such as 6 of `Gate_%d` against 12. Change each list by its own
  // skeleton.
  return {
      "Body_Blue", "Body_Purple", "Body_Sky", "Bucket_Gold", "Bucket_Blue", "Bucket_Green",
      "Bench", {"Grass_Role_%d", 2}, {"Plarean_Brick_%d", 14}, {"Light_%d", 4}, "House_Pipe", "Table", "Umbrella",
      {"Back_Wall_%d", 19}, {"Chair_%d", 2}, {"Garden_Part_%d", 21}, {"House_Wood_%d", 12}, {"Paint_%d", 4},
      {"Piller_%d", 3}, {"Tree_Plant_%d", 3}, {"Wood_%d", 4}, {"Tree_%d", 6}, {"Tiles_%d", 14}, {"Swim_Pool_%d", 16},
      {"Gate_%d", 6}, {"Rod_%d", 6}, {"Gate_Wall_%d", 6}};
}

SlotList wasteTruckCargo() {
  // Names are passed on as they are spelled, so case, spaces and underscores count: `Tree_%d`,
  // `Tree Waste` and `tree` are separate entries.
  return {
      "Waste_5", "Waste_Seasow", "Waste_Wood", {"Tree_%d", 3}, {"Waste_Brick_%d", 8}, {"Waste_House_%d", 16},
      {"Waste_Ralling_%d", 5}, {"Break_House_%d", 16}, "Tree Waste", {"House Stone %d", 7}, {"RB%d", 5}, {"W%d", 5},
      {"C B %d", 7}, {"Door%d", 4}, {"Back Tree%d", 2}, "tree", "Wall"};
}

std::map<int, VehicleType> vehicleTable() {
  // A row gives only what differs from the defaults of `VehicleType`: without `.tracked` it is on
  // tyres, without `.exhaust` it never smokes, and without `.cargo` nothing is hidden. The
  // skeleton's number equals the vehicle's, except for `OrangeFlatbed`, which is 17 but loads
  // `Vehicle_9_Orange`.
  return {
      {TreeLoader, {.skeleton = "Vehicle_1", .size = {648, 544}, .tracked = true}},
      {RockBreaker, {.skeleton = "Vehicle_2", .size = {738, 612}, .tracked = true}},
      {TurfRoller, {.skeleton = "Vehicle_3", .size = {770, 440}}},
      {Excavator, {.skeleton = "Vehicle_4", .size = {728, 566}, .tracked = true}},
      {Bulldozer, {.skeleton = "Vehicle_6", .size = {768, 454}, .tracked = true}},
      {DrillRig, {.skeleton = "Vehicle_7", .size = {666, 638}, .tracked = true}},
      {PileDriver, {.skeleton = "Vehicle_8", .size = {638, 510}, .tracked = true}},
      {Flatbed, {.skeleton = "Vehicle_9", .size = {796, 368}, .exhaust = kFlatbedSmoke, .cargo = flatbedCargo()}},
      {Mixer, {.skeleton = "Vehicle_10", .size = {794, 484}, .exhaust = Exhaust{"HV_SmokePar2.plist", {241, 353}, 0}}},
      {Crane, {.skeleton = "Vehicle_11", .size = {730, 520}, .tracked = true,
               .cargo = {"Roof", "Bridge_Ralling", "Bridge_Part", "School_Roof", "wheel", "bridge", "Roof 2",
                         "rop-with-house", "Taital-copy"}}},
      {WasteTruck, {.skeleton = "Vehicle_12", .size = {796, 438}, .cargo = wasteTruckCargo()}},
      {RoadRoller, {.skeleton = "Vehicle_13", .size = {710, 360}}},
      {TurfCarrier, {.skeleton = "Vehicle_14", .size = {772, 350}, .cargo = {{"Grass_%d", 2}}}},
      {DemolitionDigger, {.skeleton = "Vehicle_15", .size = {710, 648}, .tracked = true}},
      {Tipper, {.skeleton = "Vehicle_16", .size = {822, 396},
                .cargo = {{"Tree_%d", 3}, "Truck_Sand", "Truck_Sand_2", "Truck_Sand_3", "Dam_Sand", "Cement", "Concrete"}}},
      {OrangeFlatbed, {.skeleton = "Vehicle_9_Orange", .size = {796, 362}, .exhaust = kFlatbedSmoke,
                       .cargo = orangeFlatbedCargo()}},
      {LowLoader, {.skeleton = "Vehicle_18", .size = {938, 296}, .cargo = {"house"}}},
      {TimberTruck, {.skeleton = "Vehicle_19", .size = {796, 482},
                     .exhaust = Exhaust{"HV_SmokePar1.plist", {154, 292}, -1}, .cargo = {{"H_W_%d", 23}}}},
  };
}
// clang-format on

void setAlpha(Skeleton* vehicle, const SlotList& list, float alpha) {
  // Touches the listed slots alone; the others keep their opacity, so showing a load does not hide
  // an earlier one.
  for (const Slots& slots : list) {
    for (const std::string& name : slots.names) vehicle->setSlotAlpha(name, alpha);
  }
}

}  // namespace

Slots::Slots(const std::string& pattern, int first, int last) : names(numbered(pattern, first, last)) {}

std::vector<std::string> namesOf(const SlotList& list) {
  // Order matters to `throwPieces`, which pairs names with pieces by index: `Brick_%d` to 16
  // followed by `WB%d` to 14 gives 30 names, with `WB1` at index 16. Duplicates are kept.
  std::vector<std::string> names;
  for (const Slots& slots : list) names.insert(names.end(), slots.names.begin(), slots.names.end());
  return names;
}

void showSlots(Skeleton* vehicle, const SlotList& list) { setAlpha(vehicle, list, 1); }

void hideSlots(Skeleton* vehicle, const SlotList& list) { setAlpha(vehicle, list, 0); }

const VehicleType& vehicleType(int number) {
  static std::map<int, VehicleType> table = vehicleTable();
  // A number without a row is added on first use: 5 becomes `Vehicle_5` with the default size, on
  // tyres, without smoke or cargo. That is why the table is not const. References handed out
  // earlier stay valid, since inserting into a `std::map` does not move its elements.
  return table.try_emplace(number, VehicleType{.skeleton = numbered("Vehicle_%d", number)}).first->second;
}

Skeleton* addVehicle(Node* parent, int number, float scale, Vec2 position, const std::string& animation) {
  const VehicleType& type = vehicleType(number);
  Skeleton* vehicle = SH.GetSpineAnimation(parent, scale, type.skeleton, position, animation, type.size);
  // Must come before a scene shows its load, or it would hide that too.
  hideSlots(vehicle, type.cargo);
  return vehicle;
}

void addExhaust(Skeleton* vehicle, int number) {
  const std::optional<Exhaust>& exhaust = vehicleType(number).exhaust;
  // Kinds without smoke end here, so a caller need not ask first.
  if (!exhaust) return;
  auto* smoke = vehicle->make<ParticleSystem>(exhaust->file);
  smoke->setPosition(exhaust->position);
  smoke->setPositionType(ParticleSystem::PositionType::Grouped);
  smoke->setZOrder(exhaust->z);
}

}  // namespace lf
