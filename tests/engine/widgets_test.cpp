/*
 * Drives buttons, nine-slice images, labels and scroll views with simulated touches, and checks
 * the events they report and the quads they draw. Buttons made through `listenTo` record into
 * `events` and `clicks`, while the scene's own listener records in `behind` whatever the widgets
 * let through. The scroll tests build on `addRow`, where 10 points of travel are one percent.
 */
#include "engine/button.h"
#include "engine/label.h"
#include "engine/scroll_view.h"
#include "support/engine_test.h"

namespace lf {
namespace {

using enum Button::Event;
using Events = std::vector<Button::Event>;

class Widgets : public EngineTest {
 protected:
  Widgets() {
    // The scene claims whatever reaches it, so a touch that a widget swallows leaves `behind`
    // unchanged.
    scene().setTouchListener({.began = [](const Touch&) { return true; },
                              .moved = [this](const Touch&) { behind += "moved "; },
                              .ended = [this](const Touch&) { behind += "ended "; }});
  }

  Button* listenTo(Button* button, Vec2 position) {
    button->setPosition(position);
    button->onTouch([this](Button::Event event) { events.push_back(event); });
    button->onClick([this] { ++clicks; });
    return button;
  }

  // 400 wide at the origin, with 1000 to scroll, and a button at (200, 50).
  ScrollView* addRow() {
    auto* row = scene().make<ScrollView>(ScrollView::Direction::Horizontal, Size{400, 100}, Size{1400, 80});
    // Without this the button would keep the touch to itself and the row could not be dragged by
    // it.
    listenTo(row->container()->make<Button>("box.png"), {200, 50})->setSwallowsTouches(false);
    return row;
  }

  // Reads the first quad only, so the widget in question must be the first one drawn; with nothing
  // drawn, at() throws.
  std::string drawnPicture() const { return frame().quads().at(0).picture->name; }

  Events events;
  int clicks = 0;
  std::string behind;  // what reached the scene
};

TEST_F(Widgets, ButtonIsClickedOnlyWhenLetGoOnIt) {
  listenTo(scene().make<Button>("box.png"), {200, 200});
  // The button spans x 150 to 250: letting go at 240 clicks, at 260 cancels.
  drag({200, 200}, {240, 200}, 1);
  drag({200, 200}, {260, 200}, 1);
  press({200, 200});
  cancel();
  EXPECT_EQ(events, (Events{Began, Moved, Ended, Began, Moved, Cancelled, Began, Cancelled}));
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(behind, "");
}

TEST_F(Widgets, ButtonShowsItsStateAndTakesNothingWhileDisabled) {
  files.writePicture("grey.png", {100, 50});
  Button* button = listenTo(scene().make<Button>("box.png", "dot.png", "grey.png"), {200, 200});
  press({200, 200});
  EXPECT_EQ(drawnPicture(), "dot.png");
  release();
  EXPECT_EQ(drawnPicture(), "box.png");

  button->setEnabled(false);
  tap({200, 200});
  EXPECT_EQ(drawnPicture(), "grey.png");
  EXPECT_EQ(clicks, 1);
}

TEST_F(Widgets, NineSliceKeepsItsCorners) {
  auto* image = scene().make<ImageView>("box.png");
  image->setAnchor({0, 0});
  // Insets count from the top left of the 100 by 50 picture, which leaves borders of 10 left, 20
  // right, 5 above and 15 below. At 300 by 200 the middle therefore runs from (10, 15) to (280,
  // 195).
  image->setCapInsets({{10, 5}, {70, 30}});
  image->setContentSize({300, 200});

  const std::vector<Quad> quads = frame().quads();
  ASSERT_EQ(quads.size(), 9u);
  EXPECT_TRUE(near(quads[4].corners[0], {10, 15}));
  EXPECT_TRUE(near(quads[4].corners[2], {280, 195}));
  // The source is in shares of the picture, counted from the bottom: 15 / 50 is 0.3.
  EXPECT_TRUE(near(quads[4].source, {{0.1, 0.3}, {0.7, 0.6}}, 0.001));
  EXPECT_TRUE(near(quads[8].corners[2], {300, 200}));
}

TEST_F(Widgets, LabelIsAlignedInItsBoxAndMayBeEmpty) {
  files.write("font.ttf", "");
  scene().make<Label>("", "font.ttf", 20);
  auto* label = scene().make<Label>("Hello", "font.ttf", 20);
  label->setAnchor({0, 0});
  label->setColor({255, 255, 0, 128});
  label->setDimensions({300, 100});
  // Corners run from the bottom left through bottom right and top right, so 3 is the top left and
  // 1 the bottom right.
  EXPECT_TRUE(near(frame().quads().at(0).corners[3], {0, 100}));

  label->setAlignment(HorizontalAlignment::Right, VerticalAlignment::Bottom);
  EXPECT_TRUE(near(frame().quads().at(0).corners[1], {300, 0}));
  EXPECT_EQ(frame().quads().at(0).color, (Color{255, 255, 0, 128}));
}

TEST_F(Widgets, PartCanBeDraggedOutOfAColumnWhoseTouchIsOff) {
  auto* column = scene().make<ScrollView>(ScrollView::Direction::Vertical, Size{100, 200}, Size{100, 600});
  column->setPosition({0, 300});
  column->setTouchEnabled(false);
  listenTo(column->container()->make<Button>("box.png"), {50, 300});  // at y 200, clipped away
  // A column starts at its top: its content hangs 400 below the window, so the button is at 300 +
  // 550 - 400 = 450.
  Button* top = listenTo(column->container()->make<Button>("box.png"), {50, 550});
  top->setSwallowsTouches(false);
  // Replaces the listener set by `listenTo`, so `events` stays empty unless the clipped button
  // hears something.
  top->onTouch([top](Button::Event) { top->setVisible(false); });

  drag({50, 450}, {500, 700}, 2);
  EXPECT_FALSE(top->visible());
  EXPECT_EQ(behind, "moved moved ended ");
  EXPECT_TRUE(near(placeOf(*top), {50, 450}));
  tap({50, 200});
  EXPECT_EQ(events, Events{});
}

TEST_F(Widgets, AutomaticScrollSlowsDownAndSurvivesATap) {
  ScrollView* row = addRow();
  EXPECT_EQ(row->container()->contentSize(), (Size{1400, 100}));
  row->scrollToPercent(50, 2);
  drag({200, 50}, {205, 50}, 1);
  EXPECT_EQ(clicks, 1) << "a tap may wander a little";
  wait(0.95);
  // About half of the 2 s has passed; at an even speed the row would be near 25 percent.
  EXPECT_GT(row->percent(), 40);
  EXPECT_LT(row->percent(), 50);
  wait(1);
  EXPECT_TRUE(near(row->container()->position(), {-500, 0}));
}

TEST_F(Widgets, DragCancelsTheClickAndTheAutomaticScroll) {
  ScrollView* row = addRow();
  row->scrollToPercent(100, 100);
  press({200, 50});
  move({170, 50});
  // The finger is still on the button here, so it is the row's drag that cancels the click.
  move({160, 50});
  // Resting the finger takes away its speed, so the row does not coast and stays at 40 / 1000, or
  // 4 percent.
  wait(1);
  release();
  wait(5);
  EXPECT_EQ(events.back(), Cancelled);
  EXPECT_NEAR(row->percent(), 4, 0.1);
}

TEST_F(Widgets, RowCoastsAfterAFlickAndBouncesAtItsEnds) {
  ScrollView* row = addRow();
  drag({390, 50}, {290, 50});
  wait(2);
  // The drag itself accounts for 10 percent; the rest is coasting.
  EXPECT_GT(row->percent(), 15);

  drag({390, 50}, {10, 50}, 2);
  // The row must first overshoot its end, then settle back on exactly 100.
  EXPECT_TRUE(waitUntil([row] { return row->percent() > 100; }, 1));
  wait(2);
  EXPECT_EQ(row->percent(), 100);

  row->jumpToPercent(0);
  drag({10, 50}, {390, 50});
  EXPECT_LT(row->percent(), -10);
  wait(2);
  EXPECT_EQ(row->percent(), 0);
}

}  // namespace
}  // namespace lf
