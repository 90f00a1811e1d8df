/*
 * Fills printf patterns with numbers: "Brick_%d" from 1 to 3 gives three names, and a first above
 * last gives none.
 */
#include "engine/format.h"

#include <fmt/printf.h>

namespace lf {

std::string numbered(const std::string& pattern, int number) { return fmt::sprintf(pattern, number); }

std::vector<std::string> numbered(const std::string& pattern, int first, int last) {
  std::vector<std::string> names;
  for (int number = first; number <= last; ++number) names.push_back(numbered(pattern, number));
  return names;
}

}  // namespace lf
