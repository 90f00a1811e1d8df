#pragma once

#include "scenes/shared/vehicles.h"

// How a vehicle comes to a site and leaves it. The defaults are the commonest case.
namespace lf {

// A vehicle keeps its state in its opacity: the fade that ends its entry makes it ready for the tap.
inline constexpr int kVehicleBusy = 254;
inline constexpr int kVehicleReady = 255;

// What a vehicle plays when it has stopped: an animation once, then one looping. Either may be null.
struct Arrival {
  const char* once = nullptr;
  const char* loop = nullptr;
};

inline constexpr Arrival kBrakes{"Run_Front_Brake", "Idle"};
inline constexpr Arrival kBrakesInReverse{"Run_Back_Brake", "Idle"};
inline constexpr Arrival kIdles{nullptr, "Idle"};
inline constexpr Arrival kKeepsRunning{};

// The vehicle waits hidden at `from`, drives to `to` with its engine sounding, and asks to be tapped.
struct Entry {
  int vehicle = 0;  // 0: the sub-level's own
  float scale = 0.7;
  bool mirrored = false;
  SlotList cargo;                // all its other cargo and colours are hidden
  bool smokes = true;            // if it is a kind that does
  bool shown = false;            // in sight while it waits
  const Node* behind = nullptr;  // drawn behind this rather than over all that is there
  float wait = 0.5;
  const char* animation = "Run_Front";
  Vec2 from, to;
  float seconds = 3;
  bool sounds = true;  // "Truck Start.mp3" until it has arrived
  bool rolls = false;  // "Grass Roll.wav" too
  bool fades = true;   // from busy to ready in 0.2 s, before it counts as arrived
  Arrival arrival = kBrakes;
  bool hints = true;  // the hand, 190 above where it stops
};

// The same entry in 2.2 s, with no braking at its end; and that to the sound of rolling.
Entry briskly(Entry entry);
Entry rolling(Entry entry);
// A flatbed that drives 900 to the right to stop at `stop`.
Entry deliveryTo(Vec2 stop, SlotList cargo);
// A tipper that backs in from the left with a load.
Entry backsInWith(const char* load, Vec2 from, Vec2 to);

// When a departure's cheer comes.
enum class Voice { AtStart, AtEnd, None };

// The vehicle waits, sets off with its engine sounding as the celebration starts, and drives out of sight.
struct Exit {
  float wait = 0;
  const char* animation = "Run_Front";  // null: it keeps the one that it has
  Vec2 by;
  float seconds = 3;
  Voice voice = Voice::AtStart;
  bool celebrates = true;
  bool hides = true;
};

// Backs out the way that it came.
constexpr Exit reversesOut(float wait, const char* animation = "Run_Back") {
  return {.wait = wait, .animation = animation, .by = {-900, 0}, .seconds = 2};
}

// A truck that has been unloaded drives on; sooner and faster once it has laid formwork.
inline constexpr Exit kDrivesOn{.wait = 0.8, .by = {1400, 0}};
inline constexpr Exit kHurriesOn{.wait = 0.2, .by = {1400, 0}, .seconds = 2};

}  // namespace lf
