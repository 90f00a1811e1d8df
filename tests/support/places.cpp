/*
 * Puts the game on a given screen and lists the places worth visiting. A place is plain data until
 * `open` copies it into the game's globals; the list builders take their numbers from the worlds'
 * own tables.
 */
#include "support/places.h"

#include <set>

#include "app/worlds.h"
#include "support/itinerary.h"

namespace lf {

// The globals are written before the screen opens, so they already hold when it is built.
void Place::open(GameRig& game) const {
  MainLOpen = worldNumber;
  LEVEL_NO = subLevel;
  RSCENENO = selector;
  game.open(screen);
}

std::ostream& operator<<(std::ostream& out, const Place& place) {
  out << screenName(place.screen);
  return place.screen < ScreenId::View1 ? out : out << '_' << place.selector;
}

std::vector<Place> menus() {
  std::vector<Place> places{{ScreenId::MainScreen}, {ScreenId::LevelScreen}};
  for (int number = 1; number <= kWorldCount; ++number) places.push_back({world(number).grid, number});
  return places;
}

std::vector<Place> vehicleScenes() {
  std::vector<Place> places;
  std::set<int> seen;
  for (int number = 1; number <= kWorldCount; ++number) {
    for (int subLevel = 1; subLevel <= world(number).count(); ++subLevel) {
      const int vehicle = world(number).vehicle(subLevel);
      // Each vehicle is listed once, under the first sub-level that uses it; later sub-levels with
      // the same vehicle add nothing.
      if (!seen.insert(vehicle).second) continue;
      for (const ScreenId screen : {ScreenId::View1, ScreenId::View2, ScreenId::View3}) {
        places.push_back({screen, number, subLevel, vehicle});
      }
    }
  }
  return places;
}

std::vector<Place> siteSteps() {
  // The loop below makes the selector equal to the step, so it can't yield the finale, which pairs
  // the last sub-level with selector 19.
  std::vector<Place> places{{ScreenId::View6, kBridgeWorld, world(kBridgeWorld).count(), kRiverFinale}};
  for (int number = 1; number <= kWorldCount; ++number) {
    for (int step = 1; step <= world(number).count(); ++step) {
      places.push_back({world(number).site, number, step, step});
    }
  }
  return places;
}

}  // namespace lf
