#pragma once

#include "scenes/shared/unloading.h"

// What several steps of this site do alike.
namespace lf::school {

// Throws a copy of a hidden picture from the truck to its place, where it lands with a knock.
Flight setInPlace(Sprite* placed, Vec2 from, float wait);

// All the pictures of one name, and the one slot in which the truck shows them.
struct Kind {
  const char *picture, *slot;
};

// Sets every picture of each kind in place, one each 0.2 s. A kind's slot goes as the last of it lands.
std::vector<Flight> setKindsInPlace(const Site& site, Skeleton* truck, const std::vector<Kind>& kinds,
                                    Vec2 from);

}  // namespace lf::school
