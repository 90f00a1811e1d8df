/*
 * Plays a figure of two bones and checks its pose, drawing, queue and faults with numbers that can
 * be worked out by hand. addFigure() writes kFigure and kAtlas to files and puts a Skeleton made
 * from them at kOrigin; hand() and drawnAlphas() read the pose back from the drawn frame. play()
 * and loop() start an animation at once, while then() and thenLoop() queue one. The hand rests at
 * 10 + 100 = 110, so its place shows the arm's turn, shift and scale.
 */
#include "engine/skeleton.h"

#include <gmock/gmock.h>

#include "engine/actions.h"
#include "support/engine_test.h"

namespace lf {
namespace {

// A page of 100 x 50 with two regions, whose xy counts from the top left corner. The second has no
// rotate line, which must be accepted.
const std::string kAtlas = R"(
box.png
size: 100,50
format: RGBA8888
Body
  rotate: false
  xy: 0, 0
  size: 50, 50
Open hand
  xy: 50, 10
  size: 20, 10
)";

// A body of 40 x 40 at the origin, and a hand of 20 x 10 that lies 100 along an arm.
const std::string kFigure = R"({
  "bones": [{"name": "root"}, {"name": "arm", "parent": "root", "x": 10}],
  "slots": [{"name": "Body", "bone": "root", "attachment": "Body"},
            {"name": "Left hand", "bone": "arm", "attachment": "Hand", "color": "ff000080"}],
  "skins": {"default": {"Body": {"Body": {"width": 40, "height": 40}},
                        "Left hand": {"Hand": {"path": "Open hand", "x": 100, "width": 20, "height": 10}}}},
  "animations": {
    "Wave": {"bones": {"arm": {"rotate": [{"time": 0, "angle": 0}, {"time": 1, "angle": 90}]}}},
    "Wrap": {"bones": {"arm": {"rotate": [{"time": 0, "angle": 350}, {"time": 1, "angle": 10}]}}},
    "Slide": {"bones": {"arm": {"translate": [{"time": 0}, {"time": 0.45, "x": 90}]}}},
    "Ease": {"bones": {"arm": {"translate": [{"time": 0, "curve": [1, 0, 1, 0]}, {"time": 1, "y": 80}]}}},
    "Step": {"bones": {"arm": {"translate": [{"time": 0, "curve": "stepped"}, {"time": 1, "y": 80}]}}},
    "Grow": {"bones": {"root": {"scale": [{"time": 0}, {"time": 1, "x": 3}]}}},
    "Drop": {"slots": {"Left hand": {"attachment": [{"time": 0.5, "name": null}]},
                       "Body": {"color": [{"time": 0, "color": "ffffffff"}, {"time": 1, "color": "ffffff00"}]}}},
    "Still": {}}})";

// Changes the first match in a copy. If from is not found, replace() throws std::out_of_range, so
// a case cannot pass by testing unchanged text.
std::string replaced(std::string text, const std::string& from, const std::string& to) {
  return text.replace(text.find(from), from.size(), to);
}

class SkeletonTest : public EngineTest {
 protected:
  static constexpr Vec2 kOrigin{400, 300};

  Skeleton* addFigure(const std::string& json = kFigure, const std::string& atlas = kAtlas) {
    files.write("Figure.json", json);
    files.write("Figure.atlas", atlas);
    auto* figure = scene().make<Skeleton>("Figure");
    figure->setPosition(kOrigin);
    return figure;
  }

  // The centre of the part that is drawn last, from the figure's origin.
  Vec2 hand() const {
    const Quad quad = frame().quads().back();
    return (quad.corners[0] + quad.corners[2]) * 0.5f - kOrigin;
  }

  std::vector<int> drawnAlphas() const {
    const DrawList drawn = frame();
    std::vector<int> alphas;
    for (const Quad& quad : drawn.quads()) alphas.push_back(quad.color.a);
    return alphas;
  }

  // Gives up after 1000 frames, so that an animation that never comes fails the comparison and
  // does not hang the test.
  int framesUntil(const Skeleton* figure, const std::string& animation) {
    int frames = 0;
    for (; figure->animation() != animation && frames < 1000; ++frames) step();
    return frames;
  }
};

TEST_F(SkeletonTest, DrawsItsSlotsInOrderFromTheirRegions) {
  addFigure();
  const DrawList drawn = frame();
  ASSERT_EQ(drawn.quads().size(), 2);
  EXPECT_TRUE(near(drawn.quads()[0].source, Rect{{0, 0}, {0.5, 1}}));
  // The region in fractions of the page, counted from the bottom: 50 / 100 = 0.5 across, and 1 -
  // (10 + 10) / 50 = 0.6 up.
  EXPECT_TRUE(near(drawn.quads()[1].source, Rect{{0.5, 0.6}, {0.2, 0.2}}));
  EXPECT_TRUE(near(drawn.quads()[1].corners[0], kOrigin + Vec2{100, -5}));
  EXPECT_EQ(drawn.quads()[1].color, (Color{255, 0, 0, 128}));
}

TEST_F(SkeletonTest, KeysMoveTheBonesFromTheSetUpPose) {
  // Wave has turned the arm to 45 degrees by half time: 10 + 100 x 0.7071 = 80.71; after 3 s it
  // holds its end at 90. Wrap goes the short way past 360, so its middle is 0 degrees, not 180.
  // Slide adds 0.2 / 0.45 x 90 = 40 to 110. The curve of Ease has reached only about 0.0088 at
  // half time, and 0.0088 x 80 = 0.7. Step jumps at its last key. Still has no keys and must show
  // the set-up pose again after the others.
  const struct {
    const char* animation;
    double seconds;
    Vec2 hand;
  } cases[] = {{"Wave", 0.5, {80.71, 70.71}}, {"Wave", 3, {10, 100}},    {"Wrap", 0.5, {110, 0}},
               {"Slide", 0.2, {150, 0}},      {"Ease", 0.5, {110, 0.7}}, {"Step", 0.95, {110, 0}},
               {"Step", 1, {110, 80}},        {"Grow", 0.5, {220, 0}},   {"Still", 1, {110, 0}}};
  Skeleton* figure = addFigure();
  for (const auto& each : cases) {
    figure->play(each.animation);
    wait(each.seconds);
    EXPECT_TRUE(near(hand(), each.hand, 0.05f)) << each.animation << " after " << each.seconds;
  }
}

TEST_F(SkeletonTest, AQueuedAnimationStartsInTheFrameInWhichThePassEnds) {
  Skeleton* figure = addFigure();
  figure->loop("Slide");
  // Slide lasts 0.45 s, or 27 frames. After 500 whole passes and 7 frames, 27 - 7 = 20 remain of
  // the present one; over so many passes a growing rounding error would show as a wrong count.
  step(27 * 500 + 7);
  figure->then("Wave").thenLoop("Grow");
  EXPECT_EQ(framesUntil(figure, "Wave"), 20);
  EXPECT_EQ(framesUntil(figure, "Grow"), 60);
  wait(2.5);
  EXPECT_TRUE(near(hand(), {220, 0}));
  EXPECT_EQ(log.names(Event::Animation), (Names{"Slide", "Wave", "Grow"}));
}

TEST_F(SkeletonTest, SettingAnAnimationRestartsItAndClearsTheQueue) {
  Skeleton* figure = addFigure();
  figure->play("Wave").then("Grow");
  wait(0.5);
  figure->play("Wave");
  EXPECT_TRUE(near(hand(), {110, 0}));
  wait(5);
  EXPECT_EQ(figure->animation(), "Wave");

  figure->then("Slide");  // behind a finished one: from its beginning, at once
  wait(0.2);
  EXPECT_TRUE(near(hand(), {150, 0}));

  // Still has no length, so its pass must end with the next frame and not hold up the queue for
  // ever.
  figure->loop("Still").then("Wave");
  EXPECT_EQ(framesUntil(figure, "Wave"), 1);
}

TEST_F(SkeletonTest, TheTimeScaleSlowsNothingButTheAnimation) {
  Skeleton* figure = addFigure();
  figure->setTimeScale(5.0f / 6);
  figure->play("Wave").then("Still");
  figure->run(moveBy({60, 0}, 1));
  wait(1);
  EXPECT_TRUE(near(figure->position(), kOrigin + Vec2{60, 0}));
  // At 5/6 of the speed the one second of Wave takes 72 frames, of which 60 have gone.
  EXPECT_EQ(framesUntil(figure, "Still"), 12);
  EXPECT_EQ(figure->duration("Wave"), 1);
}

TEST_F(SkeletonTest, SlotAlphaBelongsToTheInstanceAndMultipliesTheAnimations) {
  Skeleton* figure = addFigure();
  const Skeleton* twin = addFigure();
  figure->setSlotAlpha("Left hand", 0);
  figure->setSlotAlpha("Body", 0.5f);
  // Slot names are case-sensitive: none is called "body", so this must change nothing.
  figure->setSlotAlpha("body", 0);
  figure->play("Drop");
  wait(0.25);
  // A quarter into Drop the body has 0.5 x 0.75 x 255 = 96. The figure's hand has alpha 0 and
  // gives no quad, and the twin keeps 255 and 128.
  EXPECT_EQ(drawnAlphas(), (std::vector{96, 255, 128}));
  EXPECT_EQ(twin->slotAlpha("Left hand"), 1);
  EXPECT_EQ(twin->slotAlpha("Tail"), 0);
  EXPECT_EQ(twin->slotNames(), (Names{"Body", "Left hand"}));
}

TEST_F(SkeletonTest, TheBoxIsThatOfThePresentPoseWhateverTheAlpha) {
  Skeleton* figure = addFigure();
  figure->setSlotAlpha("Left hand", 0);
  EXPECT_TRUE(near(figure->localBounds(), Rect{{-20, -20}, {140, 40}}));

  figure->play("Wave");
  figure->setScale({-2, 1});
  figure->setVisible(false);
  wait(1);
  // The raised hand covers 5 to 15 across and 90 to 110 up, the body -20 to 20 both ways. Together
  // that is 40 x 130, then mirrored and doubled in width.
  EXPECT_TRUE(near(figure->boundingBox(), Rect{kOrigin + Vec2{-40, -20}, {80, 130}}));

  figure->play("Drop");
  wait(0.5);
  EXPECT_TRUE(near(figure->localBounds(), Rect{{-20, -20}, {40, 40}}));
}

// What draws: a slot with an attachment and an alpha above 0, with the attachment's box where it is drawn.
TEST_F(SkeletonTest, TellsWhichSlotsDrawAndWhere) {
  Skeleton* figure = addFigure();
  const auto names = [&] {
    std::vector<std::string> drawn;
    for (const Skeleton::DrawnSlot& slot : figure->drawnSlots())
      drawn.push_back(slot.name + "/" + slot.attachment);
    return drawn;
  };
  EXPECT_EQ(names(), (Names{"Body/Body", "Left hand/Hand"}));
  const Skeleton::DrawnSlot hand = figure->drawnSlots().back();
  EXPECT_FLOAT_EQ(hand.alpha, 128.0f / 255);
  EXPECT_TRUE(near(hand.toSkeleton.bounds(hand.box), Rect{{100, -5}, {20, 10}}));

  figure->play("Wave");
  wait(1);
  const Skeleton::DrawnSlot raised = figure->drawnSlots().back();
  EXPECT_TRUE(near(raised.toSkeleton.bounds(raised.box), Rect{{5, 90}, {10, 20}}));

  figure->setSlotAlpha("Body", 0);
  EXPECT_EQ(names(), (Names{"Left hand/Hand"}));
  figure->play("Drop");
  // Drop takes the hand's attachment away at 0.5 s, and the body's slot alpha of 0 outlasts the
  // change of animation.
  wait(0.5);
  EXPECT_EQ(names(), Names{});
}

TEST_F(SkeletonTest, AnUnknownAnimationIsReportedOnceAndChangesNothing) {
  Skeleton* figure = addFigure();
  figure->loop("Wave").play("wave").then("wave");
  wait(2);
  EXPECT_EQ(figure->animation(), "Wave");
  EXPECT_EQ(figure->duration("wave"), 0);
  EXPECT_EQ(takeProblems(), Names{"Figure.json: wave"});
}

TEST_F(SkeletonTest, ABadSkeletonIsReportedOnceAndLeavesAStandInToTap) {
  const auto json = [](const char* from, const char* to) { return replaced(kFigure, from, to); };
  const auto atlas = [](const char* from, const char* to) { return replaced(kAtlas, from, to); };
  // Since replaced() changes the first match, "x": 10 hits the arm bone and not the hand's 100.
  // 1e39 exceeds the largest float, about 3.4e38. A region at 90 with a width of 20 ends at 110,
  // on a page of 100. The 100000 open brackets try a nesting that could exhaust the stack of a
  // recursive reader.
  const struct {
    std::string json, atlas, file, reason;
  } cases[] = {
      {kFigure.substr(0, 200), kAtlas, "Figure.json", "malformed JSON"},
      {std::string(100000, '[') + std::string(100000, ']'), kAtlas, "Figure.json", "expected an object"},
      {json("\"parent\": \"root\"", "\"parent\": \"arm\""), kAtlas, "Figure.json",
       "missing parent bone \"arm\""},
      {json("\"bone\": \"arm\"", "\"bone\": \"leg\""), kAtlas, "Figure.json", "missing bone \"leg\""},
      {json("Open hand", "Fist"), kAtlas, "Figure.atlas", "no region \"Fist\", which Figure.json draws"},
      {json("\"name\": null", "\"name\": \"Body\""), kAtlas, "Figure.json", "missing attachment \"Body\""},
      {json("\"x\": 10", "\"x\": 1e39"), kAtlas, "Figure.json", "usable number"},
      {json("0.45", "-1"), kAtlas, "Figure.json", "run backwards"},
      {json("[1, 0, 1, 0]", "[1, 0]"), kAtlas, "Figure.json", "curve"},
      {json("ff000080", "red"), kAtlas, "Figure.json", "color"},
      {kFigure, "", "Figure.atlas", "no page"},
      {kFigure, kAtlas.substr(0, kAtlas.find("Open hand")), "Figure.atlas", "no region \"Open hand\""},
      {kFigure, atlas("box.png\n", ""), "Figure.atlas", "file name"},
      {kFigure, atlas("100,50", "0,0"), "Figure.atlas", "empty"},
      {kFigure, atlas("50, 10", "90, 10"), "Figure.atlas", "outside its page"},
      {kFigure, atlas("50, 10", "50, 99999999999"), "Figure.atlas", "bad xy"},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.reason);
    restart();
    addFigure(each.json, each.atlas);
    const Skeleton& figure = addFigure(each.json, each.atlas)->play("Wave").thenLoop("Grow");
    step();

    ASSERT_EQ(takeProblems(), Names{each.file});
    EXPECT_THAT(log.all(Event::Problem).back().detail, testing::HasSubstr(each.reason));
    EXPECT_TRUE(figure.contains(kOrigin + Vec2{0, 190}));
    EXPECT_EQ(frame().quads().size(), 2);
  }
}

TEST_F(SkeletonTest, AStandInCanHaveTheSizeOfWhatItStandsFor) {
  constexpr Size kVehicle{700, 450};
  const Rect readable = addFigure()->localBounds();
  EXPECT_TRUE(near(scene().make<Skeleton>("Figure", kVehicle)->localBounds(), readable));

  restart();
  files.write("Figure.json", kFigure.substr(0, 200));
  auto* figure = scene().make<Skeleton>("Figure", kVehicle);
  figure->setPosition(kOrigin);
  figure->setScale(0.55);
  EXPECT_EQ(takeProblems(), Names{"Figure.json"});
  EXPECT_TRUE(near(figure->boundingBox(), {kOrigin + Vec2{-192.5, 0}, {385, 247.5}}));
  EXPECT_TRUE(figure->contains(kOrigin + Vec2{0, 190}));
}

TEST_F(SkeletonTest, ScalesThatMultiplyBeyondAllMeasureLeaveAFiniteBox) {
  std::string chain = R"({"name": "0"})";
  // Eight bones, each scaled by 1e6, multiply to 1e48, which no float can hold although each value
  // fits by itself. The last is called root so that the arm and the body still find their bone.
  for (int i = 1; i <= 8; ++i) {
    const std::string name = i < 8 ? std::to_string(i) : "root";
    chain += R"(, {"scaleX": 1e6, "name": ")" + name + R"(", "parent": ")" + std::to_string(i - 1) + "\"}";
  }
  const Rect box = addFigure(replaced(kFigure, R"({"name": "root"})", chain))->boundingBox();
  EXPECT_TRUE(std::isfinite(box.left()) && std::isfinite(box.right()));
}

}  // namespace
}  // namespace lf
