#pragma once

#include "engine/application.h"

namespace lf {

// Receives the life-cycle events and brings up the title screen.
class AppDelegate : public Application {
 public:
  bool launchingFinished() override;
  void enteredBackground() override;
  void returnedToForeground() override;
  void chooseGLAttributes() override;
};

}  // namespace lf
