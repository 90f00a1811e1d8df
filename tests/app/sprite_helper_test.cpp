/*
 * Tests the helper's tap and drag hints, its celebration bursts and its progress bars. The scene
 * starts empty, so that the nodes, quads and sounds found are the ones a test asked for. Hints are
 * checked at chosen moments of their animation, and the later hint tests cover the helper's memory
 * of the last hint, which must not be used once that hint has gone.
 */
#include "app/sprite_helper.h"

#include <set>

#include "support/game_test.h"

namespace lf {
namespace {

class Helper : public GameTest {
 protected:
  Helper() {
    director().runScene([] { return std::make_unique<Scene>("Empty"); });
  }
};

TEST_F(Helper, TapHintPulsesAfterItsDelay) {
  const Sprite* hint = SH.SetScaleIndication(&scene(), {300, 200}, 1);
  // The pulse starts after the 1 s delay, is down to 0.8 at 1.3 s and back to full size at 1.6 s.
  wait(1);
  EXPECT_TRUE(near(hint->scale(), {1, 1}));
  wait(0.3);
  EXPECT_TRUE(near(hint->scale(), {0.8, 0.8}));
  wait(0.3);
  EXPECT_TRUE(near(hint->scale(), {1, 1}));
  // The hint is not centred on its target: the point a tenth of the way in and nine tenths up the
  // picture lies on it.
  EXPECT_TRUE(
      near(hint->toWorld({hint->contentSize().width * 0.1, hint->contentSize().height * 0.9}), {300, 200}));
}

TEST_F(Helper, DragHintsShowTheWayAgainAndAgain) {
  const Sprite* straight = SH.setMoveIndication(&scene(), {100, 100}, {500, 100}, 1);
  const Sprite* bent = SH.setMoveIndication(&scene(), {100, 100}, {500, 100}, {500, 300}, 0);
  wait(0.5);
  EXPECT_EQ(straight->position(), kOffScreen);
  // At 1.5 s the straight hint, which set off at 1, is halfway along. The bent one set off at 0
  // and takes 1 s per leg, so it is halfway up its second leg.
  wait(1);
  EXPECT_TRUE(near(straight->position(), {300, 100}));
  EXPECT_TRUE(near(bent->position(), {500, 200}));
  wait(0.6);
  EXPECT_FALSE(straight->visible() || bent->visible());
  // Both journeys end at 2 s and start again at 2.2, so at 2.7 both are halfway along the first
  // leg. The opening delay of the straight hint is not repeated.
  wait(0.6);
  for (const Sprite* hint : {straight, bent}) {
    EXPECT_TRUE(hint->visible());
    EXPECT_TRUE(near(hint->position(), {300, 100}));
  }
}

TEST_F(Helper, HintsAreClearedOneAtATime) {
  SH.SetScaleIndication(&scene(), {}, 0);
  Node* second = SH.SetScaleIndication(&scene(), {}, 0);
  SH.ClearIndication(&scene());
  EXPECT_EQ(allNodes(), std::vector{second});
  SH.ClearIndication(&scene());
  // One call more than there are hints: clearing an empty scene must do nothing.
  SH.ClearIndication(&scene());
  EXPECT_TRUE(allNodes().empty());
}

TEST_F(Helper, LastHintIsLeftAloneOnceItHasGone) {
  const Sprite* hint = SH.SetScaleIndication(&scene(), {}, 0);
  SH.HideIndication();
  EXPECT_FALSE(hint->visible());
  SH.ShowIndication();
  EXPECT_TRUE(hint->visible());

  SH.ClearIndication(&scene());
  SH.HideIndication();
  EXPECT_TRUE(hint->visible()) << "removed, but in memory until the frame ends";

  SH.SetScaleIndication(&scene(), {}, 0);
  // The new screen takes the place of the scene that owned the hint, so HideIndication must not
  // reach for it any more.
  open(ScreenId::MainScreen);
  const Names shown = shownFiles();
  SH.HideIndication();
  EXPECT_EQ(shownFiles(), shown);
}

TEST_F(Helper, BurstsUseEverySparkleJingleAndCheer) {
  SH.PlayParticleComp(&scene(), {}, false);
  ASSERT_EQ(log.count(Event::Sound), 1);
  EXPECT_TRUE(log.names(Event::Sound)[0].starts_with("EventCompleteSFX"));

  std::set<std::string> sparkles, jingles, cheers;
  // With even, independent draws, the chance that 200 bursts miss one of the 16 cheers is about 16
  // × (15/16)^200, or 4 in 100,000.
  for (int i = 0; i < 200; ++i) {
    log.clear();
    sparkles.insert(SH.PlayParticleComp(&scene(), {}, true)->file());
    jingles.insert(log.names(Event::Sound).at(0));
    cheers.insert(log.names(Event::Sound).at(1));
  }
  EXPECT_EQ(sparkles.size(), 2u);
  EXPECT_EQ(jingles.size(), 12u);
  EXPECT_EQ(cheers.size(), 16u);
}

TEST_F(Helper, BarsFillFromTheLeftAndTheBottomInFrontOfTheirBackground) {
  ProgressTimer* bars[] = {
      SH.GetHorizontalProgress(&scene(), 2, "MS_Sound1.png", "MS_Sound2.png", {300, 300}),
      SH.GetVerticalProgress(&scene(), 2, "MS_Sound1.png", "MS_Sound2.png", {300, 300})};
  for (ProgressTimer* bar : bars) bar->setPercentage(50);

  const Rect box = bars[0]->boundingBox();
  const std::vector<Quad> quads = frame().quads();
  // Each bar draws its background and then its filling, so quads 1 and 3 are the fillings. Half
  // full, the first ends at x 300 and the second at y 300, the middle of the box.
  ASSERT_EQ(quads.size(), 4u);
  EXPECT_EQ(quads[0].picture->name, "MS_Sound1.png");
  EXPECT_TRUE(near(quads[0].corners[0], box.origin));
  EXPECT_TRUE(near(quads[1].corners[2], {300, box.top()}));
  EXPECT_TRUE(near(quads[3].corners[2], {box.right(), 300}));
}

}  // namespace
}  // namespace lf
