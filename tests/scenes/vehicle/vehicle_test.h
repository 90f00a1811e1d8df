#pragma once

#include "scenes/vehicle/view1.h"
#include "scenes/vehicle/view2.h"
#include "scenes/vehicle/view3.h"
#include "support/game_test.h"
#include "support/hints.h"

namespace lf {

// What counts as on time: a callback's follow-up starts with the next frame.
inline constexpr double kFewFrames = 0.07;

// The three vehicle scenes, with blank screens in place of the sites and grids around them.
class VehicleTest : public GameTest {
 protected:
  VehicleTest() {
    setScreenFactory([](ScreenId id) -> std::unique_ptr<Scene> {
      if (id == ScreenId::View1) return std::make_unique<View1>();
      if (id == ScreenId::View2) return std::make_unique<View2>();
      if (id == ScreenId::View3) return std::make_unique<View3>();
      return std::make_unique<Screen>(id);
    });
  }

  void openWith(int vehicle, ScreenId id) {
    RSCENENO = vehicle;
    open(id);
    log.clear();
  }

  void setEasy(bool easy) { fakeHost.switches = {{"easyPuzzle", easy}, {"easyFuel", easy}}; }

  int heard(const std::string& sound) const { return log.count(Event::Sound, sound); }
  double lastHeard(const std::string& sound) const {
    const std::vector<double> times = log.times(Event::Sound, sound);
    return times.empty() ? -1 : times.back();
  }

  // The last request for a screen. Throws if there has been none.
  Event request() const {
    const std::vector<Event> requests = log.all(Event::Scene);
    return requests.at(requests.size() - 1);
  }

  // Waits for the hand and sees what it shows.
  Hint nextHint() {
    waitUntil([] { return shownHand() != nullptr; }, 15);
    for (int frame = 0; frame < 200; ++frame) {
      if (const std::optional<Hint> hint = watchHand(*this)) return *hint;
      if (!shownHand()) step();
    }
    throw std::runtime_error("no hint");
  }
};

}  // namespace lf
