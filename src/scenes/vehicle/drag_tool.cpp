#include "scenes/vehicle/drag_tool.h"

#include "app/sprite_helper.h"

namespace lf {

Sprite* addHitBox(Node* parent, float scale) {
  Sprite* box = SH.GetSprite(parent, scale, "CloseNormal.png", kOffScreen);
  box->setVisible(false);
  return box;
}

void DragTool::pickUp(Vec2 finger) {
  held_ = true;
  sprite_->setPosition(finger);
}

bool DragTool::dragOnto(const Node* target, Vec2 finger) {
  if (!held_) return false;
  sprite_->setPosition(finger);
  hitBox_->setPosition(finger + nozzle_);
  return hitBox_->boundingBox().intersects(target->boundingBox());
}

}  // namespace lf
