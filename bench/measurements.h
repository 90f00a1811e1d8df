#pragma once

#include <string>

// Each prints its rows of the table, and throws if it cannot measure.
namespace lf::bench {

// Two rounds of the whole game on the real renderer and mixer: frame times, late reads, drawing, memory.
void measurePlay();
// Every screen's build, with its assets cached and with none.
void measureBuilds();
// From the start of the program to its first frame.
void measureStart();
// One round of the whole game with no window.
void measureHeadless();
// From the start of a checkout's play script to the first frame.
void measureCleanBuild(const std::string& playScript);

}  // namespace lf::bench
