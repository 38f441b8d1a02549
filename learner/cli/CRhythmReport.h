#pragma once
// The sharper model's reports for teachers and scripts: the pairs of keys
// of a course, and the daily goal with its streak, the last days and the
// forecast to the target speed; aligned text or RFC 4180 CSV, in UTF-8.
#include <cstdint>
#include <string>

class CLearnerStore;

class CRhythmReport {
 public:
  static constexpr int kDefaultDays = 14;

  // Every pair of the course: those pressed often enough to judge first,
  // the slowest first, then the others; presses, errors, error rate, the
  // second key's average time and the fingers that type it.
  static std::string Pairs(const CLearnerStore& store, const std::string& strUser, int nCourse, bool bCsv);
  // The goal in force on nToday (a local day), today's minutes, the streak,
  // the target speed and the forecast, then the nDays days up to nToday,
  // each with its minutes, goal, whether it was met and the run of days met
  // it ends. CSV: the days alone.
  static std::string Goal(const CLearnerStore& store, const std::string& strUser, int nCourse, std::int64_t nToday,
                          int nDays, bool bCsv);
};
