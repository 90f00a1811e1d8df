/*
 * Prints tagged debug lines under one shared mutex, which is created on first use, whichever
 * thread comes first.
 */
#include "engine/log.h"

#include <cstdio>
#include <cstdlib>

namespace lf {

std::mutex& standardErrorMutex() {
  static std::mutex mutex;
  return mutex;
}

void logDebug(const char* tag, const char* text) {
  if (!std::getenv("LANTERNFOLD_DEBUG")) return;
  const std::lock_guard lock(standardErrorMutex());
  std::fprintf(stderr, "D/%s: %s\n", tag, text);
}

}  // namespace lf
