#pragma once
// The one rule for which day a moment belongs to: UTC days since 1970-01-01.
// The program, its tests and the command-line report all count days so, so
// that a day's figures never depend on the machine's time zone.
#include <cstdint>

inline std::int64_t DayOf(std::int64_t nUnixSeconds) {
  return nUnixSeconds >= 0 ? nUnixSeconds / 86400 : -((-nUnixSeconds + 86399) / 86400);
}
