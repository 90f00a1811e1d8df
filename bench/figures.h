#pragma once

#include <ctime>
#include <string>
#include <vector>

namespace lf::bench {

// Runs from its making, on the wall clock unless it is given another.
class Stopwatch {
 public:
  explicit Stopwatch(clockid_t clock = CLOCK_MONOTONIC) : clock_(clock), start_(now()) {}

  double milliseconds() const { return now() - start_; }
  double seconds() const { return milliseconds() / 1000; }

 private:
  double now() const;

  clockid_t clock_;
  double start_;
};

// The greatest figure met, and where.
struct Worst {
  double value = 0;
  std::string place;

  void offer(double candidate, const std::string& where) {
    if (candidate > value) *this = {candidate, where};
  }
};

double percentile(std::vector<float> samples, double percent);
inline double median(const std::vector<float>& samples) { return percentile(samples, 50); }

// A line of the table.
struct Row {
  const char* what;
  double measured;
  double target;
  const char* unit;
  std::string detail;
  bool moreIsBetter = false;
};

// With the machine's load, since a busy machine spoils every figure.
void print(const Row& row);

}  // namespace lf::bench
