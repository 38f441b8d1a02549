#pragma once
// The counters the keystroke benchmarks report from the times of every
// keystroke timed: keys per iteration, median, 99th percentile and maximum.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

inline void ReportKeystrokeTimes(benchmark::State& state, std::vector<double>& arrMs) {
  if (arrMs.empty()) return;
  std::sort(arrMs.begin(), arrMs.end());
  const auto at = [&](double q) { return arrMs[std::min(arrMs.size() - 1, static_cast<std::size_t>(q * arrMs.size()))]; };
  state.counters["keys"] = static_cast<double>(arrMs.size()) / static_cast<double>(state.iterations());
  state.counters["median_ms"] = at(0.5);
  state.counters["p99_ms"] = at(0.99);
  state.counters["max_ms"] = arrMs.back();
}
