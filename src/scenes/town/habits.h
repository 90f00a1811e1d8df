#pragma once

#include "scenes/shared/unloading.h"

// What several steps of this site do alike.
namespace lf::town {

// Like `deliver`, for the orange flatbed's steps: here the plain flatbed stands in for it, in its colours.
Skeleton* deliverInOrange(Site& site, Vec2 stop, SlotList cargo);

}  // namespace lf::town
