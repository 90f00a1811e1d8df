#include "continuity/watcher.h"

#include <gmock/gmock.h>

#include <functional>

#include "engine/button.h"
#include "engine/skeleton.h"
#include "engine/sprite.h"
#include "support/engine_test.h"

namespace lf {
namespace {

// A truck: a cab, and two boxes of cargo, each 40 x 20, side by side on its bed.
const std::string kAtlas = R"(
box.png
size: 100,50
format: RGBA8888
Crate
  xy: 0, 0
  size: 40, 20
Heap
  xy: 40, 0
  size: 40, 20
)";
const std::string kTruck = R"({
  "bones": [{"name": "root"}],
  "slots": [{"name": "Cab", "bone": "root", "attachment": "Crate"},
            {"name": "Crate_1", "bone": "root", "attachment": "Crate"},
            {"name": "Crate_2", "bone": "root", "attachment": "Crate"}],
  "skins": {"default": {"Cab": {"Crate": {"x": 80, "y": 30, "width": 40, "height": 60}},
                        "Crate_1": {"Crate": {"x": -30, "y": 50, "width": 40, "height": 20}},
                        "Crate_2": {"Crate": {"x": 30, "y": 50, "width": 40, "height": 20}}}},
  "animations": {"Idle": {}}})";

class WatcherTest : public EngineTest {
 protected:
  WatcherTest() {
    afterFrame = [this] { watcher.look(now(), log); };
    files.write("Vehicle_7.json", kTruck);
    files.write("Vehicle_7.atlas", kAtlas);
  }

  // The truck, idling at `at`.
  Skeleton* addTruck(Vec2 at = {300, 200}) {
    auto* truck = scene().make<Skeleton>("Vehicle_7");
    truck->setPosition(at);
    truck->play("Idle");
    return truck;
  }

  // Through `camera`: what a skeleton idling at `at` does as it plays `animation` once.
  std::vector<std::string> faultsAsItPlays(Camera& camera, const std::string& skeleton, Vec2 at,
                                           const std::string& animation) {
    restartSeenBy(camera);
    auto* vehicle = scene().make<Skeleton>(skeleton);
    vehicle->setPosition(at);
    vehicle->loop("Idle");
    step(5);
    vehicle->play(animation);
    step(30);
    return faults();
  }

  // Once the screen is done: what waits for a partner is settled.
  std::vector<std::string> faults() {
    watcher.finish();
    std::vector<std::string> found;
    for (const Jump& jump : watcher.jumps()) found.push_back(jump.what + ": " + jump.fault.describe());
    return found;
  }

  // Starts again with a watcher that sees through `camera`, over a sky, on a screen squeezed to 0.8 in x as
  // the game's screens fit their width into the window's, which puts its left edge at -128: the camera reads
  // no other.
  void restartSeenBy(Camera& camera) {
    restart();
    watcher = Watcher(&camera);
    scene().setScale({0.8f, 1});
    addSprite("sky.png", {512, 384});
  }

  Watcher watcher;
};

// One picture takes another's place: how far off, how large, how turned and which way round the second may
// be. However far it lands, it is the same thing jumping, and the further the louder; a gap of a few frames
// hands it over as well.
TEST_F(WatcherTest, HoldsWhatTakesAPicturesPlaceToItsPlaceSizeAndTurn) {
  struct Case {
    Vec2 offset;
    float scale, rotation;
    int framesLater;
    std::vector<std::string> expected;
    bool mirrored = false;
  };
  const std::vector<Case> cases{
      {{20, -10}, 1, 0, 0, {}},
      {{20, -10}, 1.2f, 5, 1, {}},
      {{0, 0}, 1, 0, 4, {}},
      {{0, 100}, 1, 0, 0, {"picture to picture: moved 100"}},
      {{200, 0}, 1, 0, 0, {"picture to picture: moved 200"}},
      {{400, 0}, 1, 0, 0, {"picture to picture: moved 400"}},
      {{700, -250}, 1, 0, 0, {"picture to picture: moved 743"}},
      {{0, 0}, 2, 0, 0, {"picture to picture: 2.00 times the size"}},
      {{0, 0}, 0.2f, 0, 0, {"picture to picture: 5.00 times the size"}},
      {{0, 0}, 1, 40, 0, {"picture to picture: turned 40"}},  // its size is measured before it turns
      {{0, 0}, 1, 90, 0, {"picture to picture: turned 90"}},
      {{0, 0}, 1, 180, 0, {"picture to picture: turned 180"}},
      {{0, 0}, 1, -90, 0, {"picture to picture: turned -90"}},
      {{0, 0}, 1, 0, 0, {"picture to picture: mirrored"}, true},
      {{40, 0}, 1, 0, 1, {"picture to picture: moved 40"}},
      {{0, 100}, 1, 0, 2, {"picture to picture: moved 100"}},
      {{0, 100}, 1, 0, 5, {"picture to picture: moved 100"}},
  };
  for (const Case& each : cases) {
    restart();
    watcher = Watcher();
    Sprite* before = addSprite("box.png", {400, 300});
    Sprite* after = addSprite("dot.png", Vec2{400, 300} + each.offset);
    after->setScale({(each.mirrored ? -10 : 10) * each.scale, 5 * each.scale});
    after->setRotation(each.rotation);
    after->setVisible(false);
    step(3);
    before->setVisible(false);
    step(each.framesLater);
    after->setVisible(true);
    step(10);
    EXPECT_EQ(faults(), each.expected)
        << each.offset << " x" << each.scale << " turned " << each.rotation << " after " << each.framesLater;
  }
}

// A picture that begins to fade in as a piece goes, all but clear at first, takes nothing's place: the piece
// goes into nothing. Shown at once, or already plain to see, it is what the piece became, and as far off.
TEST_F(WatcherTest, TakesNoPictureThatBeginsToFadeInForWhatWent) {
  struct Case {
    int firstOpacity;
    std::vector<std::string> expected;
  };
  const std::vector<Case> cases{
      {5, {"into nothing: goes with nothing in its place after"}},
      {20, {"into nothing: goes with nothing in its place after"}},
      {60, {"picture to picture: moved 150"}},
      {255, {"picture to picture: moved 150"}},
  };
  for (const Case& each : cases) {
    restart();
    watcher = Watcher();
    Sprite* piece = addSprite("box.png", {400, 300});
    Sprite* frame = addSprite("box.png", {550, 300});
    frame->setVisible(false);
    step(3);
    piece->setVisible(false);
    frame->setVisible(true);
    frame->setOpacity(each.firstOpacity);
    for (int opacity = each.firstOpacity; opacity < 255; opacity = std::min(255, opacity + 12)) {
      frame->setOpacity(opacity);
      step();
    }
    frame->setOpacity(255);
    step(10);
    EXPECT_EQ(faults(), each.expected) << "fading in from " << each.firstOpacity;
  }
}

// A thing that shows or goes at full opacity, inside the screen, with nothing in its place, is seen to pop;
// one that fades or grows in, or shrinks or fades away, or does so out of sight, is not.
TEST_F(WatcherTest, SeesWhatShowsFromNothingOrGoesIntoNothing) {
  struct Case {
    bool comes;
    Vec2 at;
    int opacity;
    float scale;  // at first, or at last; it is 1 in between
    std::vector<std::string> expected;
  };
  const std::vector<Case> cases{
      {true, {400, 300}, 255, 1, {"from nothing: shows with nothing in its place before"}},
      {false, {400, 300}, 255, 1, {"into nothing: goes with nothing in its place after"}},
      {true, {400, 300}, 60, 1, {}},
      {false, {400, 300}, 60, 1, {}},
      {true, {400, 300}, 255, 0.1f, {}},
      {false, {400, 300}, 255, 0.1f, {}},
      {true, {3000, 300}, 255, 1, {}},
      {false, {-900, 300}, 255, 1, {}},
  };
  for (const Case& each : cases) {
    restart();
    watcher = Watcher();
    Sprite* thing = addSprite("box.png", each.at);
    thing->setVisible(!each.comes);
    step(3);
    if (each.comes) {
      thing->setVisible(true);
      thing->setOpacity(each.opacity);
      thing->setScale(each.scale);
      step();
      thing->setOpacity(255);
      thing->setScale(1);
      step(10);
    } else {
      thing->setOpacity(each.opacity);
      thing->setScale(each.scale);
      step();
      thing->setVisible(false);
      step(10);
    }
    EXPECT_EQ(faults(), each.expected)
        << each.comes << " at " << each.at << " opacity " << each.opacity << " scale " << each.scale;
  }
}

// Through the renderer: a large thing whose middle lies off the screen is in sight by what of it shows on the
// screen. With a quarter of it there it pops as it shows or goes at once; with a rim of 2 % it does not.
TEST_F(WatcherTest, SeesWhatShowsFromNothingByWhatOfItIsOnTheScreen) {
  files.writePicture("sky.png", {1400, 800}, {90, 150, 230, 255});
  files.writePicture("bed.png", {400, 200}, {200, 40, 30, 255});
  struct Case {
    bool comes;
    float onScreen;  // of its 400 width
    std::vector<std::string> expected;
  };
  const std::vector<Case> cases{
      {true, 100, {"from nothing: shows with nothing in its place before"}},
      {false, 100, {"into nothing: goes with nothing in its place after"}},
      {true, 8, {}},
      {false, 8, {}},
  };
  for (const Case& each : cases) {
    Camera camera;
    restartSeenBy(camera);
    Sprite* thing = addSprite("bed.png", {-128 + each.onScreen - 200, 300});
    thing->setVisible(!each.comes);
    step(3);
    thing->setVisible(each.comes);
    step(10);
    EXPECT_EQ(faults(), each.expected)
        << (each.comes ? "shows" : "goes") << " with " << each.onScreen << " on the screen";
  }
  // A truck, drawn as many pictures, is seen by what of them shows: it is 150 wide, its crates at -50 to -10
  // from its root and its cab at 60 to 100, which alone shows.
  for (const Case& each : cases) {
    Camera camera;
    restartSeenBy(camera);
    auto* truck = addTruck({-128 - 100 + each.onScreen * 150 / 400, 200});
    truck->setVisible(!each.comes);
    step(3);
    truck->setVisible(each.comes);
    step(10);
    EXPECT_EQ(faults(), each.expected) << "a truck " << (each.comes ? "shows" : "goes") << " with "
                                       << std::lround(each.onScreen / 4) << " % of it on the screen";
  }
}

// A piece parked off screen and fetched back is seen to jump, by where it was heading in its last frame in
// sight: it lands where it was bound, or somewhere else.
TEST_F(WatcherTest, HoldsAParkedPieceToItsHeadingInSight) {
  for (const float miss : {0.0f, 120.0f}) {
    restart();
    watcher = Watcher();
    Sprite* piece = addSprite("box.png", {100, 300});
    step(2);
    for (int x = 140; x <= 300; x += 40) {
      piece->setPosition({static_cast<float>(x), 300});
      step();
    }
    piece->setPosition(kOffScreen);
    step(2);
    piece->setPosition({340, 300 + miss});
    step(10);
    EXPECT_EQ(faults(), miss == 0 ? Names{} : Names{"picture to picture: moved 120"}) << miss;
  }
}

// Two pieces of different sizes leave one point in the same frame, as two others start from another: each is
// taken for the one of its size.
TEST_F(WatcherTest, TellsTwoPiecesFromOnePointApartByTheirSize) {
  const auto piece = [this](Vec2 at, float length) {
    Sprite* sprite = addSprite("dot.png", at);
    sprite->setScale({length, 5});
    return sprite;
  };
  Sprite* shortOne = piece({400, 300}, 10);
  Sprite* longOne = piece({400, 300}, 20);
  Sprite* longCopy = piece({410, 300}, 20);
  Sprite* shortCopy = piece({410, 300}, 10);
  for (Sprite* copy : {longCopy, shortCopy}) copy->setVisible(false);
  step(3);
  for (Sprite* gone : {shortOne, longOne}) gone->setVisible(false);
  for (Sprite* come : {longCopy, shortCopy}) come->setVisible(true);
  step(3);
  EXPECT_EQ(faults(), std::vector<std::string>{});
}

// A piece that flies fast is last seen a frame short of where it lands: it is held to where it was bound.
TEST_F(WatcherTest, TakesAFastPieceToWhereItWasBound) {
  for (const float miss : {0.0f, 50.0f}) {
    restart();
    watcher = Watcher();
    Sprite* flying = addSprite("box.png", {100, 300});
    Sprite* placed = addSprite("dot.png", {500, 300 + miss});
    placed->setScale({10, 5});
    placed->setVisible(false);
    step(2);
    for (int x = 140; x < 500; x += 40) {
      flying->setPosition({x, 300});
      step();
    }
    flying->setVisible(false);
    placed->setVisible(true);
    step(2);
    EXPECT_EQ(faults(), miss == 0 ? Names{} : Names{"picture to picture: moved 50"}) << miss;
  }
}

// A piece shows as its load goes, already one step into its flight: from the load, or from somewhere else.
TEST_F(WatcherTest, TakesAPieceThatSetsOffOverFromWhereItSetOff) {
  for (const float setOff : {0.0f, 40.0f}) {
    restart();
    watcher = Watcher();
    Sprite* load = addSprite("box.png", {400, 300});
    Sprite* piece = addSprite("box.png", {400 + setOff, 340});
    piece->setVisible(false);
    step(2);
    load->setVisible(false);
    piece->setVisible(true);
    for (int i = 2; i <= 4; ++i) {
      step();
      piece->setPosition({400 + setOff, 300 + 40.0f * i});
    }
    EXPECT_EQ(faults(), setOff == 0 ? Names{} : Names{"picture to picture: moved 40"}) << setOff;
  }
}

TEST_F(WatcherTest, WhatAFingerCarriesStaysWhereItWasPicked) {
  struct Case {
    Vec2 pickedAt;  // from the piece's centre
    bool snaps;     // whether the piece jumps its centre to the finger
    std::vector<std::string> expected;
  };
  const std::vector<Case> cases{
      {{20, 10}, false, {}},
      {{20, 10}, true, {}},
      {{45, 20}, true, {"carrying: moved 49"}},
  };
  for (const Case& each : cases) {
    restart();
    watcher = Watcher();
    Sprite* piece = addSprite("box.png", {400, 300});
    Vec2 finger = Vec2{400, 300} + each.pickedAt;
    step();
    press(finger);
    for (int i = 0; i < 10; ++i) {
      finger += Vec2{8, 5};
      piece->setPosition(each.snaps ? finger : finger - each.pickedAt);
      move(finger);
    }
    release();
    EXPECT_EQ(faults(), each.expected) << each.pickedAt;
  }
}

// Only what the finger holds is held to it: not what rides in it, nor a piece that shrinks away by itself
// while it happens to move as the finger does. One that keeps its size is.
TEST_F(WatcherTest, HoldsToTheFingerOnlyWhatItHolds) {
  struct Case {
    bool ridesInThePiece;
    float shrinks;  // by so much a move
    std::vector<std::string> expected;
  };
  const std::vector<Case> cases{
      {true, 0, {}},
      {false, 0.05f, {}},
      {false, 0, {"carrying: moved 150, off the finger"}},
  };
  for (const Case& each : cases) {
    restart();
    watcher = Watcher();
    Sprite* piece = addSprite("box.png", {400, 300});
    Sprite* other = each.ridesInThePiece ? piece->make<Sprite>("box.png") : addSprite("box.png", {400, 150});
    if (each.ridesInThePiece)
      other->setPosition({50, -125});  // from the piece's corner: 150 below its middle
    Vec2 finger{400, 300};
    step();
    press(finger);
    for (int i = 1; i <= 10; ++i) {
      finger += Vec2{8, 5};
      piece->setPosition(finger);
      if (!each.ridesInThePiece) {
        other->setPosition(finger - Vec2{0, 150});
        other->setScale(1 - each.shrinks * static_cast<float>(i));
      }
      move(finger);
    }
    release();
    EXPECT_EQ(faults(), each.expected) << each.ridesInThePiece << " shrinking by " << each.shrinks;
  }
}

// A load lands as both crates at once, or as one of them; the cab's light blinks by itself, and then once
// as a picture beside it goes.
TEST_F(WatcherTest, TakesSlotsThatShowTogetherForOnePieceAndABlinkingLightForNone) {
  struct Case {
    Names shown;
    int blinks;
    std::vector<std::string> expected;
  };
  const std::vector<Case> cases{
      {{"Crate_1", "Crate_2"}, 0, {}},
      {{"Crate_1"}, 0, {"landing: 2.50 times the size"}},
      {{"Cab"}, 0, {"landing: moved 120"}},
      {{"Cab"}, 2, {"into nothing: goes with nothing in its place after"}},  // the light is not taken for it
  };
  for (const Case& each : cases) {
    restart();
    watcher = Watcher();
    auto* truck = addTruck();
    for (const std::string& slot : each.shown) truck->setSlotAlpha(slot, 0);
    Sprite* load = addSprite("dot.png", {300, 250});  // as large as both crates
    load->setScale({10, 2});
    load->setVisible(false);
    step(2);
    for (int i = 0; i < each.blinks; ++i) {
      truck->setSlotAlpha("Cab", 1);
      step(3);
      truck->setSlotAlpha("Cab", 0);
      step(3);
    }
    // It fades in, out of nothing, as it comes down.
    load->setVisible(true);
    load->setOpacity(100);
    if (each.shown == Names{"Cab"}) {  // as large as the cab, beside it
      load->setPosition({260, 230});
      load->setScale({4, 6});
    }
    step();
    load->setOpacity(255);
    step(2);
    load->setVisible(false);
    for (const std::string& slot : each.shown) truck->setSlotAlpha(slot, 1);
    step(2);
    EXPECT_EQ(faults(), each.expected) << testing::PrintToString(each.shown) << " after " << each.blinks;
  }
}

// A crate's slot that showed once, with its truck as the truck first showed or by itself as the truck took
// the crate up, hands over to the piece that shows in its place as it goes: it does not blink. One that has
// shown and gone by itself again and again does, and is taken for nothing.
TEST_F(WatcherTest, TellsASlotThatShowedOnceFromOneThatBlinks) {
  enum class Before { Drawn, WithTheTruck, TakenUp, Blinked };
  struct Case {
    Before before;
    std::vector<std::string> expected;
  };
  const std::vector<Case> cases{
      {Before::Drawn, {}},
      {Before::WithTheTruck, {}},
      {Before::TakenUp, {}},
      {Before::Blinked, {"from nothing: shows with nothing in its place before"}},
  };
  for (const Case& each : cases) {
    restart();
    watcher = Watcher();
    // It comes in from the right, with the first crate in sight.
    const Vec2 at = each.before == Before::WithTheTruck ? Vec2{1140, 200} : Vec2{300, 200};
    Sprite* piece = addSprite("dot.png", at + Vec2{-30, 50});  // where the first crate draws, as large
    piece->setScale({4, 2});
    piece->setVisible(each.before == Before::TakenUp);  // where the truck takes it up
    Skeleton* truck = nullptr;
    if (each.before != Before::WithTheTruck) truck = addTruck(at);
    if (each.before == Before::TakenUp || each.before == Before::Blinked) truck->setSlotAlpha("Crate_1", 0);
    step(3);
    if (each.before == Before::WithTheTruck) truck = addTruck(at);  // already in sight as it first shows
    for (int i = 0; i < (each.before == Before::Blinked ? 3 : each.before == Before::TakenUp ? 1 : 0); ++i) {
      truck->setSlotAlpha("Crate_1", 1);
      piece->setVisible(false);
      step(10);
      if (i < 2 && each.before == Before::Blinked) {
        truck->setSlotAlpha("Crate_1", 0);
        step(10);
      }
    }
    step(10);
    truck->setSlotAlpha("Crate_1", 0);
    piece->setVisible(true);
    step(10);
    EXPECT_EQ(faults(), each.expected) << static_cast<int>(each.before);
  }
}

// Both crates are hidden in turn as a crate flies off from where each stood; then only the first.
TEST_F(WatcherTest, KnowsWhatRidesAwayAfterTheUnloading) {
  for (const int unloaded : {2, 1}) {
    restart();
    watcher = Watcher();
    auto* truck = addTruck();
    std::vector<Sprite*> crates;
    for (const float x : {-30.0f, 30.0f}) {
      Sprite* crate = crates.emplace_back(addSprite("dot.png", {300 + x, 250}));
      crate->setScale({4, 2});
      crate->setVisible(false);
    }
    step(2);
    for (int i = 0; i < unloaded; ++i) {
      truck->setSlotAlpha("Crate_" + std::to_string(i + 1), 0);
      crates[i]->setVisible(true);
      step(2);
    }
    // It fades away.
    truck->setOpacity(100);
    step();
    truck->removeFromParent();
    step(2);
    EXPECT_EQ(faults(), std::vector<std::string>{});
    EXPECT_EQ(watcher.ridingAway(), unloaded == 2 ? Names{} : Names{"Vehicle_7 Crate_2"});
  }
}

// A piece made as the finger presses a card takes the card's place under the finger, at its size: one that
// shows beside the finger, or larger, does not.
TEST_F(WatcherTest, HoldsAPieceMadeAtThePressToWhatWasTouched) {
  struct Case {
    Vec2 offset;  // of the piece from the finger
    float scale;  // against the card
    std::vector<std::string> expected;
  };
  const std::vector<Case> cases{
      {{0, 0}, 1, {}},
      {{20, 10}, 1.2f, {}},
      {{50, 20}, 1, {"carrying: moved 54"}},  // on the piece, but not where the card lay
      {{60, 0},
       0.5f,
       {"carrying: moved 60, 2.00 times the size, off the finger",
        "from nothing: shows with nothing in its place before"}},
      {{0, 0}, 2, {"carrying: 2.00 times the size"}},
  };
  for (const Case& each : cases) {
    restart();
    watcher = Watcher();
    addSprite("box.png", {400, 300});  // the card, which stays in its tray
    Vec2 finger{410, 305};
    step();
    press(finger);
    Sprite* piece = addSprite("dot.png", finger + each.offset);
    piece->setScale({10 * each.scale, 5 * each.scale});
    for (int i = 0; i < 10; ++i) {
      finger += Vec2{8, 5};
      piece->setPosition(finger + each.offset);
      move(finger);
    }
    release();
    step(10);
    EXPECT_EQ(faults(), each.expected) << each.offset << " x" << each.scale;
  }
}

// Through the renderer: a piece made as the finger presses a button, which is not watched, is held to what
// showed under the finger: at the button's size, or growing smoothly from it, but not three times as large.
TEST_F(WatcherTest, HoldsAPieceMadeAtThePressOfAButtonToItsPicture) {
  files.writePicture("sky.png", {1400, 800}, {90, 150, 230, 255});
  files.writePicture("card.png", {100, 50}, {200, 40, 30, 255});
  struct Case {
    float scale;  // against the button's picture, as it shows
    bool grows;   // to three times that, over a few moves
    std::vector<std::string> expected;
  };
  const std::vector<Case> cases{
      {1, false, {}},
      {1, true, {}},
      {3, false, {"carrying: 3.00 times the size"}},
  };
  for (const Case& each : cases) {
    Camera camera;
    restartSeenBy(camera);
    scene().make<Button>("card.png")->setPosition({400, 300});
    Vec2 finger{410, 305};
    step();
    press(finger);
    Sprite* piece = addSprite("box.png", finger);
    for (int i = 1; i <= 10; ++i) {
      finger += Vec2{8, 5};
      piece->setPosition(finger);
      piece->setScale(each.grows ? std::min(1 + 0.5f * static_cast<float>(i - 1), 3.0f) : each.scale);
      move(finger);
    }
    release();
    step(10);
    EXPECT_EQ(faults(), each.expected) << each.scale << (each.grows ? ", growing" : "");
  }
}

// A kind of cargo with a single slot is watched like any: its piece may fly only as the slot stops drawing.
TEST_F(WatcherTest, SeesAPieceFlyWhileItsOnlySlotStillDraws) {
  for (const bool slotGoes : {true, false}) {
    restart();
    watcher = Watcher();
    auto* truck = addTruck();
    Sprite* piece = addSprite("dot.png", {380, 230});  // where the cab's slot draws, as large
    piece->setScale({4, 6});
    piece->setVisible(false);
    step(3);
    if (slotGoes) truck->setSlotAlpha("Cab", 0);
    piece->setVisible(true);
    for (int i = 1; i <= 10; ++i) {
      step();
      piece->setPosition({380 + 10.0f * i, 230 + 10.0f * i});
    }
    EXPECT_EQ(faults(), slotGoes ? Names{} : Names{"from nothing: shows with nothing in its place before"})
        << slotGoes;
  }
}

// Through the renderer: a piece seen in part, or not at all, behind the ground in front of it, that goes as
// the same piece shows whole in front, pops, and so does one that goes behind the ground as it is handed
// over; a piece seen whole before, or all but a sliver of it, does not.
TEST_F(WatcherTest, ComparesWhatOfAPieceShowsBehindWhatCoversIt) {
  files.writePicture("sky.png", {1400, 800}, {90, 150, 230, 255});
  files.writePicture("ground.png", {400, 100}, {120, 80, 40, 255});
  struct Case {
    float hiddenBy;   // how far the ground rises over the piece's foot, of its 50 height
    bool goesBehind;  // the piece in front is handed over to the one behind, not the other way
    std::vector<std::string> expected;
  };
  const std::vector<Case> cases{
      {0, false, {}},
      {8, false, {}},
      {15, false, {"picture to picture: 29% of it shows from behind what covered it"}},
      {15, true, {"picture to picture: 29% of it goes behind what is in front of it"}},
      {30, false, {"picture to picture: 58% of it shows from behind what covered it"}},
      {60, false, {"picture to picture: shows from behind what covered it"}},
  };
  for (const Case& each : cases) {
    Camera camera;
    restartSeenBy(camera);
    Sprite* behind = addSprite("box.png", {400, 300});
    addSprite("ground.png", {400, 225 + each.hiddenBy});
    Sprite* inFront = addSprite("box.png", {400, 300});
    Sprite* first = each.goesBehind ? inFront : behind;
    Sprite* second = each.goesBehind ? behind : inFront;
    second->setVisible(false);
    step(3);
    first->setVisible(false);
    second->setVisible(true);
    step(10);
    EXPECT_EQ(faults(), each.expected) << each.hiddenBy << (each.goesBehind ? ", going behind" : "");
  }
}

// Through the renderer: a rod drawn thinner than the grid over its picture leaves rows of cells on which no
// pixel of the screen falls. Nothing covers those, so a rod that grows a little and stands up as it leaves
// shows no more of itself than it did, though it turns.
TEST_F(WatcherTest, ReadsAThinPieceDrawnBetweenTheRowsOfItsGridAsWhole) {
  files.writePicture("sky.png", {1400, 800}, {90, 150, 230, 255});
  files.writePicture("rod.png", {700, 20}, {120, 80, 40, 255});
  Camera camera;
  restartSeenBy(camera);
  Sprite* before = addSprite("rod.png", {400, 300});
  before->setScale(0.35f);
  Sprite* after = addSprite("rod.png", {400, 300});
  after->setScale(0.5f);
  after->setRotation(90);
  after->setVisible(false);
  step(3);
  before->setVisible(false);
  after->setVisible(true);
  step(10);
  EXPECT_EQ(faults(), Names{"picture to picture: turned 90"});
}

// Through the renderer: what shows of a picture is compared with what shows of the other in its own
// picture's frame, cell by cell over its ink, and where the two meet on the screen. Partly covered by the
// ground, a thing still looks like itself whole, and one that becomes the foot of a tower in its place looks
// as it did, and so does one that comes down onto it and is last seen a frame short, where it was bound; a
// picture of the same shape in other colours, or of another shape in the same colours, looks different,
// covered or not, and so does one with two fifths of it recoloured, though not one with a sixth.
TEST_F(WatcherTest, TellsAnotherPictureByItsShapeAndColoursHoweverMuchOfItShows) {
  files.writePicture("sky.png", {1400, 800}, {90, 150, 230, 255});
  files.writePicture("ground.png", {400, 100}, {120, 80, 40, 255});
  constexpr Color kRed{200, 40, 30, 255}, kYellow{240, 200, 40, 255}, kClear{0, 0, 0, 0};
  const auto picture = [&](const std::string& name, int height,
                           const std::function<Color(int x, int y)>& colourAt) {
    std::vector<Color> pixels;
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < 100; ++x) pixels.push_back(colourAt(x, y));
    }
    files.writePicture(name, {100, static_cast<float>(height)}, pixels);
  };
  picture("stripes.png", 50, [&](int, int y) { return y / 10 % 2 ? kYellow : kRed; });
  picture("swapped.png", 50, [&](int, int y) { return y / 10 % 2 ? kRed : kYellow; });
  // Its left side recoloured: over a sixth of its width, or over two fifths.
  for (const auto& [name, width] : {std::pair{"touched.png", 16}, std::pair{"patched.png", 40}}) {
    picture(name, 50, [&, width](int x, int y) { return (y / 10 % 2 == 1) != (x < width) ? kYellow : kRed; });
  }
  picture("block.png", 50, [&](int, int) { return kRed; });
  picture("wedge.png", 50, [&](int x, int y) { return x * 50 >= y * 100 ? kRed : kClear; });
  picture("tower.png", 64, [&](int x, int y) {
    return y >= 14 ? ((y - 14) / 10 % 2 ? kYellow : kRed) : x >= 30 && x < 70 ? kYellow : kClear;
  });
  struct Case {
    std::string before, after;
    float hiddenBy;  // how far the ground rises over the foot of the first, of its 50 height
    std::vector<std::string> expected;
    float fallsBy =
        0;  // each frame, the first coming down to where the second shows, and last seen a frame short
  };
  const std::vector<Case> cases{
      {"stripes.png", "stripes.png", 0, {}},
      {"stripes.png", "stripes.png", 12, {}},
      {"stripes.png", "tower.png", 0, {}},
      {"stripes.png", "tower.png", 0, {}, 6},
      {"wedge.png", "tower.png", 0, {"picture to picture: 65% of it looks different"}, 6},
      {"stripes.png", "touched.png", 0, {}},
      {"stripes.png", "patched.png", 0, {"picture to picture: 31% of it looks different"}},
      {"stripes.png", "patched.png", 12, {"picture to picture: 32% of it looks different"}},
      {"stripes.png", "swapped.png", 0, {"picture to picture: 75% of it looks different"}},
      {"stripes.png", "swapped.png", 12, {"picture to picture: 78% of it looks different"}},
      {"wedge.png", "block.png", 0, {"picture to picture: 44% of it looks different"}},
      {"block.png", "wedge.png", 12, {"picture to picture: 32% of it looks different"}},
      {"wedge.png", "tower.png", 0, {"picture to picture: 65% of it looks different"}},
  };
  for (const Case& each : cases) {
    Camera camera;
    restartSeenBy(camera);
    Sprite* before = addSprite(each.before, {400, 300 + 4 * each.fallsBy});
    addSprite("ground.png", {400, 225 + each.hiddenBy});
    // A tower stands on the foot of the first.
    Sprite* after = addSprite(each.after, {400, each.after == "tower.png" ? 307.0f : 300.0f});
    after->setVisible(false);
    step(1);
    for (int frame = 0; frame < 3; ++frame) {
      before->setPosition(before->position() - Vec2{0, each.fallsBy});
      step(1);
    }
    before->setVisible(false);
    after->setVisible(true);
    step(10);
    EXPECT_EQ(faults(), each.expected) << each.before << " to " << each.after << " hidden by "
                                       << each.hiddenBy << " falling by " << each.fallsBy;
  }
}

// Through the renderer: a piece hidden where it lands, over its twin that already stands there, or one shown
// over a picture just like it, changes nothing that the child sees, so it takes no partner from another that
// shows or goes elsewhere at the same moment. Over a picture unlike it, or over its twin a quarter of its
// width aside, it still goes into nothing, or is taken for the other.
TEST_F(WatcherTest, LetsNothingChangeWhereAPieceGoesOrComesOverItsTwin) {
  files.writePicture("sky.png", {1400, 800}, {90, 150, 230, 255});
  files.writePicture("red.png", {100, 50}, {200, 40, 30, 255});
  struct Case {
    bool comes;           // the piece shows over the other, or goes from in front of it
    std::string under;    // what stands under it
    bool otherElsewhere;  // whether another piece shows (or goes) at the same moment 450 away
    std::vector<std::string> expected;
    float aside = 0;  // of what stands under it
  };
  const std::vector<Case> cases{
      {false, "box.png", false, {}},
      {false, "box.png", true, {"from nothing: shows with nothing in its place before"}},
      {false, "red.png", false, {"into nothing: goes with nothing in its place after"}},
      {false, "red.png", true, {"picture to picture: moved 450"}},
      {false, "box.png", true, {"picture to picture: moved 450"}, 25},
      {true, "box.png", false, {}},
      {true, "box.png", true, {"into nothing: goes with nothing in its place after"}},
      {true, "red.png", false, {"from nothing: shows with nothing in its place before"}},
  };
  for (const Case& each : cases) {
    Camera camera;
    restartSeenBy(camera);
    addSprite(each.under, {300 + each.aside, 300});
    Sprite* piece = addSprite("box.png", {300, 300});
    Sprite* other = addSprite("box.png", {750, 300});
    piece->setVisible(!each.comes);
    other->setVisible(each.comes || !each.otherElsewhere);
    step(3);
    piece->setVisible(each.comes);
    if (each.otherElsewhere) other->setVisible(!each.comes);
    step(10);
    EXPECT_EQ(faults(), each.expected) << (each.comes ? "shows over " : "goes from over ") << each.under
                                       << " " << each.aside << (each.otherElsewhere ? ", with another" : "");
  }
}

// Through the renderer: a crate's slot stops drawing as its piece shows where it stood, looking just as it
// did, or 200 off, while a crate of that picture that flew before is hidden where it landed. The slot hands
// over to the piece, which is of its kind though it is not named alike, and the landed crate goes into
// nothing.
TEST_F(WatcherTest, HandsACrateOverToThePieceThatShowsInItsPlace) {
  files.writePicture("sky.png", {1400, 800}, {90, 150, 230, 255});
  files.writePicture("crate.png", {40, 20});
  struct Case {
    float off;
    std::vector<std::string> expected;
  };
  const std::vector<Case> cases{
      {0, {"into nothing: goes with nothing in its place after"}},
      {200, {"take-off: moved 200", "into nothing: goes with nothing in its place after"}},
  };
  for (const Case& each : cases) {
    Camera camera;
    restartSeenBy(camera);
    auto* truck = addTruck();
    Sprite* piece = addSprite("crate.png", {270 + each.off, 250});  // where the first crate draws
    piece->setVisible(false);
    Sprite* landed = addSprite("crate.png", {800, 400});
    step(3);
    truck->setSlotAlpha("Crate_1", 0);
    piece->setVisible(true);
    landed->setVisible(false);
    step(10);
    EXPECT_EQ(faults(), each.expected) << each.off;
  }
}

// A heap that throws a crate in the frame in which one thrown before lands and is hidden, nearer to where
// that one was bound than to the heap, flying the other way: the crate that leaves is the heap's, and the one
// that landed goes into nothing. So it is where each crate leaves a moment after the one before, near the
// next crate on the heap: each is the crate that went in its own frame.
TEST_F(WatcherTest, HandsEachLoadToThePieceThatLeavesWithIt) {
  files.writePicture("sky.png", {1400, 800}, {90, 150, 230, 255});
  files.writePicture("crate.png", {40, 20});
  const auto throwFrom = [this](Sprite* piece) {
    piece->setVisible(true);
    for (int i = 1; i <= 3; ++i) {
      step();
      piece->setPosition(piece->position() + Vec2{0, 20});
    }
  };
  {
    Camera camera;
    restartSeenBy(camera);
    auto* truck = addTruck();
    Sprite* thrown = addSprite(
        "crate.png", {330, 330});  // 100 from the first crate on the truck, 85 from a step short of its way
    thrown->setVisible(false);
    Sprite* landing = addSprite("crate.png", {330, 525});
    step(2);
    for (; landing->position().y > 425; step()) landing->setPosition(landing->position() - Vec2{0, 20});
    truck->setSlotAlpha("Crate_1", 0);
    landing->setVisible(false);
    throwFrom(thrown);
    step(10);
    EXPECT_EQ(faults(), (Names{"take-off: moved 85", "into nothing: goes with nothing in its place after"}));
  }
  {
    Camera camera;
    restartSeenBy(camera);
    auto* truck = addTruck();
    Sprite* first = addSprite("crate.png", {305, 250});  // 35 from the first crate, 25 from the second
    Sprite* second = addSprite("crate.png", {330, 400});
    for (Sprite* piece : {first, second}) piece->setVisible(false);
    step(3);
    truck->setSlotAlpha("Crate_1", 0);
    throwFrom(first);
    step(3);
    truck->setSlotAlpha("Crate_2", 0);
    throwFrom(second);
    step(10);
    EXPECT_EQ(faults(), (Names{"take-off: moved 35", "take-off: moved 130"}));
  }
}

// A digger: a cab with a face, and a crate on an arm, 100 along it.
const std::string kDigger = R"({
  "bones": [{"name": "root"}, {"name": "arm", "parent": "root", "x": 20, "y": 40}],
  "slots": [{"name": "Cab", "bone": "root", "attachment": "Crate"},
            {"name": "Face", "bone": "root", "attachment": "Open"},
            {"name": "Crate_1", "bone": "arm", "attachment": "Crate"}],
  "skins": {"default": {"Cab": {"Crate": {"x": -40, "y": 30, "width": 60, "height": 60}},
                        "Face": {"Open": {"path": "Crate", "x": -40, "y": 40, "width": 20, "height": 20},
                                 "Shut": {"path": "Crate", "x": -40, "y": 40, "width": 20, "height": 4}},
                        "Crate_1": {"Crate": {"x": 100, "width": 40, "height": 20},
                                    "Big": {"path": "Crate", "x": 100, "width": 80, "height": 40},
                                    "Heap": {"x": 110, "y": 10, "width": 40, "height": 20},
                                    "Heap far": {"path": "Heap", "x": 300, "width": 40, "height": 20}}}},
  "animations": {
    "Idle": {},
    "Swing": {"bones": {"arm": {"rotate": [{"time": 0, "angle": 0}, {"time": 1, "angle": 90}]}}},
    "Snap": {"bones": {"arm": {"translate": [{"time": 0, "curve": "stepped"}, {"time": 0.1, "x": 200}]}}},
    "Twitch": {"bones": {"arm": {"translate": [{"time": 0, "curve": "stepped"},
                                               {"time": 0.1, "x": 200, "curve": "stepped"},
                                               {"time": 0.11}]}}},
    "Flip": {"bones": {"arm": {"scale": [{"time": 0, "curve": "stepped"}, {"time": 0.1, "x": -1}]}}},
    "Turn": {"bones": {"arm": {"rotate": [{"time": 0, "angle": 0, "curve": "stepped"},
                                          {"time": 0.1, "angle": 180}]}}},
    "Swap": {"slots": {"Crate_1": {"attachment": [{"time": 0.1, "name": "Big"}]}}},
    "Pour": {"slots": {"Crate_1": {"attachment": [{"time": 0.1, "name": "Heap"}]}}},
    "Swap far": {"slots": {"Crate_1": {"attachment": [{"time": 0.1, "name": "Heap far"}]}}},
    "Swap often": {"slots": {"Crate_1": {"attachment": [{"time": 0.2, "name": "Big"},
                                                        {"time": 0.3, "name": "Crate"},
                                                        {"time": 0.6, "name": "Big"},
                                                        {"time": 0.7, "name": "Crate"}]}}},
    "Blink": {"slots": {"Face": {"attachment": [{"time": 0.2, "name": "Shut"}, {"time": 0.3, "name": "Open"},
                                                {"time": 0.6, "name": "Shut"}, {"time": 0.7, "name": "Open"},
                                                {"time": 1.0, "name": "Shut"},
                                                {"time": 1.1, "name": "Open"}]}}}}})";

// What stays drawn from one frame to the next may move no further in one frame than its own motion in the
// frames around allows: a slot whose crate snaps 200 off, for a frame or for good, turns over or flips, or
// becomes a crate twice as large, once or again and again, jumps, as does a picture that hops 60 for good,
// flips, or becomes a larger frame of itself, and one flying at 40 a frame that swerves 40 for a frame or for
// good. A truck that drives off, an arm that swings, a piece that sets off at once at its own speed, turns
// round at the end of its way, flies fast or turns a corner fast, and a face that blinks, do not.
TEST_F(WatcherTest, HoldsWhatStaysDrawnToItsOwnMotion) {
  files.write("Vehicle_8.json", kDigger);
  files.write("Vehicle_8.atlas", kAtlas);
  files.writePicture("box2.png", {200, 100});
  struct Case {
    std::string animation;  // of the digger, or what its piece does
    std::vector<std::string> expected;
  };
  const std::vector<Case> cases{
      {"Idle", {}},
      {"Drive", {}},
      {"Swing", {}},
      {"Blink", {}},
      {"Snap", {"while drawn: moved 200"}},
      {"Twitch", {"while drawn: moved 200", "while drawn: moved 200"}},
      {"Flip", {"while drawn: moved 200, mirrored"}},
      {"Turn", {"while drawn: moved 200, turned 180"}},
      {"Swap", {"while drawn: 2.00 times the size"}},
      {"Swap often", std::vector<std::string>(4, "while drawn: 2.00 times the size")},
      {"piece sets off", {}},
      {"piece turns round", {}},
      {"piece flies fast", {}},
      {"piece flies fast round a corner", {}},
      {"piece flies fast and swerves", {"while drawn: moved 40", "while drawn: moved 40"}},
      {"piece flies fast and hops", {"while drawn: moved 40"}},
      {"piece hops", {"while drawn: moved 60"}},
      {"piece flips", {"while drawn: mirrored"}},
      {"piece grows", {"while drawn: 2.00 times the size"}},
  };
  for (const Case& each : cases) {
    restart();
    watcher = Watcher();
    auto* digger = scene().make<Skeleton>("Vehicle_8");
    digger->setPosition({300, 200});
    digger->loop("Idle");
    Sprite* piece = addSprite("box.png", {600, 500});
    step(5);
    const bool ofThePiece = each.animation.starts_with("piece");
    if (!ofThePiece && each.animation != "Drive") digger->play(each.animation);
    for (int i = 1; i <= 80; ++i) {
      if (each.animation == "Drive") digger->setPosition({300 + 5.4f * static_cast<float>(i), 200});
      const float x = 600 + 25.0f * static_cast<float>(std::min(i, 10));
      if (each.animation == "piece sets off") piece->setPosition({x, 500});
      if (each.animation == "piece turns round")
        piece->setPosition({600 + 25.0f * static_cast<float>(10 - std::abs(i - 10)), 500});
      if (each.animation == "piece flies fast")
        piece->setPosition({600 + 28.0f * static_cast<float>(i), 500});
      // At 40 a frame: across, with one frame 40 aside, or aside for good from then on, or across and then
      // down, round a corner that blends the two.
      const float ahead = 40.0f * static_cast<float>(i - 1);
      if (each.animation == "piece flies fast and swerves")
        piece->setPosition({600 + ahead, i == 6 ? 540.0f : 500.0f});
      if (each.animation == "piece flies fast and hops")
        piece->setPosition({600 + ahead, i >= 6 ? 540.0f : 500.0f});
      if (each.animation == "piece flies fast round a corner") {
        const float down = 40.0f * static_cast<float>(std::max(i - 6, 0)) - 20.0f * (i > 6);
        piece->setPosition({600 + std::min(ahead, 200.0f) + 20.0f * (i > 6), 500 - down});
      }
      if (each.animation == "piece hops") piece->setPosition({i >= 6 ? 660.0f : 600.0f, 500});
      if (each.animation == "piece flips") piece->setFlippedX(i >= 6);
      if (each.animation == "piece grows" && i == 6) piece->setPicture("box2.png");
      step();
    }
    EXPECT_EQ(faults(), each.expected) << each.animation;
  }
}

// Through the renderer, which tells one drawing from another: a slot whose crate becomes a heap where it lay
// shows a frame of the vehicle's own animation; one whose crate becomes a heap 200 away, or a crate twice as
// large, jumps.
TEST_F(WatcherTest, TellsAFrameOfASlotsOwnAnimationFromADrawingElsewhere) {
  files.writePicture("sky.png", {1400, 800}, {90, 150, 230, 255});
  files.write("Vehicle_8.json", kDigger);
  files.write("Vehicle_8.atlas", kAtlas);
  struct Case {
    std::string animation;
    std::vector<std::string> expected;
  };
  const std::vector<Case> cases{
      {"Pour", {}},
      {"Swap far", {"while drawn: moved 200"}},
      {"Swap", {"while drawn: 2.00 times the size"}},
  };
  for (const Case& each : cases) {
    Camera camera;
    EXPECT_EQ(faultsAsItPlays(camera, "Vehicle_8", {300, 200}, each.animation), each.expected)
        << each.animation;
  }
}

// A tipper's bed with its sand: a heap 200 x 40 and, from another part of the atlas, a frame of it pouring
// (the heap and the stream below it, in one drawing 200 x 120 whose top is the heap's) and the heap again, as
// many units along as each animation's name says.
const std::string kTipper = R"({
  "bones": [{"name": "root"}, {"name": "bed", "parent": "root", "x": 300, "y": 200}],
  "slots": [{"name": "Body", "bone": "root", "attachment": "Crate"},
            {"name": "Sand", "bone": "bed", "attachment": "Heap"}],
  "skins": {"default": {"Body": {"Crate": {"x": 80, "y": 60, "width": 120, "height": 120}},
                        "Sand": {"Heap": {"width": 200, "height": 40},
                                 "Pour": {"path": "Crate", "y": -40, "width": 200, "height": 120},
                                 "40": {"path": "Crate", "x": 40, "width": 200, "height": 40},
                                 "90": {"path": "Crate", "x": 90, "width": 200, "height": 40},
                                 "150": {"path": "Crate", "x": 150, "width": 200, "height": 40},
                                 "400": {"path": "Crate", "x": 400, "width": 200, "height": 40}}}},
  "animations": {
    "Idle": {},
    "Pour": {"slots": {"Sand": {"attachment": [{"time": 0.1, "name": "Pour"}]}}},
    "40": {"slots": {"Sand": {"attachment": [{"time": 0.1, "name": "40"}]}}},
    "90": {"slots": {"Sand": {"attachment": [{"time": 0.1, "name": "90"}]}}},
    "150": {"slots": {"Sand": {"attachment": [{"time": 0.1, "name": "150"}]}}},
    "400": {"slots": {"Sand": {"attachment": [{"time": 0.1, "name": "400"}]}}}}})";

// Through the renderer, by what of the two drawings shows: a heap that becomes a stream pouring from it
// starts from where it was, and is a frame of the tipper's own animation. The same heap drawn from another
// part of the atlas 90 or 150 along, still over half of where it was, lines up far better moved back by that
// much than anywhere within what a child forgives, and jumps as far; 400 along, clear of it, jumps too. 40
// along, it lines up all but as well 30 along, and a child forgives it.
TEST_F(WatcherTest, TellsAFrameThatStartsWhereTheLastShowedFromOneDrawnFurtherAlong) {
  files.writePicture("sky.png", {1400, 800}, {90, 150, 230, 255});
  files.write("Vehicle_16.json", kTipper);
  files.write("Vehicle_16.atlas", kAtlas);
  struct Case {
    std::string animation;
    std::vector<std::string> expected;
  };
  const std::vector<Case> cases{
      {"Pour", {}},
      {"40", {}},
      {"90", {"while drawn: moved 90"}},
      {"150", {"while drawn: moved 150"}},
      {"400", {"while drawn: moved 400"}},
  };
  for (const Case& each : cases) {
    Camera camera;
    EXPECT_EQ(faultsAsItPlays(camera, "Vehicle_16", {200, 200}, each.animation), each.expected)
        << each.animation;
  }
}

// A slot that is later seen to blink hands nothing over: what was taken for its partner as it first went
// showed from nothing, or is paired again with what else went then, here a like piece 150 away. A slot that
// goes only once hands over as before.
TEST_F(WatcherTest, LetsGoOfWhatABlinkingSlotWasTakenFor) {
  struct Case {
    int blinksAfter;
    bool anotherGoes;
    std::vector<std::string> expected;
  };
  const std::vector<Case> cases{
      {0, false, {}},
      {2, false, {"from nothing: shows with nothing in its place before"}},
      {2, true, {"picture to picture: moved 150"}},
  };
  for (const Case& each : cases) {
    restart();
    watcher = Watcher();
    auto* truck = addTruck();
    Sprite* load = addSprite("dot.png", {380, 230});  // where the cab's light draws, as large
    load->setScale({4, 6});
    load->setVisible(false);
    Sprite* other = addSprite("dot.png", {380, 380});
    other->setScale({4, 6});
    other->setVisible(each.anotherGoes);
    step(2);
    truck->setSlotAlpha("Cab", 0);
    load->setVisible(true);
    other->setVisible(false);
    step(3);
    for (int i = 0; i < each.blinksAfter; ++i) {
      truck->setSlotAlpha("Cab", 1);
      step(10);
      truck->setSlotAlpha("Cab", 0);
      step(10);
    }
    step(3);
    EXPECT_EQ(faults(), each.expected) << each.blinksAfter << (each.anotherGoes ? " with another" : "");
  }
}

// Through the renderer: where a long bar goes as its twin shows 50 along its length, a sixth of what showed
// of each changes, and the pair is judged, though most of the bar looks the same; where it lands on its twin
// exactly, nothing changes. A bar that goes from over a shorter one like it, that reaches all but its last
// third, goes into nothing.
TEST_F(WatcherTest, SeesAChangeOfASixthOfWhatShowed) {
  files.writePicture("sky.png", {1400, 800}, {90, 150, 230, 255});
  files.writePicture("bar.png", {300, 20}, {200, 40, 30, 255});
  files.writePicture("stub.png", {200, 20}, {200, 40, 30, 255});
  struct Case {
    float along;  // where its twin shows, if it does
    bool twin;
    std::vector<std::string> expected;
  };
  const std::vector<Case> cases{
      {0, true, {}},
      {50, true, {"picture to picture: moved 50"}},
      {0, false, {"into nothing: goes with nothing in its place after"}},
  };
  for (const Case& each : cases) {
    Camera camera;
    restartSeenBy(camera);
    if (!each.twin) addSprite("stub.png", {350, 300});  // under the bar but for its last 100
    Sprite* bar = addSprite("bar.png", {400, 300});
    Sprite* twin = addSprite("bar.png", {400 + each.along, 300});
    twin->setVisible(false);
    step(3);
    bar->setVisible(false);
    twin->setVisible(each.twin);
    step(10);
    EXPECT_EQ(faults(), each.expected) << each.along << (each.twin ? " with its twin" : "");
  }
}

}  // namespace
}  // namespace lf
