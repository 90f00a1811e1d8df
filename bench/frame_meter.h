#pragma once

#include <map>
#include <set>

#include "desktop.h"
#include "figures.h"
#include "opened_files.h"

namespace lf::bench {

// Times each frame that the game runs while it exists. Drawing them all would take nearly as long as playing,
// so it draws one a second and each that shows a picture for the first time on its screen.
class FrameMeter {
 public:
  // A frame that is kept to be drawn again.
  struct Heavy {
    double weight = 0;
    std::string place;
    DrawList list;
    double updateMilliseconds = 0;
  };

  explicit FrameMeter(Desktop& desktop);
  ~FrameMeter();

  std::vector<float> updates;  // with the draw list, in milliseconds
  int framesDrawn = 0;
  Heavy mostPixels, mostQuads;
  // The rest leaves out the frames that build a screen.
  Worst worstFrame, worstUpdate;
  std::map<std::string, std::string> lateFiles;  // where each was first opened

 private:
  void beginFrame();
  void endFrame();
  bool isWorthDrawing();

  Desktop& desktop_;
  OpenedFiles opened_{builtAssetFolder()};
  Stopwatch watch_;
  bool wasInTransition_ = false;
  DrawList list_;
  std::set<const Picture*> shown_;
};

}  // namespace lf::bench
