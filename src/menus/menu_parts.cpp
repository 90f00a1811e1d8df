/*
 * Supplies the backdrop, the pulsing actions and the hit test that the menu screens share.
 */
#include "menus/menu_parts.h"

#include "app/screen.h"
#include "app/sprite_helper.h"
#include "engine/actions.h"
#include "engine/random.h"

namespace lf {

void addMenuBackground(Node* screen) {
  SH.GetSprite(screen, 1, "LVL_BG.png", kScreenCentre);
  SH.GetSprite(screen, 1, "LVL_BlackBG.png", kScreenCentre);
}

Action pulse(float shrinkSeconds, float growSeconds) {
  return forever(scaleTo(0.97, shrinkSeconds), scaleTo(1, growSeconds));
}

Action randomPulse(float shortest, float longest) {
  // Drawn in a statement of its own because the order in which arguments are evaluated is not
  // fixed. Both times are drawn once, so the pulse keeps its pace.
  const float shrinkSeconds = randomReal(shortest, longest);
  return pulse(shrinkSeconds, randomReal(shortest, longest));
}

bool isHit(const Node* node, Vec2 point, int armed) {
  // The match is exact: a node at 254 does not answer to an armed value of 255.
  return node->opacity() == armed && node->contains(point);
}

}  // namespace lf
