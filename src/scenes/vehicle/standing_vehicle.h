#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/skeleton.h"
#include "engine/sprite.h"

namespace lf {

// The vehicle of the petrol station and the car wash. It exists twice: as a picture that the player works on
// while it stands, and as a skeleton that takes the picture's place while it drives.
struct StandingVehicle {
  StandingVehicle() = default;
  // The skeleton is hidden, empty, and loops `animation`.
  StandingVehicle(Node* parent, int number, Vec2 pictureAt, Vec2 skeletonAt, const std::string& animation);

  // Puts the tyres or the track of vehicle `owner` on the picture.
  std::vector<Sprite*> addTyres(int owner, const std::vector<Vec2>& positions) const;
  // Drives off to the right to `engineSound`, with the celebration; `gone` runs 4 s later.
  void driveOff(float distance, const std::string& engineSound, const std::function<void()>& gone) const;

  Sprite* picture = nullptr;
  Skeleton* skeleton = nullptr;
};

// The picture of one of a vehicle's tyres, or one frame of its track; counted from 1.
std::string tyrePicture(int vehicle, int index);

}  // namespace lf
