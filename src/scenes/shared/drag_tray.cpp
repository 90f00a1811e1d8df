/*
 * Runs a pop-up tray from which the player drags items to one target. A touch passes through take,
 * carry and letGo: taking locks the input and creates the carried sprite, and then either a hit on
 * the target or a release ends the drag. Both ends lead back to armAfter, which arms the
 * thumbnails and shows the hint again, until the last item has landed and the caller's action
 * runs. Whether a drag is under way is told by dragSprite alone.
 */
#include "scenes/shared/drag_tray.h"

#include <algorithm>
#include <utility>

#include "app/sprite_helper.h"
#include "scenes/shared/carrying.h"

namespace lf {
namespace {

// A thumbnail in the middle of a page turn has a scale between 0 and 1, so it cannot be taken yet.
bool isOnPage(const Node& thumbnail) { return thumbnail.scale() == Vec2{1, 1}; }

}  // namespace

DragTray::DragTray(Site& site, const Rules& rules)
    : site_(site),
      rules_(rules),
      dimmer(addPicture(this, "BlackBg.png", kScreenCentre, Start::Clear)),
      popupLayer(make<Layer>()),
      hitBox(addHitBox(this)),
      bigHitBox(addHitBox(this, rules.target, 3)) {
  popupLayer->setScale(0);
  site.onTouch({.began = [this](Vec2 point) { return take(point); },
                .moved = [this](Vec2 point) { carry(point); },
                .ended = [this](Vec2) { letGo(); }});
}

Sprite* DragTray::add(const std::string& file, Vec2 position, Start start) {
  return addPicture(popupLayer, file, position, start);
}

void DragTray::add(Item item) {
  Sprite* thumbnail = add(item.thumbnail, item.place);
  // The size is tested before the item joins: with a first page of 3, items one to three show and
  // the fourth starts at scale 0. A first page of 0 means there is just one page.
  if (rules_.firstPage > 0 && std::ssize(slots_) >= rules_.firstPage) thumbnail->setScale(0);
  slots_.push_back({std::move(item), thumbnail});
}

Action DragTray::open(Action whenDone) {
  whenDone_ = std::move(whenDone);
  return sequence(appear(dimmer, 0, 0.5),
                  meanwhile(popupLayer, scaleTo(1, 0.5, backOut), armAfter(rules_.afterOpening)));
}

Action DragTray::close() {
  return together(on(dimmer, fadeOut(0.5)), on(popupLayer, scaleTo(0, 0.5, backIn)));
}

Action DragTray::armAfter(float seconds) {
  return site_.after(seconds, [this] {
    site_.SetTouch();
    // This arms placed items and those of a hidden page too; take refuses them by visibility and
    // scale.
    for (const Slot& slot : slots_) slot.thumbnail->setOpacity(kArmed);
    showHint();
  });
}

// From the first item that lies in the tray or, failing that, from one that is on its way back there.
void DragTray::showHint() {
  auto next = std::ranges::find_if(
      slots_, [](const Slot& slot) { return slot.thumbnail->visible() && isOnPage(*slot.thumbnail); });
  // At least one item must still be unplaced here, which afterLanding ensures by not arming again
  // after the last one.
  if (next == slots_.end()) next = std::ranges::find(slots_, false, &Slot::placed);
  SH.setMoveIndication(&site_, next->item.place, rules_.target, 0);
}

bool DragTray::take(Vec2 point) {
  const auto slot = std::ranges::find_if(slots_, [&](const Slot& each) {
    return isOnPage(*each.thumbnail) && canPickUp(*each.thumbnail, point);
  });
  if (slot == slots_.end() || site_.inputLocked()) return false;
  site_.lockInput();
  draggedItem = static_cast<int>(slot - slots_.begin());
  dragSprite = pickUp(site_, slot->thumbnail, this, slot->item.carried, point);
  return true;
}

void DragTray::carry(Vec2 point) {
  if (!dragSprite) return;
  dragSprite->setPosition(point);
  hitBox->setPosition(point);
  // The finger's box is 60 wide and the target's 180, so they meet once the centres are within
  // about 120 of each other on both axes.
  if (!touches(hitBox, bigHitBox)) return;

  Slot& slot = slots_[draggedItem];
  slot.placed = true;
  ++placedCount;
  // The count must be raised before this line, since afterLanding() chooses its action now and not
  // when the hop ends. The landing runs on the tray, so it outlives the sprite, which is removed
  // at once.
  const Action landing = meanwhile(this, slot.item.landing, afterLanding());
  // Emptying dragSprite ends the drag, so further moves and the release do nothing and the item
  // counts once.
  std::exchange(dragSprite, nullptr)->run(jumpTo(rules_.target, rules_.hop, 0.5), landing, removeSelf());
}

void DragTray::letGo() {
  if (!dragSprite) return;
  Sprite* thumbnail = slots_[draggedItem].thumbnail;
  std::exchange(dragSprite, nullptr)->run(armAfter(rules_.afterRelease), glideBack(thumbnail));
}

Action DragTray::afterLanding() {
  // With five items and a first page of 3, the third landing turns the page and the fifth runs
  // whenDone_. This test comes first, so a tray that holds just its first page finishes instead of
  // turning.
  if (placedCount == std::ssize(slots_)) return whenDone_;
  if (placedCount != rules_.firstPage) return armAfter(rules_.afterLanding);

  Actions pageTurn = listOf(armAfter(rules_.afterPage));
  for (const Slot& slot : slots_) pageTurn.push_back(on(slot.thumbnail, scaleTo(slot.placed ? 0 : 1, 0.25)));
  return together(std::move(pageTurn));
}

}  // namespace lf
