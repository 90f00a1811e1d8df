#pragma once

#include <optional>
#include <vector>

#include "engine/geometry.h"

namespace lf {

struct FlatTyre {
  Vec2 position;  // on the vehicle's picture
  float scale;
  Vec2 pump;  // where the tyre pump waits, below the screen
};

// One vehicle at the petrol station.
struct StationLayout {
  Vec2 skeleton, picture;  // where they start, left of the screen
  Vec2 tank;               // on the screen, once the vehicle stands
  const char* capPicture = nullptr;
  Vec2 cap{};                 // on the vehicle's picture
  std::vector<Vec2> tyres{};  // on the vehicle's picture; a track counts as one
  std::optional<FlatTyre> flatTyre{};
  int tyreBehind = 0;  // the number of a tyre that is drawn behind the body
};

// A number that is no vehicle's gets neither tyres nor a cap.
const StationLayout& stationLayout(int vehicle);

}  // namespace lf
