/*
 * Feeds one finger's input to the touch dispatcher and checks which listeners hear it, in what
 * order and in which frame. Listeners made by `listen` append each phase and the touch's x to
 * `heard`, and a test compares that list with the whole sequence it expects. Whether a listener
 * claims a touch decides if it hears the rest of it; whether it swallows the touch decides if
 * those behind are asked.
 */
#include "support/engine_test.h"

namespace lf {
namespace {

class TouchTest : public EngineTest {
 protected:
  // Has the node note what it hears, as in "back moved 20".
  void listen(Node* node, const std::string& name, bool swallows = true, bool claims = true) {
    // Only x is noted, so the tests tell touches apart by x alone.
    const auto note = [this, name](const char* phase, const Touch& touch) {
      heard.push_back(name + phase + std::to_string(std::lround(touch.location.x)));
    };
    node->setTouchListener({
        .began =
            [=](const Touch& touch) {
              note(" began ", touch);
              return claims;
            },
        .moved = [=](const Touch& touch) { note(" moved ", touch); },
        .ended = [=](const Touch& touch) { note(touch.cancelled ? " cancelled " : " ended ", touch); },
        .swallows = swallows,
    });
  }

  // Empties the list, so the next check sees only what came after this one.
  Names takeHeard() { return std::exchange(heard, {}); }

  // Input given here waits for the next step, so several events can fall into one frame. The
  // fixture's own press, move and release need no step after them.
  TouchDispatcher& finger = director().touches();
  Names heard;
};

TEST_F(TouchTest, AtMostOneMoveAFrameAndNoneWhileTheFingerRests) {
  listen(&scene(), "a");
  finger.press({1, 0});
  // Sixteen moves in one frame come out as one, at the last place.
  for (int x = 2; x <= 17; ++x) finger.move({x, 0});
  step(5);
  move({17, 0});
  release();
  EXPECT_EQ(takeHeard(), (Names{"a began 1", "a moved 17", "a ended 17"}));

  for (const int x : {10, 20}) {
    finger.press({x, 0});
    finger.move({x + 1, 0});
    finger.release();
  }
  step();
  // One move a frame is allowed, so the second touch stops before its move, and its release waits
  // behind it to keep the order.
  EXPECT_EQ(takeHeard(), (Names{"a began 10", "a moved 11", "a ended 11", "a began 20"}));
  step();
  EXPECT_EQ(takeHeard(), (Names{"a moved 21", "a ended 21"}));
}

TEST_F(TouchTest, OneTouchAtATime) {
  listen(&scene(), "a");
  // A move or release without a press is ignored, as are a second press during a touch and a
  // cancel after its end.
  move({5, 0});
  release();
  press({1, 0});
  press({2, 0});
  release();
  cancel();
  EXPECT_EQ(heard, (Names{"a began 1", "a ended 1"}));
}

TEST_F(TouchTest, ListenersAreAskedFromTheFrontUntilOneSwallows) {
  listen(&scene(), "scene");
  Sprite *front = addSprite(), *back = addSprite(), *middle = addSprite();
  front->setZOrder(1);
  // It swallows but does not claim, so the touch passes on to the others. Of the two at the same z
  // order, the one added later is asked first.
  listen(front, "front", true, false);
  listen(middle, "middle", false);
  listen(back, "back");
  tap({1, 0});
  EXPECT_EQ(heard,
            (Names{"front began 1", "middle began 1", "back began 1", "middle ended 1", "back ended 1"}));
}

TEST_F(TouchTest, HiddenAndClippedOutListenersAreNotAsked) {
  Sprite* window = addSprite("box.png", {50, 25});
  window->setClips(true);
  // The picture spans x 0 to 100. The listener is a child of the window, so 101 is refused by its
  // parent's clipping.
  listen(window->make<Node>(), "a");
  tap({101, 10});
  tap({99, 10});
  window->setVisible(false);
  tap({98, 10});
  EXPECT_EQ(heard, (Names{"a began 99", "a ended 99"}));
}

TEST_F(TouchTest, AClaimOutlastsHidingButNotRemoval) {
  listen(&scene(), "scene");
  Sprite* sprite = addSprite();
  // It does not swallow, so the scene claims the same touch and still hears it after the sprite is
  // removed.
  listen(sprite, "a", false);
  press({1, 0});
  takeHeard();
  sprite->setVisible(false);
  move({2, 0});
  sprite->removeFromParent();
  move({3, 0});
  release();
  EXPECT_EQ(heard, (Names{"a moved 2", "scene moved 2", "scene moved 3", "scene ended 3"}));
}

TEST_F(TouchTest, GoingToTheBackgroundEndsTheTouch) {
  listen(&scene(), "a");
  press({1, 0});
  director().stopAnimation();
  director().startAnimation();
  // Starting again does not revive the touch; these two go unheard until a new press.
  move({2, 0});
  release();
  EXPECT_EQ(heard, (Names{"a began 1", "a cancelled 1"}));
}

TEST_F(TouchTest, AListenerThatChangesTheSceneIsTheLastToBeAsked) {
  listen(&scene(), "scene");
  const auto leave = [](const Touch&) {
    director().replaceScene([] { return std::make_unique<Scene>("Second"); }, Transition::fade(0.5));
    return true;
  };
  // It claims without swallowing, so the scene would be next in line if the listener had not
  // replaced it.
  addSprite()->setTouchListener({.began = leave, .swallows = false});
  tap({1, 0});
  EXPECT_TRUE(director().inTransition());
  EXPECT_EQ(heard, Names{});
}

}  // namespace
}  // namespace lf
