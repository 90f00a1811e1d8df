#pragma once

// The one Mersenne twister that the whole game draws from.
namespace lf {

void seedRandom(unsigned seed);
// Both ends included.
int randomInt(int low, int high);
// From `low` up to, but not including, `high`.
float randomReal(float low, float high);

}  // namespace lf
