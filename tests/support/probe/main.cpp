#include <iostream>

#include "support/probe/probe.h"

// Runs the script on standard input.
int main() {
  std::string line;
  try {
    lf::Probe probe;
    while (std::getline(std::cin, line)) probe.execute(line);
  } catch (const std::exception& error) {
    std::cerr << "probe: " << line << ": " << error.what() << '\n';
    return 1;
  }
}
