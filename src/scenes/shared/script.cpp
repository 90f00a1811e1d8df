/*
 * Wraps animation, cargo, visibility, particle and sound calls as actions that a step's script can
 * string together. Arguments are stored when the script is built and the calls are made when it
 * gets there, so the nodes passed in must still exist then. Verbs built on meanwhile let the
 * script go on, and those built on on(...) hold it until they end.
 */
#include "scenes/shared/script.h"

#include "app/sprite_helper.h"
#include "engine/audio.h"

namespace lf {
namespace {

Action choose(Skeleton& (Skeleton::*way)(const std::string&), std::string name) {
  // The cast throws std::bad_cast if the node that runs the action is not a Skeleton.
  return instantly([way, name = std::move(name)](Node& node) { (dynamic_cast<Skeleton&>(node).*way)(name); });
}

Action under(SoundId (Audio::*play)(const std::string&), const std::string& file, Action action) {
  // The id is known only once the effect starts, so the starting and the stopping part share it
  // through a pointer.
  const auto id = std::make_shared<SoundId>();
  return sequence([=] { *id = (audio().*play)(file); }, std::move(action), [=] { audio().stopEffect(*id); });
}

Action setVisible(const std::vector<Sprite*>& sprites, bool visible) {
  // Copies the list, so the caller's vector may go before the action runs.
  return [=] {
    for (Sprite* sprite : sprites) sprite->setVisible(visible);
  };
}

}  // namespace

Action playAnimation(std::string name) { return choose(&Skeleton::play, std::move(name)); }

Action loopAnimation(std::string name) { return choose(&Skeleton::loop, std::move(name)); }

Action queueAnimation(std::string name) { return choose(&Skeleton::then, std::move(name)); }

Action queueLoop(std::string name) { return choose(&Skeleton::thenLoop, std::move(name)); }

Action showCargo(Skeleton* vehicle, SlotList slots) {
  return [vehicle, slots = std::move(slots)] { showSlots(vehicle, slots); };
}

Action hideCargo(Skeleton* vehicle, SlotList slots) {
  return [vehicle, slots = std::move(slots)] { hideSlots(vehicle, slots); };
}

Action reveal(Node* node) { return on(node, show()); }

Action reveal(const std::vector<Sprite*>& sprites) { return setVisible(sprites, true); }

Action conceal(const std::vector<Sprite*>& sprites) { return setVisible(sprites, false); }

Action appear(Node* node, float wait, float seconds) { return meanwhile(node, delay(wait), fadeIn(seconds)); }

Action appear(const std::vector<Sprite*>& sprites, float wait, float seconds) {
  Actions fades;
  // Each of these returns at once, so the group as a whole takes no time either.
  for (Sprite* sprite : sprites) fades.push_back(appear(sprite, wait, seconds));
  return together(std::move(fades));
}

Action fadeAll(const std::vector<Sprite*>& sprites, int opacity, float seconds) {
  Actions fades;
  // With on(...) in place of meanwhile, the group lasts `seconds`.
  for (Sprite* sprite : sprites) fades.push_back(on(sprite, fadeTo(opacity, seconds)));
  return together(std::move(fades));
}

Action puff(Node* screen, const std::string& file, Vec2 position, float seconds) {
  // Done while the script is being built, so the file is loaded before the cloud is due.
  ParticleSystem::preload(file);
  return [=] { SH.PlayParticle(screen, file, position, seconds, 0, 1); };
}

Action voiceClip() { return playVoiceClip; }

Action underLoop(const std::string& file, Action action) {
  return under(&Audio::loopEffect, file, std::move(action));
}

Action underSound(const std::string& file, Action action) {
  return under(&Audio::playEffect, file, std::move(action));
}

}  // namespace lf
