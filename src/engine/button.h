#pragma once

#include <functional>
#include <string>

#include "engine/image_view.h"

namespace lf {

class Label;

// A picture that can be pressed. It swallows its touches unless it is told not to.
class Button : public ImageView {
 public:
  // A touch is cancelled if it is let go off the button, drags a scroll view or is taken away by the system.
  enum class Event { Began, Moved, Ended, Cancelled };

  // Without a pressed or disabled picture the normal one is shown in that state too.
  explicit Button(const std::string& normal, const std::string& pressed = {},
                  const std::string& disabled = {});

  // Hears every phase of a touch that began on the button, even if the button is hidden meanwhile.
  void onTouch(std::function<void(Event)> callback) { onTouch_ = std::move(callback); }
  // Called after a touch has ended without being cancelled.
  void onClick(std::function<void()> callback) { onClick_ = std::move(callback); }
  // A button in a scroll view must not swallow, or the view cannot be dragged by it.
  void setSwallowsTouches(bool swallows);
  // A disabled button takes no touches.
  void setEnabled(bool enabled) { enabled_ = enabled; }

  // White words that stay in the middle of the button.
  void setTitle(const std::string& words, const std::string& font, float fontSize);
  void setContentSize(Size size) override;

 protected:
  void draw(DrawList& list, const Transform& toWorld) const override;

 private:
  bool began(const Touch& touch);
  void moved(const Touch& touch);
  void ended(const Touch& touch);
  bool isUnder(const Touch& touch) const;
  bool isBeingScrolled() const;
  void report(Event event) const;

  const Picture* pressedPicture_;
  const Picture* disabledPicture_;
  Label* title_ = nullptr;
  bool enabled_ = true, pressed_ = false;
  std::function<void(Event)> onTouch_;
  std::function<void()> onClick_;
};

}  // namespace lf
