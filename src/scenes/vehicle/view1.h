#pragma once

#include <vector>

#include "app/screen.h"
#include "engine/backends.h"
#include "engine/button.h"
#include "engine/skeleton.h"
#include "scenes/vehicle/puzzles.h"

namespace lf {

// The assembly: the player drags the parts of vehicle RSCENENO from a panel onto its silhouette.
class View1 : public Screen {
 public:
  View1();

  // Releases the input lock and arms every thumbnail.
  void SetTouch() override;

 protected:
  void onTouchBegan(Vec2 point) override;
  void onTouchMoved(Vec2 point) override;
  void onTouchEnded(Vec2 point) override;

 private:
  // Parts are counted from 0 here, and from 1 in the names of their pictures.
  std::string partPicture(const char* kind, int part) const;
  Vec2 thumbPosition(int part) const;

  void addBodyParts();
  void addTargets();
  void addPanel();

  void onButtonClicked(int part);
  void growInPlace(int part);
  void countPlaced(int part);
  void complete();
  void driveOff(SoundId engineSoundId);
  void rollOffAsSprites(SoundId engineSoundId);

  const int vehicle_;
  const Puzzle& puzzle_;

  Sprite* silhouette_ = nullptr;
  Skeleton* vehicleSkeleton_ = nullptr;
  std::vector<Sprite*> bodyParts_;  // in place of the skeleton, for the one vehicle that has none
  std::vector<Sprite*> partTargets_;
  std::vector<Button*> partThumbs_;
  Sprite* dragPart_ = nullptr;
  Sprite* dropBox_ = nullptr;  // follows the finger; a part snaps in when this reaches its target

  int selectedPart_ = 0;
  int placedCount_ = 0;
  bool dragging_ = false;
};

}  // namespace lf
