#pragma once

#include <mutex>

namespace lf {

// Held by whoever writes to standard error while the game runs, so that a thread that reads back what a
// library wrote there takes no one else's lines for its own.
std::mutex& standardErrorMutex();

// One line of the debug log. That goes to standard error, and only if LANTERNFOLD_DEBUG is set.
void logDebug(const char* tag, const char* text);

}  // namespace lf
