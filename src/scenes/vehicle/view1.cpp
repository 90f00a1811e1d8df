/*
 * Runs the puzzle in which a vehicle is put together from the parts in a side panel. A touch on a
 * thumbnail picks its part up, onTouchMoved carries it until it meets its target, and growInPlace
 * and countPlaced then fix and count it; a part let go too early flies back. One sprite carries
 * whichever part is picked, so input stays locked from the pick until the part has landed or
 * returned. After the last part the whole vehicle drives off to the next screen.
 */
#include "scenes/vehicle/view1.h"

#include <array>

#include "app/ad_helper.h"
#include "app/game_state.h"
#include "app/sprite_helper.h"
#include "app/worlds.h"
#include "engine/actions.h"
#include "engine/audio.h"
#include "engine/format.h"
#include "engine/scroll_view.h"
#include "scenes/shared/arming.h"
#include "scenes/shared/celebration.h"
#include "scenes/shared/vehicles.h"

namespace lf {
namespace {

constexpr Size kPanelWindow{151, 471};
constexpr Size kCell{150, 160};

// The vehicle that has no skeleton and drives off as its parts, which stand here on its silhouette.
constexpr int kSpriteVehicle = 5;
// Indexed by part and measured on the silhouette. The wheels are parts 1, 2 and 3, the three
// places at height 76.
constexpr std::array<Vec2, 7> kBodyParts{
    {{483, 125}, {646, 76}, {317, 76}, {171, 76}, {303, 302}, {690, 215}, {401, 127}}};
constexpr std::array kWheels{1, 2, 3};

// From this vehicle on, a part clicks when it has grown to its size, not when it lands.
constexpr int kFirstLateClick = OrangeFlatbed;

}  // namespace

// The number is read from RSCENENO once and kept, so writing the next vehicle's number there does
// not disturb this screen.
View1::View1() : Screen(ScreenId::View1), vehicle_(RSCENENO), puzzle_(puzzle(vehicle_)) {
  SH.GetSprite(this, 1, "V1_BG.png", kScreenCentre);
  silhouette_ = SH.GetSprite(this, 1, numbered("V1_BlackImg%d.png", vehicle_), puzzle_.silhouette);
  // Only one of bodyParts_ and vehicleSkeleton_ is filled, and complete() makes the same choice
  // again.
  if (vehicle_ == kSpriteVehicle) {
    addBodyParts();
  } else {
    vehicleSkeleton_ = addVehicle(this, vehicle_, puzzle_.skeletonScale, puzzle_.skeleton, "Idle");
    vehicleSkeleton_->setVisible(false);
    addExhaust(vehicleSkeleton_, vehicle_);
  }
  addTargets();
  addPanel();
  dragPart_ = SH.GetSprite(this);
  dragPart_->setZOrder(20);
  // The easy puzzle has a larger box, which meets the target sooner.
  dropBox_ = addHitBox(this, kOffScreen, AdHelper::easyPuzzle() ? 5 : 1);
  preloadCelebration();
  setsetting("UI_Level.png");

  // Needs the targets and the panel, since it points from the first thumbnail to the first target.
  SH.setMoveIndication(this, thumbPosition(0) - Vec2{100, 0}, partTargets_[0]->position(), 0);
  lockInputFor(0.5);
}

// Parts count from 0 here but from 1 in the pictures: part 0 of vehicle 3 with V1_MainObj%d gives
// V1_MainObj31.png.
std::string View1::partPicture(const char* kind, int part) const {
  return numbered(kind, vehicle_) + numbered("%d.png", part + 1);
}

// A point of the world that is used as one of the screen: under the squeeze it lies beside the thumbnail.
Vec2 View1::thumbPosition(int part) const {
  const Button* thumb = partThumbs_[part];
  return thumb->parent()->toWorld(thumb->position());
}

void View1::addBodyParts() {
  bodyParts_.resize(kBodyParts.size());
  // Part 0 is added last and so lies on top of the others.
  for (int part = puzzle_.partCount() - 1; part >= 0; --part) {
    bodyParts_[part] = SH.GetSprite(silhouette_, 1, partPicture("V1_MainObj%d", part), kBodyParts[part]);
    bodyParts_[part]->setVisible(false);
  }
}

void View1::addTargets() {
  const int count = puzzle_.partCount();
  partTargets_.resize(count);
  for (int added = 0; added < count; ++added) {
    // Only the order of adding changes, while the index stays the part's own: with 4 parts and
    // LastToFirst, part 3 is added first and still goes to partTargets_[3].
    const int part = puzzle_.order == Puzzle::Order::FirstToLast ? added : count - 1 - added;
    const int z = puzzle_.zOrders.empty() ? 0 : puzzle_.zOrders[part];
    // The target starts at scale 0 and stays unseen until growInPlace brings it to 1.
    partTargets_[part] = SH.GetSprite(this, 0, partPicture("V1_MainObj%d", part), puzzle_.targets[part], z);
  }
}

void View1::addPanel() {
  SH.GetSprite(this, 1, "V1_Panel.png", {78 - ToolPosI5, 320});
  const Size column{kCell.width, kCell.height * puzzle_.partCount()};
  auto* partsScroll = make<ScrollView>(ScrollView::Direction::Vertical, kPanelWindow, column);
  partsScroll->setPosition({-8 - ToolPosI5, 88});
  // The player does not scroll the column. The window shows not quite three cells, and the later
  // parts move up as the earlier ones are placed.
  partsScroll->setTouchEnabled(false);

  for (int part = 0; part < puzzle_.partCount(); ++part) {
    auto* thumb = partsScroll->container()->make<Button>(partPicture("V1_Thumb%d", part));
    // Heights count from the bottom, so part 0 gets the top cell: with 5 parts the column is 800
    // high, and the centres run from 720 down to 80.
    thumb->setPosition({kPanelWindow.width / 2, column.height - kCell.height * (part + 0.5)});
    // The touch has to reach the screen as well, whose onTouchMoved carries the part on.
    thumb->setSwallowsTouches(false);
    thumb->onTouch([this, part](Button::Event event) {
      if (event == Button::Event::Began) onButtonClicked(part);
    });
    partThumbs_.push_back(thumb);
  }
}

void View1::SetTouch() {
  Screen::SetTouch();
  // The opacity doubles as a flag: onButtonClicked takes a thumbnail only at exactly this value.
  for (Button* thumb : partThumbs_) thumb->setOpacity(kArmed);
}

void View1::onTouchBegan(Vec2 point) { pressBackEvenIfLocked(point, world(MainLOpen).grid); }

void View1::onButtonClicked(int part) {
  Button* thumb = partThumbs_[part];
  // The lock taken below keeps a second part from being picked while dragPart_ is in use;
  // onTouchEnded or countPlaced releases it.
  if (thumb->opacity() != kArmed || inputLocked()) return;
  SH.ClearIndication(this);
  lockInput();
  audio().playEffect("Pick UP.mp3");
  thumb->setOpacity(kUsed);
  thumb->run(buttonBounce());
  thumb->setVisible(false);
  dragPart_->setPicture(partPicture("V1_MainObj%d", part));
  dragPart_->setPosition(thumbPosition(part));
  selectedPart_ = part;
  dragging_ = true;
}

void View1::onTouchMoved(Vec2 point) {
  if (!dragging_) return;
  dragPart_->setPosition(point);
  dropBox_->setPosition(point);
  const Sprite* target = partTargets_[selectedPart_];
  if (!touches(dropBox_, target)) return;
  // The part snaps in on contact, with the finger still down. Ending the drag first makes
  // onTouchEnded ignore the release that follows, so the part is not sent back.
  dragging_ = false;
  dragPart_->run(moveTo(target->position(), 0.3), place(kOffScreen),
                 [this, part = selectedPart_] { growInPlace(part); });
}

void View1::onTouchEnded(Vec2 /*point*/) {
  if (!dragging_) return;
  dragging_ = false;
  // The flight ends as the lock does, so it holds on to its own thumbnail whatever is picked next.
  dragPart_->run(moveTo(thumbPosition(selectedPart_), 0.5), place(kOffScreen),
                 [thumb = partThumbs_[selectedPart_]] { thumb->setVisible(true); });
  unlockInputAfter(0.5);
}

void View1::growInPlace(int part) {
  if (vehicle_ < kFirstLateClick) audio().playEffect("Place.mp3");
  partTargets_[part]->run(scaleTo(1, 0.5, elasticOut), [this, part] { countPlaced(part); });
  // The thumbnails below close the gap by one cell: when part 1 of 5 is placed, parts 2, 3 and 4
  // move up by 160.
  for (int below = part + 1; below < puzzle_.partCount(); ++below)
    partThumbs_[below]->run(moveBy({0, kCell.height}, 0.3));
}

void View1::countPlaced(int part) {
  SH.PlayParticleComp(this, partTargets_[part]->position(), true);
  if (vehicle_ >= kFirstLateClick) audio().playEffect("Place.mp3");
  // After the last part the lock is not released, so no thumbnail can be picked while the vehicle
  // drives off.
  if (++placedCount_ < puzzle_.partCount()) {
    unlockInputAfter(0.5);
  } else {
    complete();
  }
}

void View1::complete() {
  run(celebrate(this));
  const SoundId engineSoundId = audio().playEffect("Truck Start.mp3");
  for (Sprite* target : partTargets_) target->setVisible(false);
  // Made transparent, not invisible, because bodyParts_ are its children and would be hidden along
  // with it.
  silhouette_->setOpacity(0);
  if (vehicle_ == kSpriteVehicle) {
    rollOffAsSprites(engineSoundId);
  } else {
    driveOff(engineSoundId);
  }
}

void View1::driveOff(SoundId engineSoundId) {
  vehicleSkeleton_->setVisible(true);
  vehicleSkeleton_->loop("Run_Front");
  // The sound's id is copied for the end of the drive, which comes 3.3 s from now, or 4.3 s for
  // TreeLoader.
  vehicleSkeleton_->run(delay(0.3), moveBy({1200, 0}, vehicle_ == TreeLoader ? 4 : 3), [=, this] {
    audio().stopEffect(engineSoundId);
    leave(ScreenId::View2, Transition::slide(0.5));
  });
}

// This vehicle is not fuelled: the next one's assembly follows.
void View1::rollOffAsSprites(SoundId engineSoundId) {
  for (Sprite* part : bodyParts_) part->setVisible(true);
  for (const int wheel : kWheels) bodyParts_[wheel]->run(delay(0.3), forever(rotateBy(360, 1)));
  // The rocking never ends, so the drive is run separately; queued behind it, it would not start.
  // The parts are children of the silhouette and follow both.
  silhouette_->run(delay(0.3), forever(scaleTo({1, 0.99}, 0.3), scaleTo(1, 0.3)));
  silhouette_->run(delay(0.3), moveBy({1200, 0}, 3), [=, this] {
    audio().stopEffect(engineSoundId);
    // The next View1 reads this number in its constructor and so builds vehicle 6.
    leave(ScreenId::View1, Transition::fade(0.5), [] { RSCENENO = kSpriteVehicle + 1; });
  });
}

}  // namespace lf
