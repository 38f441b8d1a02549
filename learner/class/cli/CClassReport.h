#pragma once
// The teacher's report of a class, from the class server: one line per
// learner with the lessons reached in both courses, the practice minutes of
// the week, the speed and accuracy of the last exercises of each course and
// how the speed moves (the last ten against the ten before), and the
// characters the learner mistypes most; then the characters the whole
// class mistypes most. Aligned text or RFC 4180 CSV, in UTF-8.
#include <cstdint>
#include <string>

class CClassConnection;

class CClassReport {
 public:
  // How many of the last exercises the speed and accuracy are of; the trend
  // compares them with as many before.
  static constexpr int kLast = 10;
  static constexpr int kMistyped = 5;

  struct COptions {
    std::string m_strClass;   // UTF-8
    // A day of the week to report (days since 1970-01-01); each exercise
    // counts on the day of the learner's clock where the tutor knew it.
    std::int64_t m_nDay = 0;
    // Only the week's exercises count (every learner is listed all the same).
    bool m_bWeekOnly = false;
    bool m_bCsv = false;
  };

  // The Monday of the week nDay is in.
  static std::int64_t WeekStart(std::int64_t nDay);

  // The report into strOut; false with the connection's error.
  static bool Write(CClassConnection& conn, const COptions& options, std::string& strOut, std::string& strError);
};
