#pragma once

#include <string>
#include <vector>

#include "engine/node.h"

namespace lf {

struct Picture;

// Shows one picture, anchored at its middle.
class Sprite : public Node {
 public:
  // Decodes the pictures now, for sprites that take them in the middle of play.
  static void preload(const std::vector<std::string>& files);

  // Has no picture, and no size, until it is given one.
  Sprite();
  explicit Sprite(const std::string& file);
  Sprite(const std::string& file, Size standInSize);

  // Takes the picture's size; place, scale and opacity stay.
  void setPicture(const std::string& file);
  // The same, but if the file cannot be used its stand-in takes `standInSize`: the size that the screen
  // relies on for what it places on the picture or where it points.
  void setPicture(const std::string& file, Size standInSize);
  void setPicture(const Picture& picture);
  const Picture* picture() const { return picture_; }
  // The present picture's name; empty if there is none.
  std::string file() const;

  // Mirrors the picture alone, whatever the scale.
  bool flippedX() const { return flippedX_; }
  void setFlippedX(bool flipped) { flippedX_ = flipped; }

 protected:
  void draw(DrawList& list, const Transform& toWorld) const override;

 private:
  const Picture* picture_ = nullptr;
  bool flippedX_ = false;
};

}  // namespace lf
