#pragma once

#include <initializer_list>
#include <utility>

#include "vehicles/cab.h"
#include "vehicles/fittings.h"
#include "vehicles/running_gear.h"

// What the tracked machines have in common.
namespace art {

// The upper works: an engine housing with the fuel cap, and the cab before it, on a deck.
struct Hull {
  Box deck;
  Box engine;
  double rounding = 24;  // of the housing's top corners
  Color paint = kYellow;
  Box vents;
  Cab cab;
  Drawing ornament = [](Canvas&) {};  // painted on the housing
};
void addHull(Model& m, int piece, const Hull& hull);

// The frame under the deck, which the track hides once the vehicle stands whole: it gives the upper works'
// piece the height by which its middle lies on its target. `box` must lie within the track's straight run.
void addUndercarriage(Model& m, int piece, Box box);

// An open girder with zigzag braces.
void drawLattice(Canvas& c, Point from, Point to, double width, Color paint);

// Bits that fly up from a point, as a slot that is empty until `spray` fills it.
void addSpray(Model& m, const std::string& bone, Point from, Color color);
void spray(Animation& animation, double from, double until);
void spray(Animation& animation, std::initializer_list<std::pair<double, double>> bursts);  // from, until

// A screw that points down from `top`, as a slot of the bone's name; `turnScrew` spins it for a while.
struct Screw {
  Point top;
  double length, width;
  double point;  // the length of the tapering end
  Color paint;
};
void addScrew(Model& m, int piece, const std::string& bone, const Screw& screw);
void turnScrew(Animation& animation, const std::string& bone, double from, double until);

}  // namespace art
