/*
 * Checks the size, layout and touch behaviour of dialogs made by the builder, and the two pictures
 * of the blue button. Each dialog test fills in the fixture's builder, calls show() once, and then
 * finds labels by their words to measure or tap them. Expected places are worked out from the box
 * that show() returns.
 */
#include "app/common/alert_dialog_builder.h"
#include "app/common/widget_helpers.h"
#include "support/game_test.h"

namespace lf::common {
namespace {

class Dialogs : public GameTest {
 protected:
  // Shows the dialog over the title screen and returns its background's box. The builder is dropped first.
  Rect show() {
    // The exchange leaves a fresh builder in the member and the old one dies at the end of this
    // statement, so whatever the dialog still needs must have been handed over by build().
    auto built = std::exchange(builder, AlertDialogBuilder::create())->build();
    dialog = Dialog::open(std::move(built), &scene());
    return boxOf(*dialog->children().at(0));
  }

  static Label* label(const std::string& words) {
    for (Label* each : findAll<Label>()) {
      if (each->text().words == words) return each;
    }
    // Throwing ends the test with the missing words named, where a null label would be
    // dereferenced by the callers.
    throw std::runtime_error("no label says " + words);
  }

  std::shared_ptr<AlertDialogBuilder> builder = AlertDialogBuilder::create();
  Dialog* dialog = nullptr;
};

TEST_F(Dialogs, ShortMessageAloneGetsTheSmallestBox) {
  builder->setMessage("Hi");
  const Rect box = show();
  EXPECT_TRUE(near(box.centre(), {512, 384}));
  EXPECT_EQ(box.size, (Size{390, 55 + label("Hi")->contentSize().height}));
}

TEST_F(Dialogs, LongWordsWrapAboveTwoButtons) {
  // Neither string has a space, so wrapping has to break inside a word.
  const std::string heading(50, 'T'), words(200, 'm');
  builder->setTitle(heading);
  builder->setMessage(words);
  builder->setPositiveButton("Yes", {});
  builder->setNegativeButton("No", {});
  const Rect box = show(), title = boxOf(*label(heading)), message = boxOf(*label(words));

  // The fixed part adds up to 55 + 50 + 15 + 60 = 180 on top of the two labels' heights.
  EXPECT_EQ(box.size, (Size{490, title.size.height + message.size.height + 55 + 2 * 25 + 15 + 60}));
  EXPECT_TRUE(near({title.left(), title.top()}, {287, box.top() - 30}));
  EXPECT_TRUE(near({message.right(), message.top()}, {737, title.bottom() - 25}));
  EXPECT_EQ(label(heading)->color(), (Color{255, 255, 0}));
  // The buttons leave 65 between them, centred on 512: No ends at 479.5 and Yes starts at 544.5.
  EXPECT_TRUE(near(boxOf(*label("No")->parent()), {{512 - 32.5 - 140, box.bottom() + 25}, {140, 60}}));
  EXPECT_TRUE(near(boxOf(*label("Yes")->parent()), {{512 + 32.5, box.bottom() + 25}, {140, 60}}));
}

TEST_F(Dialogs, ButtonCallsBackOrElseClosesAndNothingBeneathAnswers) {
  Dialog* calledWith = nullptr;
  builder->setPositiveButton("Yes", [&](Dialog* sender) { calledWith = sender; });
  builder->setNegativeButton("No", {});
  show();
  // Gives the title's play button time to reach {826, 264}; otherwise the tap there would prove
  // nothing about the dialog.
  wait(1);
  tap({826, 264});
  EXPECT_FALSE(director().inTransition());

  tap(placeOf(*label("Yes")));
  step();
  // Yes has a callback and so leaves the dialog open, which is what lets No be tapped next.
  EXPECT_EQ(calledWith, dialog);
  tap(placeOf(*label("No")));
  step();
  EXPECT_EQ(find<Dialog>(), nullptr);
  // The same spot answers now, so it was the dialog that held the earlier tap back.
  tap({826, 264});
  EXPECT_TRUE(director().inTransition());
}

TEST_F(Dialogs, SingleButtonStandsInTheMiddle) {
  builder->setNegativeButton("Replaced", {});
  builder->setNegativeButton("OK", {});
  const Rect box = show();
  EXPECT_EQ(findAll<Button>().size(), 1u);
  // 55 is the 25 below the button plus half its height of 60.
  EXPECT_TRUE(near(placeOf(*label("OK")), {512, box.bottom() + 55}));
}

TEST_F(Dialogs, BlueButtonTurnsBlackWhenDisabled) {
  Button* button = scene().addChild(ButtonHelper::createBlueButton({200, 80}, "", 30));
  EXPECT_EQ(frame().quads().back().picture->name, "images/btn_basic_blue.png");
  button->setEnabled(false);
  EXPECT_EQ(frame().quads().back().picture->name, "images/btn_basic_pressed.png");
}

}  // namespace
}  // namespace lf::common
