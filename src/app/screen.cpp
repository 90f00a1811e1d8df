/*
 * Sets up the horizontal squeeze, passes touches on in local coordinates and runs the way out: a
 * press on the corner button bounces it, locks input and asks the director for a fade. The
 * director's transition state is what keeps a screen from leaving twice; the input lock is a
 * separate flag, which SetTouch releases.
 */
#include "app/screen.h"

#include "app/game_state.h"
#include "app/sprite_helper.h"
#include "engine/actions.h"
#include "engine/audio.h"
#include "engine/director.h"

namespace lf {

Screen::Screen(ScreenId id) : Scene(screenName(id)) {
  setTag(1000);
  // Set in the base constructor, so that a derived constructor that calls setsetting finds it
  // ready: 70 - 120 puts the button at x = -50.
  ToolPosI5 = iPhone5 ? 120 : 0;
  setScale({iPhone5 ? 0.8 : 1.0, 1});
  setTouchListener({
      .began =
          [this](const Touch& touch) {
            onTouchBegan(toLocal(touch.location));
            return true;
          },
      .moved = [this](const Touch& touch) { onTouchMoved(toLocal(touch.location)); },
      .ended = [this](const Touch& touch) { onTouchEnded(toLocal(touch.location)); },
  });
}

void Screen::leave(ScreenId next, Transition transition, const std::function<void()>& writeState) {
  // Tested before writeState, so that a second press during the fade cannot change the state that
  // the next screen is built from.
  if (director().inTransition()) return;
  if (writeState) writeState();
  director().replaceScene([next] { return makeScreen(next); }, transition);
}

bool Screen::isLeaving() const { return director().inTransition() && director().runningScene() == this; }

void Screen::lockInputFor(float seconds) {
  lockInput();
  unlockInputAfter(seconds);
}

void Screen::unlockInputAfter(float seconds) {
  // The call is virtual, so a screen's own SetTouch runs when the time is up.
  scheduleOnce("SetTouch", seconds, [this] { SetTouch(); });
}

void Screen::setsetting(const std::string& picture) {
  // The two press methods use this pointer without testing it, so a screen has to call this before
  // it passes them a point.
  backButton_ = SH.GetSprite(this, 1, picture, {70 - ToolPosI5, 680});
}

bool Screen::pressBack(Vec2 point, ScreenId next) {
  if (inputLocked_ || !backButton_->contains(point)) return false;
  goBack(next);
  return true;
}

bool Screen::pressBackEvenIfLocked(Vec2 point, ScreenId next) {
  // One step below full opacity, too little to be seen, so the value can double as the mark of a
  // pressed button.
  constexpr int kPressed = 254;
  if (backButton_->opacity() == kPressed || !backButton_->contains(point)) return false;
  backButton_->setOpacity(kPressed);
  goBack(next);
  return true;
}

void Screen::goBack(ScreenId next) {
  backButton_->run(buttonBounce());
  audio().playEffect("Other button.mp3");
  lockInput();
  leave(next, Transition::fade(0.5));
}

Action buttonBounce() { return sequence(scaleTo(0.7, 0.2), scaleTo(1, 0.5, elasticOut)); }

}  // namespace lf
