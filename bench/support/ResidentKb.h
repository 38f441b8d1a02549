#pragma once
// The process's resident memory in kB (VmRSS), for the benchmarks that
// report what holding a table or a store adds to it; 0 when unreadable.
#include <fstream>
#include <string>

inline long ResidentKb() {
  std::ifstream in("/proc/self/status");
  std::string strLine;
  while (std::getline(in, strLine)) {
    if (strLine.rfind("VmRSS:", 0) == 0) return std::stol(strLine.substr(6));
  }
  return 0;
}
