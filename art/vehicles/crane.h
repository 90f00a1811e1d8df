#pragma once

#include <span>

#include "kit/rig.h"

// What the crane and its loads agree on: where the hook is at every moment of the work.
//
// Some sites play one work animation and some the other, straight from "Idle" and straight back to it. So
// each starts and ends at rest, and calls on the way at the place of every load that it sets down.
namespace art::crane {

// A place at which the hook halts. Places are those of the hook's throat, where slings hang.
struct Halt {
  double time;
  Point hook;
};

inline constexpr Point kHookAtRest{495, 425};

// From low to high, so that no load is swung out over the top of the screen before it is set down.
inline constexpr Halt kAtOldHouse{0.3, {670, 500}}, kOverFront{1.05, {540, 745}}, kOverHouse{1.3, {676, 715}},
    kOverSchool{1.6, {651, 975}};
inline constexpr Halt kAloft{0.45, {620, 660}}, kOverRiver{1.0, {668, 480}}, kOverBank{1.35, {575, 395}},
    kBackAtRest{1.8, kHookAtRest};

// A work animation.
struct Trip {
  const char* animation;
  std::span<const Halt> halts;

  double seconds() const { return halts.back().time; }
  Point hookAt(double time) const;
  std::vector<double> keyTimes() const;  // close enough for straight lines between them to pass for curves
};

inline constexpr Halt kHighHalts[] = {{0, kHookAtRest}, kAtOldHouse, {0.65, {630, 530}}, kOverFront,
                                      kOverHouse,       kOverSchool, {2.0, kHookAtRest}};
inline constexpr Halt kLowHalts[] = {{0, kHookAtRest}, kAloft, kOverRiver, kOverBank, kBackAtRest};
inline constexpr Trip kHighTrip{"Idle_To_Tap", kHighHalts}, kLowTrip{"Tap_To_Idle", kLowHalts};

// How far `time` is from `start` (0) to `end` (1), setting off and arriving gently.
double progress(double time, double start, double end);

// Takes a load drawn in its site's coordinates, slings it under the bone "hook" and keys its journey.
void hangLoad(Rig& rig, Rig::Slot& load);

}  // namespace art::crane
