#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <set>
#include <sstream>

#include "app/worlds.h"
#include "continuity/watcher.h"
#include "support/game_test.h"
#include "support/itinerary.h"
#include "support/places.h"

// Plays every screen by touch and watches each frame as a parent would: nothing may jump, double or vanish.
namespace lf {
namespace {

// A jump that the steps' own numbers force: where, what jumps (a picture or a slot's attachment), how, and
// why it must.
struct ForcedJump {
  ScreenId screen;
  std::vector<int> selectors;  // steps or vehicles; all if empty
  std::string look;            // "%d" for any number
  float moves = 0;             // at most, in layer units
  bool resizes = false, turns = false;
  const char* reason;
};

// clang-format off
const std::vector<ForcedJump> kForcedJumps{
    // The assembly, the petrol station and the car wash.
    // The house.
    // The park.
    {ScreenId::View5, {9}, "PV_WallBrick.png", 320, false, false,
     "each wall brick starts at a random x from -28 to 161, and one lands out of sight as the next leaves"},
    {ScreenId::View5, {13}, "Plarean_Brick_1.png", 240, false, false,
     "each play-area brick starts at a random x from 82 to 298"},
    {ScreenId::View5, {15}, "PV_PopupPnl%d.png", 130, true, false,
     "a card picked up becomes its piece of the picture, put where the finger is: the piece lies as far from "
     "the finger as from the picture's centre, at its size there"},
    // The bridge and the river.
    // The school.
    // The water park.
    // The town.
};
// clang-format on

// "PV_PopupPnl%d.png" for any of a numbered family of pictures or attachments.
bool looksLike(const std::string& pattern, const std::string& look) {
  const std::size_t number = pattern.find("%d");
  if (number == std::string::npos) return pattern == look;
  const std::string before = pattern.substr(0, number), after = pattern.substr(number + 2);
  if (look.size() <= before.size() + after.size() || !look.starts_with(before) || !look.ends_with(after))
    return false;
  const std::string digits = look.substr(before.size(), look.size() - before.size() - after.size());
  return std::ranges::all_of(digits, [](char c) { return c >= '0' && c <= '9'; });
}

bool isForced(const Place& place, const Jump& jump) {
  return std::ranges::any_of(kForcedJumps, [&](const ForcedJump& forced) {
    const bool here = forced.screen == place.screen &&
                      (forced.selectors.empty() || std::ranges::count(forced.selectors, place.selector) > 0);
    const Fault& fault = jump.fault;
    return here && (looksLike(forced.look, jump.from.look) || looksLike(forced.look, jump.to.look)) &&
           fault.moved <= forced.moves && (!fault.resized || forced.resizes) &&
           (!fault.turned || forced.turns) && fault.changed == 0 && fault.other.empty();
  });
}

// Cargo that a vehicle keeps aboard, by the steps' own word, after others of its kind were unloaded: where,
// the slot's name ("Vehicle_9 Paint_3"), and why.
struct KeptAboard {
  ScreenId screen;
  int step;
  std::string slot;
  const char* reason;
};

// clang-format off
const std::vector<KeptAboard> kKeptAboard{
    // The house.
    // The park.
    // The bridge and the river.
    // The school.
    // The water park.
    // The town.
};
// clang-format on

bool isKeptAboard(const Place& place, const std::string& slot) {
  return std::ranges::any_of(kKeptAboard, [&](const KeptAboard& row) {
    return row.screen == place.screen && row.step == place.selector && row.slot == slot;
  });
}

// Screens whose faults are still being mended, and so are not yet held to this.
// clang-format off
const std::set<ScreenId> kStillToMend = std::getenv("LANTERNFOLD_CONTINUITY_ALL") ? std::set<ScreenId>{} : std::set<ScreenId>{
    ScreenId::View1,
    ScreenId::View2,
    ScreenId::View3,
    ScreenId::View4,
    ScreenId::View5,
    ScreenId::View6,
    ScreenId::View7,
    ScreenId::View8,
    ScreenId::View9,
};
// clang-format on

// Where to leave pictures of what the test finds, for tools/continuity-sheets; none if empty.
const std::string kShotFolder = [] {
  const char* folder = std::getenv("LANTERNFOLD_CONTINUITY_SHOTS");
  return folder ? std::string(folder) : std::string();
}();

void keep(const sdl::Screenshot& shot, const std::string& name) {
  if (!kShotFolder.empty()) shot.savePng(kShotFolder + "/" + name + ".png");
}

// Plays screens by touch with a watcher on every frame.
class Continuity : public GameTest {
 protected:
  Continuity() {
    afterFrame = [this] {
      if (!watching_) return;
      if (!director().inTransition()) {
        watcher_.look(now(), log);
        if (++frames_ == kSettled && shootSettled_) settled_ = camera.shoot(true);
      }
    };
  }

  // What the site looked like: as it was built, a second later, and in the frame in which it asked for the
  // next. All without the vehicles, the hand and the controls.
  struct Shots {
    sdl::Screenshot opened, settled, left;
  };

  // Plays the place to the frame in which it asks for the next, and holds each jump against the table.
  void watch(const Place& place, Shots* shots = nullptr) {
    watcher_ = Watcher(&camera);
    if (!kShotFolder.empty()) {
      watcher_.onHandOver = [this, &place](const Jump& jump, const DrawList& before, const DrawList& after) {
        keepHandOver(place, jump, before, after);
      };
    }
    frames_ = 0;
    shootSettled_ = shots != nullptr;
    place.open(*this);
    if (shots) shots->opened = camera.shoot(true);
    watching_ = true;
    play();
    watching_ = false;
    watcher_.finish();
    if (shots) {
      shots->settled = std::move(settled_);
      shots->left = camera.shoot(true);
    }
    for (const Jump& jump : watcher_.jumps()) {
      if (!isForced(place, jump)) ADD_FAILURE() << place << ' ' << jump.describe();
    }
    for (const std::string& cargo : watcher_.ridingAway()) {
      if (!isKeptAboard(place, cargo))
        ADD_FAILURE() << place << ": " << cargo << " rides away after the unloading";
    }
  }

  Camera camera;

 private:
  // The frames before and after, around both things.
  void keepHandOver(const Place& place, const Jump& jump, const DrawList& before, const DrawList& after) {
    constexpr float kMargin = 80;
    const auto around = [](const Sighting& sighting) {
      return Rect{
          sighting.centre - Vec2{sighting.size.width / 2 + kMargin, sighting.size.height / 2 + kMargin},
          {sighting.size.width + 2 * kMargin, sighting.size.height + 2 * kMargin}};
    };
    const Rect a = around(jump.from), b = around(jump.to);
    const Rect both = a.including(b.origin).including({b.right(), b.top()});
    std::ostringstream name;
    name << place << '_' << std::lround(jump.time * 1000) << '_' << (jump.fault.any() ? "FAULT" : "ok")
         << '_';
    for (const char letter : jump.what) name << (letter == ' ' ? '-' : letter);
    keep(Camera::crop(camera.shoot(before), both), name.str() + "_1");
    keep(Camera::crop(camera.shoot(after), both), name.str() + "_2");
  }

  static constexpr int kSettled = 60;

  Watcher watcher_;
  bool watching_ = false, shootSettled_ = false;
  int frames_ = 0;
  sdl::Screenshot settled_;
};

class VehicleScenes : public Continuity, public testing::WithParamInterface<Place> {};

TEST_P(VehicleScenes, NothingJumps) {
  if (kStillToMend.contains(GetParam().screen)) GTEST_SKIP() << "still to mend";
  watch(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Each, VehicleScenes, testing::ValuesIn(vehicleScenes()),
                         testing::PrintToStringParamName());

// Where the site may look different at the start of a step than at the end of the one before: the site, the
// later step, the box, and why.
struct Change {
  int world, step;
  Rect where;
  const char* reason;
};

// clang-format off
const std::vector<Change> kChangesBetweenSteps{
    // The house.
    // The park.
    // The bridge and the river.
    // The school.
    // The water park.
    // The town.
};
// clang-format on

bool isExpected(int world, int step, const Rect& change) {
  constexpr float kCell = 16;
  return std::ranges::any_of(kChangesBetweenSteps, [&](const Change& expected) {
    const Rect where{expected.where.origin - Vec2{kCell, kCell},
                     {expected.where.size.width + 2 * kCell, expected.where.size.height + 2 * kCell}};
    return expected.world == world && expected.step == step && where.contains(change.origin) &&
           where.contains({change.right(), change.top()});
  });
}

// Work that a later step takes away or covers on purpose: the site, the step that did it, and why.
struct TakenAway {
  int world, step;
  const char* reason;
};

// clang-format off
const std::vector<TakenAway> kTakenAway{
    // The house.
    // The park.
    {2, 1, "the old park that step 1 knocks down is loaded away in step 2"},
    {2, 2, "the plot that step 2 clears is built over and grassed by the later steps"},
    {2, 3, "the grass strip gives way to the turf of step 8"},
    {2, 4, "the drilled road bed is paved over in step 6"},
    {2, 5, "the sand piles are rolled flat in step 7"},
    // The bridge and the river.
    // The school.
    // The water park.
    // The town.
};
// clang-format on

bool isTakenAway(int world, int step) {
  return std::ranges::any_of(kTakenAway,
                             [&](const TakenAway& row) { return row.world == world && row.step == step; });
}

class Sites : public Continuity, public testing::WithParamInterface<int> {};

// Each step is watched; between one step and the next the site must look the same, and each step's work must
// still show in the finished site.
TEST_P(Sites, NothingJumpsAndWhatIsBuiltStays) {
  const int number = GetParam();
  if (kStillToMend.contains(world(number).site)) GTEST_SKIP() << "still to mend";
  std::vector<sdl::Screenshot> ends;  // of each step
  std::vector<Mask> built;            // by each step
  for (int step = 1; step <= world(number).count(); ++step) {
    const Place place{world(number).site, number, step, step};
    SCOPED_TRACE(testing::Message() << place);
    Shots shots;
    watch(place, &shots);
    const Mask shimmer = Camera::difference(shots.opened, shots.settled);
    built.push_back(Camera::difference(shots.opened, shots.left).without(shimmer));
    if (!ends.empty()) {
      const std::vector<Rect> changes =
          Camera::difference(ends.back(), shots.opened).without(shimmer).blotches();
      for (const Rect& change : changes) {
        if (!isExpected(number, step, change))
          ADD_FAILURE() << "from the end of step " << step - 1 << " to the start of step " << step << ", "
                        << describe(change) << " changes";
      }
      if (!changes.empty()) {
        keep(ends.back(), testing::PrintToString(place) + "_0_between_1");
        keep(shots.opened, testing::PrintToString(place) + "_0_between_2");
      }
    }
    ends.push_back(std::move(shots.left));
  }

  const sdl::Screenshot& finished = ends.back();
  keep(finished, "finished_" + std::to_string(number));
  for (std::size_t step = 0; step + 1 < ends.size(); ++step) {
    const Mask& work = built[step];
    if (work.count() == 0 || isTakenAway(number, static_cast<int>(step) + 1)) continue;
    const Mask changedSince = Camera::difference(ends[step], finished);
    const float stillShown =
        1 - static_cast<float>(work.countIn(changedSince)) / static_cast<float>(work.count());
    EXPECT_GT(stillShown, 0.3f) << "what step " << step + 1 << " built, "
                                << testing::PrintToString(work.blotches())
                                << ", is mostly gone from the finished site";
  }
}

INSTANTIATE_TEST_SUITE_P(Each, Sites, testing::Range(1, kWorldCount + 1));

TEST_F(Continuity, TheRiverFinale) {
  if (kStillToMend.contains(ScreenId::View6)) GTEST_SKIP() << "still to mend";
  watch({ScreenId::View6, kBridgeWorld, world(kBridgeWorld).count(), kRiverFinale});
}

}  // namespace
}  // namespace lf
