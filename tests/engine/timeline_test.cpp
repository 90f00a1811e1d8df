/*
 * Runs composed actions and scheduled functions in a live engine, and checks at which frame their
 * callbacks fire and where the sprites end up. Each test queues work on `node`, lets time pass
 * with wait or step, then compares `marks`, which the callbacks fill in the order they fire.
 * Frames are counted in sixtieths of a second, so half a second is frame 30.
 */
#include "engine/actions.h"
#include "support/engine_test.h"

namespace lf {
namespace {

// How actions are put together, what their callbacks may do, and scheduled calls.
class TimelineTest : public EngineTest {
 protected:
  // A callback that notes its name and the frame, as in "a@12".
  std::function<void()> mark(const std::string& name) {
    return [this, name] { marks.push_back(name + '@' + std::to_string(std::lround(now() * 60))); };
  }

  Sprite* node = addSprite();
  Names marks;
};

TEST_F(TimelineTest, LeftOverTimeIsCarriedOn) {
  // The repeats end at 2.5 s and the delay at 2.51, so by 2.6 the move has run for 0.09 s at 600 a
  // second, which is 54.
  node->run(repeat(100, delay(0.025)), mark("repeated"), delay(0.01), moveBy({600, 0}, 1));
  wait(2.6);
  EXPECT_EQ(marks, Names{"repeated@150"});
  EXPECT_TRUE(near(node->position(), {54, 0}));
}

TEST_F(TimelineTest, InstantsFireOnceAndInOrderHoweverLongTheFrame) {
  director().setFrameInterval(10);
  // The first frame ends at 10 s and the last delay at 10.5, so d waits for the second frame. If a
  // delay of -5 gave time back, d would fire in the first.
  node->run(mark("a"), delay(1), mark("b"), repeat(2, delay(-5), mark("c")), delay(9.5), mark("d"));
  step(3);
  EXPECT_EQ(marks, (Names{"a@600", "b@600", "c@600", "c@600", "d@1200"}));
}

TEST_F(TimelineTest, AnEndlessRepeatKeepsItsPaceInsideASequence) {
  // The rounds end at 0.75, 1 and 1.25 s, counted from the end of the first delay.
  node->run(delay(0.5), repeat(4294967295, delay(0.25), mark("a")), mark("never"));
  wait(1.3);
  EXPECT_EQ(marks, (Names{"a@45", "a@60", "a@75"}));
}

TEST_F(TimelineTest, AnEndlessRepeatOfNoTimeGivesTheFrameBack) {
  // A round takes no time, so the repeat has to stop after one round a frame, or step would never
  // return.
  node->run(forever(mark("a")));
  step(2);
  EXPECT_EQ(marks, (Names{"a@1", "a@2"}));
}

TEST_F(TimelineTest, TogetherLastsAsLongAsItsLongest) {
  // The delay of 0.5 s sets the length of a round, though b is done after 0.1 s.
  node->run(repeat(2, together(mark("a"), delay(0.5), sequence(delay(0.1), mark("b")))), mark("end"));
  wait(2);
  EXPECT_EQ(marks, (Names{"a@1", "b@6", "a@30", "b@36", "end@60"}));
}

TEST_F(TimelineTest, CopiesOfAnActionRunApart) {
  const Action hop = moveBy({60, 0}, 1);
  Sprite* other = addSprite();
  node->run(hop);
  wait(0.5);
  other->run(hop);
  wait(0.5);
  EXPECT_EQ(node->position(), Vec2(60, 0));
  EXPECT_EQ(other->position(), Vec2(30, 0));
}

TEST_F(TimelineTest, ACallbackMayStopItsOwnNodesActionsAndStartOthers) {
  const auto startAfresh = [&] {
    // This also drops the rest of the sequence that is calling, and `other`, which is due in the
    // same frame.
    node->stopAllActions();
    for (int i = 0; i < 20; ++i) node->run(moveBy({1, 0}, 0.5));
    node->run(delay(0.5), mark("new"));
  };
  node->run(delay(0.5), together(startAfresh, mark("beside")), mark("after"));
  node->run(delay(0.5), mark("other"));
  wait(2);
  EXPECT_EQ(marks, Names{"new@60"});
  EXPECT_EQ(node->position(), Vec2(20, 0));
}

TEST_F(TimelineTest, ACallbackMayRemoveAnyNode) {
  Node* child = node->make<Node>();
  Sprite *later = addSprite(), *survivor = addSprite();
  const auto clearUp = [&] {
    later->removeFromParent();
    node->removeFromParent();
    // The parent has already been removed here, so removed nodes must stay alive until the
    // callback returns.
    child->removeFromParent();
  };
  child->run(delay(0.5), clearUp, mark("child"));
  node->schedule("tick", 0.5, mark("parent"));
  later->run(delay(0.5), mark("later"));
  survivor->run(delay(0.5), mark("survivor"), removeSelf(), mark("removed"));
  wait(2);
  EXPECT_EQ(marks, Names{"survivor@30"});
  EXPECT_TRUE(scene().children().empty());
}

TEST_F(TimelineTest, AnActionMaySpanNodes) {
  Sprite *awaited = addSprite(), *sentOff = addSprite();
  // `meanwhile` does not hold up the sequence and `on` does: 0.01 + 0.49 s gives frame 30, when
  // sentOff has moved for 0.49 s. `deferred` builds its action when reached; built up front, it
  // would place the node at 0.
  node->run(delay(0.01), meanwhile(sentOff, moveBy({100, 0}, 1)), on(awaited, moveBy({10, 0}, 0.49)),
            mark("back"), deferred([&] { return place(sentOff->position()); }));
  wait(0.5);
  EXPECT_EQ(marks, Names{"back@30"});
  EXPECT_EQ(awaited->position(), Vec2(10, 0));
  EXPECT_TRUE(near(sentOff->position(), {49, 0}));
  EXPECT_GT(node->position().x, 45);

  // Removing the awaited node at frame 60 ends the wait of 5 s, and the sequence goes on a frame
  // later. The action meant for the removed node is skipped.
  node->run(on(awaited, moveBy({10, 0}, 5)), meanwhile(awaited, mark("never")), mark("on"));
  wait(0.5);
  awaited->removeFromParent();
  wait(0.5);
  EXPECT_EQ(marks, (Names{"back@30", "on@61"}));
}

TEST_F(TimelineTest, AScheduledFunctionDoesNotDrift) {
  // 0.07 s is 4.2 frames: rounding each wait up to 5 would take 500 frames for 100 calls, not 420.
  // An interval of 0.01 s is shorter than a frame, so some frames must call twice.
  for (const auto& [interval, calls] : {std::pair{0.1f, 27}, {0.07f, 100}, {0.01f, 300}}) {
    const double start = now();
    int count = 0;
    node->schedule("tick", interval, [&] { ++count; });
    waitUntil([&, wanted = calls] { return count >= wanted; });
    EXPECT_NEAR(now() - start, interval * calls, 0.001) << interval;
    node->unschedule("tick");
  }
}

TEST_F(TimelineTest, AScheduledFunctionMayHandOverToAnother) {
  node->schedule("first", 0.5, [&] {
    // The function goes on running after it is unscheduled, so it must not be destroyed before it
    // returns.
    node->unschedule("first");
    node->schedule("second", 0.25, mark("second"));
    mark("first")();
  });
  wait(0.6);
  // This stops actions but not scheduled functions: `second` still fires at frames 45 and 60.
  node->stopAllActions();
  wait(0.5);
  EXPECT_EQ(marks, (Names{"first@30", "second@45", "second@60"}));
}

TEST_F(TimelineTest, AOneShotMayBeScheduledAgainPendingOrFired) {
  node->scheduleOnce("once", 1, mark("replaced"));
  wait(0.5);
  // The same name replaces the pending call, and the wait starts again: 0.5 + 1 s is frame 90.
  node->scheduleOnce("once", 1, [&] {
    node->scheduleOnce("once", 0.5, mark("from itself"));
    mark("pending")();
  });
  wait(2.5);
  node->scheduleOnce("once", 0.5, mark("fired"));
  wait(2);
  EXPECT_EQ(marks, (Names{"pending@90", "from itself@120", "fired@210"}));
}

}  // namespace
}  // namespace lf
