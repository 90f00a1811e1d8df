#pragma once

#include <functional>
#include <string>

#include "app/navigation.h"
#include "engine/sprite.h"
#include "engine/transition.h"

namespace lf {

inline constexpr Vec2 kScreenCentre{512, 384};

// What every screen of the game has: the wide-screen squeeze, the touches, the corner button and one way out.
// A screen builds itself in its constructor.
class Screen : public Scene {
 public:
  explicit Screen(ScreenId id);

  // Hands over to another screen, which is built after `writeState` has run. A screen leaves once: a later
  // request does nothing and writes nothing.
  void leave(ScreenId next, Transition transition, const std::function<void()>& writeState = {});
  bool isLeaving() const;

  // The input lock. It holds the corner button on most screens; a screen may let it hold more.
  bool inputLocked() const { return inputLocked_; }
  void lockInput() { inputLocked_ = true; }
  // Locks now and calls SetTouch after a time.
  void lockInputFor(float seconds);
  // Calls SetTouch after a time, in place of any call that is still pending.
  void unlockInputAfter(float seconds);
  // Releases the input lock. A screen may go on to arm what the player works next.
  virtual void SetTouch() { inputLocked_ = false; }

 protected:
  // Points are in the screen's own coordinates. A cancelled touch ends like any other.
  virtual void onTouchBegan(Vec2 /*point*/) {}
  virtual void onTouchMoved(Vec2 /*point*/) {}
  virtual void onTouchEnded(Vec2 /*point*/) {}

  // Places the home or back button in the top left corner, over all that has been added so far.
  void setsetting(const std::string& picture);
  // If the point is on that button and input is not locked: presses it, fades to `next` and returns true.
  bool pressBack(Vec2 point, ScreenId next);
  // The same for a button that ignores the lock and answers once: pressed, its opacity is 254.
  bool pressBackEvenIfLocked(Vec2 point, ScreenId next);

 private:
  void goBack(ScreenId next);

  Sprite* backButton_ = nullptr;
  bool inputLocked_ = false;
};

// What most buttons do when they are pressed.
Action buttonBounce();

}  // namespace lf
