// What the player does by hand at the bridge: debris, the grabber, the plaster tool and the railing.
#include "scenes/shared/arming.h"
#include "support/hints.h"
#include "support/site_test.h"

namespace lf {
namespace {

// The bottle is BV_Dst4.png and the banana skin BV_Dst5.png in the tests below.
constexpr Vec2 kBin{-3, 147}, kBottle{362, 206}, kBananaSkin{630, 284};

// Where the shown copies of a picture are.
std::vector<Vec2> placesOf(const std::string& file) {
  // Keeps the order of findAll and leaves out hidden copies, so the size tells how many are in
  // sight, and back() is the last shown one.
  std::vector<Vec2> places;
  for (const Node* node : findAll(file)) {
    if (isShown(*node)) places.push_back(placeOf(*node));
  }
  return places;
}

class BridgeDrags : public SiteTest {
 protected:
  void openAtFirstHint(int step) {
    openSite(3, step);
    ASSERT_TRUE(waitUntil(shownHand));
  }

  // Polls the tool's opacity, which equals kArmed once the tool can be used. The match is exact,
  // so any other opacity keeps the scene playing.
  Node* playUntilArmed(int step, const char* file) {
    openSite(3, step);
    Node* tool = find(file);
    playUntil([tool] { return tool->opacity() == kArmed; });
    return tool;
  }
};

TEST_F(BridgeDrags, NothingCanBePickedUpBeforeItIsOffered) {
  openSite(3, 1);
  tap(kBottle);
  openSite(3, 17);
  wait(0.9);
  tap({510, 205});
  EXPECT_EQ(taps(), 0);
}

TEST_F(BridgeDrags, DebrisPickedUpWhileAnotherPieceFliesStaysInTheHand) {
  openAtFirstHint(1);
  drag(kBottle, kBin, 2);
  // Comes straight after the first release, with no wait, so the bottle is still on its way to the
  // bin.
  press(kBananaSkin);
  move({700, 500});
  // Long enough for the bottle to land: its arrival must neither move nor rescale the piece in the
  // hand.
  wait(0.6);
  const Node* carried = findAll("BV_Dst5.png").back();
  EXPECT_TRUE(isShown(*carried));
  EXPECT_TRUE(near(placeOf(*carried), {700, 500}));
  EXPECT_EQ(carried->scale(), (Vec2{1, 1}));
  EXPECT_EQ(findShown("BV_Dst4.png")->parent(), find("BV_DustBin.png"));
}

TEST_F(BridgeDrags, ReleasedDebrisCannotBePickedUpUntilItIsBack) {
  openAtFirstHint(1);
  drag(kBottle, {500, 600});
  // Starts while the bottle is still returning from {500, 600}, so it finds nothing to pick up and
  // the count stays at 1.
  drag(kBottle, kBin, 2);
  EXPECT_EQ(taps(), 1);
  wait(0.6);
  ASSERT_EQ(placesOf("BV_Dst4.png").size(), 1);
  EXPECT_TRUE(near(placesOf("BV_Dst4.png")[0], kBottle));

  drag(kBottle, kBin);
  wait(0.6);
  // The bottle now lies in the bin, so its old place no longer answers: two pick-ups in all.
  tap(kBottle);
  EXPECT_EQ(taps(), 2);
  ASSERT_EQ(placesOf("BV_Dst4.png").size(), 1);
  EXPECT_EQ(findShown("BV_Dst4.png")->parent(), find("BV_DustBin.png"));
}

TEST_F(BridgeDrags, TheGrabberGoesHomeEmptyButWaitsWithARockAndTakesOnlyOne) {
  constexpr Vec2 kRest{1027, 292}, kOverRightRock{935, 554}, kOverLeftRock{190, 554};
  const Node* grabber = playUntilArmed(1, "BV_Tool1.png");
  EXPECT_FALSE(shownHand());
  EXPECT_FALSE(findShown("BV_Dst1.png"));
  drag(kRest, {600, 200});
  wait(0.8);
  EXPECT_TRUE(near(grabber->position(), kRest));

  // The right rock is passed first and is the one taken. The left one must stay, although the
  // grabber ends over it.
  press(kRest);
  move(kOverRightRock);
  move(kOverLeftRock);
  release();
  wait(0.4);
  EXPECT_TRUE(near(grabber->position(), kOverLeftRock));
  EXPECT_EQ(grabber->opacity(), kArmed);
  // Hidden rocks are included, so the indices hold after one is taken: 0 lies on the left, 1 on
  // the right, and the last is the one that hangs from the grabber.
  const std::vector<Sprite*> rocks = findAll<Sprite>("BV_Stone2.png");
  EXPECT_TRUE(rocks[0]->visible());
  EXPECT_FALSE(rocks[1]->visible());
  EXPECT_EQ(rocks.back()->parent(), grabber);
  EXPECT_TRUE(rocks.back()->visible());
}

TEST_F(BridgeDrags, APatchTakes49MovesAndTheHandLeadsToTheFirstThatIsWet) {
  playUntilArmed(6, "BV_PlastTool.png");
  const std::vector<Sprite*> blocks = findAll<Sprite>("BV_HardRCC.png");
  press({123, 541});
  // The 48 moves bring the opacity to 240, which is 5 for each. The next would make it 245, but it
  // completes the patch and the opacity goes to 255.
  for (int i = 0; i < 48; ++i) move({46, 225 + i});
  EXPECT_EQ(blocks[0]->opacity(), 240);
  move({46, 225});
  EXPECT_EQ(blocks[0]->opacity(), 255);
  EXPECT_EQ(find("BV_RCement.png")->opacity(), 255) << "the third patch covers the whole site";
  EXPECT_EQ(blocks[1]->opacity(), 0);

  release();
  ASSERT_TRUE(waitUntil(shownHand));
  const std::optional<Hint> hint = watchHand(*this);
  ASSERT_TRUE(hint);
  // The finished patch was rubbed at x = 46, so the hint has to lead across to the other side.
  EXPECT_TRUE(near(hint->to(), {997, 210}));
}

TEST_F(BridgeDrags, ARailingPieceFitsOnlyItsOwnPlaceAndFliesThereByItself) {
  openAtFirstHint(17);
  drag({776, 205}, {252, 459}, 1);
  wait(0.6);
  EXPECT_EQ(placesOf("BV_PopupP.png").size(), 7);
  EXPECT_FALSE(findShown("BV_RallingP1.png"));

  drag({776, 205}, {775, 400}, 1);
  // Picks up a second piece while the first still flies to its place. After the wait 7 - 1 = 6
  // copies are left, the held one last among them.
  press({238, 205});
  move({100, 100});
  wait(0.6);
  EXPECT_TRUE(findShown("BV_RallingP7.png"));
  ASSERT_EQ(placesOf("BV_PopupP.png").size(), 6);
  EXPECT_TRUE(near(placesOf("BV_PopupP.png").back(), {100, 100}));
}

}  // namespace
}  // namespace lf
