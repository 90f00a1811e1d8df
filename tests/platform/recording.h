#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace lf {

using Samples = std::vector<std::int16_t>;

// What the mixer has played so far, as SDL's "disk" sound driver writes it to a file.
class Recording {
 public:
  explicit Recording(std::string file) : file_(std::move(file)) {}

  const std::string& file() const { return file_; }
  // Counts and samples are those of the left channel.
  std::size_t length() const;
  Samples from(std::size_t first) const;
  // The greatest magnitude in the last tenth of a second.
  int presentLevel() const;

 private:
  std::string file_;
};

}  // namespace lf
