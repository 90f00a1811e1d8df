#pragma once

#include <memory>
#include <string>

#include "engine/button.h"
#include "engine/label.h"

// A small kit for message dialogs, all in one font.
namespace lf::common {

inline constexpr const char* kFont = "fonts/mplus-1p-bold.ttf";
// The black button's picture, which is the dialog's background too.
inline constexpr const char* kBlackPicture = "images/btn_basic.png";
inline constexpr Rect kCapInsets{{4, 4}, {8, 8}};

// Nine-slice buttons with a white caption.
class ButtonHelper {
 public:
  static std::unique_ptr<Button> createBlackButton(Size size, const std::string& caption, float fontSize);
  static std::unique_ptr<Button> createBlueButton(Size size, const std::string& caption, float fontSize);
};

class LabelHelper {
 public:
  static std::unique_ptr<Label> createLabel(const std::string& text, float fontSize, Color color,
                                            HorizontalAlignment horizontal, VerticalAlignment vertical);
  // A text to stand among widgets; in this engine a label does that too.
  static std::unique_ptr<Label> createText(const std::string& text, float fontSize, Color color,
                                           HorizontalAlignment horizontal, VerticalAlignment vertical);
};

}  // namespace lf::common
