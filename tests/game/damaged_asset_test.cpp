#include <cctype>
#include <ostream>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "app/worlds.h"
#include "engine/assets.h"
#include "engine/format.h"
#include "scenes/shared/vehicles.h"
#include "support/autoplayer.h"
#include "support/engine_test.h"
#include "support/game_rig.h"
#include "support/game_test.h"

namespace lf {
namespace {

// One asset cut short, and a screen that uses it.
struct Damage {
  std::string file;
  ScreenId screen;
  int worldNumber, subLevel;
};

std::ostream& operator<<(std::ostream& out, const Damage& damage) {
  return out << damage.file << " on " << screenName(damage.screen) << " of world " << damage.worldNumber
             << ", sub-level " << damage.subLevel;
}

// The first sub-level that has the vehicle, as {world, sub-level}.
std::pair<int, int> firstWith(int vehicle) {
  for (int number = 1; number <= kWorldCount; ++number) {
    for (int subLevel = 1; subLevel <= world(number).count(); ++subLevel) {
      if (world(number).vehicle(subLevel) == vehicle) return {number, subLevel};
    }
  }
  throw std::runtime_error("no sub-level has vehicle " + std::to_string(vehicle));
}

// Those that the sub-levels use.
std::set<int> vehicles() {
  std::set<int> numbers;
  for (int number = 1; number <= kWorldCount; ++number) {
    for (int subLevel = 1; subLevel <= world(number).count(); ++subLevel)
      numbers.insert(world(number).vehicle(subLevel));
  }
  return numbers;
}

// Each vehicle's skeleton on the first step that taps it, and pictures that have children or hints on them.
std::vector<Damage> damages() {
  std::vector<Damage> list;
  for (const int vehicle : vehicles()) {
    const auto [number, step] = firstWith(vehicle);
    list.push_back({vehicleType(vehicle).skeleton + ".json", world(number).site, number, step});
  }
  const struct {
    const char* file;  // a pattern for the vehicle's number
    int vehicle;
    ScreenId screen;
  } pictures[] = {
      {"V2_Truck%d.png", TreeLoader, ScreenId::View2}, {"V2_Truck%d.png", Flatbed, ScreenId::View2},
      {"V2_Truck%d.png", LowLoader, ScreenId::View3},  {"V2_PetrolPump.png", Excavator, ScreenId::View2},
      {"V2_PetrolPumpO1.png", Crane, ScreenId::View2}, {"V2_UTool2A1.png", Mixer, ScreenId::View2},
      {"V3_WaterImg%d.png", Tipper, ScreenId::View3},  {"V1_Thumb%d1.png", RockBreaker, ScreenId::View1},
  };
  for (const auto& picture : pictures) {
    const auto [number, subLevel] = firstWith(picture.vehicle);
    list.push_back({numbered(picture.file, picture.vehicle), picture.screen, number, subLevel});
  }
  // The bin holds what is thrown into it, and the grabber the rock in its jaws.
  list.push_back({"BV_DustBin.png", world(3).site, 3, 1});
  list.push_back({"BV_Tool1.png", world(3).site, 3, 1});
  return list;
}

// The game on a copy of its assets in which one file is cut short.
class DamagedAsset : public RigTest<GameRig>, public testing::WithParamInterface<Damage> {
 protected:
  DamagedAsset() {
    copy.linkTo(builtAssetFolder());
    const std::string whole = copy.read(damage.file);
    copy.write(damage.file, whole.substr(0, whole.size() / 2));
  }

  const Damage& damage = GetParam();
  // Links to the built assets but for the damaged file, which is the first half of its own.
  TempFolder copy;
};

TEST_P(DamagedAsset, IsReportedOnceAndTheScreenIsFinishedByTouch) {
  launch(copy.path());
  openSubLevel(damage.worldNumber, damage.subLevel, damage.screen);
  autoplay(*this);
  EXPECT_TRUE(director().inTransition()) << "the screen asks for the next";
  EXPECT_EQ(takeProblems(), Names{damage.file});
}

std::string caseName(const testing::TestParamInfo<Damage>& info) {
  std::string name = info.param.file + '_' + screenName(info.param.screen);
  for (char& c : name) {
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  }
  return name;
}

// A vehicle's stand-ins are as large as its picture, which the art draws to the same size.
using VehicleTable = GameTest;

TEST_F(VehicleTable, KnowsTheSizeOfEachVehiclesPicture) {
  for (const int vehicle : vehicles()) {
    EXPECT_EQ(vehicleType(vehicle).size, assets().picture(numbered("V2_Truck%d.png", vehicle)).size)
        << vehicle;
  }
}

INSTANTIATE_TEST_SUITE_P(OneFile, DamagedAsset, testing::ValuesIn(damages()), caseName);

}  // namespace
}  // namespace lf
