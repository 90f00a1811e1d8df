/*
 * Washes the vehicle in three steps whose progress is kept in opacities. Dragging the foam bottle
 * over the vehicle makes the bubbles denser, one roller run trades the bubbles for soapy water,
 * and dragging the shower thins the water until the vehicle can leave. As a step ends, armAfter
 * stores the next one in washStep_, from which SetTouch picks the tool to arm. The tools share one
 * sound loop, so a step has to stop it before the next can start its own.
 */
#include "scenes/vehicle/view3.h"

#include <utility>

#include "app/game_state.h"
#include "app/sprite_helper.h"
#include "app/worlds.h"
#include "engine/actions.h"
#include "engine/audio.h"
#include "engine/format.h"
#include "engine/random.h"
#include "scenes/shared/arming.h"
#include "scenes/shared/celebration.h"
#include "scenes/shared/vehicles.h"
#include "scenes/vehicle/routing.h"
#include "scenes/vehicle/wash_layouts.h"

namespace lf {
namespace {

constexpr Vec2 kFoamHome{1106, 172};
constexpr Vec2 kShowerHome{1050, 194};
constexpr Vec2 kToTheWings{800, 0};  // from a sprayer's home to where it is out of sight

constexpr int kFullFoam = 255;  // moves over the vehicle, and so the bubbles' opacity
// The water loses 2 with each move: from 255, the 123rd move leaves 9 and ends the rinsing.
constexpr int kRinsed = 10;     // the water's opacity at which the rest goes at once

const std::vector<std::string> kRollerFrames{"V3_Tool2.png", "V3_Tool21.png"};

// A relative move, which ends at a sprayer's home only if the sprayer starts at home +
// kToTheWings, as addTools places it.
Action slideIn() { return moveBy(-kToTheWings, 0.5, backOut); }

Action slideOut() { return sequence(delay(0.2), moveBy(kToTheWings, 0.5, backIn)); }

ParticleSystem* addIdleParticles(Node* parent, const char* file, Vec2 position) {
  auto* particles = parent->make<ParticleSystem>(file);
  particles->setPosition(position);
  // Stopped from the start, so nothing is emitted before a step calls restart.
  particles->stop();
  return particles;
}

ParticleSystem* addSpray(Sprite* tool, const char* file, Vec2 position) {
  ParticleSystem* spray = addIdleParticles(tool, file, position);
  // Grouped particles move along with the emitter, so the jet stays on the nozzle while the tool
  // is dragged.
  spray->setPositionType(ParticleSystem::PositionType::Grouped);
  spray->setZOrder(-1);
  return spray;
}

}  // namespace

View3::View3() : Screen(ScreenId::View3) {
  SH.GetSprite(this, 1, "V3_BG.png", kScreenCentre);
  addStandingVehicle(RSCENENO);
  addBubbles(RSCENENO);
  addTools();
  preloadCelebration();
  setsetting("UI_Level.png");

  foamTool_.sprite()->run(slideIn());
  // 0.2 s longer than the slide, because offer reads the bottle's position for the hand and needs
  // it at rest.
  lockInputFor(0.7);
}

void View3::addStandingVehicle(int number) {
  const WashLayout& layout = washLayout(number);
  vehicle_ = StandingVehicle(this, number, layout.picture, layout.skeleton, "Idle");
  // The tyre pictures can be those of another vehicle, so tyresOf is passed here and not number.
  vehicle_.addTyres(layout.tyresOf, layout.tyres);
  int spot = 0;
  for (const Vec2 position : layout.dust)
    dustSpots_.push_back(SH.GetSprite(this, 1, numbered("V3_Dust%d.png", ++spot), position));
  // The shower is held over the vehicle until it meets the water, which covers the vehicle's picture.
  waterLayer_ =
      SH.GetSprite(this, 1, numbered("V3_WaterImg%d.png", number), layout.water, vehicleType(number).size);
  waterLayer_->setOpacity(0);
}

void View3::addBubbles(int number) {
  for (const Vec2 position : bubblePositions(number)) {
    Sprite* bubble = SH.GetSprite(this, 1, "V3_Bub.png", position);
    bubble->setOpacity(0);
    // Random times keep the bubbles from pulsing in step; one round takes between 0.6 and 1 s.
    const float shrinking = randomReal(0.3, 0.5);
    const float swelling = randomReal(0.3, 0.5);
    bubble->run(forever(scaleTo(0.95, shrinking), scaleTo(1, swelling)));
    bubbles_.push_back(bubble);
  }
}

void View3::addTools() {
  Sprite* bottle = SH.GetSprite(this, 1, "V3_Tool1.png", kFoamHome + kToTheWings);
  bottle->setAnchor({0.1, 0.8});
  rollerTool_ = SH.GetSprite(this, 1, kRollerFrames[0], {-31, 374});
  Sprite::preload(kRollerFrames);
  Sprite* shower = SH.GetSprite(this, 1, "V3_Tool3.png", kShowerHome + kToTheWings);
  shower->setAnchor({0.1, 0.95});

  // One hit box serves both sprayers, which works because they are armed in different steps and
  // never held together.
  Sprite* hitBox = addHitBox(this);
  foamTool_ = {{bottle, hitBox, {-141, 49}}, addSpray(bottle, "V3_Tool1Par.plist", {10, 318}), kFoamHome};
  showerTool_ = {{shower, hitBox, {-119, 41}}, addSpray(shower, "V3_Tool3Par.plist", {13, 734}), kShowerHome};
  rollerParticle_ = addIdleParticles(this, "V3_Tool2Par.plist", {512, 0});
}

void View3::armAfter(float seconds, WashStep step) {
  washStep_ = step;
  unlockInputAfter(seconds);
}

void View3::SetTouch() {
  Screen::SetTouch();
  switch (washStep_) {
    case WashStep::Foam: offer(foamTool_); break;
    case WashStep::Roller:
      rollerTool_->setOpacity(kArmed);
      SH.SetScaleIndication(this, rollerTool_->position(), 0);
      break;
    case WashStep::Shower: offer(showerTool_); break;
  }
}

void View3::offer(const Sprayer& sprayer) {
  sprayer.sprite()->setOpacity(kArmed);
  SH.setMoveIndication(this, sprayer.sprite()->position(), vehicle_.picture->position(), 0);
}

void View3::onTouchBegan(Vec2 point) {
  // The back button is tried before the lock, so the player can leave even during the 8 s of
  // rolling.
  if (pressBackEvenIfLocked(point, world(MainLOpen).grid) || inputLocked()) return;
  if (armedAt(foamTool_.sprite(), point)) {
    take(foamTool_, point);
  } else if (armedAt(rollerTool_, point)) {
    roll();
  } else if (armedAt(showerTool_.sprite(), point)) {
    take(showerTool_, point);
  }
}

void View3::onTouchMoved(Vec2 point) {
  // Each move that keeps the tool on the vehicle counts, so the foam grows with the movement and
  // not with the time.
  if (foamTool_.dragOnto(vehicle_.picture, point)) lather();
  if (showerTool_.dragOnto(waterLayer_, point)) rinse();
}

void View3::onTouchEnded(Vec2 /*point*/) {
  for (Sprayer* sprayer : {&foamTool_, &showerTool_}) {
    if (!sprayer->held()) continue;
    // A tool dropped too early flies home. washStep_ and the progress stay as they are, so the
    // same tool is offered again and the work goes on where it stopped.
    sprayer->sprite()->run(putBack(*sprayer));
    unlockInputAfter(0.7);
  }
}

void View3::beginStep(Sprite* tool) {
  acceptTouch(this, tool);
  lockInput();
}

void View3::take(Sprayer& sprayer, Vec2 point) {
  beginStep(sprayer.sprite());
  sprayer.spray->restart();
  sprayer.pickUp(point);
}

// Shuts the sprayer off now, and returns its flight home.
Action View3::putBack(Sprayer& sprayer) {
  sprayer.letGo();
  sprayer.spray->stop();
  stopSounding();
  return moveTo(sprayer.home, 0.5);
}

void View3::keepSounding(const char* sound) {
  // Called with every move of a drag; without the test each call would start one more loop.
  if (!washSoundId_) washSoundId_ = audio().loopEffect(sound);
}

// Clearing the id lets the next keepSounding start a loop. The id is already 0 if a tool is
// dropped before it touched the vehicle.
void View3::stopSounding() { audio().stopEffect(std::exchange(washSoundId_, 0)); }

void View3::praise() { SH.PlayParticleComp(this, vehicle_.picture->position(), true); }

void View3::lather() {
  keepSounding("Shampoo.mp3");
  ++foamMoves_;
  for (Sprite* bubble : bubbles_) bubble->setOpacity(foamMoves_);
  // The 255th move goes on from here, with the bubbles opaque.
  if (foamMoves_ < kFullFoam) return;

  for (Sprite* spot : dustSpots_) spot->setOpacity(0);
  // Flight, pause and slide take 0.5 + 0.2 + 0.5 = 1.2 s, and the roller is armed 0.2 s later.
  foamTool_.sprite()->run(putBack(foamTool_), slideOut());
  praise();
  armAfter(1.4, WashStep::Roller);
}

// The roller passes four times while the foam turns into soapy water.
void View3::roll() {
  beginStep(rollerTool_);
  keepSounding("Roll Wash.mp3");
  rollerParticle_->restart();
  rollerTool_->run(forever(animate(kRollerFrames, 0.5)));
  // Two rounds of 2 + 2 s make 8 s, the length of both fades below; keep the three equal. The
  // rounds end where they began, and stopAllActions then ends the endless change of frames.
  rollerTool_->run(repeat(2, moveBy({1024, 0}, 2), moveBy({-1024, 0}, 2)), [this] {
    stopSounding();
    praise();
    rollerTool_->stopAllActions();
  });
  for (Sprite* bubble : bubbles_) bubble->run(fadeOut(8));
  waterLayer_->run(fadeIn(8), [this] { bringShower(); });
}

void View3::bringShower() {
  rollerParticle_->stop();
  showerTool_.sprite()->run(slideIn());
  armAfter(0.7, WashStep::Shower);
}

void View3::rinse() {
  keepSounding("Shower Water.mp3");
  waterLayer_->setOpacity(waterLayer_->opacity() - 2);
  if (waterLayer_->opacity() > kRinsed) return;

  waterLayer_->setOpacity(0);
  // putBack lets go and stops the water at once, while this sequence is being built; only the
  // flight it returns is played later.
  showerTool_.sprite()->run(putBack(showerTool_), slideOut(), [this] { driveOff(); });
  praise();
}

void View3::driveOff() {
  vehicle_.skeleton->loop("Run_Front");
  vehicle_.driveOff(1200, "Truck Exit.mp3", [this] { leaveForGrid(*this); });
}

}  // namespace lf
