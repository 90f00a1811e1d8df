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

// The lamps, the trees and the tiles leave the bed from where the site throws them: the lamps and the trees
// all from one point, turned as they start, the tiles from anywhere along the middle of the bed. That point
// lies on the bed's rim and the tiles' below it, so all of them ride over the bed's side, where they are
// seen whole, as when they fly.
constexpr Point kThrowPoint{(424 - 476) / 0.7, (489 - 254) / 0.7};
constexpr double kLying = 80;

// Lying on their side, the lamps and the trees have no shadow at their foot. The lamps lie in a loose bundle
// about the point, the first to go on top.
void lyingLamp(Canvas& c, int n) {
  c.place(shadowlessLamp, kThrowPoint + Point{(n - 5.5) * 4.5, n % 2 * 5.0}, kLifeSize, kLying);
}

void lyingTree(Canvas& c, int n) {
  c.place(shadowlessCherryTree, kThrowPoint + Point{(n - 3.5) * 3, 0}, kLifeSize, kLying);
}

// One stack about the middle of the stretch that the tiles are thrown from, x 299 to 553 at y 467 for the
// truck at (476, 254). The first to go lies on top.
void stackedTile(Canvas& c, int n) {
  constexpr double kAlong = ((299 + 553) / 2.0 - 476) / 0.7, kLayer = 3 / 0.7, kStart = (467 - 254) / 0.7;
  c.place(nth(tile, 0), {kAlong, kStart + (7.5 - n) * kLayer}, kLifeSize);
}

// The crane carries the frame and the railings just as the site's pictures show them once they are set down.
void steelFrame(Canvas& c) {
  farGirder(c);
  nearGirder(c);
}

void railings(Canvas& c) {
  farRailing(c);
  nearRailing(c);
}

void addLoads(Loads& loads) {
  loads.add(kTurfCarrier, "Grass_%d", 2, grassRoll);
  for (int n = 10; n >= 1; --n)
    loads.addTurned(
        kFlatbed, numbered("Light_Pole_%d", n), [n](Canvas& c) { lyingLamp(c, n); }, kLying, true);
  for (int n = 6; n >= 1; --n)
    loads.addTurned(
        kOrangeFlatbed, numbered("Tree_%d", n), [n](Canvas& c) { lyingTree(c, n); }, kLying, true);
  for (int n = 14; n >= 1; --n)
    loads.addOutside(kOrangeFlatbed, numbered("Tiles_%d", n), [n](Canvas& c) { stackedTile(c, n); });
  loads.add(kCrane, "Bridge_Part", steelFrame);
  loads.add(kCrane, "Bridge_Ralling", railings);
}

const Cargo cargo{3, addLoads};

}  // namespace
}  // namespace art::bridge
