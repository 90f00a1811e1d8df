/*
 * Builds sprites, skeletons, bars, particle effects and pointing-hand hints as children of a given
 * node, setting scale and position on the way. Nearly all of it goes through placed, which hands
 * the node back so that calls can nest. Hints loop a gesture and share one handle to the latest of
 * them, which hiding and showing act on, whereas clearing searches a parent by tag.
 */
#include "app/sprite_helper.h"

#include "engine/actions.h"
#include "engine/audio.h"
#include "engine/format.h"
#include "engine/random.h"

namespace lf {
namespace {

constexpr const char* kHand = "Indication.png";
constexpr const char* kBurst = "EventParticle%d.plist";
// Bounds both the preloading and the random choice, so that whichever burst is drawn has been read
// beforehand.
constexpr int kBurstCount = 2;

// A template, so that the caller gets back the exact type it passed in and needs no cast.
template <class Kind>
Kind* placed(Kind* node, float scale, Vec2 position) {
  node->setScale(scale);
  node->setPosition(position);
  return node;
}

Action dragGesture(Vec2 from, Action way) {
  return sequence(place(from), show(), std::move(way), hide(), delay(0.2));
}

}  // namespace

void SpriteHelper::preload() {
  Sprite::preload({kHand});
  for (const std::string& file : numbered(kBurst, 1, kBurstCount)) ParticleSystem::preload(file);
}

Sprite* SpriteHelper::GetSprite(Node* parent) { return parent->make<Sprite>(); }

Sprite* SpriteHelper::GetSprite(Node* parent, float scale, const std::string& file, Vec2 position, int z) {
  Sprite* sprite = placed(parent->make<Sprite>(file), scale, position);
  sprite->setZOrder(z);
  return sprite;
}

Sprite* SpriteHelper::GetSprite(Node* parent, float scale, const std::string& file, Vec2 position,
                                Size standInSize) {
  return placed(parent->make<Sprite>(file, standInSize), scale, position);
}

Skeleton* SpriteHelper::GetSpineAnimation(Node* parent, float scale, const std::string& name, Vec2 position,
                                          const std::string& animation, Size standInSize) {
  Skeleton* skeleton = placed(parent->make<Skeleton>(name, standInSize), scale, position);
  skeleton->loop(animation);
  return skeleton;
}

Sprite* SpriteHelper::SetScaleIndication(Node* parent, Vec2 position, float wait) {
  return addHint(parent, position, wait, sequence(scaleTo(0.8, 0.3), scaleTo(1, 0.3)));
}

Sprite* SpriteHelper::setMoveIndication(Node* parent, Vec2 from, Vec2 to, float wait) {
  // The hand waits at kOffScreen, since the gesture brings it to `from` only when the wait is
  // over.
  return addHint(parent, kOffScreen, wait, dragGesture(from, moveTo(to, 1)));
}

Sprite* SpriteHelper::setMoveIndication(Node* parent, Vec2 from, Vec2 via, Vec2 to, float wait) {
  return addHint(parent, kOffScreen, wait, dragGesture(from, sequence(moveTo(via, 1), moveTo(to, 1))));
}

// The anchor lies near the picture's upper left corner, so that this spot, and not the middle,
// sits on the position. The high z keeps the hand over its siblings with a lower one.
Sprite* SpriteHelper::addHint(Node* parent, Vec2 position, float wait, Action gesture) {
  Sprite* hint = GetSprite(parent, 1, kHand, position, 100);
  hint->setTag(kHintTag);
  hint->setAnchor({0.1, 0.9});
  // The wait stands outside the repeat, so it delays only the first pass. For the tap hint, 10000
  // pulses of 0.6 seconds last 100 minutes.
  hint->run(delay(wait), repeat(10000, std::move(gesture)));
  // An earlier hint stays where it is, but HideIndication and ShowIndication no longer reach it.
  lastHint = Handle(hint);
  return hint;
}

void SpriteHelper::HideIndication() {
  // The handle yields null once the hint is gone, so a late call does nothing.
  if (Sprite* hint = lastHint.get()) hint->setVisible(false);
}

void SpriteHelper::ShowIndication() {
  if (Sprite* hint = lastHint.get()) hint->setVisible(true);
}

void SpriteHelper::ClearIndication(Node* parent) {
  // Found by tag and not through lastHint, so an older hint can be removed too. One call removes
  // one hint.
  if (Node* hint = parent->childByTag(kHintTag)) hint->removeFromParent();
}

// Half the content size: a node of 200 by 100 gives {100, 50}, whatever its own scale and
// position.
Vec2 SpriteHelper::GetMid(const Node* node) { return Rect{{}, node->contentSize()}.centre(); }

ParticleSystem* SpriteHelper::PlayParticle(Node* parent, const std::string& file, Vec2 position,
                                           float duration, int rotation, int z) {
  ParticleSystem* particles = placed(parent->make<ParticleSystem>(file), 1, position);
  particles->setDuration(duration);
  particles->setRotation(static_cast<float>(rotation));
  particles->setZOrder(z);
  return particles;
}

ParticleSystem* SpriteHelper::PlayParticleComp(Node* parent, Vec2 position, bool withVoice) {
  // Sparkles and jingle are drawn separately, so any of the 2 * 12 = 24 pairs can come up.
  auto* burst =
      placed(parent->make<ParticleSystem>(numbered(kBurst, randomInt(1, kBurstCount))), 1, position);
  burst->setZOrder(50);
  audio().playEffect(numbered("EventCompleteSFX%d.mp3", randomInt(1, 12)));
  if (withVoice) playVoiceClip();
  return burst;
}

ProgressTimer* SpriteHelper::GetHorizontalProgress(Node* parent, float scale, const std::string& file,
                                                   Vec2 position) {
  // The first vector is the point from which the bar grows, here the middle of the left edge; the
  // second lets only the width change.
  return placed(parent->make<ProgressTimer>(file, Vec2{0, 0.5}, Vec2{1, 0}), scale, position);
}

ProgressTimer* SpriteHelper::GetVerticalProgress(Node* parent, float scale, const std::string& file,
                                                 Vec2 position) {
  // Here the bar grows from the middle of the bottom edge, and only its height changes.
  return placed(parent->make<ProgressTimer>(file, Vec2{0.5, 0}, Vec2{0, 1}), scale, position);
}

ProgressTimer* SpriteHelper::GetHorizontalProgress(Node* parent, float scale, const std::string& background,
                                                   const std::string& bar, Vec2 position) {
  return withBackground(GetHorizontalProgress(parent, scale, bar, position), background);
}

ProgressTimer* SpriteHelper::GetVerticalProgress(Node* parent, float scale, const std::string& background,
                                                 const std::string& bar, Vec2 position) {
  return withBackground(GetVerticalProgress(parent, scale, bar, position), background);
}

ProgressTimer* SpriteHelper::withBackground(ProgressTimer* timer, const std::string& file) {
  // A child of the bar, so it follows the bar's position and takes over its scale, which is why
  // its own is 1. The z of -1 puts it behind the bar.
  GetSprite(timer, 1, file, GetMid(timer), -1);
  return timer;
}

void playVoiceClip() { audio().playEffect(numbered("vac_snd_%d.mp3", randomInt(1, 16))); }

}  // namespace lf
