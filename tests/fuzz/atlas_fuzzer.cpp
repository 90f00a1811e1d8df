/*
 * Plays and draws a figure whose atlas is the fuzzer's input.
 */
#include "fuzz/fuzz_rig.h"

void lf::fuzz(FuzzRig& rig, const std::string& input) {
  rig.startWith("figure.atlas", input);
  rig.exerciseFigure();
}
