#pragma once

#include <string>

#include "support/rig.h"
#include "support/temp_folder.h"

namespace lf {

// An engine whose asset folder holds the seed files and their pictures, one of which a fuzzer overwrites.
class FuzzRig : public Rig {
 public:
  FuzzRig();

  // Writes the file, then starts a new engine with an empty scene.
  void startWith(const std::string& file, const std::string& content);
  // Lets time pass, in one long frame, and draws. Aborts if a number for the renderer is not finite.
  void runAndDraw(double seconds);
  // Puts the skeleton "figure" through all that a scene may ask of it.
  void exerciseFigure();

  TempFolder files;
};

// Aborts, naming the promise, unless it holds.
void require(bool holds, const char* promise);

// What each fuzzer defines.
void fuzz(FuzzRig& rig, const std::string& input);

}  // namespace lf
