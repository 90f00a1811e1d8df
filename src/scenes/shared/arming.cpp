/*
 * Lets one number, a node's opacity, decide whether it answers a touch.
 */
#include "scenes/shared/arming.h"

#include "app/sprite_helper.h"
#include "engine/audio.h"

namespace lf {

// The match is exact: a node at 255, at 253 or part way through a fade does not answer.
bool armedAt(const Node* node, Vec2 point) { return node->opacity() == kArmed && node->contains(point); }

void acceptTouch(Node* screen, Node* node, int state) {
  audio().playEffect("Tap Button.mp3");
  SH.ClearIndication(screen);
  node->setOpacity(state);
}

Sprite* addHitBox(Node* parent, Vec2 centre, float scale) {
  Sprite* box = SH.GetSprite(parent, scale, "CloseNormal.png", centre);
  // Being invisible does not matter to the overlap test, which compares bounding boxes only.
  box->setVisible(false);
  return box;
}

bool touches(const Node* one, const Node* other) {
  return one->boundingBox().intersects(other->boundingBox());
}

}  // namespace lf
