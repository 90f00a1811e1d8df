#include "engine/log.h"

#include <cstdio>
#include <cstdlib>

namespace lf {

void logDebug(const char* tag, const char* text) {
  if (std::getenv("LANTERNFOLD_DEBUG")) std::fprintf(stderr, "D/%s: %s\n", tag, text);
}

}  // namespace lf
