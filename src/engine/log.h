#pragma once

namespace lf {

// One line of the debug log. That goes to standard error, and only if LANTERNFOLD_DEBUG is set.
void logDebug(const char* tag, const char* text);

}  // namespace lf
