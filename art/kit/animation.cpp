/*
 * Collects the timelines of one animation, keyed by channel and target, so setting the same pair
 * again replaces it. The methods that compute their keys spread them over seconds_ and pass them
 * to the plain setters. Calls can be chained.
 */
#include "kit/animation.h"

#include <cmath>

namespace art {

Animation& Animation::key(Channel channel, const std::string& target, const Keys<double>& numbers,
                          Ease ease) {
  Keys<Point> values;
  // A single number travels as the x of a point, so that numbers and pairs share one kind of
  // timeline.
  for (const auto& [time, number] : numbers) values.push_back({time, {number, 0}});
  timelines_[{channel, target}] = {values, {}, ease};
  return *this;
}

Animation& Animation::rotate(const std::string& bone, const Keys<double>& degrees, Ease ease) {
  return key(Channel::Rotate, bone, degrees, ease);
}

Animation& Animation::move(const std::string& bone, const Keys<Point>& offsets, Ease ease) {
  timelines_[{Channel::Translate, bone}] = {offsets, {}, ease};
  return *this;
}

Animation& Animation::scale(const std::string& bone, const Keys<Point>& factors, Ease ease) {
  timelines_[{Channel::Scale, bone}] = {factors, {}, ease};
  return *this;
}

Animation& Animation::fade(const std::string& slot, const Keys<double>& opacities, Ease ease) {
  return key(Channel::Color, slot, opacities, ease);
}

Animation& Animation::show(const std::string& slot, const Keys<std::string>& frames) {
  timelines_[{Channel::Attachment, slot}] = {{}, frames, Ease::Linear};
  return *this;
}

Animation& Animation::spin(const std::string& bone, double degrees) {
  // A rotation takes the short way between two keys, so they must lie under half a turn apart.
  const int steps = int(std::abs(degrees) / 120) + 1;
  // A turn of 360 takes 4 steps of 90, and one of 100 a single step.
  Keys<double> keys;
  for (int i = 0; i <= steps; ++i) keys.push_back({seconds_ * i / steps, degrees * i / steps});
  return rotate(bone, keys, Ease::Linear);
}

Animation& Animation::bob(const std::string& bone, Point offset, int times) {
  Keys<Point> keys;
  // Even keys are at rest and odd ones at the offset, so it starts and ends at rest.
  for (int i = 0; i <= 2 * times; ++i) keys.push_back({seconds_ * i / (2 * times), offset * (i % 2)});
  return move(bone, keys);
}

Animation& Animation::cycle(const std::string& slot, const std::vector<std::string>& frames, int times) {
  const size_t count = frames.size() * times;
  Keys<std::string> keys;
  // No key falls on the end itself: the last frame holds its share of the time.
  for (size_t i = 0; i < count; ++i) keys.push_back({seconds_ * i / count, frames[i % frames.size()]});
  return show(slot, keys);
}

Animation& Animation::complete(const Animation& other) {
  // Inserting skips pairs already present, so this animation's own timelines win.
  timelines_.insert(other.timelines_.begin(), other.timelines_.end());
  return *this;
}

}  // namespace art
