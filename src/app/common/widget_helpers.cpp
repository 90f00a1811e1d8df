/*
 * Builds buttons and labels with the shared font, so that dialogs look alike. The button makers
 * differ in their pictures and meet in createButton; the returned widget belongs to the caller
 * until it is added to a parent.
 */
#include "app/common/widget_helpers.h"

namespace lf::common {
namespace {

constexpr const char* kBlackPressedPicture = "images/btn_basic_pressed.png";

std::unique_ptr<Button> createButton(const char* normal, const char* pressed, Size size,
                                     const std::string& caption, float fontSize) {
  // The third picture is the pressed black one for blue buttons too.
  auto button = std::make_unique<Button>(normal, pressed, kBlackPressedPicture);
  // The same insets as the dialog's background uses, so one picture can serve many sizes.
  button->setCapInsets(kCapInsets);
  button->setTitle(caption, kFont, fontSize);
  button->setContentSize(size);
  return button;
}

}  // namespace

std::unique_ptr<Button> ButtonHelper::createBlackButton(Size size, const std::string& caption,
                                                        float fontSize) {
  return createButton(kBlackPicture, kBlackPressedPicture, size, caption, fontSize);
}

std::unique_ptr<Button> ButtonHelper::createBlueButton(Size size, const std::string& caption,
                                                       float fontSize) {
  return createButton("images/btn_basic_blue.png", "images/btn_basic_blue_pressed.png", size, caption,
                      fontSize);
}

// The label gets no dimensions here; a caller that wants wrapping sets them afterwards.
std::unique_ptr<Label> LabelHelper::createLabel(const std::string& text, float fontSize, Color color,
                                                HorizontalAlignment horizontal, VerticalAlignment vertical) {
  auto label = std::make_unique<Label>(text, kFont, fontSize);
  label->setColor(color);
  label->setAlignment(horizontal, vertical);
  return label;
}

// Gives the same result as createLabel, so a change there reaches both.
std::unique_ptr<Label> LabelHelper::createText(const std::string& text, float fontSize, Color color,
                                               HorizontalAlignment horizontal, VerticalAlignment vertical) {
  return createLabel(text, fontSize, color, horizontal, vertical);
}

}  // namespace lf::common
