#pragma once

#include <functional>
#include <optional>

#include "scenes/shared/arming.h"
#include "scenes/shared/site.h"

// A hand tool that the player rubs over the work. It slides in from the left, goes back to its rest
// whenever it is let go, and slides out when the work is done. These functions return the action that
// brings it in; any node may run it.
namespace lf {

struct RubTool {
  Sprite* sprite;                             // waits 500 to the left of its rest, hidden or not, and ends so
  std::function<std::optional<Vec2>()> hint;  // where the hand leads from there, if anywhere
  std::function<bool(Vec2)> rub;              // one move of the finger; true when the work is done
  std::function<void()> letGo = [] {};        // also when the work is done
  Action afterwards = sequence();             // once it has slid out
};

Action offerTool(Site& site, RubTool tool);

// A coat that grows more opaque with each move of the tool over an area, and is whole after 125.
struct Coat {
  Sprite* tool;
  Node* area;  // the tool's box has to touch this one's
  Node* coat;
  Node* covered;  // vanishes when the coat is whole
  bool hints = true;
  const char* sound = nullptr;  // loops from the first stroke until the tool is let go
};

// The whole coat ends the step, with a burst and a cheer.
Action offerCoat(Site& site, const Coat& work);

}  // namespace lf
