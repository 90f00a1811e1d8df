/*
 * Plays steps of the town's building site and checks pictures, cargo, painting and cheers. The
 * step table feeds the shared SiteStep suite, while the Town fixture serves the tests that need
 * their own course of events. Where sounds are counted, the log is cleared once the step is open,
 * so that the counts start at a known point. Painting needs a fixed order: the tool must be out, a
 * press takes it from its rest, and strokes then count until the drag ends.
 */
#include <gmock/gmock.h>

#include "engine/format.h"
#include "engine/skeleton.h"
#include "scenes/shared/vehicles.h"
#include "support/hints.h"
#include "support/site_steps.h"

namespace lf {
namespace {

using testing::IsEmpty;
using testing::UnorderedElementsAreArray;

// The row of step 13 in the table below turns frames into seconds, with one stroke to a frame and
// 60 frames to a second: (10 + 125) / 60 + 1.2 gives 3.45.
constexpr int kTown = 6, kPaintingStep = 13;
// The frames in which the hand carries the plaster tool to the wall before the first of its 125 strokes.
constexpr int kCarriedToTheWall = 10;

// clang-format off
const std::vector<StepCase> kSteps{
    {1, 3.7, 4.7, {"V9_Road2.png", "V9_Factory2.png", "V9_Chimni2.png", "V9_Chimni3.png"},
                  {"V9_Road1.png", "V9_Factory1.png", "V9_Chimni1.png", "V9_FactoryP1.png", "V9_FactoryP2.png"}},
    {2, 3.7, 9.4, {}, {"V9_Road2.png", "V9_Factory2.png", "V9_Chimni2.png", "V9_Chimni3.png", "V9_BckTree.png", "V9_Tree.png"}},
    {3, 2.9, 3.5, {"GrassRollA18.png"}, {"GrassRollA9.png"}},
    {4, 3.7, 5.5, {"V9_Hall3.png", "V9_Hall4.png"}},
    {5, 3.7, 3.5, {"V9_Sand.png"}},
    {6, 3.7, 9.2, {"V9_Hall1.png"}, {"V9_Sand.png", "V9_Hall4.png"}},
    {7, 3.7, 21, {"HV_SandHall.png", "HV_HallEXtra1.png"}},
    {8, 3.7, 24.7, numbered("HV_Piller%dA2.png", 1, 10), {"HV_Piller1.png", "HV_Piller6.png"}},
    {9, 4.05, 4.5, {"V9_Wood1.png", "V9_Wood2.png", "V9_Road.png"}},
    {10, 4.05, 5.2, {"V9_Rcc2.png"}, {"V9_Wood1.png", "V9_Wood2.png", "V9_Road.png"}},
    {11, 4.05, 5.1, {"V9_SHouse.png"}},
    {12, 4.05, 6.3, {"V9_HouseWall.png", "V9_HouseWallU.png"}},
    {13, 4.05, (kCarriedToTheWall + 125) / 60.0 + 1.2, {"V9_Window1.png", "V9_Window2.png", "V9_Window3.png", "V9_Window4.png", "V9_Ladder.png",
                     "V9_HouseWall2.png"}, {"V9_HouseWall.png"}},
    {14, 4.05, 7.6, {"V9_HouseWall3.png"}},
    {15, 4.05, 6.2, {"V9_TitleBoard.png"}},
    {16, 4.05, 3.9, {}, {"GrassRollA18.png", "V9_Hall3.png", "V9_Hall1.png"}},
    {17, 4.05, 7.1, {"V9_Divider1.png", "V9_Divider2.png", "V9_DividerStone.png"}},
    {18, 2.9, 5, {"V9_RoadSand.png"}},
    {19, 2.9, 5, {"V9_Road1N.png"}},
    {20, 2.9, 5, {"V9_Road2N.png"}},
    {21, 4.05, 7, numbered("V9_Obj%d.png", 1, 5)},
    {22, 4.05, 15, {"V9_Tree2.png", "V9_BTree.png", "V9_Lamp.png", "V9_Pot.png", "V9_Cellobstacle.png"}},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Town, SiteStep, stepsOf(kTown, kSteps));

class Town : public SiteTest {
 protected:
  // A press at kToolRest takes the tool. Strokes at kWall count towards the coat, those around
  // {-100, 60} do not.
  static constexpr Vec2 kToolRest{-14, 162}, kWall{511, 466};

  // An opacity of 254 is the sign that the tool can be used. The picture is looked up without a
  // null check, so it must exist from the moment the step opens.
  void openAndWaitForTool() {
    openSite(kTown, kPaintingStep);
    playUntil([] { return find("SV_Tool2.png")->opacity() == 254; });
    log.clear();
  }

  // Neither presses nor lifts the finger. The x offset alternates between 0 and 10, so that
  // successive moves end at different points.
  void stroke(int moves, Vec2 at) {
    for (int i = 0; i < moves; ++i) move(at + Vec2{i % 2 * 10, 0});
  }

  static int coat() { return find("V9_HouseWall2.png")->opacity(); }
};

// Before the step is played the vehicle must carry kept plus unloaded, afterwards kept plus
// loaded. At step 13 the flatbed comes with 4 + 4 + 2 parts and the two orange slots, twelve in
// all, and leaves with those two.
TEST_F(Town, EachVehicleBringsItsOwnLoadAndLeavesWithWhatItDidNotUse) {
  const SlotList orange{"Body_Orange", "Bucket_Blue"}, paints{"Paint_1", "Paint_4", "Paint_2_2", "Paint_3_2"};
  const SlotList debris{{"RB%d", 5}, {"C B %d", 7}, {"Back Tree%d", 2}, {"Door%d", 4}, {"W%d", 5},
                        "Wall",      "tree"};
  // Lists left out at the end of a row are empty. The row of step 12 thus says that the flatbed
  // leaves with nothing.
  const struct {
    int step, vehicle;
    SlotList unloaded, kept, loaded;
  } cases[]{
      {2, WasteTruck, {}, {}, debris},
      {9, Flatbed, {{"Wood_%d", 4}, {"Rod_%d", 6}}, orange},
      {12, Flatbed, {{"Brick_%d", 16}, {"WB%d", 14}, {"PB%d", 7}}},
      {13, Flatbed, {{"M Window%d", 4}, {"Window_up%d", 4}, {"Ladder%d", 2}}, orange},
      {14, Flatbed, {}, paints},
      {15, Crane, {"Taital-copy"}},
      {16, Flatbed, {{"Garden_Part_%d", 21, 22}}, orange},
      {17, Flatbed, {{"A%d", 9}, {"B%d", 9}, {"C%d", 8}}},
      {18, Tipper, {"Truck_Sand_3"}},
      {19, Tipper, {"Concrete"}},
      {21, Flatbed, {"Saja", {"AC%d", 2}, "Board"}},
      {22, Flatbed, {{"Tree%d", 4}, "Back Flower1", {"Lamp%d", 5}, {"Flower%d", 4}, {"Support%d", 4}}},
  };
  // Takes the first list by value, so that appending to it leaves the table as it was.
  const auto both = [](SlotList first, const SlotList& second) {
    first.insert(first.end(), second.begin(), second.end());
    return namesOf(first);
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.step);
    openSite(kTown, each.step);
    EXPECT_THAT(cargoAboard(each.vehicle), UnorderedElementsAreArray(both(each.kept, each.unloaded)));
    play();
    EXPECT_THAT(cargoAboard(each.vehicle), UnorderedElementsAreArray(both(each.kept, each.loaded)));
  }
}

// A stroke on the wall adds 2 to the opacity: 100 strokes give 200 and 124 give 248. The 125th
// goes straight to 255 and ends the rubbing sound with the finger still down. Strokes beside the
// wall add nothing, yet the loop goes on through them until the drag is cancelled. The second drag
// starts it anew, hence two sounds in the log.
TEST_F(Town, PaintingTakes125StrokesOnTheWallOverAnyNumberOfDrags) {
  openAndWaitForTool();
  EXPECT_FALSE(find<Skeleton>()->visible());

  press(kToolRest);
  stroke(5, {-100, 60});
  EXPECT_EQ(coat(), 0);
  EXPECT_THAT(audio().loops(), IsEmpty());
  stroke(100, kWall);
  stroke(5, {-100, 60});
  EXPECT_EQ(audio().loops(), Names{"ointment_rubbing.mp3"});
  cancel();
  EXPECT_THAT(audio().loops(), IsEmpty());
  EXPECT_EQ(coat(), 200);

  wait(0.75);
  press(kToolRest);
  stroke(24, kWall);
  EXPECT_EQ(coat(), 248);
  move(kWall);
  EXPECT_EQ(coat(), 255);
  EXPECT_THAT(audio().loops(), IsEmpty());
  EXPECT_EQ(log.count(Event::Sound, "ointment_rubbing.mp3"), 2);
}

// The roller's number is also that of the step with the paint tool.
TEST_F(Town, ATouchAfterTheRollerHasGoneDoesNothing) {
  openSite(kTown, 20);
  play();
  // With the number at 13, a check of the number alone would take this drag for painting. The
  // assertion makes sure that the test really gets into that state.
  ASSERT_EQ(RSCENENO, kPaintingStep);
  log.clear();
  drag(kToolRest, kWall);
  EXPECT_THAT(log.names(Event::Sound), IsEmpty());
}

// Cheers are told by the prefix of their file name. Only the first entry spells out std::pair, and
// the type of the others is deduced from it, so it has to stay that way if the list is reordered.
TEST_F(Town, TheCheerComesWhereEachStepHasIt) {
  // The celebration has a cheer of its own, and so has the burst that ends the painting.
  for (const auto& [step, cheers] : {std::pair{1, 1}, {2, 2}, {13, 3}, {18, 1}, {19, 1}, {20, 2}}) {
    openSite(kTown, step);
    log.clear();
    play();
    const auto isCheer = [](const std::string& file) { return file.starts_with("vac_snd_"); };
    EXPECT_EQ(std::ranges::count_if(log.names(Event::Sound), isCheer), cheers) << "step " << step;
  }
}

}  // namespace
}  // namespace lf
