#pragma once

#include <sys/types.h>

#include <optional>
#include <string>
#include <vector>

#include "support/temp_folder.h"

namespace lf {

// A child process. It does not outlive this object, nor a test that crashes.
class Process {
 public:
  // `command` is as for env(1): it may begin with "-u", NAME and with NAME=VALUE.
  explicit Process(std::vector<std::string> command);
  Process(const Process&) = delete;
  Process& operator=(const Process&) = delete;
  ~Process();

  // The whole lines that it has written so far, to standard output or standard error.
  std::vector<std::string> lines() const;
  // Waits for its end; empty if it does not come, or comes by a signal.
  std::optional<int> exitStatus();

 private:
  bool waitForEnd();

  TempFolder files_;
  pid_t id_ = 0;
  std::optional<int> ending_;
};

}  // namespace lf
