#pragma once

namespace lf {

class DrawList;
class Node;

// How one scene gives way to the next.
struct Transition {
  enum class Kind { None, Fade, Slide };

  Kind kind = Kind::None;
  float seconds = 0;

  // Through black.
  static constexpr Transition fade(float seconds) { return {Kind::Fade, seconds}; }
  // In from the right.
  static constexpr Transition slide(float seconds) { return {Kind::Slide, seconds}; }

  constexpr bool operator==(const Transition&) const = default;

  // Draws the two scenes at a progress between 0 and 1.
  void draw(DrawList& list, const Node& from, const Node& to, float progress) const;
};

}  // namespace lf
