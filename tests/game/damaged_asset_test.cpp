#include <sys/wait.h>

#include <gmock/gmock.h>

#include <cctype>
#include <nlohmann/json.hpp>
#include <ostream>
#include <random>
#include <set>
#include <sstream>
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

// How a file is damaged.
enum class Harm {
  Cut,        // to its first half
  Scrambled,  // from a quarter of the way in, with the same bytes each time
  Retyped,    // the value of the key `key` in a property list, by `value`
};

// One asset damaged, a screen that uses it, and the one report that it must give, as a pattern; an empty
// pattern stands for any reason.
struct Damage {
  std::string file;
  ScreenId screen;
  int worldNumber, subLevel;
  Harm harm = Harm::Cut;
  std::string line, key, value;

  std::string applied(std::string whole) const {
    switch (harm) {
      case Harm::Cut: return whole.substr(0, whole.size() / 2);
      case Harm::Scrambled: {
        std::minstd_rand bytes(7);
        for (std::size_t i = whole.size() / 4; i < whole.size(); ++i) whole[i] = char(bytes());
        return whole;
      }
      case Harm::Retyped: {
        const std::string tag = "<key>" + key + "</key>";
        const std::size_t at = whole.find(tag);
        if (at == std::string::npos) throw std::runtime_error(file + " holds no " + key);
        return whole.replace(at + tag.size(), whole.find('\n', at) - at - tag.size(), value);
      }
    }
    return whole;
  }
};

std::ostream& operator<<(std::ostream& out, const Damage& damage) {
  constexpr const char* kHarms[] = {"cut", "scrambled", "retyped"};
  return out << damage.file << ' ' << kHarms[int(damage.harm)] << " on " << screenName(damage.screen)
             << " of world " << damage.worldNumber << ", sub-level " << damage.subLevel;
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

  // A file of each kind, damaged in each way that once went unnoticed or was blamed on another file.
  const auto [pumpWorld, pumpSubLevel] = firstWith(Excavator);
  const std::string atlas = vehicleType(Excavator).skeleton + ".atlas";
  const std::string decodes = R"(decodes to [0-9.]+ s, but its header says [0-9.]+ s)";
  list.push_back({"Floor Flat.wav", world(1).site, 1, 6, Harm::Cut, decodes});
  list.push_back({"Petrol Feel.mp3", ScreenId::View2, pumpWorld, pumpSubLevel, Harm::Scrambled, decodes});
  list.push_back({"FullSComp.plist", ScreenId::View2, pumpWorld, pumpSubLevel, Harm::Retyped,
                  R"("duration" has the wrong type: <true/> where a number belongs)", "duration", "<true/>"});
  list.push_back({"V3_Tool2Par.plist", ScreenId::View3, pumpWorld, pumpSubLevel, Harm::Retyped,
                  R"("textureFileName" has the wrong type: <integer> where a file name belongs)",
                  "textureFileName", "<integer>7</integer>"});
  // Cut in half, it loses whole regions or ends inside one, as the layout of its pages falls.
  list.push_back(
      {atlas, ScreenId::View1, pumpWorld, pumpSubLevel, Harm::Cut,
       "no region \".+\", which " + vehicleType(Excavator).skeleton + ".json draws|\".+\" has no size"});
  return list;
}

// What the probe reports missing when it plays the screen on the assets in `folder`. Anything that it prints
// on standard error, the decoder's words included, must name the damaged file.
std::vector<nlohmann::json> probedMissing(const Damage& damage, const std::string& folder) {
  const TempFolder files;
  const int selector = damage.screen == world(damage.worldNumber).site
                           ? damage.subLevel
                           : world(damage.worldNumber).vehicle(damage.subLevel);
  files.write("script", "set MainLOpen " + std::to_string(damage.worldNumber) + "\nset LEVEL_NO " +
                            std::to_string(damage.subLevel) + "\nset RSCENENO " + std::to_string(selector) +
                            "\nopen " + screenName(damage.screen) + "\nplay\n");
  const std::string command =
      "cd '" + files.path() + "' && '" LANTERNFOLD_PROBE "' --assets '" + folder + "' <script >out 2>errors";
  const int status = std::system(command.c_str());
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << files.read("errors");
  std::istringstream errors(files.read("errors"));
  for (std::string text; std::getline(errors, text);) EXPECT_THAT(text, testing::HasSubstr(damage.file));
  std::vector<nlohmann::json> lines;
  std::istringstream out(files.read("out"));
  for (std::string text; std::getline(out, text);) {
    const auto line = nlohmann::json::parse(text);
    if (line.at("event") == "missing") lines.push_back(line);
  }
  return lines;
}

// The game on a copy of its assets in which one file is damaged.
class DamagedAsset : public RigTest<GameRig>, public testing::WithParamInterface<Damage> {
 protected:
  DamagedAsset() {
    copy.linkTo(builtAssetFolder());
    copy.write(damage.file, damage.applied(copy.read(damage.file)));
  }

  const Damage& damage = GetParam();
  // Links to the built assets but for the damaged file.
  TempFolder copy;
};

TEST_P(DamagedAsset, IsReportedOnceAndTheScreenIsFinishedByTouch) {
  launch(copy.path());
  openSubLevel(damage.worldNumber, damage.subLevel, damage.screen);
  autoplay(*this);
  EXPECT_TRUE(director().inTransition()) << "the screen asks for the next";
  const std::vector<Event> problems = log.takeProblems();
  ASSERT_EQ(problems.size(), 1);
  EXPECT_EQ(problems[0].name, damage.file);
  if (damage.line.empty()) return;
  EXPECT_THAT(problems[0].detail, testing::MatchesRegex(damage.line));

  // The probe, which is how a release is accepted, says the same, and also finishes the screen.
  const std::vector<nlohmann::json> missing = probedMissing(damage, copy.path());
  ASSERT_EQ(missing.size(), 1);
  EXPECT_EQ(missing[0]["name"], damage.file);
  EXPECT_EQ(missing[0]["reason"], problems[0].detail);
}

std::string caseName(const testing::TestParamInfo<Damage>& info) {
  std::string name = info.param.file + '_' + screenName(info.param.screen);
  if (info.param.harm != Harm::Cut) name += info.param.harm == Harm::Scrambled ? "_scrambled" : "_retyped";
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
