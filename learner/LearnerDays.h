#pragma once
// The rules for which day a moment belongs to. The sums per key, per pair
// and the review's due days count UTC days since 1970-01-01 (DayOf), so that
// they never depend on the machine's time zone. The learner's practice time,
// the daily goal and its streak count the learner's own days (LocalDayOf):
// each exercise keeps the offset of the clock it ended by.
#include <cstdint>

// Rounds down, for every value (no negation that INT64_MIN would overflow).
inline std::int64_t DayOf(std::int64_t nUnixSeconds) {
  const std::int64_t nDay = nUnixSeconds / 86400;
  return nUnixSeconds % 86400 < 0 ? nDay - 1 : nDay;
}

// The local day of a moment, for a clock nUtcOffset seconds east of UTC.
inline std::int64_t LocalDayOf(std::int64_t nUnixSeconds, std::int64_t nUtcOffset) {
  return DayOf(nUnixSeconds + nUtcOffset);
}

// A day as a calendar date, and back (Howard Hinnant's civil_from_days and
// days_from_civil, for the proleptic Gregorian calendar).
struct CCivilDate {
  std::int64_t m_nYear = 1970;
  int m_nMonth = 1;  // 1-12
  int m_nDay = 1;    // 1-31
};

// Days beyond about 25 billion years either way are taken as that far: the
// arithmetic stays within 64 bits for every day a caller may pass.
constexpr std::int64_t kMaxCivilDay = std::int64_t{1} << 43;

inline CCivilDate CivilOfDay(std::int64_t nDay) {
  nDay = nDay < -kMaxCivilDay ? -kMaxCivilDay : nDay > kMaxCivilDay ? kMaxCivilDay : nDay;
  const std::int64_t z = nDay + 719468;
  const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const std::int64_t doe = z - era * 146097;
  const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const std::int64_t mp = (5 * doy + 2) / 153;
  CCivilDate date;
  date.m_nDay = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  date.m_nMonth = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  date.m_nYear = yoe + era * 400 + (date.m_nMonth <= 2 ? 1 : 0);
  return date;
}

inline std::int64_t DayOfCivil(std::int64_t nYear, int nMonth, int nDay) {
  const std::int64_t y = nYear - (nMonth <= 2 ? 1 : 0);
  const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
  const std::int64_t yoe = y - era * 400;
  const std::int64_t doy = (153 * (nMonth + (nMonth > 2 ? -3 : 9)) + 2) / 5 + nDay - 1;
  const std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + doe - 719468;
}
