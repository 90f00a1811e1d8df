#pragma once

#include <map>
#include <string>

#include "kit/geometry.h"

namespace art {

// How a value travels from each key to the next. In starts slowly, Out ends slowly, Smooth does both.
enum class Ease { Smooth, Linear, In, Out, Stepped };

// The keys of one animation of a Rig: `tap.rotate("arm", {{0, 0}, {0.5, -30}, {1, 0}}).move(...)`.
// Values are relative to the pose as drawn. Keying the same thing again replaces its keys.
class Animation {
 public:
  template <class Value>
  struct Key {
    double time;
    Value value;
  };
  template <class Value>
  using Keys = std::vector<Key<Value>>;

  // What is keyed, and its keys. A number is kept in the point's x.
  enum class Channel { Rotate, Translate, Scale, Attachment, Color };
  struct Timeline {
    Keys<Point> values;
    Keys<std::string> frames;
    Ease ease = Ease::Linear;
  };
  using Timelines = std::map<std::pair<Channel, std::string>, Timeline>;

  explicit Animation(double seconds) : seconds_(seconds) {}

  // A rotation must turn by less than 180 degrees from key to key.
  Animation& rotate(const std::string& bone, const Keys<double>& degrees, Ease ease = Ease::Smooth);
  Animation& move(const std::string& bone, const Keys<Point>& offsets, Ease ease = Ease::Smooth);
  Animation& scale(const std::string& bone, const Keys<Point>& factors, Ease ease = Ease::Smooth);
  Animation& fade(const std::string& slot, const Keys<double>& opacities, Ease ease = Ease::Linear);
  Animation& show(const std::string& slot, const Keys<std::string>& frames);  // "" shows nothing

  // These three fill the whole animation.
  Animation& spin(const std::string& bone, double degrees);              // at an even speed, by any amount
  Animation& bob(const std::string& bone, Point offset, int times = 1);  // there and back
  Animation& cycle(const std::string& slot, const std::vector<std::string>& frames, int times = 1);

  // Takes from another animation whatever this one does not key itself.
  Animation& complete(const Animation& other);

  double seconds() const { return seconds_; }
  const Timelines& timelines() const { return timelines_; }

 private:
  Animation& key(Channel channel, const std::string& target, const Keys<double>& numbers, Ease ease);

  double seconds_;
  Timelines timelines_;
};

}  // namespace art
