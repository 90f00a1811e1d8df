/*
 * Makes a window-sized node that claims touches, and hands its ownership to a parent when opened.
 */
#include "app/common/dialog.h"

#include "engine/actions.h"
#include "engine/director.h"

namespace lf::common {

Dialog::Dialog() {
  setContentSize(director().visibleSize());
  setAnchor({0.5, 0.5});
  setPosition(localBounds().centre());
  hookTouchEvent();
  setZOrder(10000);
}

std::unique_ptr<Dialog> Dialog::create() { return std::unique_ptr<Dialog>(new Dialog); }

Dialog* Dialog::open(std::unique_ptr<Dialog> dialog, Node* parent) {
  return parent->addChild(std::move(dialog));
}

// Removal runs as an action, so a button inside the dialog can call this without being destroyed
// during its own callback.
void Dialog::close() { run(removeSelf()); }

void Dialog::hookTouchEvent() {
  setTouchListener({.began = [](const Touch&) { return true; }, .swallows = true});
}

}  // namespace lf::common
