#pragma once

#include <vector>

#include "engine/geometry.h"

namespace lf {

// How one vehicle is put together. Points are in the screen's coordinates.
struct Puzzle {
  // The order in which the targets are added. Of two at the same z, the later lies on top.
  enum class Order { FirstToLast, LastToFirst };

  Vec2 silhouette;
  Vec2 skeleton;  // where the finished vehicle appears
  float skeletonScale;
  Order order;
  std::vector<Vec2> targets;   // where each part snaps in
  std::vector<int> zOrders{};  // one for each target, or none for all 0

  int partCount() const { return static_cast<int>(targets.size()); }
};

// For vehicles 1 to 19.
const Puzzle& puzzle(int vehicle);

}  // namespace lf
