/*
 * Runs the game inside a real Java VM and checks the calls that cross between the two sides.
 * HostedGame starts the VM on a folder of Java classes, has it load the library and then launches
 * the delegate by hand. The tests call bridges directly or play some frames, then read what the
 * Java side noted in the system property "calls". A process can hold one VM, so each test needs a
 * process of its own.
 */
#include "platform/jni/java_host.h"

#include <gtest/gtest.h>

#include "app/ad_helper.h"
#include "app/navigation.h"
#include "app/rating.h"
#include "engine/application.h"
#include "engine/director.h"
#include "engine/engine.h"
#include "jvm.h"
#include "platform/headless/headless_audio.h"
#include "platform/headless/headless_display.h"
#include "platform/headless/headless_pictures.h"

namespace lf {
namespace {

// The game, loaded by a Java host of the given kind and launched on headless back ends.
struct HostedGame {
  // The members are built before this body runs, so the engine and its back ends already exist
  // when the library loads and the delegate launches. They also go before the VM object does, as
  // it is declared first.
  explicit HostedGame(const std::string& kind) : jvm(LANTERNFOLD_HOSTS "/" + kind, LANTERNFOLD_BUILD) {
    jvm.loadGame();
    if (!Application::current()) throw std::runtime_error("the load hook made no delegate");
    Application::current()->chooseGLAttributes();
    Application::current()->launchingFinished();
  }

  void run(int frames) {
    while (frames-- > 0) director().step();
  }

  // Whatever the host is like, a bridge cleans up after itself.
  void expectEveryBridgeLeavesNoTrace() {
    // The order matters to the test that reads "calls" afterwards: the two switches leave no entry
    // there, and the other four leave theirs in this order.
    const std::function<void()> bridges[] = {AdHelper::easyPuzzle,    AdHelper::easyFuel,
                                             AdHelper::requestReview, [] { AdHelper::logEvent("event"); },
                                             AdHelper::ShowMessage,   AdHelper::ShareApp};
    const int references = jvm.localReferences();
    // With a baseline of zero, a counter that finds nothing would pass the comparisons below.
    ASSERT_GT(references, 0) << "the count misses the references that loading left";
    for (const auto& bridge : bridges) {
      SCOPED_TRACE(&bridge - bridges);
      bridge();
      // Fatal, because most JNI calls are not allowed while an exception is pending, and the next
      // bridge would make some.
      ASSERT_FALSE(jvm.hasPendingException());
      EXPECT_EQ(jvm.localReferences(), references);
    }
  }

  Jvm jvm;
  HeadlessDisplay display;
  HeadlessPictures pictures;
  HeadlessAudio speakers;
  Engine engine{
      {display, pictures, speakers, javaHost(), LANTERNFOLD_BUILD "/assets", "", Platform::Android}};
};

TEST(JavaHost, EveryBridgeReachesItsMethod) {
  HostedGame game("full");
  game.expectEveryBridgeLeavesNoTrace();
  EXPECT_EQ(game.jvm.property("calls"), "review;event;message;share;");

  // The two switches get opposite values in both rounds, so a bridge that asks for the other one's
  // method cannot pass.
  for (const bool puzzle : {true, false}) {
    game.jvm.setProperty("easyPuzzle", puzzle ? "true" : "false");
    game.jvm.setProperty("easyFuel", puzzle ? "false" : "true");
    EXPECT_EQ(AdHelper::easyPuzzle(), puzzle);
    EXPECT_EQ(AdHelper::easyFuel(), !puzzle);
  }
}

TEST(JavaHost, HearsOfTheRatingPromptOnceAndOfTheChosenSubLevel) {
  HostedGame game("full");
  EXPECT_EQ(game.jvm.property("calls"), "");

  // The clock jumps eight days, 691200 s, after the launch. Two visits to the title then leave one
  // entry in "calls", not two.
  wallClock = [] { return std::time(nullptr) + 8 * 24 * 60 * 60; };
  openScreen(ScreenId::MainScreen);
  openScreen(ScreenId::MainScreen);
  openScreen(ScreenId::SubLevel2);
  // The grid ignores a choice made too early, so it gets its frames before the press.
  game.run(130);
  director().touches().press(director().runningScene()->toWorld({781, 380}));
  director().touches().release();
  game.run(1);
  EXPECT_EQ(game.jvm.property("calls"), "review;Level_B_2;");
}

class LackingHost : public testing::TestWithParam<std::string> {};

TEST_P(LackingHost, HasBothSwitchesOn) {
  HostedGame game(GetParam());
  game.expectEveryBridgeLeavesNoTrace();
  EXPECT_TRUE(AdHelper::easyPuzzle());
  EXPECT_TRUE(AdHelper::easyFuel());
}

INSTANTIATE_TEST_SUITE_P(WithoutMethodsOrClasses, LackingHost, testing::Values("bare", "none"));

}  // namespace
}  // namespace lf
