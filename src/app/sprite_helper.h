#pragma once

#include <string>

#include "engine/particle_system.h"
#include "engine/progress_timer.h"
#include "engine/skeleton.h"
#include "engine/sprite.h"

namespace lf {

// Makes the nodes of every screen. Each operation adds what it makes to `parent` and returns it.
class SpriteHelper {
 public:
  // The tag of the pointing hand.
  static constexpr int kHintTag = 101;

  // Reads what the hints and the success burst need, since those are made in the middle of play.
  void preload();

  // A sprite that has no picture yet.
  Sprite* GetSprite(Node* parent);
  Sprite* GetSprite(Node* parent, float scale, const std::string& file, Vec2 position, int z = 0);
  // One whose size the screen relies on: if the file cannot be used, its stand-in has `standInSize`.
  Sprite* GetSprite(Node* parent, float scale, const std::string& file, Vec2 position, Size standInSize);
  // A skeleton, with `animation` looping; `standInSize` is that of the box that replaces it if it cannot be
  // read.
  Skeleton* GetSpineAnimation(Node* parent, float scale, const std::string& name, Vec2 position,
                              const std::string& animation, Size standInSize = Skeleton::kStandInSize);

  // The tap hint: a hand that pulses on the spot.
  Sprite* SetScaleIndication(Node* parent, Vec2 position, float wait);
  // The drag hint: a hand that shows the way again and again, a second for each leg.
  Sprite* setMoveIndication(Node* parent, Vec2 from, Vec2 to, float wait);
  Sprite* setMoveIndication(Node* parent, Vec2 from, Vec2 via, Vec2 to, float wait);
  // These act on the hint made last, if it is still there.
  void HideIndication();
  void ShowIndication();
  // Removes the parent's first hint.
  void ClearIndication(Node* parent);

  // The node's centre in its own coordinates.
  Vec2 GetMid(const Node* node);

  ParticleSystem* PlayParticle(Node* parent, const std::string& file, Vec2 position, float duration,
                               int rotation, int z);
  // The success burst: sparkles, a jingle and, if asked for, a cheer.
  ParticleSystem* PlayParticleComp(Node* parent, Vec2 position, bool withVoice);

  // Empty bars that fill from the left and from the bottom, optionally in front of a background.
  ProgressTimer* GetHorizontalProgress(Node* parent, float scale, const std::string& file, Vec2 position);
  ProgressTimer* GetVerticalProgress(Node* parent, float scale, const std::string& file, Vec2 position);
  ProgressTimer* GetHorizontalProgress(Node* parent, float scale, const std::string& background,
                                       const std::string& bar, Vec2 position);
  ProgressTimer* GetVerticalProgress(Node* parent, float scale, const std::string& background,
                                     const std::string& bar, Vec2 position);

 private:
  Sprite* addHint(Node* parent, Vec2 position, float wait, Action gesture);
  ProgressTimer* withBackground(ProgressTimer* timer, const std::string& file);

  Handle<Sprite> lastHint;
};

// The one helper.
inline SpriteHelper SH;

// Plays one of the sixteen cheers.
void playVoiceClip();

}  // namespace lf
