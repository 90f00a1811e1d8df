#pragma once

#include "kit/geometry.h"

// Where the three vehicle scenes put a vehicle's skeleton and pictures. From these figures every picture is
// cut so that it lands on the skeleton. "Vehicle coordinates" are the skeleton's own, facing right.
namespace art {

// The assembly scene, in its layer's coordinates.
struct Assembly {
  Point origin;  // of the skeleton
  double scale = 1;
  Point silhouette;
  Points targets;            // of pieces 1, 2, ...
  std::vector<int> stack{};  // the placed pieces from back to front, if not the last to the first
  Size silhouetteSize{};     // only where the scene measures from its corner
};

// The petrol station and the car wash, where a picture with tyres stands in for the skeleton.
struct Standing {
  struct Place {
    Point skeleton, picture;
  };

  double scale = 1;  // of the skeleton
  Size size;         // of the picture; everything but the tyres must fit it
  Place pump, wash;
  Point water;                      // in the wash
  Points tyres;                     // or the one track; from the picture's corner, as the pump has them
  Points washTyres{};               // as the wash has them, where it places them otherwise
  bool washesInItsOwnTyres = true;  // false where the wash gives it another vehicle's
  Point cap;                        // from the picture's corner

  // The picture's centre from the skeleton's origin. The picture registers with the skeleton at the pump,
  // where the two replace each other twice, once as the vehicle rolls to a stop; the wash places the picture
  // a few units off, and the wash's tyres too. Each tyre is cut half way between the two (washOffset).
  Point centre() const { return pump.picture - pump.skeleton; }
  Point corner() const { return centre() - Point{size.w, size.h} * 0.5; }
  Point inVehicle(Point inPicture) const { return (corner() + inPicture) * (1 / scale); }
  // How much further from the skeleton's wheel the wash stands a tyre than the pump, in the layer.
  Point washOffset(std::size_t tyre) const {
    if (!washesInItsOwnTyres) return {};
    const Point placed = washTyres.empty() ? tyres.at(tyre) : washTyres.at(tyre);
    return (wash.picture - wash.skeleton) - centre() + placed - tyres.at(tyre);
  }
};

}  // namespace art
