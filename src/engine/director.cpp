/*
 * Owns the running scene and, during a transition, the incoming one, and advances both by a fixed
 * time per step. Whether incoming_ holds a scene is what defines a transition. Before scene code
 * runs, the audio is told that scene's owner number, so that the loops it starts can be stopped
 * when the scene is released.
 */
#include "engine/director.h"

#include <utility>

#include "engine/audio.h"
#include "engine/draw_list.h"
#include "engine/engine.h"

namespace lf {

Director::~Director() {
  release(incoming_);
  release(running_);
}

void Director::stopAnimation() {
  touches_.cancel();
  animating_ = false;
}

void Director::runScene(const SceneFactory& make) {
  touches_.dropClaims();
  // The old scenes go before the new one is built, unlike in replaceScene(), where the old one
  // runs on.
  release(incoming_);
  release(running_);
  running_ = build(make);
  // build() has put back the previous owner, so the new scene must be named here.
  audio_.setOwner(running_.owner);
  observer().sceneRequested(running_.scene->name(), {});
}

void Director::replaceScene(const SceneFactory& make, Transition transition) {
  if (inTransition()) return;
  touches_.dropClaims();
  incoming_ = build(make);
  transition_ = transition;
  transitionTime_ = 0;
  observer().sceneRequested(incoming_.scene->name(), transition);
}

void Director::keyReleased(Key key) {
  if (running_.scene && !inTransition()) running_.scene->onKeyReleased(key);
}

void Director::step() {
  if (!animating_ || !running_.scene) return;
  audio_.setOwner(running_.owner);
  touches_.deliver([this] { return inTransition() ? nullptr : runningScene(); });

  now_ += frameTime_;
  // A scene asked for during this update is built at the frame's end, so its time starts with the next.
  const bool wasInTransition = inTransition();
  update(running_);
  if (!wasInTransition) return;

  update(incoming_);
  transitionTime_ += frameTime_;
  if (transitionTime_ >= toTicks(transition_.seconds)) {
    release(running_);
    // Emptying incoming_ is what ends the transition.
    running_ = std::exchange(incoming_, {});
  }
}

void Director::draw(DrawList& list) const {
  list.reset(visibleSize());
  // A transition of zero seconds would divide by zero below; until the next step ends it, the
  // outgoing scene is drawn.
  if (inTransition() && transition_.seconds > 0) {
    const auto progress = static_cast<float>(toSeconds(transitionTime_)) / transition_.seconds;
    transition_.draw(list, *running_.scene, *incoming_.scene, progress);
  } else if (running_.scene) {
    running_.scene->drawTree(list, {});
  }
}

Director::Stage Director::build(const SceneFactory& make) {
  // Numbers start at 1, which leaves 0 for loops started outside any scene. The number is set
  // while make() runs, so loops begun in a scene's constructor are already its own.
  const unsigned owner = ++scenesBuilt_;
  const unsigned asker = audio_.setOwner(owner);
  Stage stage{make(), owner};
  audio_.setOwner(asker);
  return stage;
}

void Director::update(const Stage& stage) {
  audio_.setOwner(stage.owner);
  stage.scene->updateTree(frameTime_);
}

void Director::release(Stage& stage) {
  // An empty stage has owner 0, whose loops must not be stopped here.
  if (stage.scene) audio_.stopLoopsOf(stage.owner);
  stage = {};
}

}  // namespace lf
