/*
 * Draws numbers from one shared generator, seeded unpredictably on first use; a repeatable run
 * needs seedRandom first and the same order of draws.
 */
#include "engine/random.h"

#include <random>

namespace lf {
namespace {

std::mt19937& twister() {
  static std::mt19937 shared{std::random_device{}()};
  return shared;
}

}  // namespace

void seedRandom(unsigned seed) { twister().seed(seed); }

// Needs low <= high.
int randomInt(int low, int high) { return std::uniform_int_distribution(low, high)(twister()); }

float randomReal(float low, float high) { return std::uniform_real_distribution(low, high)(twister()); }

}  // namespace lf
