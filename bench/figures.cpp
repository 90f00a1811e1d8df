/*
 * Times code, picks percentiles and prints table rows with a met-or-missed verdict.
 */
#include "figures.h"

#include <fmt/core.h>

#include <algorithm>
#include <cstdlib>

namespace lf::bench {

// In milliseconds, from whichever clock the stopwatch was given.
double Stopwatch::now() const {
  timespec time{};
  clock_gettime(clock_, &time);
  return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

// Taken by value because nth_element reorders it. It needs at least one sample and a percent below
// 100: 200 samples at 50 give index 100, the upper middle one.
double percentile(std::vector<float> samples, double percent) {
  const auto rank = samples.begin() + static_cast<long>(static_cast<double>(samples.size()) * percent / 100);
  std::ranges::nth_element(samples, rank);
  return *rank;
}

void print(const Row& row) {
  double load = 0;
  getloadavg(&load, 1);
  const bool met = row.moreIsBetter ? row.measured >= row.target : row.measured <= row.target;
  fmt::print("{:<48}{:>9.2f} {:<5} target {:>4} {:<5} {:<7} load {:.1f}\n", row.what, row.measured, row.unit,
             row.target, row.unit, met ? "met" : "MISSED", load);
  if (!row.detail.empty()) fmt::print("    {}\n", row.detail);
  std::fflush(stdout);
}

}  // namespace lf::bench
