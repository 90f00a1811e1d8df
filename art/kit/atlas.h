#pragma once

#include "kit/pack.h"

namespace art {

struct Region {
  std::string name;
  Image image;
};

// Packs the regions into pages, and writes those and NAME.atlas.
void writeAtlas(Folder& folder, const std::string& name, std::vector<Region> regions);

}  // namespace art
