/*
 * Ties a node to a picture from the assets and draws it across the node's local bounds. Each way
 * of setting a picture ends in the overload that takes a Picture, which also resizes the node.
 */
#include "engine/sprite.h"

#include "engine/assets.h"
#include "engine/draw_list.h"

namespace lf {

void Sprite::preload(const std::vector<std::string>& files) {
  for (const std::string& file : files) assets().picture(file);
}

Sprite::Sprite() { setAnchor({0.5, 0.5}); }

Sprite::Sprite(const std::string& file) : Sprite() { setPicture(file); }

Sprite::Sprite(const std::string& file, Size standInSize) : Sprite() { setPicture(file, standInSize); }

void Sprite::setPicture(const std::string& file) { setPicture(assets().picture(file)); }

void Sprite::setPicture(const std::string& file, Size standInSize) {
  setPicture(file);
  // Must follow the call above, which has just set the size of the picture itself.
  if (picture_->missing) Node::setContentSize(standInSize);
}

void Sprite::setPicture(const Picture& picture) {
  // Only the address is kept, so the picture must outlive its use here.
  picture_ = &picture;
  Node::setContentSize(picture.size);
}

std::string Sprite::file() const { return picture_ ? picture_->name : std::string(); }

void Sprite::draw(DrawList& list, const Transform& toWorld) const {
  if (!picture_) return;
  // Starts at the right edge with a width of -1, so the picture is read backwards while its box
  // stays put.
  constexpr Rect kMirrored{{1, 0}, {-1, 1}};
  list.add(picture_, toWorld, localBounds(), {.a = static_cast<std::uint8_t>(opacity())},
           flippedX_ ? kMirrored : kWholePicture);
}

}  // namespace lf
