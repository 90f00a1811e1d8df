/*
 * An image that follows one touch from began() to ended() and picks its picture by state. The
 * listener's callbacks keep pressed_ up to date; draw() and ended() both read it, together with
 * enabled_ and the state of a surrounding scroll view. Each phase is reported to onTouch_, and a
 * click comes after the final report.
 */
#include "engine/button.h"

#include "engine/assets.h"
#include "engine/label.h"
#include "engine/scroll_view.h"

namespace lf {

Button::Button(const std::string& normal, const std::string& pressed, const std::string& disabled)
    : ImageView(normal),
      pressedPicture_(pressed.empty() ? nullptr : &assets().picture(pressed)),
      disabledPicture_(disabled.empty() ? nullptr : &assets().picture(disabled)) {
  // This call also installs the touch listener, without which the button would hear nothing.
  setSwallowsTouches(true);
}

void Button::setSwallowsTouches(bool swallows) {
  // Whether touches are swallowed is part of the listener, so changing it sets the whole listener
  // anew.
  setTouchListener({
      .began = [this](const Touch& touch) { return began(touch); },
      .moved = [this](const Touch& touch) { moved(touch); },
      .ended = [this](const Touch& touch) { ended(touch); },
      .swallows = swallows,
  });
}

void Button::setTitle(const std::string& words, const std::string& font, float fontSize) {
  if (title_) title_->removeFromParent();
  title_ = make<Label>(words, font, fontSize);
  title_->setPosition(localBounds().centre());
}

void Button::setContentSize(Size size) {
  ImageView::setContentSize(size);
  if (title_) title_->setPosition(localBounds().centre());
}

void Button::draw(DrawList& list, const Transform& toWorld) const {
  const Picture* special = nullptr;
  if (pressed_ && !isBeingScrolled()) special = pressedPicture_;
  // Tested last so that disabled wins over pressed; with no disabled picture this resets to null
  // and the normal one is drawn.
  if (!enabled_) special = disabledPicture_;
  drawStretched(list, toWorld, special ? *special : *picture());
}

bool Button::began(const Touch& touch) {
  if (!enabled_ || !isUnder(touch)) return false;
  pressed_ = true;
  report(Event::Began);
  return true;
}

void Button::moved(const Touch& touch) {
  // Sliding off releases the button and sliding back on presses it again, so only the last
  // position counts.
  pressed_ = isUnder(touch);
  report(Event::Moved);
}

// Only the finger's own moves take it off the button, so a button that slides from under it is still clicked.
void Button::ended(const Touch& touch) {
  // Has to be worked out before pressed_ is cleared. A button disabled during the touch gives
  // Cancelled and no click.
  const bool clicked = pressed_ && enabled_ && !touch.cancelled && !isBeingScrolled();
  pressed_ = false;
  report(clicked ? Event::Ended : Event::Cancelled);
  if (clicked && onClick_) onClick_();
}

bool Button::isUnder(const Touch& touch) const { return localBounds().contains(toLocal(touch.location)); }

bool Button::isBeingScrolled() const {
  for (const Node* above = parent(); above; above = above->parent()) {
    // The nearest scroll view above decides; any further out are not asked.
    if (const auto* view = dynamic_cast<const ScrollView*>(above)) return view->isDragged();
  }
  return false;
}

void Button::report(Event event) const {
  if (onTouch_) onTouch_(event);
}

}  // namespace lf
