#pragma once

#include <map>
#include <set>

#include "desktop.h"
#include "figures.h"
#include "opened_files.h"

namespace lf::bench {

// Times each frame that the game runs while it exists. Drawing them all would take nearly as long as playing,
// so it draws one a second, each that builds a screen and each that shows a picture new to its screen.
class FrameMeter {
 public:
  // A frame that is kept to be drawn again.
  struct Heavy {
    double weight = 0;
    std::string place;
    DrawList list;
    double updateMilliseconds = 0;
  };

  static constexpr double kSlowMilliseconds = 16;

  explicit FrameMeter(Desktop& desktop);
  ~FrameMeter();

  std::vector<float> updates;  // with the draw list, in milliseconds
  int framesDrawn = 0;
  Heavy mostPixels, mostQuads;
  Worst worstBuild;
  // The rest leaves out the frames that build a screen.
  Worst worstFrame, worstUpdate, worstOnThread;
  int slowFrames = 0;
  // Files that were opened, and pictures that only an earlier screen had cached; each with a place.
  std::map<std::string, std::string> lateFiles;

 private:
  void beginFrame();
  void endFrame();
  bool isWorthDrawing();
  void noteNewScreen(double update);
  void noteLateFiles(const std::string& place);
  void noteWeight(const std::string& place, double update);

  Desktop& desktop_;
  OpenedFiles opened_{builtAssetFolder()};
  Stopwatch watch_, threadWatch_;
  bool wasInTransition_ = false;
  DrawList list_;
  std::set<const Picture*> shown_, ready_, readyOnOutgoing_;
};

}  // namespace lf::bench
