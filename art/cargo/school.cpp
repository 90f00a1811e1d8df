// What the trucks bring to the school, and take away from its plot.
#include "sites/school/building.h"
#include "sites/school/plot.h"
#include "sites/school/yard.h"
#include "vehicles/cargo.h"

namespace art::school {
namespace {

constexpr double kBed = kFlatbedLoad.y + 6;

// Where a truck stands when a step unloads it, at 0.7 of its size.
struct Stand {
  Point truck;
  // A point of the layer, in the truck's own units.
  Point at(Point layer) const { return (layer - truck) * (1 / 0.7); }
};
constexpr Stand kStand13{{294, 22}}, kStand16{{880, -10}}, kStand18{{294, 22}};

void addDebris(Loads& loads) {
  // Both trees lie on the rim of the skip just as they land, at (758, 635) on the site, at 0.7 of their
  // size and turned a quarter to the left, by a truck that stands at (800, 342) at 0.8: whole, over its side,
  // and their attachments carry the turn.
  // The park's first two trees show in these slots too. Both there and here they are the first loads to land,
  // so they lie under all the others.
  for (const char* slot : {"Tree_1", "Tree_2"}) {
    loads.liesUnderTheRest(kWasteTruck, slot);
    loads.addTurned(
        kWasteTruck, slot,
        [](Canvas& c) {
          constexpr Point kLanding{758, 635}, kTruck{800, 342};
          constexpr double kFlown = 0.7, kShown = 0.8;
          c.place(felledTree, (kLanding - kTruck) * (1 / kShown), kFlown / kShown, 90);
        },
        90, true);
  }
  loads.add(kWasteTruck, "Break_House_%d", 16, [](Canvas& c, int n) {
    // About where the wreck lands, (758, 635) on the site.
    const Point place = (n <= 7 ? Point{-60 * n + 110, 48} : Point{-55 * (n - 7) + 160, 14}) + Point{51, -26};
    fallenBit(c, place + Point{0, kWasteTruckLoad.y + n % 3 * 5}, n);
  });
}

void addBuilding(Loads& loads) {
  loads.add(kCrane, "School_Roof", roof);
  // Every load that the flatbed brings to the school rides over the side of the bed, whole, as the game draws
  // the pieces that leave it over the truck; the first to go is drawn last, on top.
  // Long pencils lie across the tailgate, where each flies from as large as it lands.
  for (int n = 5; n >= 1; --n) {
    loads.addOutside(kFlatbed, numbered("School_Wood_%d", n), [=](Canvas& c) {
      const double y = kBed + 58 + 13 * (3 - n), half = 75 * kLifeSize;
      pencil(c, {-333 - half, y}, {-333 + half, y}, 20 * kLifeSize);
    });
  }
  // All fifteen windows and the door fly from (164, 274), by a truck at (294, 22): one of each kind lies
  // there, as large as it flies, the door at the bottom and the first windows on top.
  const auto asFlown = [](int kind) {
    return placed(nth(opening, kind), kStand13.at({164, 274}), kLifeSize);
  };
  loads.addOutside(kFlatbed, "School_Door", asFlown(4));
  for (int kind = 3; kind >= 1; --kind)
    loads.addOutside(kFlatbed, numbered("School_Window_%d", kind), asFlown(kind));
}

void addYard(Loads& loads) {
  // The pots all fly from (776, 226), and each plant's slot goes as a pot lands, 0.5 s after it left: just
  // as the next but one leaves, flipped, as every even pot is. So each slot holds the plant of the pot that
  // leaves 0.1 s before it goes, facing as that pot flies, and the one that goes first lies on top.
  // ("Tree_Plant_5", which goes first, is drawn where the park's roses leave; the last, "Tree_Plant_1",
  // goes after every pot has left, and holds the second pot's plant.)
  const auto asFlown = [&](const char* slot, int kind) {
    const Drawing pot = nth(potOnItsShadow, kind);
    const Drawing flipped = [=](Canvas& c) {
      const auto scope = c.mirror();
      pot(c);
    };
    loads.drawnMirrored(kFlatbed, slot);
    loads.addOutside(kFlatbed, slot, placed(flipped, kStand16.at({776, 226}), kLifeSize));
  };
  asFlown("Tree_Plant_1", 2);
  asFlown("Tree_Plant_2", 3);
  asFlown("Tree", 4);
  asFlown("Tree_Plant_6", 5);
  // The tiles lie in one tight heap about the point from which each flies, as large as it flies.
  for (int n = 12; n >= 1; --n) {
    loads.addOutside(kFlatbed, numbered("Stile_%d", n), [=](Canvas& c) {
      const Point heap = kStand16.at({776, 226});
      c.place(nth(pathTile, n), heap + Point{n % 3 * 7.0 - 7, 34 - 3.5 * n}, kLifeSize, n % 2 * 3 - 1);
    });
  }
  for (int n = 6; n >= 1; --n) {
    loads.addOutside(kFlatbed, numbered("Bench_%d", n), [=](Canvas& c) {
      c.place(yardBench, stacked({-342, kBed + 42, 500, 0}, {160, 84}, 7 - n), 1.35);
    });
  }
  // Step 18's blocks lie in a heap, and its crayons stand close together, just where each flies from, and
  // upright and as large as each flies: the flight turns them only once they are off the truck. The first
  // block to go tops the heap, the last lies at the bottom, behind the others, and none lies more than about
  // 21 units of the site from its starting point. The bricks, which leave before them from (139, 318), lie
  // in their heap up and to the left, which the blocks leave in sight: the top block leans to the right.
  for (int n = 6; n >= 1; --n) {
    loads.addOutside(kOrangeFlatbed, numbered("Gate_Wall_%d", n), [=](Canvas& c) {
      constexpr Point kInHeap[]{{18, 24}, {-24, 0}, {24, 7}, {-25, -17}, {25, -18}, {0, -26}};
      c.place(nth(toyBlock, n), kStand18.at({171, 258}) + kInHeap[n - 1], kLifeSize);
    });
  }
  for (int n = 6; n >= 1; --n) {
    loads.addOutside(kOrangeFlatbed, numbered("Gate_%d", n), [=](Canvas& c) {
      c.place([=](Canvas& c) { crayon(c, n, 110); }, kStand18.at({327, 267}) + Point{13 * n - 45.5, 0},
              kLifeSize);
    });
  }
}

void addLoads(Loads& loads) {
  addDebris(loads);
  addBuilding(loads);
  addYard(loads);
}

const Cargo cargo{4, addLoads};

}  // namespace
}  // namespace art::school
