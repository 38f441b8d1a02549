#pragma once
// The values of the history as the program may use them. The history file
// is outside data: a value read from it is kept within what the tutor could
// ever have written before any sum, rate, date or size is made from it, so
// a file crafted with INT64_MIN days or 2^62 presses gives figures that are
// merely odd, never an overflow. Values in range are kept exactly as they are.
#include <algorithm>
#include <cstdint>
#include <string>

namespace historybounds {

// More presses, errors or milliseconds than a lifetime of typing gives, and
// small enough that sums of many of them stay exact in a double.
constexpr std::int64_t kMaxCount = std::int64_t{1} << 48;
// The last second of 9999-12-31 (UTC): wall clocks and days are kept up to it.
constexpr std::int64_t kMaxSeconds = 253402300799;
constexpr std::int64_t kMaxDay = kMaxSeconds / 86400;
// Per-exercise figures: characters, speed, Backspaces; lessons and articles.
constexpr int kMaxFigure = 10'000'000;
constexpr int kMaxMinutesADay = 24 * 60;
// Clocks are at most 18 hours either side of UTC.
constexpr int kMaxUtcOffset = 18 * 3600;
constexpr int kMaxSteadiness = 100;
// A daily goal and a target speed the page can set.
constexpr int kMaxGoalMinutes = 600;
constexpr int kMaxTargetSpeed = 2000;

inline std::int64_t Count(std::int64_t n) { return std::clamp<std::int64_t>(n, 0, kMaxCount); }

// A sum as SQLite's total() gives it (a double, never overflowing), as a count.
inline std::int64_t Count(double d) {
  if (!(d > 0)) return 0;  // NaN too
  if (d >= static_cast<double>(kMaxCount)) return kMaxCount;
  return static_cast<std::int64_t>(d);
}

inline std::int64_t Seconds(std::int64_t n) { return std::clamp<std::int64_t>(n, 0, kMaxSeconds); }
inline std::int64_t Day(std::int64_t n) { return std::clamp<std::int64_t>(n, -kMaxDay, kMaxDay); }

inline int UtcOffset(std::int64_t n) { return static_cast<int>(std::clamp<std::int64_t>(n, -kMaxUtcOffset, kMaxUtcOffset)); }

inline int Figure(std::int64_t n, int nMin = 0, int nMax = kMaxFigure) {
  return static_cast<int>(std::clamp<std::int64_t>(n, nMin, nMax));
}

// The title of a learner's text: never longer than any the tutor keeps,
// never half a GBK character at its end.
constexpr std::size_t kMaxTitleBytes = 200;
inline std::string Title(std::string str) {
  if (str.size() <= kMaxTitleBytes) return str;
  std::size_t n = 0;
  while (n < kMaxTitleBytes) {
    const auto b = static_cast<unsigned char>(str[n]);
    const std::size_t nChar = b >= 0x81 && b <= 0xFE ? 2 : 1;
    if (n + nChar > kMaxTitleBytes) break;
    n += nChar;
  }
  str.resize(n);
  return str;
}

}  // namespace historybounds
