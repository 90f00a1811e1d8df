// What the trucks and the crane bring to the bridge. A load is taken from its first piece on, so that one
// lies on top.
#include "props/turf.h"
#include "sites/bridge/span.h"
#include "sites/bridge/valley.h"
#include "vehicles/cargo.h"

namespace art::bridge {
namespace {

void grassRoll(Canvas& c, int n) {
  c.place(turfRoll, {76 - 168 * n, kTurfCarrierLoad.y + 56}, kLifeSize * 0.9);
}

void leaningLamp(Canvas& c, int n) { c.place(lamp, {-330 + 46 * n, 388}, kLifeSize, 24); }

void leaningTree(Canvas& c, int n) {
  c.place(cherryTree, {-330 + 72 * n, 406 + n % 2 * 6}, kLifeSize * 0.85, 10);
}

void stackedTile(Canvas& c, int n) {
  c.place(nth(tile, n), stacked(kFlatbedLoad, {82, 55}, 15 - n) + Point{0, 34}, kLifeSize);
}

void steelFrame(Canvas& c) {
  farGirder(c);
  nearGirder(c);
}

// The near railing hangs from the far one.
void railings(Canvas& c) {
  for (double x : {kMiddle - 150, kMiddle + 150}) c.tube({onRoad(x, 0.34), onRoad(x, 1.02)}, kBark, 4, 1.8);
  farRailing(c);
  nearRailing(c);
}

void addLoads(Loads& loads) {
  loads.add(kTurfCarrier, "Grass_%d", 2, grassRoll);
  loads.add(kFlatbed, "Light_Pole_%d", 10, leaningLamp);
  loads.add(kOrangeFlatbed, "Tree_%d", 6, leaningTree);
  loads.add(kOrangeFlatbed, "Tiles_%d", 14, stackedTile);
  loads.add(kCrane, "Bridge_Part", steelFrame);
  loads.add(kCrane, "Bridge_Ralling", railings);
}

const Cargo cargo{3, addLoads};

}  // namespace
}  // namespace art::bridge
