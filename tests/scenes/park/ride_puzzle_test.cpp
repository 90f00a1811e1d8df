/*
 * Drives the ride puzzle of step 15 in site 2, where items from a pop-up are dragged onto one
 * target. The fixture leads each test to the open pop-up, and place() then carries one item over.
 * The tests cover the order of the pieces, the pause after each placement, an item gliding back
 * and the returning hint.
 */
#include "engine/format.h"
#include "support/hints.h"
#include "support/site_test.h"

namespace lf {
namespace {

constexpr Vec2 kTarget{528, 372}, kAside{900, 600};

// Step 15, with its pop-up open and its items not yet armed.
class RidePuzzle : public SiteTest {
 protected:
  RidePuzzle() {
    openSite(2, 15);
    waitUntil(shownHand);
    tap(shownHand()->position());
    wait(2.4);
    // The tap on the vehicle must not count: the tests expect taps() to start from 0.
    log.clear();
  }

  static Sprite* item(int number) { return find<Sprite>(numbered("PV_PopupPnl%d.png", number)); }
  // Null while the piece is not in sight, so tests can use the result as a condition.
  static Node* piece(int number) { return findShown(numbered("PV_PopupU1T%d.png", number)); }
  void waitForHint() { ASSERT_TRUE(waitUntil(shownHand, 2)); }

  void place(int number) {
    // After a placement the items stay dead for a while, so a drag without this wait could be
    // lost.
    waitForHint();
    drag(item(number)->position(), kTarget);
  }
};

TEST_F(RidePuzzle, TakesThePiecesOfEachPageInAnyOrder) {
  tap(item(1)->position());
  EXPECT_EQ(taps(), 0);

  for (int number : {3, 1, 4}) place(number);
  waitForHint();
  // Item 5 belongs to the second page and cannot answer while item 2 is still missing from the
  // first.
  tap(item(5)->position());
  EXPECT_EQ(taps(), 3);

  for (int number : {2, 6, 5}) place(number);
  wait(0.5);
  for (int number = 1; number <= 6; ++number) {
    ASSERT_TRUE(piece(number));
    EXPECT_EQ(piece(number)->position(), (Vec2{512, 384}));
  }
  EXPECT_EQ(log.count(Event::Sound, "Place.mp3"), 6);

  wait(1);
  tap(kBackButton);
  waitUntilLeaving();
  EXPECT_EQ(log.names(Event::Scene), Names{"View3"});
}

TEST_F(RidePuzzle, NothingAnswersUntilTheItemsAreArmedAgain) {
  waitForHint();
  press(item(1)->position());
  move(kTarget);
  release();
  // At 0.65 s after the release neither an item nor the back button answers; 0.1 s later the
  // button does.
  wait(0.65);
  tap(item(2)->position());
  tap(kBackButton);
  EXPECT_EQ(taps(), 1);
  EXPECT_FALSE(director().inTransition());

  wait(0.1);
  tap(kBackButton);
  EXPECT_EQ(log.names(Event::Scene), Names{"SubLevel2"});
}

TEST_F(RidePuzzle, AnItemCanBePickedUpWhileAnotherGlidesBack) {
  waitForHint();
  drag(item(1)->position(), {100, 600});
  wait(0.32);
  ASSERT_TRUE(shownHand());
  EXPECT_TRUE(near(shownHand()->position(), item(2)->position(), 20));
  // Item 1 is still gliding, so this tap is ignored, although the hand already points to item 2.
  tap(item(1)->position());
  EXPECT_EQ(taps(), 1);

  press(item(2)->position());
  move(kAside);
  wait(0.3);
  EXPECT_TRUE(item(1)->visible());
  EXPECT_FALSE(piece(1));
  EXPECT_FALSE(item(2)->visible());
  ASSERT_TRUE(piece(2));
  EXPECT_TRUE(near(piece(2)->position(), kAside));
}

TEST_F(RidePuzzle, TheHintReturnsToTheLastItemOfAPage) {
  for (int number : {1, 2, 3}) place(number);
  waitForHint();
  // Picks item 4 up and lets it go at once. As the last one left on its page, it must get the hint
  // again.
  tap(item(4)->position());
  waitForHint();
  EXPECT_TRUE(near(shownHand()->position(), item(4)->position(), 20));
}

}  // namespace
}  // namespace lf
