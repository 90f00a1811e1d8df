/*
 * A tool the player drags to pick up rocks and drop them into the bin, one at a time. A drag
 * begins in take(), does its work in carry() and ends in letGo(). While a rock is held, load_
 * points into rocks_, so that list must not change after construction.
 */
#include "scenes/bridge/grabber.h"

#include <utility>

#include "app/sprite_helper.h"
#include "engine/audio.h"
#include "scenes/shared/arming.h"

namespace lf::bridge {
namespace {

constexpr Vec2 kRest{1027, 292}, kSlide{900, 0};
// The jaws hang to the lower left of the finger: with the tool at (1027, 292) they are at (979,
// 151).
constexpr Vec2 kFingerToJaws{-48, -141};

}  // namespace

Grabber::Grabber(Site& site, std::vector<Rock> rocks, Node* dustbin, Action whenDone)
    : Sprite("BV_Tool1.png"),
      site_(site),
      rocks_(std::move(rocks)),
      dustbin_(dustbin),
      whenDone_(std::move(whenDone)),
      toolStone(addPicture(this, "BV_Stone2.png", {84, 51}, Start::Hidden)),
      hitBox(addHitBox(&site)) {
  // Starts at x 1927, one slide beyond its rest, and slideIn() both moves and arms it.
  setPosition(kRest + kSlide);
  toolStone->setScale(0.5);
  site.onTouch({.began = [this](Vec2 point) { return take(point); },
                .moved = [this](Vec2 point) { carry(point); },
                .ended = [this](Vec2 point) { letGo(point); }});
}

Action Grabber::slideIn() { return on(this, moveBy(-kSlide, 0.5, backOut), fadeTo(kArmed, 0.2)); }

bool Grabber::take(Vec2 point) {
  if (!armedAt(this, point)) return false;
  audio().playEffect("Tap Button.mp3");
  setOpacity(kUsed);
  setPosition(point);
  toolDragging = true;
  return true;
}

void Grabber::carry(Vec2 point) {
  if (!toolDragging) return;
  setPosition(point);
  hitBox->setPosition(point + kFingerToJaws);
  for (const Rock& rock : rocks_) {
    // Skips rocks already taken, and the rest once one is held.
    if (load_ || !rock.onBank->visible() || !touches(hitBox, rock.onBank)) continue;
    load_ = &rock;
    rock.onBank->setVisible(false);
    toolStone->setVisible(true);
  }
  if (load_ && touches(hitBox, dustbin_)) dropRock();
}

// With a rock in its jaws it stays where it is.
void Grabber::letGo(Vec2 point) {
  // Does nothing if no drag is under way, as after the last rock, when dropRock() has already
  // ended it.
  if (!std::exchange(toolDragging, false)) return;
  if (load_) {
    run(place(point), fadeTo(kArmed, 0.3));
  } else {
    run(moveTo(kRest, 0.5), fadeTo(kArmed, 0.2));
  }
}

void Grabber::dropRock() {
  std::exchange(load_, nullptr)->inBin->setVisible(true);
  toolStone->setVisible(false);
  SH.PlayParticleComp(&site_, dustbin_->position(), true);
  if (++placedCount < std::ssize(rocks_)) return;

  // Ends the drag under the player's finger, so that letGo() doesn't arm the tool again while it
  // leaves.
  toolDragging = false;
  run(whenDone_);
  run(moveTo(kRest, 0.5), delay(0.25), moveBy(kSlide, 0.5, backIn), site_.handOver());
}

}  // namespace lf::bridge
