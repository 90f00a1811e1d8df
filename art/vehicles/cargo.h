#pragma once

#include <map>
#include <set>
#include <utility>

#include "kit/rig.h"
#include "vehicles/numbers.h"

// The loads that the sites put on the vehicles. Each site has one file in art/cargo:
//
//   void addLoads(Loads& loads) {
//     loads.add(kFlatbed, "Table", stood(table, -108, {110, 100}));
//     loads.addPile(kFlatbed, "Stone_%d", 16, kFlatbedLoad, {60, 30}, stone);
//   }
//   const Cargo cargo{1, addLoads};
//
// A load is drawn in vehicle coordinates and rides behind the near wall of the bed.
// The crane's loads are the exception: draw each in its site's layer coordinates, just as it stands once
// it is set down ("rop-with-house": before it is lifted). The crane adds the slings and carries it there.
// It shows unless a scene hides it, so add only slots that the scenes' lists name.
namespace art {

// The room on each vehicle. A box's bottom lies just below the rim of the wall; a load may rise above its
// top.
inline constexpr Box kFlatbedLoad{-328, 322, 500, 130};      // 9 and 17
inline constexpr Box kWasteTruckLoad{-385, 395, 540, 130};   // 12
inline constexpr Box kTurfCarrierLoad{-352, 290, 350, 170};  // 14; no wall: the bottom is the deck
inline constexpr Box kTipperLoad{-400, 425, 500, 130};  // 16, which brings its own sand, cement and concrete
inline constexpr Box kLowLoaderLoad{-305, 86, 410, 280};     // 18; no wall: the bottom is the deck
inline constexpr Box kTimberTruckLoad{-262, 135, 385, 170};  // 19; stakes only: the bottom is the deck

// Most trucks are shown at 0.7: a load this much larger is as large as the piece that flies off.
inline constexpr double kLifeSize = 1 / 0.7;

// Stands a drawing on the flatbed, no larger than the size.
Drawing stood(const Drawing& drawing, double x, Size size);
// The same, at a given scale.
Drawing stood(const Drawing& drawing, double x, double scale = kLifeSize);

// The bottom centre of the n-th item (from 1) of a stack that fills the room row by row.
Point stacked(Box room, Size item, int n);

class Loads {
 public:
  struct Load {
    int vehicle;
    std::string slot;
    Drawing drawing;
    std::string bone;
    bool outside = false;  // over the whole vehicle, and not in its bed
    bool behind = false;   // under the whole vehicle, as a scene draws a piece that waits there
  };

  using Piece = std::function<void(Canvas&, Box, int number)>;  // fills the box

  // `vehicle` names the skeleton: kFlatbed is "Vehicle_9" in any colour, kOrangeFlatbed "Vehicle_9_Orange".
  // A load hangs on the vehicle's cargo bone unless it names another.
  void add(int vehicle, std::string slot, Drawing drawing, std::string bone = "");
  // A slot that draws nothing: for a piece that one site shows on the load but never unloads.
  void addEmpty(int vehicle, std::string slot);
  // A load drawn turned by so many degrees, as the piece that flies off it starts: its attachment carries the
  // turn. It lies in the bed, or over the whole vehicle as addOutside's.
  void addTurned(int vehicle, std::string slot, Drawing drawing, double degrees, bool outside = false);
  double turnOf(const Load& load) const;
  // A load drawn for a vehicle that the game mirrors, so that it shows the right way round: its attachment
  // carries the mirror.
  void drawnMirrored(int vehicle, const std::string& slot);
  bool isMirrored(const Load& load) const;
  // The slots of a pattern with "%d", from 1 to `count`.
  void add(int vehicle, const std::string& pattern, int count,
           const std::function<void(Canvas&, int)>& drawing);
  // The same, stacked in a room. The first piece to be thrown lies on top.
  void addPile(int vehicle, const std::string& pattern, int count, Box room, Size size, const Piece& piece);
  // Loads that land against the outside of the bed, and stay there: drawn over the whole vehicle, in order.
  void addOutside(int vehicle, std::string slot, Drawing drawing);
  // An outside load that is the first to land wherever it is used: drawn under every other outside load, also
  // those that earlier sites add, so that what lands after it lies on it.
  void liesUnderTheRest(int vehicle, const std::string& slot);
  bool isUnderTheRest(const Load& load) const;
  // A load that is seen only where the vehicle does not cover it, just as the scene's own piece that takes
  // its place: drawn behind all of the vehicle, in order.
  void addBehind(int vehicle, std::string slot, Drawing drawing);
  // Where a load lies against the vehicle: in its bed, or as addOutside's or addBehind's.
  enum class Lies { InTheBed, OverTheVehicle, BehindTheVehicle };
  void add(int vehicle, std::string slot, Drawing drawing, Lies lies);

  const std::vector<Load>& all() const { return loads_; }

 private:
  std::vector<Load> loads_;
  std::map<std::pair<int, std::string>, double> turns_;
  std::set<std::pair<int, std::string>> mirrored_;
  std::set<std::pair<int, std::string>> underTheRest_;
};

// Enlists the loads of site 1 to 6. Where several sites use one slot, the earliest site's drawing serves all.
struct Cargo {
  Cargo(int site, void (*add)(Loads&));
};

struct Model;

// A vehicle's rig with the loads of every site aboard.
Rig loadedRig(const Model& model);

}  // namespace art
