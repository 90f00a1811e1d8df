/*
 * Makes one group of assets in a folder; exits with 2 for wrong arguments, 1 for a failure.
 */
#include <cstdio>
#include <exception>

#include "kit/pack.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fputs("usage: lanternfold_art GROUP OUTDIR\n", stderr);
    return 2;
  }
  try {
    art::makeGroup(argv[1], argv[2]);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "%s: %s\n", argv[1], error.what());
    return 1;
  }
}
