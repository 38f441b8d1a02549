// Settings read from a user record: values the settings page could have
// stored are used as they are, anything else as the setting's default.
#include <gtest/gtest.h>

#include <climits>
#include <functional>

#include "content/RecordBounds.h"

namespace {

// Ties a stored member to the function that reads it with bounds, so that the same two loops can
// test every row.
struct Field {
  const char* m_pszName;
  std::int32_t CUserSettings::*m_pField;
  std::function<int(const CUserSettings&)> m_read;
  int m_nMin;
  int m_nMax;
  int m_nDefault;
};

TEST(RecordBounds, InRangeValuesAreKeptAndOthersReadAsTheDefault) {
  const Field arrFields[] = {
      {"practice minutes", &CUserSettings::m_nPracticeMinutes, recordbounds::PracticeMinutes, 1, 30, 5},
      {"typing font", &CUserSettings::m_nTypingFontSize, recordbounds::TypingFontSize, 19, 41, 30},
      {"game font", &CUserSettings::m_nGameFontSize, recordbounds::GameFontSize, 19, 33, 30},
      {"exercise", &CUserSettings::m_nExercise, recordbounds::Exercise, 1, 5, 1},
  };
  for (const Field& f : arrFields) {
    CUserSettings record;
    for (int n = f.m_nMin; n <= f.m_nMax; ++n) {
      record.*f.m_pField = n;
      EXPECT_EQ(f.m_read(record), n) << f.m_pszName;
    }
    // Both neighbours of the range are tried along with the extremes. For typing font size that
    // means 18 and 42, which both read as 30, while the record goes on holding 18 or 42.
    for (std::int32_t n : {f.m_nMin - 1, f.m_nMax + 1, 0, -1, INT_MAX, INT_MIN}) {
      record.*f.m_pField = n;
      EXPECT_EQ(f.m_read(record), f.m_nDefault) << f.m_pszName << " " << n;
      EXPECT_EQ(record.*f.m_pField, n) << "the record itself keeps what the file held";
    }
  }
}

TEST(RecordBounds, LessonsPastTheCourseAreKeptAndTheNextOneStopsAtTheTop) {
  CUserSettings record;
  // A lesson has a lower bound only: 0 and INT_MIN read as 1, but 22 and even INT_MAX are kept.
  for (auto [nStored, nRead] : {std::pair{1, 1}, {20, 20}, {21, 21}, {22, 22}, {INT_MAX, INT_MAX}, {0, 1}, {INT_MIN, 1}}) {
    record.m_nLesson = nStored;
    EXPECT_EQ(recordbounds::Lesson(record), nRead) << nStored;
  }
  EXPECT_EQ(recordbounds::NextLesson(20), 21);
  // Adding one to INT_MAX would overflow a signed int, so the count stays where it is.
  EXPECT_EQ(recordbounds::NextLesson(INT_MAX), INT_MAX);
}

}  // namespace
