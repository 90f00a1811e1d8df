// What the trucks take away from the park and bring to it.
#include "sites/park/park.h"

#include "props/plants.h"
#include "props/turf.h"
#include "vehicles/cargo.h"

namespace art::park {
namespace {

// The pieces are drawn about their centres, as they fly.
void addStack(Loads& loads, int vehicle, const char* slots, int count, Size size,
              void (*piece)(Canvas&, int)) {
  loads.addPile(vehicle, slots, count, kFlatbedLoad.moved({0, 6}), size,
                [=](Canvas& c, Box box, int n) { c.place(nth(piece, n), box.centre(), kLifeSize); });
}

// The waste truck of step 2 stands at (114, 278), mirrored at 0.8 of its size. Each piece of debris lands at
// 0.7 of its size, on its spot, as it flew: its slots draw its picture there. The pieces that the game draws
// over the truck stay over it; the two under it go behind the side of the skip.
constexpr Point kWasteTruckStand{114, 278};
constexpr double kWasteTruckSize = 0.8, kLanded = 0.7;

struct Landing {
  const char* picture;
  Point spot;
  double turn;        // as the game turns the picture, clockwise
  std::string slots;  // "%d" for a family of as many slots as the picture has parts
  bool overTheTruck;
};

void addDebris(Loads& loads) {
  constexpr Point kTail{319, 509}, kOnTop{113, 675};
  const Landing landings[]{
      {"PV_Tree33.png", kTail, -90, "Tree_1", true},
      {"PV_Tree33.png", kTail, -90, "Tree_2", true},
      {"PV_BreakTree.png", kTail, 0, "Tree_3", false},
      {"PV_OWallBreak.png", kOnTop, 0, "Waste_Brick_%d", true},
      {"PV_ORallingBreak.png", kOnTop, 0, "Waste_Ralling_%d", false},
      {"PV_OSeasow.png", kOnTop, 0, "Waste_Seasow", true},
      {"PV_OHouseBreak.png", kOnTop, 0, "Waste_House_%d", true},
  };
  for (const Landing& landing : landings) {
    const std::vector<Drawing> parts = debrisPicture(landing.picture);
    const bool family = landing.slots.find("%d") != std::string::npos;
    const Point origin = (landing.spot - kWasteTruckStand) * (1 / kWasteTruckSize);
    for (std::size_t n = 0; n < parts.size(); ++n) {
      std::string slot = family ? numbered(landing.slots, int(n) + 1) : landing.slots;
      Drawing drawing = [=, part = parts[n]](Canvas& c) {
        const auto likeTheTruck = c.mirror();
        c.place(part, origin, kLanded / kWasteTruckSize, -landing.turn);
      };
      if (landing.overTheTruck) {
        loads.addOutside(kWasteTruck, std::move(slot), std::move(drawing));
      } else {
        loads.add(kWasteTruck, std::move(slot), std::move(drawing));
      }
    }
  }
}

void addMaterials(Loads& loads) {
  addStack(loads, kFlatbed, "Road_Brick_%d", 20, {90, 37}, pavingStone);
  addStack(loads, kFlatbed, "Wall_Brick_%d", 24, {62, 33}, [](Canvas& c, int) { wallBrick(c); });
  addStack(loads, kOrangeFlatbed, "Plarean_Brick_%d", 14, {71, 36}, [](Canvas& c, int) { pitBrick(c); });
  loads.add(kOrangeFlatbed, "Grass_Role_1", placed(turfRoll, {-180, 378}, kLifeSize));
  loads.add(kOrangeFlatbed, "Grass_Role_2", placed(turfRoll, {55, 378}, kLifeSize));
}

void addFurnishings(Loads& loads) {
  loads.add(kOrangeFlatbed, "Light_%d", 4, [](Canvas& c, int n) {
    c.place(parkLamp, {-94 + 58 * n, 226}, kLifeSize);
  });
  loads.add(kOrangeFlatbed, "Bench", placed(parkBench, {-196, 306}, kLifeSize));
  loads.add(kFlatbed, "Tree_Plant_3", placed(sapling, {-220, 300}, kLifeSize));
  loads.add(kFlatbed, "Tree_Plant_4", placed(sapling, {-60, 300}, kLifeSize));
  loads.add(kFlatbed, "Tree_Plant_5", placed(roseTub, {80, 304}, kLifeSize));
  loads.add(kFlatbed, "Ride_1", placed(bigWheel, {-53, 318}, 0.72));
  loads.add(kFlatbed, "Ride_2", placed(climbingFrame, {-53, 318}, 0.72));
  loads.add(kFlatbed, "Seasow", placed(seesaw, {-130, 322}));
  loads.add(kFlatbed, "Ball", placed(beachBall, {80, 322}, kLifeSize));
}

void addLoads(Loads& loads) {
  addDebris(loads);
  addMaterials(loads);
  addFurnishings(loads);
}

const Cargo cargo{2, addLoads};

}  // namespace
}  // namespace art::park
