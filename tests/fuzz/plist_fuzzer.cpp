/*
 * Runs a particle system described by the fuzzer's input through short and long frames, a restart,
 * a change of position type and a stop.
 */
#include "engine/particle_system.h"
#include "fuzz/fuzz_rig.h"

void lf::fuzz(FuzzRig& rig, const std::string& input) {
  rig.startWith("sparks.plist", input);
  auto* sparks = rig.scene().make<ParticleSystem>("sparks.plist");
  sparks->setPosition({512, 384});
  for (const double seconds : {1.0 / 60, 1.0 / 60, 0.3, 2.0}) rig.runAndDraw(seconds);

  sparks->restart();
  sparks->setPositionType(ParticleSystem::PositionType::Grouped);
  for (const double seconds : {1.0 / 60, 0.3}) rig.runAndDraw(seconds);
  sparks->stop();
  // One frame of ten minutes, after emission has stopped.
  rig.runAndDraw(600);
}
