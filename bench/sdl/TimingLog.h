#pragma once
// Reading the program's timing log (DACTYRA_TIMING_LOG): "first-present NS"
// when the first pixels were shown, "first-wait NS"
// with the monotonic clock when the first screen was up and the program
// began to wait for input, "key NS" for each key typed, from taking its
// event to presenting what it changed, and "click NS" the same for each
// release of the left button.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace timinglog {

inline std::vector<std::int64_t> Values(const std::string& strPath, const std::string& strKind) {
  std::vector<std::int64_t> arr;
  std::ifstream in(strPath);
  std::string strLine;
  while (std::getline(in, strLine)) {
    std::istringstream fields(strLine);
    std::string strName;
    long long n = 0;
    if (fields >> strName >> n && strName == strKind) arr.push_back(n);
  }
  return arr;
}

inline double Median(std::vector<double> arr) {
  if (arr.empty()) return 0;
  std::sort(arr.begin(), arr.end());
  const std::size_t n = arr.size();
  return n % 2 ? arr[n / 2] : (arr[n / 2 - 1] + arr[n / 2]) / 2;
}

inline void Report(const char* pszWhat, std::vector<double> arr, const char* pszUnit) {
  if (arr.empty()) {
    std::printf("%s: no measurements\n", pszWhat);
    return;
  }
  std::sort(arr.begin(), arr.end());
  std::printf("%s: median %.3f %s, min %.3f, 90th percentile %.3f, max %.3f (%zu runs)\n", pszWhat, Median(arr),
              pszUnit, arr.front(), arr[arr.size() * 9 / 10], arr.back(), arr.size());
}

}  // namespace timinglog
