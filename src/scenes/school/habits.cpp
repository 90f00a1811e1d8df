/*
 * Builds flights that end in a sprite already placed on the site, taking picture, mirroring and
 * target from it.
 */
#include "scenes/school/habits.h"

namespace lf::school {

Flight setInPlace(Sprite* placed, Vec2 from, float wait) {
  return {.wait = wait,
          .picture = placed->file(),
          .from = from,
          .becomes = placed,
          .seconds = 0.5,
          .turn = flipX(placed->flippedX()),
          .landing = sound("Wood Roof.wav")};
}

std::vector<Flight> setKindsInPlace(const Site& site, Skeleton* truck, const std::vector<Kind>& kinds,
                                    Vec2 from) {
  std::vector<Flight> pieces;
  for (const Kind& kind : kinds) {
    for (Sprite* placed : site.findAll({kind.picture})) {
      // The delay counts across kinds: pieces start at 0, 0.2, 0.4 s and so on.
      pieces.push_back(setInPlace(placed, from, 0.2f * static_cast<float>(pieces.size())));
    }
    // Each kind must match at least one sprite, or back() would be another kind's piece or
    // nothing.
    pieces.back().landing = sequence(pieces.back().landing, hideCargo(truck, {kind.slot}));
  }
  return pieces;
}

}  // namespace lf::school
