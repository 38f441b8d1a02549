/*
 * ParseUtc turns fixed-layout date text into Unix seconds: it reads digits at set positions,
 * checks them against the calendar, and writes the result only after every check has passed.
 * DaysFromCivil supplies the day count and does not check its arguments.
 */
#include "WallClockText.h"

namespace wallclock {

namespace {

// A failed read may leave a partial number in n, which is why ParseUtc reads into locals.
bool ReadNumber(std::string_view str, std::size_t nPos, std::size_t nDigits, int& n) {
  if (nPos + nDigits > str.size()) return false;
  n = 0;
  for (std::size_t i = nPos; i < nPos + nDigits; ++i) {
    if (str[i] < '0' || str[i] > '9') return false;
    n = n * 10 + (str[i] - '0');
  }
  return true;
}

int DaysInMonth(int nYear, int nMonth) {
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  const bool bLeap = (nYear % 4 == 0 && nYear % 100 != 0) || nYear % 400 == 0;
  return nMonth == 2 && bLeap ? 29 : kDays[nMonth - 1];
}

}  // namespace

std::int64_t DaysFromCivil(int nYear, int nMonth, int nDay) {
  // Howard Hinnant's days_from_civil: eras of 400 years starting in March.
  const std::int64_t y = nYear - (nMonth <= 2 ? 1 : 0);
  // Division truncates toward zero, so negative years are shifted to round down: year -1 belongs
  // to era -1.
  const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
  const std::int64_t yoe = y - era * 400;
  const std::int64_t doy = (153 * (nMonth + (nMonth > 2 ? -3 : 9)) + 2) / 5 + nDay - 1;
  const std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  // For 1970-01-01, y is 1969, era 4, yoe 369, doy 306 and doe 135080; 584388 + 135080 - 719468 =
  // 0.
  return era * 146097 + doe - 719468;
}

bool ParseUtc(std::string_view str, std::int64_t& nSeconds) {
  int nYear = 0, nMonth = 0, nDay = 0, nHour = 0, nMinute = 0, nSecond = 0;
  if (str.size() != 10 && str.size() != 19) return false;
  if (!ReadNumber(str, 0, 4, nYear) || str[4] != '-' || !ReadNumber(str, 5, 2, nMonth) || str[7] != '-' ||
      !ReadNumber(str, 8, 2, nDay))
    return false;
  if (str.size() == 19 && (str[10] != 'T' || !ReadNumber(str, 11, 2, nHour) || str[13] != ':' ||
                           !ReadNumber(str, 14, 2, nMinute) || str[16] != ':' || !ReadNumber(str, 17, 2, nSecond)))
    return false;
  if (nYear < 1970 || nMonth < 1 || nMonth > 12 || nDay < 1 || nDay > DaysInMonth(nYear, nMonth)) return false;
  if (nHour > 23 || nMinute > 59 || nSecond > 59) return false;
  nSeconds = DaysFromCivil(nYear, nMonth, nDay) * 86400 + nHour * 3600 + nMinute * 60 + nSecond;
  return true;
}

}  // namespace wallclock
