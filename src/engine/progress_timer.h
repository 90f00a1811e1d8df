#pragma once

#include <string>

#include "engine/sprite.h"

namespace lf {

// A bar: shows as much of its picture as its percentage says.
class ProgressTimer : public Sprite {
 public:
  // The bar grows from `midpoint` (in fractions of the picture) along the axes on which `changeRate` is 1.
  ProgressTimer(const std::string& file, Vec2 midpoint, Vec2 changeRate)
      : Sprite(file), midpoint_(midpoint), changeRate_(changeRate) {}

  // From 0 to 100.
  float percentage() const { return percentage_; }
  void setPercentage(float percentage);

 protected:
  void draw(DrawList& list, const Transform& toWorld) const override;

 private:
  Vec2 midpoint_, changeRate_;
  float percentage_ = 0;
};

// Takes a progress timer from its present percentage to another.
Action progressTo(float percentage, float seconds);

}  // namespace lf
