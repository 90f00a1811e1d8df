/*
 * Swaps a resting item for a travelling sprite and back again, leaving the item's own position
 * untouched as the place to return to.
 */
#include "scenes/shared/carrying.h"

namespace lf {

bool canPickUp(const Node& item, Vec2 point) { return item.visible() && armedAt(&item, point); }

Sprite* pickUp(Site& site, Node* item, Node* parent, const std::string& picture, Vec2 point) {
  acceptTouch(&site, item);
  item->setVisible(false);
  return addPicture(parent, picture, point);
}

Action glideBack(Node* item, Action then) {
  // The script runs on the carried sprite, so its removal has to come last.
  return sequence(moveTo(item->position(), 0.5), reveal(item), std::move(then), removeSelf());
}

}  // namespace lf
