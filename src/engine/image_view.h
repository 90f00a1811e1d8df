#pragma once

#include <optional>
#include <string>

#include "engine/sprite.h"

namespace lf {

// A picture that is stretched to whatever content size it is given.
class ImageView : public Sprite {
 public:
  explicit ImageView(const std::string& file) : Sprite(file) {}

  // Turns nine-slice on: only `centre`, in the picture's pixels from its top left, stretches both ways. The
  // edges around it stretch along their length and the corners keep their size.
  void setCapInsets(const Rect& centre) { capInsets_ = centre; }

 protected:
  void draw(DrawList& list, const Transform& toWorld) const override;
  // Fills the node's box with a picture.
  void drawStretched(DrawList& list, const Transform& toWorld, const Picture& picture) const;

 private:
  std::optional<Rect> capInsets_;
};

}  // namespace lf
