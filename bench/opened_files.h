#pragma once

#include <string>
#include <vector>

namespace lf::bench {

// Notices whichever file is opened in a folder or the folders below it, by any thread.
class OpenedFiles {
 public:
  explicit OpenedFiles(const std::string& folder);
  OpenedFiles(const OpenedFiles&) = delete;
  OpenedFiles& operator=(const OpenedFiles&) = delete;
  ~OpenedFiles();

  // The names of those opened since the last call.
  std::vector<std::string> take() const;

 private:
  void watch(const std::string& folder) const;

  int queue_;
};

}  // namespace lf::bench
