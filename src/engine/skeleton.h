#pragma once

#include <memory>
#include <string>

#include "engine/node.h"

namespace lf {

// A jointed figure that plays one animation at a time, with a queue behind it. Its position is its
// figure's origin, and its children are placed from there.
class Skeleton : public Node {
 public:
  // What stands in for a figure that cannot be read, if nobody says: a box on the origin, large enough to
  // tap.
  static constexpr Size kStandInSize{300, 200};

  // Reads "<name>.json" and "<name>.atlas". If they cannot be used, a box of `standInSize` takes the figure's
  // place, standing on the origin and centred on it: the size that the screen relies on where it taps.
  explicit Skeleton(std::string name, Size standInSize = kStandInSize);
  ~Skeleton() override;

  const std::string& name() const { return name_; }

  // Starts an animation from its beginning and clears the queue. Played once, it holds its last pose.
  Skeleton& play(const std::string& animation);
  Skeleton& loop(const std::string& animation);
  // Queues an animation. Behind a looping one it starts when the current pass ends.
  Skeleton& then(const std::string& animation);
  Skeleton& thenLoop(const std::string& animation);
  // The animation that is playing or holding its last pose; empty before the first.
  std::string animation() const;
  // In seconds, whatever the time scale.
  float duration(const std::string& animation) const;
  // Slows or hurries the animations, not the node's actions.
  void setTimeScale(float scale);

  // From 0 to 1; survives changes of animation. An unknown slot is skipped, and reads as 0.
  void setSlotAlpha(const std::string& slot, float alpha);
  float slotAlpha(const std::string& slot) const;
  // In drawing order.
  std::vector<std::string> slotNames() const;

  // That of the present pose.
  Rect localBounds() const override;

  // A slot that draws: it shows an attachment, with an alpha above 0.
  struct DrawnSlot {
    std::string name, attachment;
    float alpha = 1;       // the slot's own, times that of its colour
    Transform toSkeleton;  // from the attachment's box to the skeleton
    Rect box;              // the attachment's, around its centre
  };
  // In drawing order, for the present pose.
  std::vector<DrawnSlot> drawnSlots() const;

 protected:
  void update(float seconds) override;
  void draw(DrawList& list, const Transform& toWorld) const override;

 private:
  struct State;

  std::string name_;
  Rect standInBox_;
  std::unique_ptr<State> state_;
};

}  // namespace lf
