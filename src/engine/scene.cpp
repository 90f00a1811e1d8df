/*
 * Sizes a layer to the director's visible area and makes its position mean its lower left corner.
 */
#include "engine/scene.h"

#include "engine/director.h"

namespace lf {

Layer::Layer() {
  Node::setContentSize(director().visibleSize());
  setAnchor({0.5, 0.5});
}

Transform Layer::toParentTransform() const {
  const Vec2 pivot{anchor().x * contentSize().width, anchor().y * contentSize().height};
  // A 200 by 100 layer is shifted by (100, 50), which makes up for the centred anchor.
  return Transform::translation(pivot) * Node::toParentTransform();
}

}  // namespace lf
