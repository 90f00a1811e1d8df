/*
 * Collects texts and buttons, then lays them out as a dialog sized to fit. build() measures the
 * labels first, derives the background's size from them, and then places title, message and button
 * row from the top and bottom edges. It copies what the dialog needs, so one builder can build
 * several times.
 */
#include "app/common/alert_dialog_builder.h"

#include <algorithm>

#include "app/common/widget_helpers.h"

namespace lf::common {
namespace {

constexpr Size kButtonSize{140, 60};
constexpr float kTitleSize = 24, kMessageSize = 22, kCaptionSize = 20;
constexpr Color kYellow{255, 255, 0}, kWhite{};
constexpr float kNarrowest = 350, kWidest = 450;
constexpr float kSideMargin = 20, kTopMargin = 30, kBottomMargin = 25;
// kButtonOffset runs from the centre line to the near edge of a button, so a pair stands 65 apart.
constexpr float kTitleGap = 25, kButtonGap = 15, kButtonOffset = 32.5;
constexpr Vec2 kMiddleTop{0.5, 1}, kMiddleBottom{0.5, 0};

std::unique_ptr<Label> paragraph(const std::string& text, float fontSize, Color color) {
  return LabelHelper::createLabel(text, fontSize, color, HorizontalAlignment::Left, VerticalAlignment::Top);
}

// Wraps the label if it is too wide, and returns its height.
float fit(Label& label, float width) {
  // The height must be read after wrapping, since narrowing the label adds lines.
  if (label.contentSize().width > width) label.setDimensions({width, 0});
  return label.contentSize().height;
}

void attach(Node* parent, std::unique_ptr<Node> child, Vec2 anchor, Vec2 position) {
  child->setAnchor(anchor);
  child->setPosition(position);
  parent->addChild(std::move(child));
}

}  // namespace

void AlertDialogBuilder::setPositiveButton(std::string caption, Callback callback) {
  positive_ = Choice{std::move(caption), std::move(callback)};
}

void AlertDialogBuilder::setNegativeButton(std::string caption, Callback callback) {
  negative_ = Choice{std::move(caption), std::move(callback)};
}

std::unique_ptr<Dialog> AlertDialogBuilder::build() const {
  auto title = title_.empty() ? nullptr : paragraph(title_, kTitleSize, kYellow);
  auto message = paragraph(message_, kMessageSize, kWhite);
  const float widest = std::max(title ? title->contentSize().width : 0, message->contentSize().width);
  // Uses the unwrapped widths: 200 becomes 350, 400 stays, and 600 becomes 450 with the text
  // wrapped.
  const float textWidth = std::clamp(widest, kNarrowest, kWidest);
  const float titleRoom = title ? fit(*title, textWidth) + kTitleGap : 0;
  const float messageRoom = fit(*message, textWidth) + (title ? kTitleGap : 0);
  const bool hasButtons = positive_ || negative_;
  const float buttonRoom = hasButtons ? kButtonGap + kButtonSize.height : 0;
  const float width = textWidth + 2 * kSideMargin;
  // For a one-line message 28 high with a button and no title: 30 + 28 + 75 + 25 = 158. A title 30
  // high adds 55 above the message and 25 below it, giving 238.
  const float height = kTopMargin + titleRoom + messageRoom + buttonRoom + kBottomMargin;

  auto dialog = Dialog::create();
  auto* background = dialog->make<ImageView>(kBlackPicture);
  background->setCapInsets(kCapInsets);
  background->setContentSize({width, height});
  background->setPosition(dialog->localBounds().centre());

  const float middle = width / 2, top = height - kTopMargin;
  if (title) attach(background, std::move(title), kMiddleTop, {middle, top});
  // titleRoom is 0 without a title, so the message then moves up to the top margin.
  attach(background, std::move(message), kMiddleTop, {middle, top - titleRoom});
  if (hasButtons)
    attach(background, buildButtonRow(dialog.get(), width), kMiddleBottom, {middle, kBottomMargin});
  return dialog;
}

std::unique_ptr<Node> AlertDialogBuilder::buildButtonRow(Dialog* dialog, float width) const {
  auto row = std::make_unique<Node>();
  row->setContentSize({width, kButtonSize.height});

  // `side` is -1 to the left of the centre line, 1 to its right and 0 on it.
  const auto add = [&](const Choice& choice, float side) {
    auto button = ButtonHelper::createBlackButton(kButtonSize, choice.caption, kCaptionSize);
    // The callback is copied into the button, so the builder may go first. A callback that is
    // given replaces the closing, so it must call close() itself if the dialog is to go.
    button->onClick([dialog, callback = choice.callback] { callback ? callback(dialog) : dialog->close(); });
    // The anchor turns the button's inner edge to the centre line: side -1 anchors the right edge
    // at -32.5, side 1 the left edge at +32.5, and side 0 centres it.
    attach(row.get(), std::move(button), {(1 - side) / 2, 0.5},
           row->localBounds().centre() + Vec2{side * kButtonOffset, 0});
  };
  if (negative_) add(*negative_, positive_ ? -1 : 0);
  if (positive_) add(*positive_, negative_ ? 1 : 0);
  return row;
}

}  // namespace lf::common
