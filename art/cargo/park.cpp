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

// Scraps in rows of `perRow`, each row higher and shorter than the one before.
void addScraps(Loads& loads, const char* slots, int count, int perRow, Box room,
               void (*scrap)(Canvas&, int)) {
  const int rows = (count + perRow - 1) / perRow;
  loads.add(kWasteTruck, slots, count, [=](Canvas& c, int n) {
    const int row = (count - n) / perRow, column = (count - n) % perRow;
    const double across = (column + 0.5) / perRow - 0.5;
    const auto scope = c.at(room.at(0.5 + across * (1 - 0.18 * row), (row + 0.5) / rows));
    scrap(c, n);
  });
}

void addDebris(Loads& loads) {
  loads.add(kWasteTruck, "Tree_1", placed(oldTree, {-190, 350}, 0.85, 22));
  loads.add(kWasteTruck, "Tree_2", placed(oldTree, {-250, 340}, 0.85, -18));
  loads.add(kWasteTruck, "Tree_3", placed(fallenLog, {-280, 402}, 0.9, 6));
  loads.add(kWasteTruck, "Waste_Seasow", placed(oldSeesaw, {30, 470}, 0.85, 18));
  addScraps(loads, "Waste_Ralling_%d", 5, 5, {-200, 420, 340, 60}, railingScrap);
  addScraps(loads, "Waste_House_%d", 16, 6, {-260, 400, 400, 125}, houseScrap);
  addScraps(loads, "Waste_Brick_%d", 8, 8, {-190, 408, 330, 26}, wallScrap);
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
