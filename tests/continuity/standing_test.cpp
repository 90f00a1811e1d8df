#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <sstream>

#include "continuity/camera.h"
#include "continuity/sightings.h"
#include "engine/skeleton.h"
#include "engine/sprite.h"
#include "support/find_nodes.h"
#include "support/game_test.h"
#include "support/places.h"

// The petrol station and the car wash show a standing vehicle as a picture with its tyres or track, and
// replace it by its skeleton as it drives, or the skeleton by the picture as it stops. Each tyre must then
// lie on the wheel that it stands for. The two scenes place the picture and its tyres a few units otherwise
// against the skeleton; one picture serves both, so each may be off by half of that, and no more. A track
// has a frame that the pump alone shows, which lies on the skeleton's track.
namespace lf {
namespace {

// Filtering and the rounding of a cut to whole pixels.
constexpr float kBlur = 2;

Rect boxOf(const Sighting& seen) {
  return {seen.centre - Vec2{seen.size.width / 2, seen.size.height / 2}, seen.size};
}

// "V2_Truck9Tyre2.png", not the flat tyre.
bool isTyre(const std::string& file) {
  return file.starts_with("V2_Truck") && file.find("Tyre") != std::string::npos;
}

struct Tyre {
  std::string file;
  Vec2 fromSkeleton;  // where the scene stands it, from the skeleton's origin
};

// One scene with the vehicle at rest in it, its picture standing.
class Standing {
 public:
  Standing(GameRig& game, ScreenId screen, int vehicle) : game_(game), vehicle_(vehicle) {
    RSCENENO = vehicle;
    game.open(screen);
    // At the pump once the vehicle has stopped, at the wash before the first touch.
    game.wait(screen == ScreenId::View2 ? 3.7 : 0.6);
    picture_ = find<Sprite>("V2_Truck" + std::to_string(vehicle) + ".png");
    skeleton_ = find<Skeleton>(vehicle == 17 ? "Vehicle_9_Orange" : "Vehicle_" + std::to_string(vehicle));
    if (!picture_ || !skeleton_) throw std::runtime_error("no vehicle");
    const Vec2 origin = placeOf(*skeleton_);
    for (const auto& child : picture_->children()) {
      const auto* tyre = dynamic_cast<const Sprite*>(child.get());
      if (tyre && isTyre(tyre->file())) tyres_.push_back({tyre->file(), placeOf(*tyre) - origin});
    }
  }

  const std::vector<Tyre>& tyres() const { return tyres_; }

  // How far the skeleton's wheels lie from each tyre, by what the child sees: each tyre alone, against the
  // parts of the skeleton that it stands for alone, both at rest.
  std::map<std::string, Vec2> offsets(Camera& camera) {
    std::map<std::string, Rect> boxes;
    std::map<std::string, Node*> tyres;
    for (const auto& [key, seen] : lookAround()) {
      if (key.first->parent() != picture_ || !isTyre(seen.look)) continue;
      boxes[seen.look] = boxOf(seen);
      tyres[seen.look] = const_cast<Node*>(key.first);
    }
    for (const auto& child : picture_->parent()->children()) {
      if (child.get() != picture_ && child.get() != skeleton_) child->setVisible(false);
    }
    for (const auto& child : picture_->children()) child->setVisible(false);
    picture_->setOpacity(0);
    skeleton_->play("Idle");
    game_.step();
    // Each part of the skeleton goes with the smallest tyre around it: a wheel, not the shadow's long box.
    constexpr float kMargin = 20;
    std::map<std::string, std::string> owners;  // slot, tyre
    std::map<std::string, float> alphas;
    skeleton_->setVisible(true);
    for (const auto& [key, seen] : lookAround()) {
      if (!seen.isSlot()) continue;
      alphas[seen.slot] = skeleton_->slotAlpha(seen.slot);
      const Rect box = boxOf(seen);
      float smallest = 1e9f;
      for (const auto& [file, around] : boxes) {
        const bool inside = box.origin.x >= around.origin.x - kMargin &&
                            box.origin.y >= around.origin.y - kMargin &&
                            box.right() <= around.right() + kMargin && box.top() <= around.top() + kMargin;
        const float area = around.size.width * around.size.height;
        if (inside && area < smallest) smallest = area, owners[seen.slot] = file;
      }
    }
    std::map<std::string, Vec2> found;
    for (const auto& [file, box] : boxes) {
      picture_->setVisible(true);
      skeleton_->setVisible(false);
      for (const auto& [name, tyre] : tyres) tyre->setVisible(name == file);
      const sdl::Screenshot tyre = camera.shoot();
      picture_->setVisible(false);
      skeleton_->setVisible(true);
      for (const auto& [slot, alpha] : alphas) {
        const auto owner = owners.find(slot);
        skeleton_->setSlotAlpha(slot, owner != owners.end() && owner->second == file ? alpha : 0);
      }
      const sdl::Screenshot wheel = camera.shoot();
      constexpr int kReach = 30;
      found[file] = Camera::shift(tyre, wheel, box, kReach);
    }
    return found;
  }

 private:
  GameRig& game_;
  int vehicle_;
  Sprite* picture_ = nullptr;
  Skeleton* skeleton_ = nullptr;
  std::vector<Tyre> tyres_;
};

std::vector<int> vehiclesOnTyresAndTracks() {
  std::set<int> vehicles;
  for (const Place& place : vehicleScenes()) vehicles.insert(place.selector);
  return {vehicles.begin(), vehicles.end()};
}

class StandingPicture : public GameTest, public testing::WithParamInterface<int> {
 protected:
  Camera camera;
};

TEST_P(StandingPicture, HasEachTyreOnItsWheelWhereTheyReplaceEachOther) {
  const int vehicle = GetParam();
  const std::vector<Tyre> atPump = Standing(*this, ScreenId::View2, vehicle).tyres();
  const std::vector<Tyre> atWash = Standing(*this, ScreenId::View3, vehicle).tyres();
  ASSERT_FALSE(atPump.empty());
  ASSERT_EQ(atPump.size(), atWash.size());
  // A track's two frames are one picture, except that the pump shows only the second, which it alone places.
  const bool onTrack = atPump.size() == 1;
  const auto family = [&](const std::string& file) {
    return onTrack ? file.substr(0, file.rfind("Tyre")) : file;
  };
  for (const ScreenId screen : {ScreenId::View2, ScreenId::View3}) {
    Standing scene(*this, screen, vehicle);
    const std::map<std::string, Vec2> offsets = scene.offsets(camera);
    for (const Tyre& own : screen == ScreenId::View2 ? atPump : atWash) {
      // A scene that borrows another vehicle's tyres has them fitted to it there alone.
      float apart = 0;
      for (const Tyre& pump : onTrack&& screen == ScreenId::View2 ? std::vector<Tyre>{} : atPump) {
        for (const Tyre& wash : atWash) {
          if (family(pump.file) == family(own.file) && family(wash.file) == family(own.file))
            apart = (wash.fromSkeleton - pump.fromSkeleton).length();
        }
      }
      const auto offset = offsets.find(own.file);
      ASSERT_NE(offset, offsets.end()) << own.file;
      EXPECT_LE(offset->second.length(), apart / 2 + kBlur)
          << screenName(screen) << ' ' << own.file << " lies (" << offset->second.x << ", "
          << offset->second.y << ") from its wheel; the two scenes place it " << std::lround(apart)
          << " apart";
    }
  }
}

INSTANTIATE_TEST_SUITE_P(EveryVehicle, StandingPicture, testing::ValuesIn(vehiclesOnTyresAndTracks()),
                         [](const auto& info) { return "Vehicle" + std::to_string(info.param); });

// The fuel gun rests on the pump as it is held, where it flies back to, so that it hangs up unchanged: the
// pump with the gun on it looks as the empty holder does with the gun that has just flown back there.
TEST_F(StandingPicture, HangsTheFuelGunUpJustAsItFliesBackToThePump) {
  constexpr Vec2 kPump{950, 503};
  RSCENENO = 9;
  open(ScreenId::View2);
  wait(3.7);
  Sprite* holder = find<Sprite>("V2_PetrolPumpO1.png");
  Sprite* gun = find<Sprite>("V2_UseTool1.png");
  ASSERT_TRUE(holder && gun);
  const Rect around = boxOf(*holder);
  const sdl::Screenshot resting = camera.shoot();
  holder->setPicture("V2_PetrolPumpO2.png");
  gun->setPosition(kPump);
  const sdl::Screenshot flownBack = camera.shoot();
  EXPECT_LT(Camera::difference(resting, flownBack, around), 0.01f);
}
}  // namespace
}  // namespace lf
