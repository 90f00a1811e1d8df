/*
 * Turns words into a picture and places it inside the label's box. Changes to alignment or
 * dimensions go through typeset(), which fetches the picture and resizes the box; colour and
 * opacity are applied at drawing time and need no new picture.
 */
#include "engine/label.h"

#include "engine/assets.h"

namespace lf {
namespace {

// How much of the spare room lies before the words: none, half or all of it.
template <class Alignment>
float shareBefore(Alignment alignment) {
  return static_cast<float>(alignment) / 2;
}

}  // namespace

Label::Label(std::string words, std::string font, float fontSize)
    : text_{std::move(words), fontSize}, font_(std::move(font)) {
  setAnchor({0.5, 0.5});
  typeset();
}

void Label::setAlignment(HorizontalAlignment horizontal, VerticalAlignment vertical) {
  text_.alignment = horizontal;
  vertical_ = vertical;
  typeset();
}

void Label::setDimensions(Size dimensions) {
  text_.wrapWidth = dimensions.width;
  fixedHeight_ = dimensions.height;
  typeset();
}

void Label::typeset() {
  // Empty words get no picture, so a box without fixed sides shrinks to nothing.
  picture_ = text_.words.empty() ? nullptr : &assets().text(font_, text_);
  const Size needed = picture_ ? picture_->size : Size{};
  setContentSize({text_.wrapWidth > 0 ? text_.wrapWidth : needed.width,
                  fixedHeight_ > 0 ? fixedHeight_ : needed.height});
}

void Label::draw(DrawList& list, const Transform& toWorld) const {
  if (!picture_) return;
  // Since y points up, the vertical share is reversed: Top puts all spare room below, so a picture
  // 30 high in a box of 100 starts at 70.
  const Vec2 corner{(contentSize().width - picture_->size.width) * shareBefore(text_.alignment),
                    (contentSize().height - picture_->size.height) * (1 - shareBefore(vertical_))};
  Color color = color_;
  color.a = static_cast<std::uint8_t>(color.a * opacity() / 255);
  list.add(picture_, toWorld, {corner, picture_->size}, color);
}

}  // namespace lf
