#pragma once

#include "kit/rig.h"
#include "vehicles/layout.h"
#include "vehicles/numbers.h"

namespace art {

inline constexpr int kNoPiece = 0;  // in the skeleton only: not in the puzzle, not in the standing picture

// One vehicle, described once. Its skeleton, puzzle pieces, thumbnails, silhouette, standing picture, tyres,
// cap and water layer are all made from this. flatbed.cpp is a short example.
//
// Parts are added from back to front, in vehicle coordinates. Wheels and tracks hang on the bone "root";
// whatever rides on the springs hangs on "body".
struct Model {
  // Which of the pictures show a slot of the rig.
  struct Role {
    int piece = kNoPiece;
    int tyre = 0;  // the tyre picture that holds it; 0 for the standing picture itself
  };
  // A bone that turns while the vehicle drives.
  struct Roller {
    std::string bone;
    int turns = 1;  // a second
  };
  // A slot whose frames follow one another while the vehicle drives forwards.
  struct Belt {
    std::string slot;
    std::vector<std::string> frames;
  };
  // Where the sites' loads go (cargo.h).
  struct Hold {
    std::string bone;
    size_t depth = 0;                          // the number of slots behind them
    void (*stow)(Rig&, Rig::Slot&) = nullptr;  // reworks a load's slot before it is added
  };

  explicit Model(int vehicle);

  void bone(std::string name, Point at, std::string parent = "body");
  void part(Role role, const std::string& slot, std::string bone, Drawing drawing);
  void part(int piece, const std::string& slot, std::string bone, Drawing drawing);
  void part(Role role, std::string slot, std::string bone, std::vector<Rig::Frame> frames, bool shown = true);
  void carryCargo(std::string bone);  // loads are drawn over the parts so far, and behind the later ones
  // Drawing that a puzzle piece alone has, behind every part of the vehicle, painted over by the parts of the
  // pieces beneath it: it gives the piece the reach by which its middle lies on its target. It must lie
  // within the other pieces, which cover it once the vehicle stands whole; the skeleton has none of it.
  void mount(int piece, Drawing drawing);

  // An animation of the vehicle at work: unless keyed otherwise, the body throbs and the face laughs.
  Animation& work(const std::string& name, double seconds);
  // Turns the wheels and tracks all through an animation, forwards (1) or backwards (-1).
  void roll(Animation& animation, int direction) const;
  // Adds Idle, Idle2, Run_Front and Run_Back (1 s each) and the two brakes (0.6 s). Whatever the model has
  // already keyed under those names, through `rig.animation` or `work`, is kept, and so is its length.
  void addStandardAnimations();

  Point tyre(int index) const { return standing.inVehicle(standing.tyres.at(index - 1)); }
  Point cap() const { return standing.inVehicle(standing.cap); }

  int number;
  std::string skeleton;    // "Vehicle_N"; empty for none
  std::string capPicture;  // "V2_TruckNPOpen.png"; empty if it borrows another's
  Assembly assembly;
  Standing standing;  // left empty by a vehicle that is only assembled
  // How far the skeleton and the puzzle stand from the parts as drawn, which the standing pictures show.
  // Where the petrol station and the car wash place the picture differently against the skeleton, this shares
  // the difference out between the two; the loads stay where the sites throw them from.
  Point skeletonShift{};
  Rig rig;
  std::map<std::string, Role> roles;  // by slot
  std::vector<Roller> rollers;
  std::vector<Belt> belts;
  Hold hold;
  std::map<int, Drawing> mounts;  // by piece
};

// Enlists a vehicle from its own file: `const Vehicle excavator{kExcavator, describe};`
struct Vehicle {
  Vehicle(int number, void (*describe)(Model&));
};

// Every enlisted vehicle by its number, with its standard animations.
const std::map<int, Model>& models();

// Gives the part of a slot's drawing that lies across a straight cut to another piece, as a slot of its own
// on the same bone, just in front of it, so that the assembled vehicle looks the same while the puzzle is cut
// otherwise. `given` names the new slot. The cut runs across x (`Cut::Across`, given: to the right of `at`)
// or across y (`Cut::Along`, given: above `at`), in vehicle coordinates at rest; `lower` gives the other
// side.
struct Cut {
  enum Axis { Across, Along } axis;
  double at;
  bool lower = false;
};
void giveAcross(Model& m, const std::string& slot, const std::string& given, int piece, Cut cut);

// The slots whose role passes a test, at rest, in vehicle coordinates.
Drawing partsOf(const Model& model, const std::function<bool(Model::Role)>& wanted);

}  // namespace art
