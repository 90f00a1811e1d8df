// What the trucks take away from the park and bring to it.
#include "sites/park/park.h"

#include <functional>

#include "props/plants.h"
#include "props/turf.h"
#include "vehicles/cargo.h"

namespace art::park {
namespace {

// Where a truck stands when a step unloads it, and how the game draws it there.
struct Stand {
  Point at;
  double size = 0.7;
  bool mirrored = false;
};

// A picture of the site, drawn about the point at which the game places it, as it stands at `spot` at
// `scale` of its size and turned as the game turns it (clockwise): seen from the truck, so that the slot
// and the piece that replaces it agree.
Drawing asPlaced(const Drawing& picture, Stand truck, Point spot, double scale = 1, double turn = 0) {
  const Point origin = (spot - truck.at) * (1 / truck.size);
  return [=](Canvas& c) {
    const auto likeTheTruck = c.scale(truck.mirrored ? -1 : 1, 1);
    c.place(picture, origin, scale / truck.size, -turn);
  };
}

// The waste truck of step 2 stands mirrored at 0.8 of its size. Each piece of debris lands at 0.7 of its
// size as it flew. The heaps land on top of the skip, at (113, 675): their slots draw them there, the ones
// that the game draws over the truck over it, the two under it behind the side of the skip. The trees land
// at (319, 509), against the side, far below the rim. The two that fly over the truck lie on the rim, over
// the side, instead, in the school's slots, where that truck faces the other way (art/cargo/school.cpp). The
// log flies behind the truck, and lies where it lands, behind it too: what shows of it, its end beyond the
// back of the skip, stays as it was.
constexpr Stand kWasteTruckStand{{114, 278}, 0.8, true};

using Lies = Loads::Lies;

struct Landing {
  const char* picture;
  Point spot;
  std::string slots;  // "%d" for a family of as many slots as the picture has parts
  Lies lies;
};

void addDebris(Loads& loads) {
  constexpr Point kTail{319, 509}, kOnTop{113, 675};
  const Landing landings[]{
      {"PV_BreakTree.png", kTail, "Tree_3", Lies::BehindTheVehicle},
      {"PV_OWallBreak.png", kOnTop, "Waste_Brick_%d", Lies::OverTheVehicle},
      {"PV_ORallingBreak.png", kOnTop, "Waste_Ralling_%d", Lies::InTheBed},
      {"PV_OSeasow.png", kOnTop, "Waste_Seasow", Lies::OverTheVehicle},
      {"PV_OHouseBreak.png", kOnTop, "Waste_House_%d", Lies::OverTheVehicle},
  };
  for (const Landing& landing : landings) {
    const std::vector<Drawing> parts = debrisPicture(landing.picture);
    const bool family = landing.slots.find("%d") != std::string::npos;
    for (std::size_t n = 0; n < parts.size(); ++n) {
      std::string slot = family ? numbered(landing.slots, int(n) + 1) : landing.slots;
      Drawing drawing = asPlaced(parts[n], kWasteTruckStand, landing.spot, 0.7);
      if (kWasteTruckStand.mirrored) loads.drawnMirrored(kWasteTruck, slot);
      loads.add(kWasteTruck, std::move(slot), std::move(drawing), landing.lies);
    }
  }
}

// Bricks that take off from where the scene puts them: the first to go lies on top, so the slots are added
// from the last. `spot` gives the centre of brick n. Every load of the park that the trucks bring rides over
// the side of the bed, whole, as the game draws the pieces that leave it over the truck.
void addBricks(Loads& loads, int vehicle, const char* slots, int count, const char* picture, Stand truck,
               const std::function<Point(int)>& spot) {
  for (int n = count; n >= 1; --n)
    loads.addOutside(vehicle, numbered(slots, n), asPlaced(deliveredPicture(picture), truck, spot(n)));
}

// Heaped round a point, `rows` from the bottom; the first brick is on the top row.
std::function<Point(int)> heapedAt(Point centre, const std::vector<int>& rows, Size spread) {
  return [=](int n) {
    int row = int(rows.size()) - 1, left = n - 1;
    while (left >= rows[row]) left -= rows[row--];
    const double across = rows[row] > 1 ? double(left) / (rows[row] - 1) - 0.5 : 0;
    const double up = double(row) / (rows.size() - 1) - 0.5;
    return centre + Point{across * spread.w, up * spread.h};
  };
}

void addMaterials(Loads& loads) {
  // Each step's bricks leave from one point, or from anywhere along one line: those lie in a tight heap
  // about its middle, above the rim of the bed.
  addBricks(loads, kFlatbed, "Road_Brick_%d", 20, "PV_RoadBrick.png", {{153, 169}},
            heapedAt({106, 407}, {6, 6, 5, 3}, {40, 36}));
  addBricks(loads, kFlatbed, "Wall_Brick_%d", 24, "PV_WallBrick.png", {{153, 169}},
            heapedAt({66, 425}, {7, 6, 6, 5}, {100, 30}));
  addBricks(loads, kOrangeFlatbed, "Plarean_Brick_%d", 14, "Plarean_Brick_1.png", {{251, 72}},
            heapedAt({190, 330}, {5, 5, 4}, {80, 24}));
  constexpr Stand kTurfTruck{{500, 163}};
  const Drawing turf = deliveredPicture("PV_TruckGrass.png");
  loads.addOutside(kOrangeFlatbed, "Grass_Role_1", asPlaced(turf, kTurfTruck, {402, 405}));
  loads.addOutside(kOrangeFlatbed, "Grass_Role_2", asPlaced(turf, kTurfTruck, {557, 403}));
}

void addFurnishings(Loads& loads) {
  constexpr Stand kStep10{{500, 163}}, kStep11{{500, 163}}, kRideTruck{{269, 31}}, kStep16{{918, 255}};
  const Drawing lamp = deliveredPicture("PV_RoadLight.png");
  const Point lampSpots[]{{476, 420}, {512, 423}, {550, 421}, {587, 419}};
  for (int n = 1; n <= 4; ++n)
    loads.addOutside(kOrangeFlatbed, numbered("Light_%d", n), asPlaced(lamp, kStep10, lampSpots[n - 1]));
  loads.addOutside(kOrangeFlatbed, "Bench", asPlaced(deliveredPicture("PV_Bench.png"), kStep10, {378, 413}));
  loads.addOutside(kFlatbed, "Tree_Plant_3",
                   asPlaced(deliveredPicture("Tree_Plant_3.png"), kStep11, {346, 440}));
  loads.addOutside(kFlatbed, "Tree_Plant_4",
                   asPlaced(deliveredPicture("Tree_Plant_4.png"), kStep11, {458, 442}));
  loads.addOutside(kFlatbed, "Tree_Plant_5",
                   asPlaced(deliveredPicture("Tree_Plant_5.png"), kStep11, {540, 401}));
  loads.addOutside(kFlatbed, "Ride_1",
                   asPlaced(deliveredPicture("PV_Ride.png"), kRideTruck, {232, 293}, 0.4));
  loads.addOutside(kFlatbed, "Ride_2",
                   asPlaced(deliveredPicture("PV_Ride2.png"), kRideTruck, {232, 293}, 0.4));
  loads.addOutside(kFlatbed, "Seasow", asPlaced(deliveredPicture("PV_SeaSow.png"), kStep16, {853, 489}, 0.7));
  loads.addOutside(kFlatbed, "Ball", asPlaced(deliveredPicture("PV_Ball.png"), kStep16, {982, 491}));
}

void addLoads(Loads& loads) {
  addDebris(loads);
  addMaterials(loads);
  addFurnishings(loads);
}

const Cargo cargo{2, addLoads};

}  // namespace
}  // namespace art::park
