#pragma once

#include <functional>
#include <vector>

#include "scenes/shared/site.h"
#include "scenes/shared/unloading.h"

// The four steps of a foundation: holes, piles, formwork and slab. Those that return an action return the
// script for the tap, to the end of the step.
namespace lf {

struct DrillSpot {
  Vec2 rig;               // where the rig stands; it arrives at the first
  Node* hole;             // fades in
  Node* heap;             // is shown
  bool heapStays = true;  // or goes when the rig moves on
};

// The rig drills at each spot in turn.
Action drillHoles(Site& site, const std::vector<DrillSpot>& spots);

struct Pile {
  Sprite* sprite;  // hangs 900 above its hole
  int number;      // in the names of its pictures
  Vec2 driver;     // where the pile driver stands for it
};

// The piles that drop together.
struct PileColumn {
  Pile front, back;
};

// What the driver does to one pile. The usual way is two blows, each as long as its animation.
using Hammering = std::function<Action(Skeleton* driver, const Pile&)>;
Action twoBlows(Skeleton* driver, const Pile& pile);

// Drops the first column's piles half a second into the step. The others drop as the driver reaches them.
Action drivePiles(Site& site, Skeleton* driver, const std::vector<PileColumn>& columns,
                  const Hammering& hammer = twoBlows);

// A board of the formwork, 1 to 4, or one of its rods, 1 to 6, on its way from the flatbed to `laid`.
Flight formworkBoard(int number, Node* laid);
Flight formworkRod(int number, Node* laid);

// The mixer backs 900 to the right to stop at `stop`.
Entry mixerBacksTo(Vec2 stop, const Node* behind = nullptr);
// Leaves of a mixer only its chute and what pours from it.
void hideAllButChute(Skeleton* mixer);
// Brings in a second mixer, of which only the chute shows, over the site that the first stands behind.
Skeleton* driveInChute(Site& site, Entry mixer);

struct Formwork {
  std::vector<Sprite*> covered;  // what vanishes under the concrete
  Sprite* slab;
  std::vector<Sprite*> boards;  // back, right, left, front
  bool hasSides = true;         // or all its boards fold down as the back one does
};

// What the mixer runs when it is tapped, in three stages.
// For as long as the chute's animation: it pours, what the concrete covers fades out and the slab fades in.
Action pour(Skeleton* chute, const Formwork& formwork);
// The boards fold down in half a second and vanish, while the script goes on.
Action foldAway(const Formwork& formwork);
// The mixer and its chute drive off to the left together, and the celebration starts; 2.2 s.
Action pullAway(Site& site, Skeleton* chute);
// All three, and the step ends.
Action pourSlab(Site& site, Skeleton* chute, const Formwork& formwork);

}  // namespace lf
