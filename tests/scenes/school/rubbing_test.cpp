/*
 * Rubs a coat onto the school with a hand-held tool in steps 10 and 13 of site 4. Each test runs
 * once for each row of kTools, and the fixture stops just before the tool is ready, so the tests
 * can try it too early first. Progress is read from the opacity of the coat, which grows by 2 with
 * each move on the work.
 */
#include "support/hints.h"
#include "support/site_test.h"

namespace lf {
namespace {

struct ToolCase {
  int step;
  const char *tool, *coat, *covered;
  double readyAt;  // from the tap on the vehicle
  Vec2 rest;
  // Whether a hand appears while the tool lies at rest.
  bool hints;
};

// Lets GoogleTest name the tool in its messages instead of printing the bytes of the struct.
std::ostream& operator<<(std::ostream& out, const ToolCase& tool) { return out << tool.tool; }

constexpr Vec2 kOnTheWork{490, 340}, kBesideIt{1120, 720};

class SchoolRubbing : public SiteTest, public testing::WithParamInterface<ToolCase> {
 protected:
  // Up to a moment before the tool is ready.
  SchoolRubbing() {
    openAndTap(4, GetParam().step);
    wait(GetParam().readyAt - 0.1);
    tool = find(GetParam().tool);
    coat = find(GetParam().coat);
  }

  void stroke(Vec2 spot, int moves) {
    // Consecutive offsets differ, so each move really changes the position: (2, 1), (3, 0), (4, 1)
    // and so on, at most 7 from the spot.
    for (int i = 1; i <= moves; ++i) move(spot + Vec2{i % 7 + 1, i % 2});
  }

  const Node *tool, *coat;
};

TEST_P(SchoolRubbing, KeepsItsProgressWhileTheToolGoesBackToRest) {
  const Vec2 rest = GetParam().rest;
  EXPECT_EQ(log.count(Event::Sound, "Level Complete particle.mp3"), 1);
  drag(rest, kOnTheWork);
  EXPECT_TRUE(near(tool->position(), rest)) << "picked up before it was ready";
  wait(0.3);
  EXPECT_EQ(shownHand() != nullptr, GetParam().hints);

  press(rest);
  EXPECT_EQ(shownHand(), nullptr);
  stroke(kBesideIt, 5);
  stroke(kOnTheWork, 10);
  release();
  // Only the 10 moves on the work count, 10 * 2 = 20; the 5 beside it add nothing.
  EXPECT_EQ(coat->opacity(), 20);

  drag(tool->position(), kOnTheWork);
  wait(0.9);
  EXPECT_TRUE(near(tool->position(), rest));
  EXPECT_EQ(coat->opacity(), 20) << "picked up on its way back";
  EXPECT_EQ(shownHand() != nullptr, GetParam().hints);
}

TEST_P(SchoolRubbing, IsDoneAfter125Moves) {
  wait(0.15);
  press(GetParam().rest);
  // One move short of the end: 124 * 2 = 248. The next one fills the coat to 255 and clears the
  // covered picture in the same move.
  stroke(kOnTheWork, 124);
  EXPECT_EQ(coat->opacity(), 248);
  EXPECT_EQ(find(GetParam().covered)->opacity(), 255);

  stroke(kOnTheWork, 1);
  const double done = now();
  EXPECT_EQ(coat->opacity(), 255);
  EXPECT_EQ(find(GetParam().covered)->opacity(), 0);

  // Further rubbing must not delay the exit, which is timed from the move that finished the coat.
  stroke(kOnTheWork, 5);
  release();
  waitUntilLeaving();
  EXPECT_NEAR(now() - done, 1.2, 0.04);
  EXPECT_TRUE(near(tool->position(), GetParam().rest - Vec2{500, 0}));
  EXPECT_EQ(shownHand(), nullptr);
  EXPECT_EQ(log.count(Event::Sound, "Level Complete particle.mp3"), 1);
}

const ToolCase kTools[]{
    {10, "SV_Tool1.png", "SV_RCCColor.png", "SV_RCC.png", 5.9, {-29, 203}, false},
    {13, "SV_Tool2.png", "SV_SchoolU2.png", "SV_SchoolU.png", 10.1, {-14, 162}, true},
};

INSTANTIATE_TEST_SUITE_P(School, SchoolRubbing, testing::ValuesIn(kTools));

}  // namespace
}  // namespace lf
