#pragma once

#include "kit/rig.h"

// The loads that the sites put on the vehicles. Each site has one file in art/cargo:
//
//   const Cargo cargo{1, [](Loads& loads) {
//     loads.add(9, "Table", [](Canvas& c) { c.fit(table, kFlatbedLoad, {0.5, 0}); });
//     loads.add(9, "Brick_%d", 16, [](Canvas& c, int n) { c.place(brick, stacked(kFlatbedLoad, {60, 30}, n));
//     });
//   }};
//
// A load is drawn in vehicle coordinates and rides behind the near wall of the bed.
// The crane's loads (11) are the exception: draw each in its site's layer coordinates, just as it stands once
// it is set down ("rop-with-house": before it is lifted). The crane adds the slings and carries it there.
// It shows unless a scene hides it, so add only slots that the scenes' lists name.
namespace art {

// The room on each vehicle. A box's bottom lies just below the rim of the wall; a load may rise above its
// top.
inline constexpr Box kFlatbedLoad{-328, 322, 500, 130};      // 9 and 17
inline constexpr Box kWasteTruckLoad{-385, 395, 540, 130};   // 12
inline constexpr Box kTurfCarrierLoad{-352, 290, 350, 170};  // 14; no wall: the bottom is the deck
inline constexpr Box kTipperLoad{-400, 425, 500, 130};  // 16, which brings its own sand, cement and concrete
inline constexpr Box kLowLoaderLoad{-305, 86, 410, 280};  // 18; no wall: the bottom is the deck
inline constexpr Box kTimberTruckLoad{-262, 135, 385,
                                      170};  // 19; seen between the stakes: the bottom is the deck

// The bottom centre of the n-th item (from 1) of a stack that fills the room row by row.
Point stacked(Box room, Size item, int n);

class Loads {
 public:
  struct Load {
    int vehicle;
    std::string slot;
    Drawing drawing;
    std::string bone;
  };

  // `vehicle` names the skeleton: 9 is "Vehicle_9" in any colour, 17 is "Vehicle_9_Orange".
  // A load hangs on the vehicle's cargo bone unless it names another.
  void add(int vehicle, std::string slot, Drawing drawing, std::string bone = "");
  // The slots of a pattern with "%d", from 1 to `count`.
  void add(int vehicle, const std::string& pattern, int count, std::function<void(Canvas&, int)> drawing);

  const std::vector<Load>& all() const { return loads_; }

 private:
  std::vector<Load> loads_;
};

// Enlists the loads of site 1 to 6. Where several sites use one slot, the earliest site's drawing serves all.
struct Cargo {
  Cargo(int site, void (*add)(Loads&));
};

struct Model;

// A vehicle's rig with the loads of every site aboard.
Rig loadedRig(const Model& model);

}  // namespace art
