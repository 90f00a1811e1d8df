/*
 * Carries a tool with the finger between pickUp and letGo, and reports when its nozzle meets a
 * target.
 */
#include "scenes/vehicle/drag_tool.h"

#include "scenes/shared/arming.h"

namespace lf {

void DragTool::pickUp(Vec2 finger) {
  held_ = true;
  sprite_->setPosition(finger);
}

// The hit box moves only here, and before the test, so the answer holds for the finger's present
// position.
bool DragTool::dragOnto(const Node* target, Vec2 finger) {
  if (!held_) return false;
  sprite_->setPosition(finger);
  hitBox_->setPosition(finger + nozzle_);
  return touches(hitBox_, target);
}

}  // namespace lf
