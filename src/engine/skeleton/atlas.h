#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/geometry.h"

namespace lf::rig {

// Where a skeleton's parts lie in its pictures.
struct Atlas {
  struct Region {
    std::size_t page = 0;
    Rect source;  // in fractions of the page, from its lower left
  };

  std::vector<std::string> pages;  // the pictures' names
  std::map<std::string, Region> regions;
};

// Throws std::runtime_error, with the reason, if the text is not an atlas.
Atlas readAtlas(std::string_view text);

}  // namespace lf::rig
