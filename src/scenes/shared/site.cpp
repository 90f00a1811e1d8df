/*
 * Runs one building step of a site. The constructor takes the step from RSCENENO, sets up the
 * scenery and calls the plan's function for that step, which brings in vehicles and registers
 * touch handlers. An accepted tap makes the vehicle run its script, which normally ends in
 * handOver and leaves for the next screen. A sprite's opacity doubles as its state: a vehicle
 * takes a tap only while its opacity equals the gate's ready value.
 */
#include "scenes/shared/site.h"

#include <utility>

#include "app/game_state.h"
#include "app/sprite_helper.h"
#include "app/worlds.h"
#include "engine/audio.h"
#include "scenes/shared/arming.h"

namespace lf {

ScreenId firstOrSecondGrid() { return MainLOpen == 1 ? ScreenId::SubLevel : ScreenId::SubLevel2; }

Site::Site(const Plan& plan)
    : Screen(world(plan.world).site),
      world_(plan.world),
      step_(RSCENENO),
      grid_(plan.grid.value_or(world(world_).grid)) {
  // Steps count from 1, so step 1 runs plan.steps[0]. A number out of range leaves the site
  // without scenery or vehicles.
  if (step_ >= 1 && step_ <= std::ssize(plan.steps)) {
    // The scenery comes first, so that the step's function can look it up with find.
    add(plan.scenery);
    plan.steps[step_ - 1](*this);
  }
  preloadCelebration();
  setsetting("UI_Level.png");
  if (plan.lockedFor > 0) lockInputFor(plan.lockedFor);
}

Sprite* Site::add(const std::string& file, Vec2 position, Start start) {
  // Not entered in scenery_, so find and findAll do not see this picture.
  return addPicture(this, file, position, start);
}

std::vector<Sprite*> Site::add(const SceneryTable& table, Node* parent) {
  std::vector<Sprite*> added = addScenery(parent ? parent : this, table, step_);
  scenery_.insert(scenery_.end(), added.begin(), added.end());
  return added;
}

// Returns the earliest match, and throws std::out_of_range if there is none.
Sprite* Site::find(const std::string& file) const { return findAll({file}).at(0); }

std::vector<Sprite*> Site::findAll(const std::vector<std::string>& files) const {
  std::vector<Sprite*> found;
  // Results are grouped by the order of `files`, and within a file by the order in which the
  // sprites were added.
  for (const std::string& file : files) {
    for (Sprite* sprite : scenery_) {
      if (sprite->file() == file) found.push_back(sprite);
    }
  }
  return found;
}

Skeleton* Site::driveIn(const Entry& entry) {
  Skeleton* vehicle = park(entry);
  vehicle->run(entrance(entry));
  return vehicle;
}

Skeleton* Site::park(const Entry& entry, Node* parent) {
  const int number = vehicleOr(entry.vehicle);
  Skeleton* vehicle = addVehicle(parent ? parent : this, number, entry.scale, entry.from, entry.animation);
  if (entry.mirrored) vehicle->setScale({-entry.scale, entry.scale});
  // Parked as busy. The fade to kVehicleReady at the end of entrance is what makes it ready for a
  // tap.
  if (entry.fades) vehicle->setOpacity(kVehicleBusy);
  if (entry.smokes) addExhaust(vehicle, number);
  if (entry.behind) vehicle->drawBehind(entry.behind);
  vehicle->setVisible(entry.shown);
  showSlots(vehicle, entry.cargo);
  return vehicle;
}

Action Site::entrance(const Entry& entry) {
  // A distance and not a destination, so the vehicle must still be at `from`: {-560, 172} to {140,
  // 172} moves it 700 to the right.
  Action drive = moveBy(entry.to - entry.from, entry.seconds);
  if (entry.fades) drive = sequence(std::move(drive), fadeTo(kVehicleReady, 0.2));
  if (entry.rolls) drive = underLoop("Grass Roll.wav", std::move(drive));
  // Wrapped around the fade as well, so the engine runs until the vehicle is ready.
  if (entry.sounds) drive = sequence(startEngine(), std::move(drive), stopEngine());

  Actions script = listOf(delay(entry.wait), show(), std::move(drive));
  const auto [once, loop] = entry.arrival;
  if (once) script.push_back(playAnimation(once));
  // A loop is queued behind the one-time animation if there is one, and otherwise starts at once.
  // With neither, the driving animation stays on.
  if (loop) script.push_back(once ? queueLoop(loop) : loopAnimation(loop));
  if (entry.hints) script.push_back(tapHint());
  return sequence(std::move(script));
}

void Site::Tap::run(Actions script) const {
  // Copies the gate and the script, because the handler outlives this call.
  const auto began = [screen = &site, gate = gate, script = sequence(std::move(script))](Vec2 point) {
    Node& node = *gate.node;
    // `contains` is given the point in the coordinates of the node's parent, hence the way through
    // world coordinates.
    const Vec2 local = node.parent()->toLocal(screen->toWorld(point));
    if (node.opacity() != gate.ready || !node.contains(local)) return false;
    acceptTouch(screen, &node, gate.busy);
    node.runSince(0, script);
    return true;
  };
  site.onTouch({.began = began});
}

// Run by the site itself, so it does not depend on the node whose script starts it.
Action Site::after(float wait, Action action) { return meanwhile(this, delay(wait), std::move(action)); }

Action Site::tapHint() {
  // The position is read when the hint runs, so the hint appears 190 above the place where the
  // vehicle has stopped.
  return instantly([this](Node& node) { SH.SetScaleIndication(this, node.position() + Vec2{0, 190}, 0); });
}

Action Site::startEngine() {
  // There is one id for the whole site, so stopEngine stops the engine that was started last.
  return [this] { engineSoundId = audio().playEffect("Truck Start.mp3"); };
}

Action Site::stopEngine() {
  return [this] { audio().stopEffect(engineSoundId); };
}

// Leaves the step open, for scripts that have more to do before handOver.
Action Site::departure(const Exit& exit) {
  Actions script = listOf(delay(exit.wait));
  if (exit.animation) script.push_back(loopAnimation(exit.animation));
  if (exit.celebrates) script.push_back(celebrate(this));
  if (exit.voice == Voice::AtStart) script.push_back(voiceClip());
  script.push_back(sequence(startEngine(), moveBy(exit.by, exit.seconds), stopEngine()));
  if (exit.hides) script.push_back(hide());
  if (exit.voice == Voice::AtEnd) script.push_back(voiceClip());
  return sequence(std::move(script));
}

Action Site::driveOff(const Exit& exit) { return sequence(departure(exit), handOver()); }

Action Site::handOver(int vehicle) {
  // The vehicle number is settled when the action is built. RSCENENO, which held the step on
  // entry, is given this number by the callback passed to `leave`.
  return [this, number = vehicleOr(vehicle)] {
    leave(ScreenId::View3, Transition::slide(0.5), [number] { RSCENENO = number; });
  };
}

int Site::vehicleOr(int given) const { return given != 0 ? given : world(world_).vehicle(step_); }

void Site::onTouchBegan(Vec2 point) {
  // The back button comes before the handlers, so it works even while nothing on the site is
  // ready.
  if (pressBack(point, grid_)) return;
  for (const Handler& handler : handlers_) {
    if (!handler.began(point)) continue;
    // The first handler to accept gets the rest of the touch, and the others are not asked.
    touching_ = {.moved = handler.moved, .ended = handler.ended};
    return;
  }
}

void Site::onTouchMoved(Vec2 point) {
  if (touching_.moved) touching_.moved(point);
}

void Site::onTouchEnded(Vec2 point) {
  // Cleared before the call, so the handler finds no touch in progress. A touch that nobody
  // accepted leaves both functions empty and is ignored.
  const Handler handler = std::exchange(touching_, {});
  if (handler.ended) handler.ended(point);
}

}  // namespace lf
