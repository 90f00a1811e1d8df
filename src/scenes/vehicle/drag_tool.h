#pragma once

#include "engine/sprite.h"

namespace lf {

// Something that the finger carries and that works at its nozzle: the fuel gun, the foam, the shower.
class DragTool {
 public:
  DragTool() = default;
  // `hitBox` follows the nozzle, which is measured from the finger.
  DragTool(Sprite* sprite, Sprite* hitBox, Vec2 nozzle) : sprite_(sprite), hitBox_(hitBox), nozzle_(nozzle) {}

  Sprite* sprite() const { return sprite_; }
  bool held() const { return held_; }
  void pickUp(Vec2 finger);
  // Follows the finger if it is held; true if the nozzle is then on `target`.
  bool dragOnto(const Node* target, Vec2 finger);
  void letGo() { held_ = false; }
  // Where the tool stands with its nozzle at a point.
  Vec2 positionFor(Vec2 point) const { return point - nozzle_; }

 private:
  Sprite* sprite_ = nullptr;
  Sprite* hitBox_ = nullptr;
  Vec2 nozzle_;
  bool held_ = false;
};

}  // namespace lf
