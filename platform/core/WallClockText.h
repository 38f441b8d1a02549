#pragma once
// Calendar dates as the command line and scripts write them, read as UTC:
// "YYYY-MM-DD" or "YYYY-MM-DDTHH:MM:SS". Kept free of the C library's time
// zone so that a headless run gives the same seconds on every machine.
#include <cstdint>
#include <string_view>

namespace wallclock {

// 2026-01-05 09:00:00 UTC: where the headless wall clock starts by default.
inline constexpr std::int64_t kDefaultStart = 1767603600;

// Days since 1970-01-01 of a proleptic Gregorian date.
std::int64_t DaysFromCivil(int nYear, int nMonth, int nDay);
// False (nSeconds untouched) when the text is no valid date.
bool ParseUtc(std::string_view str, std::int64_t& nSeconds);

}  // namespace wallclock
