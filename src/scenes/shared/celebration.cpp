/*
 * Adds sounds and confetti to a screen after a second's delay; the action runs on the screen
 * itself, so it does not depend on the sprite whose script started it.
 */
#include "scenes/shared/celebration.h"

#include "app/screen.h"
#include "engine/actions.h"
#include "engine/audio.h"
#include "engine/particle_system.h"
#include "engine/random.h"

namespace lf {
namespace {

constexpr const char* kConfetti = "FullSComp.plist";

}  // namespace

Action celebrate(Node* screen) {
  return meanwhile(screen, delay(1), [screen] {
    audio().playEffect(randomInt(1, 2) == 1 ? "vac_snd_8.mp3" : "vac_snd_9.mp3");
    audio().playEffect("Level Complete particle.mp3");
    auto* confetti = screen->make<ParticleSystem>(kConfetti);
    confetti->setPosition(kScreenCentre);
    // The high order keeps the confetti in front of siblings with a lower one.
    confetti->setZOrder(500);
  });
}

void preloadCelebration() { ParticleSystem::preload(kConfetti); }

}  // namespace lf
