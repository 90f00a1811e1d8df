#pragma once

#include <chrono>
#include <functional>
#include <thread>

namespace lf {

// Waits in real time for the condition. The limit only ends a test that has failed, so it is generous enough
// for a machine that is busy with other things.
inline bool eventually(const std::function<bool()>& condition) {
  using namespace std::chrono_literals;
  const auto deadline = std::chrono::steady_clock::now() + 90s;
  while (!condition()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(30ms);
  }
  return true;
}

}  // namespace lf
