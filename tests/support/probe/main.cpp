/*
 * Feeds standard input line by line to one probe, and turns the first exception into a message and
 * exit status 1.
 */
#include <filesystem>
#include <iostream>
#include <vector>

#include "support/probe/probe.h"

namespace {

// As the game takes it: `--assets DIR`, or the build's own.
std::string assetFolder(const std::vector<std::string>& arguments) {
  const bool named = arguments.size() == 2 && arguments[0] == "--assets";
  if (!named && !arguments.empty()) throw std::runtime_error("usage: probe [--assets DIR] <script");
  std::string folder = named ? arguments[1] : lf::builtAssetFolder();
  std::error_code error;
  // With an error code, a path that can't be examined counts as no folder instead of throwing.
  if (!std::filesystem::is_directory(folder, error)) throw std::runtime_error("no asset folder at " + folder);
  return folder;
}

}  // namespace

// Runs the script on standard input.
int main(int argc, char** argv) {
  // Declared outside the `try` so that the handler can quote the failing line; empty if the launch
  // itself failed.
  std::string line;
  try {
    lf::Probe probe(assetFolder({argv + 1, argv + argc}));
    while (std::getline(std::cin, line)) probe.execute(line);
  } catch (const std::exception& error) {
    std::cerr << "probe: " << line << (line.empty() ? "" : ": ") << error.what() << '\n';
    return 1;
  }
}
