#pragma once

namespace art {

// The numbers that the game gives the vehicles, and by which it names their pictures.
enum VehicleNumber {
  kTreeLoader = 1,
  kRockBreaker = 2,
  kTurfRoller = 3,
  kExcavator = 4,
  kTanker = 5,
  kBulldozer = 6,
  kDrillRig = 7,
  kPileDriver = 8,
  kFlatbed = 9,
  kMixer = 10,
  kCrane = 11,
  kWasteTruck = 12,
  kRoadRoller = 13,
  kTurfCarrier = 14,
  kDemolitionDigger = 15,
  kTipper = 16,
  kOrangeFlatbed = 17,
  kLowLoader = 18,
  kTimberTruck = 19,
};

}  // namespace art
