/*
 * Builds the vehicle's picture and its skeleton side by side, the skeleton hidden, and swaps them
 * when it drives off. Until then tyres and other work belong to the picture. The picture goes on
 * running actions after it is hidden, and these time the end of the drive.
 */
#include "scenes/vehicle/standing_vehicle.h"

#include "app/sprite_helper.h"
#include "engine/actions.h"
#include "engine/audio.h"
#include "engine/format.h"
#include "scenes/shared/celebration.h"
#include "scenes/shared/vehicles.h"

namespace lf {
namespace {

// What makes a skeleton as large as its vehicle's picture.
float skeletonScale(int vehicle) {
  // Vehicles that are not listed keep the skeleton's own size.
  switch (vehicle) {
    case Mixer: return 0.85;
    case Tipper: return 0.89;
    case Bulldozer: return 0.9;
    case WasteTruck: return 0.92;
    case Flatbed:
    case OrangeFlatbed: return 0.95;
    case DemolitionDigger: return 1.2;
    case LowLoader:
    case TimberTruck: return 1.3;
    default: return 1;
  }
}

}  // namespace

StandingVehicle::StandingVehicle(Node* parent, int number, Vec2 pictureAt, Vec2 skeletonAt,
                                 const std::string& animation)
    : picture(
          SH.GetSprite(parent, 1, numbered("V2_Truck%d.png", number), pictureAt, vehicleType(number).size)),
      skeleton(addVehicle(parent, number, skeletonScale(number), skeletonAt, animation)) {
  skeleton->setVisible(false);
  addExhaust(skeleton, number);
}

// The tyres are children of the picture, so they are placed on it and go with it. `owner` chooses
// the pictures and may differ from the vehicle's own number; the first position gets tyre 1.
std::vector<Sprite*> StandingVehicle::addTyres(int owner, const std::vector<Vec2>& positions) const {
  std::vector<Sprite*> tyres;
  tyres.reserve(positions.size());
  int index = 0;
  for (const Vec2 position : positions)
    tyres.push_back(SH.GetSprite(picture, 1, tyrePicture(owner, ++index), position));
  return tyres;
}

void StandingVehicle::driveOff(float distance, const std::string& engineSound,
                               const std::function<void()>& gone) const {
  const SoundId engineSoundId = audio().playEffect(engineSound);
  picture->run(celebrate(picture->parent()));
  skeleton->run(show(), moveBy({distance, 0}, 4));
  // The id is copied, because this runs 4 s later, when the function has long returned.
  const auto stopEngine = [=] { audio().stopEffect(engineSoundId); };
  // The hidden picture makes the same move as the skeleton, and its end is the signal: first the
  // engine stops, then `gone` runs, which may therefore leave the screen.
  picture->run(hide(), moveBy({distance, 0}, 4), stopEngine, gone);
}

// Vehicle 3 and index 2 give V2_Truck3Tyre2.png.
std::string tyrePicture(int vehicle, int index) {
  return numbered("V2_Truck%d", vehicle) + numbered("Tyre%d.png", index);
}

}  // namespace lf
