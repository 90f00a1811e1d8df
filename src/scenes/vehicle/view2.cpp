/*
 * Runs the petrol station as a chain of steps in which a sprite's opacity says whether a touch may
 * use it. A handler starts with beginStep, which takes its target out of the armed state and locks
 * the input; when its animations are under way or done, armAfter stores the next step, and
 * SetTouch arms the target of the stored step. The cap is opened, the gun dragged to the tank and
 * hung up again, and the cap closed. The strokes of the tyre pump follow only if the layout has a
 * flat tyre, and then the vehicle leaves.
 */
#include "scenes/vehicle/view2.h"

#include "app/ad_helper.h"
#include "app/game_state.h"
#include "app/sprite_helper.h"
#include "app/worlds.h"
#include "engine/actions.h"
#include "engine/audio.h"
#include "engine/format.h"
#include "scenes/shared/arming.h"
#include "scenes/shared/celebration.h"
#include "scenes/shared/vehicles.h"
#include "scenes/vehicle/routing.h"

namespace lf {
namespace {

// Further opacities, of the cap and of the tyre pump.
constexpr int kMayClose = 252;
// Has to differ from kMayClose, or a cap that has just been closed could be closed again.
constexpr int kClosed = 251;
constexpr int kPumping = 251;

// The holder covers the whole pump, on which it lies; the hand takes the gun from its left.
constexpr Size kPumpSize{428, 364};
constexpr const char* kHolderWithGun = "V2_PetrolPumpO1.png";
constexpr const char* kEmptyHolder = "V2_PetrolPumpO2.png";
constexpr const char* kGun = "V2_UseTool1.png";
// The hand points to the right of the tyre pump's middle.
constexpr Size kTyrePumpSize{400, 360};
// Strokes 1 and 2 show frames 0 and 1 of flatTyreFrames; stroke 3 has no frame and fades the flat
// tyre out instead.
constexpr int kStrokes = 3;

std::vector<std::string> pouringFrames() { return numbered("V2_UseTool1A%d.png", 1, 9); }

std::vector<std::string> strokeFrames() { return numbered("V2_UTool2A%d.png", 1, 10); }

// After each stroke but the last.
std::vector<std::string> flatTyreFrames() { return numbered("V2_ExTyreA%d.png", 1, kStrokes - 1); }

}  // namespace

View2::View2() : Screen(ScreenId::View2), layout_(stationLayout(RSCENENO)) {
  SH.GetSprite(this, 1, "V2_BG.png", kScreenCentre);
  addPump();
  addStandingVehicle(RSCENENO);
  driveIn();
  addTools();
  // Has to follow addStandingVehicle, because flatTyre_ decides whether the tyre pictures are
  // loaded.
  preloadLaterPictures();
  setsetting("UI_Level.png");
  // The drive takes 0.5 s of waiting and 3 s of moving, so the input stays locked until 0.2 s
  // after the stop.
  lockInputFor(3.7);
}

void View2::addPump() {
  pump_ = SH.GetSprite(this, 1, "V2_PetrolPump.png", {950, 503}, kPumpSize);
  pumpGunSlot_ = SH.GetSprite(pump_, 1, kHolderWithGun, {214, 182}, kPumpSize);
  SH.GetSprite(pump_, 1, "V2_PetrolPumpO3.png", {216, 177});
}

void View2::addStandingVehicle(int number) {
  vehicle_ = StandingVehicle(this, number, layout_.picture, layout_.skeleton, "Run_Front");
  Sprite* picture = vehicle_.picture;
  picture->setVisible(false);
  tankHitBox_ = addHitBox(this, layout_.tank, 1.5);

  const std::vector<Sprite*> tyres = vehicle_.addTyres(number, layout_.tyres);
  // tyreBehind counts from 1, and 0 means that no tyre goes behind: a value of 2 moves tyres[1].
  if (layout_.tyreBehind) tyres[layout_.tyreBehind - 1]->setZOrder(-1);
  const Action roll = vehicleType(number).tracked
                          ? repeat(8, animate({tyrePicture(number, 1), tyrePicture(number, 2)}, 0.15))
                          : repeat(6, rotateBy(360, 0.5));
  for (Sprite* tyre : tyres) tyre->run(delay(0.5), roll);

  if (const auto& flat = layout_.flatTyre) {
    // Faded in from 2.5 s to 3 s, so it is complete when driveIn shows the picture at 3.5 s.
    // Without a flat tyre flatTyre_ stays null, which later leaves out the pumping.
    flatTyre_ = SH.GetSprite(picture, flat->scale, "V2_ExTyreA1.png", flat->position);
    flatTyre_->setOpacity(0);
    flatTyre_->run(delay(2.5), fadeIn(0.5));
  }
  // A layout without a cap picture still gets a sprite, since the steps use openCap_ without a
  // null test. Its opacity holds the state of the cap even while it is invisible.
  openCap_ =
      layout_.capPicture ? SH.GetSprite(picture, 1, layout_.capPicture, layout_.cap) : SH.GetSprite(picture);
  openCap_->setVisible(false);
}

// The skeleton and the hidden picture make the same move at the same time, so that at 3.5 s the
// one can replace the other on the spot.
void View2::driveIn() {
  const SoundId engineSoundId = audio().playEffect("Truck Start.mp3");
  const Action toThePump = moveBy({900, 0}, 3);
  vehicle_.skeleton->run(delay(0.5), show(), toThePump, hide());
  vehicle_.picture->run(delay(0.5), toThePump, show(), [=] { audio().stopEffect(engineSoundId); });
}

void View2::addTools() {
  Sprite* gun = SH.GetSprite(this, 1, kGun, kOffScreen);
  gun->setAnchor({0.11, 0.63});
  // The pump waits below until closeTank lifts it by 500, which happens only with a flat tyre; the
  // fallback position is just a place to stay.
  tyrePump_ = SH.GetSprite(this, 1, "V2_UTool2A1.png",
                           layout_.flatTyre ? layout_.flatTyre->pump : Vec2{701, -288}, kTyrePumpSize);
  // At scale 0 the gauge and the progress bar inside it are unseen until runPetrol scales them up.
  fuelGauge_ = SH.GetSprite(this, 0, "V2_UTool1Obj.png", {1077, 545});
  fuelProgress_ = SH.GetVerticalProgress(fuelGauge_, 1, "V2_UTool1Prog.png", SH.GetMid(fuelGauge_));
  fuelGun_ = DragTool(gun, addHitBox(this), {-113, 27});
}

void View2::preloadLaterPictures() const {
  preloadCelebration();
  Sprite::preload({kEmptyHolder});
  Sprite::preload(pouringFrames());
  if (!flatTyre_) return;
  Sprite::preload(strokeFrames());
  Sprite::preload(flatTyreFrames());
}

void View2::armAfter(float seconds, FuelStep step) {
  fuelStep_ = step;
  unlockInputAfter(seconds);
}

void View2::SetTouch() {
  Screen::SetTouch();
  switch (fuelStep_) {
    case FuelStep::OpenCap:
      openCap_->setOpacity(kArmed);
      SH.SetScaleIndication(this, layout_.tank, 0);
      break;
    case FuelStep::Gun:
      pumpGunSlot_->setOpacity(kArmed);
      SH.setMoveIndication(this, {830, 483}, layout_.tank, 0);
      break;
    case FuelStep::CloseCap:
      // A value other than kArmed, because the same cap is touched twice: kArmed leads to openTank
      // and kMayClose to closeTank.
      openCap_->setOpacity(kMayClose);
      SH.SetScaleIndication(this, layout_.tank, 0);
      break;
    case FuelStep::TyrePump:
      tyrePump_->setOpacity(kArmed);
      SH.SetScaleIndication(this, tyrePump_->position() + Vec2{120, 0}, 0);
      break;
  }
}

// In the coordinates of the vehicle's picture. The eased area is centred on the cap's lower left corner.
Rect View2::capArea() const {
  const Rect cap = openCap_->boundingBox();
  if (!AdHelper::easyFuel()) return cap;
  // A cap of 40 by 30 at (100, 200) gives an area of 200 by 150 from (0, 125), whose middle is the
  // cap's origin.
  const Size eased{cap.size.width * 5, cap.size.height * 5};
  return {cap.origin - Vec2{eased.width / 2, eased.height / 2}, eased};
}

void View2::onTouchBegan(Vec2 point) {
  const Vec2 location = toWorld(point);
  const bool onCap = capArea().contains(vehicle_.picture->toLocal(location));
  // While the input is locked the test stops at inputLocked, so the back button is not even tried.
  if (inputLocked() || pressBack(point, world(MainLOpen).grid)) return;
  if (onCap && openCap_->opacity() == kArmed) {
    openTank();
  } else if (armedAt(pumpGunSlot_, pump_->toLocal(location))) {
    takeGun(point);
  } else if (armedAt(tyrePump_, point)) {
    pumpStroke();
  } else if (onCap && openCap_->opacity() == kMayClose) {
    closeTank();
  }
}

void View2::onTouchMoved(Vec2 point) {
  if (fuelGun_.dragOnto(tankHitBox_, point)) fuel();
}

void View2::onTouchEnded(Vec2 /*point*/) {
  // Nothing is held after a drop at the tank, since fuel lets go first; only a gun dropped on the
  // way is hung up here and offered again, 0.2 s after its flight.
  if (!fuelGun_.held()) return;
  fuelGun_.letGo();
  fuelGun_.sprite()->run(hangUpGun());
  armAfter(0.7, FuelStep::Gun);
}

void View2::beginStep(const char* sound, Node* target, int state) {
  audio().playEffect(sound);
  target->setOpacity(state);
  lockInput();
  SH.ClearIndication(this);
}

void View2::openTank() {
  beginStep("Fuel Tank Open.mp3", openCap_, kUsed);
  openCap_->setVisible(true);
  SH.PlayParticleComp(this, layout_.tank, true);
  armAfter(0.5, FuelStep::Gun);
}

void View2::takeGun(Vec2 point) {
  beginStep("Petrol Gun Pick Up.mp3", pumpGunSlot_, kUsed);
  pumpGunSlot_->setPicture(kEmptyHolder);
  fuelGun_.pickUp(point);
}

void View2::fuel() {
  fuelGun_.letGo();
  audio().playEffect("Gun in Petrol Tank.mp3");
  const auto pour = [this] { runPetrol(); };
  const Vec2 atTank = fuelGun_.positionFor(layout_.tank);
  const auto filled = [this] {
    SH.PlayParticleComp(this, layout_.tank, true);
    armAfter(0.5, FuelStep::CloseCap);
  };
  // The 4 s wait covers the gauge in runPetrol, which takes 0.5 + 3 + 0.5 s. Change them together,
  // or the gun leaves while the gauge still shows.
  fuelGun_.sprite()->run(moveTo(atTank, 0.5), pour, delay(4), hangUpGun(), filled);
}

void View2::runPetrol() {
  audio().playEffect("Petrol Feel.mp3");
  Sprite* gun = fuelGun_.sprite();
  // Ends on kGun, so that the gun does not fly back with a pouring picture.
  gun->run(repeat(2, animate(pouringFrames(), 0.15)), changePicture(kGun));
  gun->run(repeat(7, scaleTo(0.97, 0.25), scaleTo(1, 0.25)));
  fuelGauge_->run(scaleTo(1, 0.5, backOut), delay(3), scaleTo(0, 0.5, backIn));
  fuelProgress_->run(delay(0.5), progressTo(100, 3));
}

Action View2::hangUpGun() {
  // The gun vanishes at the pump just as the holder gets the picture that includes it, so only one
  // gun is seen.
  return sequence(moveTo(pump_->position(), 0.5), place(kOffScreen),
                  [this] { pumpGunSlot_->setPicture(kHolderWithGun, kPumpSize); });
}

void View2::closeTank() {
  beginStep("Fuel Tank Close.mp3", openCap_, kClosed);
  openCap_->setVisible(false);
  SH.PlayParticleComp(this, layout_.tank, true);
  if (!flatTyre_) return driveOff(1200);
  tyrePump_->run(moveBy({0, 500}, 0.5, backOut));
  // The lift takes 0.5 s; SetTouch reads the pump's position for the hand and so must come after
  // it.
  armAfter(0.7, FuelStep::TyrePump);
}

void View2::pumpStroke() {
  beginStep("Tap Button.mp3", tyrePump_, kPumping);
  // Counted only when the animation is over. The pump is not armed until then, so strokes cannot
  // overlap.
  tyrePump_->run(animate(strokeFrames(), 0.15), [this] { countStroke(); });
}

void View2::countStroke() {
  if (++pumpCount_ < kStrokes) {
    flatTyre_->setPicture(flatTyreFrames()[pumpCount_ - 1]);
    armAfter(0.5, FuelStep::TyrePump);
    return;
  }
  flatTyre_->run(fadeOut(0.5));
  // The tyre's place on the picture serves as a point of the screen: the sparkles rise from its lower edge.
  SH.PlayParticleComp(this, flatTyre_->position(), true);
  tyrePump_->run(moveBy({0, -500}, 0.5, backIn), [this] { driveOff(1300); });
}

void View2::driveOff(float distance) {
  vehicle_.driveOff(distance, "Truck Start.mp3", [this] { leaveForSite(*this); });
}

}  // namespace lf
