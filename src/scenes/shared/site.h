#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/screen.h"
#include "engine/backends.h"
#include "scenes/shared/scenery.h"
#include "scenes/shared/script.h"
#include "scenes/shared/visit.h"

namespace lf {

// For a plan: the usual time for which a site that locks its back button does so.
inline constexpr float kOpeningLock = 0.51;
// For a plan: the first two sites go back to world 1's grid if that world is open, and else to world 2's.
ScreenId firstOrSecondGrid();

// A building site at one of its steps: the stage, and the stock moves, for that step's script.
//
// A step is a function. It adds its pieces, brings its vehicle in and says what a tap on it sets off. What
// it adds is drawn over what was there before, so it makes its nodes in statements or braced lists, never
// in the arguments of one call, whose order is the compiler's choice.
class Site : public Screen {
 public:
  using Step = void (*)(Site&);

  struct Plan {
    int world;
    const SceneryTable& scenery;
    std::vector<Step> steps;
    float lockedFor = 0;           // how long the back button is dead at first
    std::optional<ScreenId> grid;  // where it leads, if not to the world's own grid
  };

  // A node that takes a tap while it has one opacity, and then gets another.
  struct Gate {
    Gate(Node* node, int ready = kVehicleReady, int busy = kVehicleBusy)
        : node(node), ready(ready), busy(busy) {}

    Node* node;
    int ready, busy;
  };

  struct Tap {
    // The tap plays its sound, clears the hint and has the node run the script.
    void run(Actions script) const;

    Site& site;
    Gate gate;
  };

  // For steps with more to do than tap. `began` returns true if the touch was meant for it; only then
  // do the moves and the end follow.
  struct Handler {
    std::function<bool(Vec2)> began;
    std::function<void(Vec2)> moved, ended;
  };

  // Builds step RSCENENO, and keeps to it whatever becomes of that global.
  explicit Site(const Plan& plan);

  // Adds a picture, or the rows of a further table, over what is there.
  Sprite* add(const std::string& file, Vec2 position, Start start = Start::Shown);
  std::vector<Sprite*> add(const SceneryTable& table, Node* parent = nullptr);
  // What the tables have put on the site, by the name of its picture.
  Sprite* find(const std::string& file) const;
  std::vector<Sprite*> findAll(const std::vector<std::string>& files) const;

  // Adds a vehicle and starts its entry.
  Skeleton* driveIn(const Entry& entry);
  // The two halves of that, for a vehicle that comes later or stands on a layer of its own.
  Skeleton* park(const Entry& entry, Node* parent = nullptr);
  Action entrance(const Entry& entry);

  // Says what a tap on a node sets off: `onTap(truck).run({...})`.
  [[nodiscard]] Tap onTap(Gate gate) { return {*this, gate}; }
  // Handlers are asked in the order in which they were given, after the back button.
  void onTouch(Handler handler) { handlers_.push_back(std::move(handler)); }

  // Verbs for scripts.
  // Does something after a wait, while the script goes on.
  Action after(float wait, Action action);
  // Points at the node that runs it.
  Action tapHint();
  // Plays "Truck Start.mp3", which `stopEngine` then stops. One that was started before is left to play out.
  Action startEngine();
  Action stopEngine();
  // For the vehicle that runs them: its departure alone, and its departure as the end of the step.
  Action departure(const Exit& exit);
  Action driveOff(const Exit& exit);
  // Ends the step: on to the car wash with the given vehicle or, by default, the sub-level's own.
  Action handOver(int vehicle = 0);

 private:
  void onTouchBegan(Vec2 point) override;
  void onTouchMoved(Vec2 point) override;
  void onTouchEnded(Vec2 point) override;
  int vehicleOr(int given) const;

  int world_, step_;
  ScreenId grid_;
  std::vector<Sprite*> scenery_;
  std::vector<Handler> handlers_;
  Handler touching_;
  SoundId engineSoundId = 0;
};

}  // namespace lf
