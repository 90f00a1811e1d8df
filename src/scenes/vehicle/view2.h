#pragma once

#include "app/screen.h"
#include "engine/progress_timer.h"
#include "scenes/vehicle/drag_tool.h"
#include "scenes/vehicle/standing_vehicle.h"
#include "scenes/vehicle/station_layouts.h"

namespace lf {

// The petrol station: vehicle RSCENENO drives in, is fuelled and, if it has tyres, gets one pumped up.
class View2 : public Screen {
 public:
  View2();

  // Releases the input lock, arms the target of the next step and points at it.
  void SetTouch() override;

 protected:
  void onTouchBegan(Vec2 point) override;
  void onTouchMoved(Vec2 point) override;
  void onTouchEnded(Vec2 point) override;

 private:
  enum class FuelStep { OpenCap, Gun, CloseCap, TyrePump };

  void addPump();
  void addStandingVehicle(int number);
  void driveIn();
  void addTools();
  void preloadLaterPictures() const;

  void armAfter(float seconds, FuelStep step);
  void beginStep(const char* sound, Node* target, int state);
  Rect capArea() const;

  void openTank();
  void takeGun(Vec2 point);
  void fuel();
  void runPetrol();
  Action hangUpGun();
  void closeTank();
  void pumpStroke();
  void countStroke();
  void driveOff(float distance);

  const StationLayout& layout_;

  Sprite* pump_ = nullptr;
  Sprite* pumpGunSlot_ = nullptr;  // the gun's holder, on the pump
  StandingVehicle vehicle_;
  Sprite* tankHitBox_ = nullptr;
  Sprite* flatTyre_ = nullptr;  // null on tracks
  Sprite* openCap_ = nullptr;
  DragTool fuelGun_;
  Sprite* tyrePump_ = nullptr;
  Sprite* fuelGauge_ = nullptr;
  ProgressTimer* fuelProgress_ = nullptr;

  FuelStep fuelStep_ = FuelStep::OpenCap;
  int pumpCount_ = 0;
};

}  // namespace lf
