#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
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
  std::string look;            // "%d" stands for any number: "HV_HouseWood%d.png"; empty for anything
  float moves = 0;             // at most, in layer units
  bool resizes = false, turns = false;
  const char* reason;
};

// clang-format off
const std::vector<ForcedJump> kForcedJumps{
    // The assembly, the petrol station and the car wash.
    {ScreenId::View1, {}, "V1_MainObj%d.png", 60, true, false,
     "a placed part springs up from nothing about its target point, from which its middle lies up to 90 off"},
    {ScreenId::View1, {6}, "V1_MainObj64.png", 110, true, false,
     "the bulldozer's push arm springs up about its target point, which lies 186 off, over the bonnet"},
    {ScreenId::View3, {12}, "V2_Truck12.png", 35, false, false,
     "the wash stands the waste truck's picture 28 further left of its skeleton than the pump, where they register"},
    // The house.
    {ScreenId::View4, {9}, "HV_Wood1.png", 30, true, false, "the boards spin about the upright as they fly"},
    {ScreenId::View4, {9}, "HV_Road1.png", 45, true, false,
     "the rods spin about the upright as they fly, and leap 200 high in 0.5 s"},
    {ScreenId::View4, {11}, "House_Stone_%d", 310, false, false, "each stone starts at a random x from 142 to 451"},
    {ScreenId::View4, {12}, "House_Pipe", 30, true, true, "the pipe starts turned by -110 degrees"},
    {ScreenId::View4, {17}, "Garden_Part_%d", 80, false, false,
     "the twenty pavers all start at (56, 291), beside the school's stacks 4 to 13"},
    {ScreenId::View4, {17, 19}, "Back_Wall_%d", 40, false, false,
     "one heap serves two stops, whose blocks start at (264, 271) and (430, 269)"},
    {ScreenId::View4, {18}, "UBckTree.png", 150, true, false,
     "the saplings land at (454, 746) and (1115, 753), the crowns of the tall trees behind the wall"},
    {ScreenId::View4, {18}, "Tree_Plant_2", 30, true, false, "one slot holds both front pots and goes with the second"},
    {ScreenId::View4, {19}, "Umbrella", 70, false, false,
     "the umbrella starts at (296, 251), lower than the bed lets it stand"},
    {ScreenId::View4, {20}, "HV_THousePot%d.png", 40, true, false,
     "the pots turn a quarter as they fly and stand upright where they land"},
    // The park.
    {ScreenId::View5, {9}, "PV_WallBrick.png", 320, false, false,
     "each wall brick starts at a random x from -28 to 161, and one lands out of sight as the next leaves"},
    {ScreenId::View5, {13}, "Plarean_Brick_1.png", 240, false, false,
     "each play-area brick starts at a random x from 82 to 298"},
    {ScreenId::View5, {15}, "PV_PopupPnl%d.png", 130, true, false,
     "a card picked up becomes its piece of the picture, put where the finger is: the piece lies as far from "
     "the finger as from the picture's centre, at its size there"},
    // The bridge and the river.
    {ScreenId::View6, {1}, "BV_Stone2.png", 220, true, false, "the tool holds the stone at half size at its 60 x 60 hit box, which takes it where it first touches the rock's 226 x 136 box (up to 143 across and 98 up from its middle) and drops it where it first touches the bin's, up to 117 across and 183 down from the bin's stone at (87, 153) in it"},
    {ScreenId::View6, {4}, "HV_Road%d.png", 80, true, false, "at the second bank the rods start 40 further back and 54 lower on the truck than at the first, under the bed's rim, and still turned by 300 about the upright from the first bank, so half as long"},
    {ScreenId::View6, {5}, "HV_Wood1.png", 80, true, false, "at the second bank the planks start 40 further back and 54 lower on the truck than at the first, under the bed's rim, and still turned by 300 about the upright from the first bank, so half as long"},
    {ScreenId::View6, {14}, "BV_Tiles.png", 130, false, false, "each tile starts at a random x from 299 to 553, up to 127 from the middle of the stack on the truck, whose fourteen tiles lie up to 20 above and below where they start"},
    {ScreenId::View6, {15}, "BV_Light.png", 42, false, false, "a thrown lamp ends with its middle on the point where the planted one stands by its foot, 0.1 up its 104 height: 42 below the planted one's middle"},
    {ScreenId::View6, {16}, "BV_Tree.png", 47, false, false, "a thrown tree ends with its middle on the point where the planted one stands by its foot, 0.1 up its 118 height: 47 below the planted one's middle"},
    // The school.
    {ScreenId::View7, {2}, "SV_Obj2.png", 120, false, false, "the truck's tree slots are placed for the park's step 2, whose debris lands at (319, 509) by a truck that faces the other way"},
    {ScreenId::View7, {11}, "HV_HouseWood%d.png", 170, false, false, "the truck's beam slots are placed for the house's step 12, whose beams start 50 truck units further back and 90 higher"},
    {ScreenId::View7, {13}, "SV_Window1.png", 320, true, false, "the windows fly from one point on the truck, and each kind's slot stays until the last of its kind lands"},
    {ScreenId::View7, {16}, "SV_Pot%d.png", 320, true, false, "the pots fly from one point by the truck, the odd ones with no tree aboard and the even ones' trees going as they land"},
    // The water park.
    {ScreenId::View8, {2}, "V8_Base.png", 190, true, false,
     "the old foundation lands at (841, 346), below the bin's rim, and can only show as a heap on top"},
    {ScreenId::View8, {3}, "HV_HouseStone.png", 310, false, false,
     "each stone starts at a random x from 640 to 933, from a load piled as the house's"},
    {ScreenId::View8, {7}, "H_W_1.png", 245, false, false, "each plank starts at a random x from 692 to 875"},
    {ScreenId::View8, {8, 19}, "Garden Stone 1.png", 290, false, false,
     "each stone starts at a random place from (657, 337) to (943, 381), or a random x from 692 to 925"},
    {ScreenId::View8, {12}, "Roof Brick 1.png", 340, false, false,
     "each roof brick starts at a random x from 613 to 958"},
    // The town.
    {ScreenId::View9, {1}, "V9_FactoryP1.png", 30, true, false, "the factory falls in one frame: its side part goes as a chimney piece lands below it"},
    {ScreenId::View9, {1}, "V9_Chimni1.png", 260, true, false, "the factory falls in one frame: the chimney's top goes as its pieces land on the ground"},
    {ScreenId::View9, {2}, "", 210, true, false, "all debris lands at (623, 556), below the rim of the skip, and shows as a heap on top, with the tall tree lying on it"},
    {ScreenId::View9, {13}, "V9_Window%d.png", 35, true, false, "a window or the door lands with its fanlight and becomes one picture with its flower box, tiles or steps"},
    {ScreenId::View9, {13}, "V9_Ladder.png", 70, true, false, "the whole ladder starts to fade in as its first half lands on its foot"},
    {ScreenId::View9, {21, 22}, "", 20, true, true, "each piece turns by -30 as it flies and stands upright where it lands"},
};
// clang-format on

// Whether a picture's or attachment's name is the look of a row, in which "%d" stands for any number. An
// empty look stands for anything.
bool looksLike(const std::string& look, const std::string& pattern) {
  if (pattern.empty()) return true;
  const std::size_t number = pattern.find("%d");
  if (number == std::string::npos) return look == pattern;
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
    return here && (looksLike(jump.from.look, forced.look) || looksLike(jump.to.look, forced.look)) &&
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
    {ScreenId::View4, 16, "Vehicle_9 Paint_1", "only the brush leaves the truck; the tins stay on it"},
    {ScreenId::View4, 16, "Vehicle_9 Paint_3", "only the brush leaves the truck; the tins stay on it"},
    {ScreenId::View4, 16, "Vehicle_9 Paint_4", "only the brush leaves the truck; the tins stay on it"},
    // The park.
    // The bridge and the river.
    // The school.
    {ScreenId::View7, 14, "Vehicle_9 Paint_1", "the colour tool takes one bucket and brings it back; the others stay"},
    {ScreenId::View7, 14, "Vehicle_9 Paint_3", "the colour tool takes one bucket and brings it back; the others stay"},
    {ScreenId::View7, 14, "Vehicle_9 Paint_4", "the colour tool takes one bucket and brings it back; the others stay"},
    // The water park.
    // The town.
};
// clang-format on

bool isKeptAboard(const Place& place, const std::string& slot) {
  return std::ranges::any_of(kKeptAboard, [&](const KeptAboard& row) {
    return row.screen == place.screen && row.step == place.selector && row.slot == slot;
  });
}

// The seed of the game's random numbers, from LANTERNFOLD_CONTINUITY_SEED: each engine starts with it, so
// that the same seed plays the same way, and seed 1 as every other test plays.
const unsigned kSeed = [] {
  const char* text = std::getenv("LANTERNFOLD_CONTINUITY_SEED");
  engineSeed = text ? static_cast<unsigned>(std::stoul(text)) : 1U;
  return engineSeed;
}();

// Says which seed plays, before the first test.
class SeedSaid : public testing::Environment {
 public:
  void SetUp() override { std::printf("Playing with seed %u (LANTERNFOLD_CONTINUITY_SEED)\n", kSeed); }
};

[[maybe_unused]] testing::Environment* const kSeedSaid = testing::AddGlobalTestEnvironment(new SeedSaid);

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
        if (++frames_ <= kSettled && frames_ % kShimmerEvery == 0 && shootSettled_ && !touchedSinceOpened())
          shimmer_ = shimmer_.with(Camera::difference(opened_, camera.shoot(true)));
      }
    };
  }

  // What the site looked like: as it was built and in the frame in which it asked for the next, and where
  // its own animations stirred it before the first touch, in up to three seconds (a stream's froth sweeps
  // along its course). All without the vehicles, the hand and the controls.
  struct Shots {
    sdl::Screenshot opened, left;
    Mask shimmer;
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
    shimmer_ = Mask{};
    place.open(*this);
    openedAt_ = now();
    if (shots) opened_ = shots->opened = camera.shoot(true);
    watching_ = true;
    play();
    watching_ = false;
    watcher_.finish();
    if (shots) {
      shots->shimmer = std::move(shimmer_);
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
    // Hand-overs of one kind in one frame are numbered from the second on.
    if (const int earlier = shotsNamed_[name.str()]++; earlier > 0) name << '-' << earlier + 1;
    keep(Camera::crop(camera.shoot(before), both), name.str() + "_1");
    keep(Camera::crop(camera.shoot(after), both), name.str() + "_2");
  }

  bool touchedSinceOpened() const {
    return std::ranges::any_of(log.events(), [this](const Event& event) {
      return event.kind == Event::Touch && event.time >= openedAt_;
    });
  }

  static constexpr int kSettled = 180, kShimmerEvery = 10;

  Watcher watcher_;
  bool watching_ = false, shootSettled_ = false;
  double openedAt_ = 0;
  int frames_ = 0;
  sdl::Screenshot opened_;
  Mask shimmer_;
  std::map<std::string, int> shotsNamed_;
};

class VehicleScenes : public Continuity, public testing::WithParamInterface<Place> {};

TEST_P(VehicleScenes, NothingJumps) { watch(GetParam()); }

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
    {1, 2, {{672, 224}, {208, 128}}, "the rock stands elsewhere, and shows 0.1 s after the start"},
    {1, 3, {{464, 128}, {288, 112}}, "the rubble of the rock is cleared before the grass comes"},
    {1, 7, {{1008, 224}, {80, 32}}, "the first drill heap is there from the start"},
    {1, 8, {{592, 224}, {496, 160}}, "the drill heaps are gone, and the holes stand a little apart"},
    {1, 9, {{560, 192}, {592, 272}}, "the marking rope and its flags are gone"},
    {1, 10, {{576, 160}, {544, 288}}, "what is laid stands 20 or 50 lower"},
    {1, 17, {{448, 160}, {704, 608}}, "the house stands 70 further left"},
    {1, 19, {{432, 0}, {672, 720}}, "the house stands 5 further right"},
    {1, 20, {{1040, 0}, {96, 48}}, "the bush by the front wall is set up unseen"},
    // The park.
    // The bridge and the river.
    {3, 2, {{-128, 0}, {1280, 768}}, "step 2 starts with the site moved 130 to the right, where step 1 ends at 0"},
    {3, 3, {{-128, 0}, {1280, 768}}, "step 2 ends at the right bank with the grass laid; step 3 starts at the left bank on bare earth"},
    {3, 4, {{-128, 0}, {1280, 768}}, "steps 3 to 5 end looking at the right bank and the next starts at the left"},
    {3, 5, {{-128, 0}, {1280, 768}}, "steps 3 to 5 end looking at the right bank and the next starts at the left"},
    {3, 6, {{-128, 0}, {1280, 768}}, "steps 3 to 5 end looking at the right bank and the next starts at the left"},
    {3, 7, {{-128, 0}, {1280, 768}}, "from step 7 on the site is seen whole, with the grass laid again"},
    {3, 18, {{-128, 0}, {1280, 768}}, "step 18 is played upstream, at the dam"},
    // The school.
    {4, 3, {{-128, 0}, {1280, 768}}, "the plot's background gives way to the park's, and the debris has gone"},
    {4, 12, {{-128, 0}, {1280, 768}}, "the whole site drops 100 to make room for the roof"},
    {4, 15, {{80, 144}, {816, 16}}, "the levelled pit, which showed beside the slab, is no longer drawn"},
    // The water park.
    {5, 5, {{-128, 0}, {928, 160}}, "from step 5 on the river runs 55 higher"},
    {5, 11, {{176, 48}, {192, 240}}, "the wheel and its pillar stand 10 further right in step 11 alone"},
    {5, 12, {{176, 48}, {192, 240}}, "the wheel and its pillar stand 10 further right in step 11 alone"},
    // The town.
    {6, 8, {{80, 256}, {816, 112}}, "the heaps of earth that the drill throws up are in no later step"},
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

// Work that a later step takes away or covers on purpose: the site, the step that did it, where it stood,
// and why. What that step built elsewhere, even the rest of a thing that reaches out of the box, must stay.
struct TakenAway {
  int world, step;
  Rect where;
  const char* reason;
};

// clang-format off
const std::vector<TakenAway> kTakenAway{
    // The house.
    {1, 1, {{432, 208}, {640, 496}}, "the cleared plot is built over"},
    {1, 2, {{464, 128}, {288, 112}}, "the rubble is cleared away in step 3"},
    {1, 3, {{368, 0}, {784, 480}}, "the grass is under the plot from step 4 on"},
    {1, 4, {{528, 160}, {624, 336}}, "the pit is filled with sand"},
    {1, 5, {{560, 64}, {560, 400}}, "the sand is levelled"},
    {1, 6, {{560, 64}, {576, 400}}, "the levelled sand is drilled and poured over"},
    {1, 7, {{576, 192}, {544, 224}}, "the holes take the pillars"},
    {1, 8, {{592, 208}, {368, 224}}, "the pillars are poured into the slab"},
    {1, 9, {{544, 176}, {608, 304}}, "the formwork folds away after the pour"},
    {1, 10, {{544, 128}, {608, 304}}, "the slab is under the house"},
    {1, 11, {{512, 128}, {640, 304}}, "the house stands 65 further left in the end"},
    {1, 12, {{480, 144}, {672, 496}}, "the frame is walled in, and stands 65 further left in the end"},
    {1, 14, {{528, 192}, {624, 448}}, "the base is walled in, and stands 65 further left in the end"},
    {1, 15, {{544, 192}, {608, 448}}, "the walls are painted over"},
    // The park.
    {2, 1, {{-32, 32}, {1056, 688}}, "the old park that step 1 knocks down is loaded away in step 2"},
    {2, 2, {{-32, 0}, {1136, 560}}, "the plot that step 2 clears is built over and grassed by the later steps"},
    {2, 3, {{400, 0}, {752, 480}}, "the grass strip gives way to the turf of step 8"},
    {2, 4, {{272, 0}, {880, 384}}, "the drilled road bed is paved over in step 6"},
    {2, 5, {{240, 0}, {912, 464}}, "the sand piles are rolled flat in step 7"},
    {2, 7, {{592, 16}, {96, 128}}, "the play area's wall, which step 13 builds at (857, 134), covers the left end of the rolled ground"},
    // The bridge and the river.
    {3, 1, {{-96, 128}, {1152, 384}}, "the debris is cleared from bare earth that the grass and the road cover"},
    {3, 2, {{-128, 0}, {1280, 768}}, "the grass is taken up again for the digging and laid whole from step 7 on"},
    {3, 3, {{-128, 0}, {1280, 768}}, "the holes are filled by the rods, the formwork and the concrete"},
    {3, 4, {{-128, 0}, {1280, 768}}, "the rods are covered by the formwork and the concrete"},
    {3, 5, {{-128, 0}, {1280, 768}}, "the formwork is filled with concrete"},
    {3, 6, {{-128, 0}, {1280, 768}}, "step 6 starts looking at the left bank and ends with the site seen from its middle"},
    {3, 8, {{128, 176}, {768, 224}}, "the steel rods are covered by the bridge wood"},
    {3, 9, {{128, 176}, {768, 224}}, "the bridge wood is covered by the deck cement"},
    {3, 10, {{96, 160}, {832, 272}}, "the deck cement is covered by the road sand"},
    {3, 11, {{-128, 160}, {1280, 272}}, "the road sand is rolled into the road"},
    {3, 18, {{160, 0}, {848, 736}}, "the dam stands upstream, out of sight of the finished bridge"},
    // The school.
    {4, 1, {{-80, 240}, {1136, 464}}, "the debris that the knocking over leaves is loaded and driven away"},
    {4, 2, {{-80, 240}, {1136, 272}}, "the plot's background gives way to the park's"},
    {4, 3, {{368, 0}, {784, 480}}, "the whole site drops 100 to make room for the roof, and the lawn is not drawn from the path on"},
    {4, 4, {{0, 224}, {976, 256}}, "the sand and the levelling cover the pit"},
    {4, 5, {{256, 240}, {528, 192}}, "the levelling covers the sand"},
    {4, 6, {{32, 224}, {928, 224}}, "the slab covers the levelled pit, which is no longer drawn from the back wall on"},
    {4, 7, {{64, 256}, {848, 176}}, "the piles fill the holes"},
    {4, 8, {{64, 256}, {704, 192}}, "the slab covers the piles"},
    {4, 9, {{32, 224}, {928, 208}}, "the slab covers the formwork"},
    {4, 10, {{32, 224}, {928, 224}}, "the whole site drops 100 to make room for the roof"},
    {4, 11, {{80, 304}, {832, 464}}, "the site drops 100, and the walls cover the frame"},
    // The water park.
    {5, 1, {{48, 192}, {432, 368}}, "the old house is lifted away; the plot it leaves is cleared in step 2"},
    {5, 2, {{32, 128}, {592, 304}}, "the old foundation and tree are cleared; step 3 lays new ground there"},
    {5, 4, {{-128, 0}, {240, 368}}, "the waterfall's rock is cleared; the river bank and the slide stand there later"},
    {5, 6, {{112, 176}, {336, 336}}, "the fan stands inside the house, whose planks and walls are built around it"},
    {5, 7, {{-32, 176}, {624, 384}}, "the planks are the house's frame, which the walls of step 8 cover"},
    {5, 15, {{496, 64}, {656, 192}}, "the fresh concrete of the road is rolled in step 16"},
    {5, 18, {{464, 0}, {688, 160}}, "step 19 fades its own grass and stones in over this grass, and then hides it"},
    // The town.
    {6, 1, {{176, 192}, {720, 544}}, "the waste truck carries the fallen factory away"},
    {6, 2, {{-128, 0}, {1152, 464}}, "turf is laid over the cleared yard"},
    {6, 3, {{368, 0}, {784, 448}}, "the turf fades away as the garden is laid"},
    {6, 4, {{-48, 192}, {1120, 272}}, "the hole is filled with sand"},
    {6, 5, {{48, 80}, {928, 368}}, "the sand is flattened"},
    {6, 6, {{-48, 80}, {1120, 384}}, "the flattened ground fades away as the garden is laid, and the road covers it"},
    {6, 7, {{48, 224}, {880, 176}}, "pillars and then the slab cover the holes"},
    {6, 8, {{64, 240}, {656, 176}}, "the slab covers the pillars"},
    {6, 9, {{16, 208}, {992, 208}}, "the slab is poured over the rods, and the formwork is taken away"},
    {6, 10, {{16, 208}, {992, 208}}, "the house and the pavement stand on the slab"},
    {6, 11, {{48, 256}, {928, 416}}, "the walls cover the frame"},
    {6, 12, {{32, 256}, {960, 512}}, "the walls are plastered and painted"},
    {6, 16, {{-128, 270}, {1280, 178}}, "the road covers the ground that the turf leaves bare; the garden beds at (117, 200) and (-7, 62) stay"},
    {6, 16, {{186, 0}, {966, 270}}, "the road covers the ground that the turf leaves bare; the garden beds at (117, 200) and (-7, 62) stay"},
    {6, 16, {{62, 0}, {124, 130}}, "the road covers the ground that the turf leaves bare; the garden beds at (117, 200) and (-7, 62) stay"},
    {6, 16, {{-128, 132}, {176, 138}}, "the road covers the ground that the turf leaves bare; the garden beds at (117, 200) and (-7, 62) stay"},
    {6, 16, {{-128, 0}, {52, 132}}, "the road covers the ground that the turf leaves bare; the garden beds at (117, 200) and (-7, 62) stay"},
    {6, 18, {{-128, 32}, {1280, 192}}, "concrete covers the sand"},
    {6, 19, {{-128, 32}, {1280, 192}}, "the rolled road covers the concrete"},
};
// clang-format on

// Those pixels of a thing that step `step` built that lie outside what the rows take away.
Mask leftOf(const Mask& thing, int world, int step) {
  constexpr float kCell = 16, kLeftEdge = -128, kTopEdge = 768;
  Mask left = thing;
  for (const TakenAway& row : kTakenAway) {
    if (row.world != world || row.step != step) continue;
    const int right = static_cast<int>(row.where.right() + kCell - kLeftEdge);
    const int bottom = static_cast<int>(kTopEdge - row.where.bottom() + kCell);
    for (int y = std::max(0, static_cast<int>(kTopEdge - row.where.top() - kCell));
         y < std::min(bottom, thing.height); ++y) {
      for (int x = std::max(0, static_cast<int>(row.where.left() - kCell - kLeftEdge));
           x < std::min(right, thing.width); ++x)
        left.set[static_cast<std::size_t>(y) * static_cast<std::size_t>(thing.width) +
                 static_cast<std::size_t>(x)] = false;
    }
  }
  return left;
}

// The box around the pixels of a mask, in layer coordinates.
Rect boxAround(const Mask& mask) {
  constexpr float kLeftEdge = -128, kTopEdge = 768;
  int left = mask.width, right = 0, top = mask.height, bottom = 0;
  for (int y = 0; y < mask.height; ++y) {
    for (int x = 0; x < mask.width; ++x) {
      if (!mask.set[static_cast<std::size_t>(y) * static_cast<std::size_t>(mask.width) +
                    static_cast<std::size_t>(x)])
        continue;
      left = std::min(left, x), right = std::max(right, x + 1);
      top = std::min(top, y), bottom = std::max(bottom, y + 1);
    }
  }
  return {{kLeftEdge + static_cast<float>(left), kTopEdge - static_cast<float>(bottom)},
          {static_cast<float>(right - left), static_cast<float>(bottom - top)}};
}

// A thing that a step built is a blotch of at least six 16 x 16 cells of the pixels that it changed. Unless a
// row takes it away, more than 30 % of it must still show in the finished site, so that what later work
// covers in part still counts.
constexpr int kThingCells = 6;
constexpr float kStillShown = 0.3f;

class Sites : public Continuity, public testing::WithParamInterface<int> {};

// Each step is watched; between one step and the next the site must look the same, and each thing that a step
// built must still show in the finished site.
TEST_P(Sites, NothingJumpsAndWhatIsBuiltStays) {
  const int number = GetParam();
  std::vector<sdl::Screenshot> ends;  // of each step
  std::vector<Mask> built;            // by each step
  for (int step = 1; step <= world(number).count(); ++step) {
    const Place place{world(number).site, number, step, step};
    SCOPED_TRACE(testing::Message() << place);
    Shots shots;
    watch(place, &shots);
    const Mask& shimmer = shots.shimmer;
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

  // Where the last step leads to a finale, the site is finished at its end.
  if (number == kBridgeWorld) {
    Shots shots;
    watch({world(number).site, number, world(number).count(), kRiverFinale}, &shots);
    ends.push_back(std::move(shots.left));
  }
  const sdl::Screenshot& finished = ends.back();
  keep(finished, "finished_" + std::to_string(number));
  int gone = 0;
  for (std::size_t step = 0; step + 1 < ends.size() && step < built.size(); ++step) {
    const Mask changedSince = Camera::difference(ends[step], finished);
    for (const Blotch& thing : blotchesOf(built[step], kThingCells)) {
      // A thing of which a row takes away all but a sliver is judged no further.
      const Mask left = leftOf(thing.pixels, number, static_cast<int>(step) + 1);
      if (left.count() < kThingCells * 16 * 16 / 4) continue;
      const float stillShown =
          1 - static_cast<float>(left.countIn(changedSince)) / static_cast<float>(left.count());
      if (stillShown > kStillShown) continue;
      const Rect where = boxAround(left);
      ADD_FAILURE() << "what step " << step + 1 << " built at " << describe(where)
                    << " is gone from the finished site: " << std::lround(stillShown * 100)
                    << " % of it shows";
      constexpr float kMargin = 80;
      const Rect around{where.origin - Vec2{kMargin, kMargin},
                        {where.size.width + 2 * kMargin, where.size.height + 2 * kMargin}};
      const std::string name =
          testing::PrintToString(Place{world(number).site, number, 0, static_cast<int>(step) + 1}) +
          "_0_gone-" + std::to_string(++gone);
      keep(Camera::crop(ends[step], around), name + "_1");
      keep(Camera::crop(finished, around), name + "_2");
    }
  }
}

// The sites by name: "House" for the first.
std::string siteName(const testing::TestParamInfo<int>& info) {
  static const std::array<const char*, kWorldCount> kNames{"House",  "Park",      "Bridge",
                                                           "School", "WaterPark", "Town"};
  return kNames.at(static_cast<std::size_t>(info.param - 1));
}

INSTANTIATE_TEST_SUITE_P(Each, Sites, testing::Range(1, kWorldCount + 1), siteName);

TEST_F(Continuity, TheRiverFinale) {
  watch({ScreenId::View6, kBridgeWorld, world(kBridgeWorld).count(), kRiverFinale});
}

}  // namespace
}  // namespace lf
