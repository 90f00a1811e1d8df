#pragma once

#include <vector>

#include "app/screen.h"
#include "engine/backends.h"
#include "engine/particle_system.h"
#include "scenes/vehicle/drag_tool.h"
#include "scenes/vehicle/standing_vehicle.h"

namespace lf {

// The car wash: vehicle RSCENENO is foamed, rolled and rinsed, and drives back to its world's grid.
class View3 : public Screen {
 public:
  View3();

  // Releases the input lock, arms the tool of the next step and points at it.
  void SetTouch() override;

 protected:
  void onTouchBegan(Vec2 point) override;
  void onTouchMoved(Vec2 point) override;
  void onTouchEnded(Vec2 point) override;

 private:
  enum class WashStep { Foam, Roller, Shower };

  // The foam bottle or the shower.
  struct Sprayer : DragTool {
    ParticleSystem* spray = nullptr;
    Vec2 home;  // where it waits for the finger
  };

  void addStandingVehicle(int number);
  void addBubbles(int number);
  void addTools();

  void armAfter(float seconds, WashStep step);
  void offer(const Sprayer& sprayer);
  void beginStep(Sprite* tool);
  void take(Sprayer& sprayer, Vec2 point);
  Action putBack(Sprayer& sprayer);
  void keepSounding(const char* sound);
  void stopSounding();
  void praise();

  void lather();
  void roll();
  void bringShower();
  void rinse();
  void driveOff();

  StandingVehicle vehicle_;
  std::vector<Sprite*> dustSpots_;
  Sprite* waterLayer_ = nullptr;  // its opacity is the soapy water on the vehicle
  std::vector<Sprite*> bubbles_;  // their opacity is the foam
  Sprayer foamTool_, showerTool_;
  Sprite* rollerTool_ = nullptr;
  ParticleSystem* rollerParticle_ = nullptr;

  WashStep washStep_ = WashStep::Foam;
  int foamMoves_ = 0;
  SoundId washSoundId_ = 0;  // the tool's loop; 0 while none plays
};

}  // namespace lf
