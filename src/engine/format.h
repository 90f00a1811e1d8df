#pragma once

#include <string>
#include <vector>

namespace lf {

// Fills a printf pattern such as "Brick_%d".
std::string numbered(const std::string& pattern, int number);
// The same for each number from `first` to `last`.
std::vector<std::string> numbered(const std::string& pattern, int first, int last);

}  // namespace lf
