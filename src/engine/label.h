#pragma once

#include <string>

#include "engine/draw_list.h"
#include "engine/node.h"

namespace lf {

enum class VerticalAlignment { Top, Centre, Bottom };

// Words in a TrueType font, anchored at their middle. It starts white, left- and top-aligned.
class Label : public Node {
 public:
  Label(std::string words, std::string font, float fontSize);

  const Text& text() const { return text_; }
  Color color() const { return color_; }
  void setColor(Color color) { color_ = color; }
  void setAlignment(HorizontalAlignment horizontal, VerticalAlignment vertical);
  // The box that the words wrap and are aligned in. A side of 0 is as long as the words need.
  void setDimensions(Size dimensions);

 protected:
  void draw(DrawList& list, const Transform& toWorld) const override;

 private:
  void typeset();

  Text text_;
  std::string font_;
  Color color_;
  VerticalAlignment vertical_ = VerticalAlignment::Top;
  float fixedHeight_ = 0;
  const Picture* picture_ = nullptr;  // null while there are no words
};

}  // namespace lf
