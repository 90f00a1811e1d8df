/*
 * Reads the sound file anew at each call, so the figures follow a file that is still growing.
 */
#include "platform/recording.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace lf {
namespace {

constexpr std::size_t kTenthOfASecond = 4410;

struct Frame {
  std::int16_t left, right;
};

}  // namespace

std::size_t Recording::length() const {
  // Zero until the file exists; a frame written only in part is not counted.
  return std::filesystem::exists(file_) ? std::filesystem::file_size(file_) / sizeof(Frame) : 0;
}

Samples Recording::from(std::size_t first) const {
  // first must not exceed length(), as the subtraction is unsigned.
  std::vector<Frame> frames(length() - first);
  std::ifstream stream(file_, std::ios::binary);
  stream.seekg(static_cast<std::streamoff>(first * sizeof(Frame)));
  stream.read(reinterpret_cast<char*>(frames.data()),
              static_cast<std::streamsize>(frames.size() * sizeof(Frame)));
  Samples samples(frames.size());
  std::ranges::transform(frames, samples.begin(), &Frame::left);
  return samples;
}

int Recording::presentLevel() const {
  int level = 0;
  // With 1000 frames the start is 4410 - 4410 = 0, with 10000 it is 5590.
  for (const int sample : from(std::max(length(), kTenthOfASecond) - kTenthOfASecond)) {
    level = std::max(level, std::abs(sample));
  }
  return level;
}

}  // namespace lf
