/*
 * Reads settings from a record without changing it and replaces unusable values on the way out.
 * Most getters share one inclusive range test, while Lesson checks only the lower end.
 */
#include "RecordBounds.h"

#include <limits>

namespace recordbounds {

namespace {

// An outlier gets the default, not the nearest limit: a typing font size of 42 reads as 30, not
// 41.
int InRangeOr(std::int32_t nValue, int nMin, int nMax, int nDefault) {
  return nValue >= nMin && nValue <= nMax ? static_cast<int>(nValue) : nDefault;
}

}  // namespace

int PracticeMinutes(const CUserSettings& record) {
  return InRangeOr(record.m_nPracticeMinutes, kMinMinutes, kMaxMinutes, kDefaultMinutes);
}

int TypingFontSize(const CUserSettings& record) {
  return InRangeOr(record.m_nTypingFontSize, kMinFontSize, kMaxTypingFontSize, kDefaultFontSize);
}

int GameFontSize(const CUserSettings& record) {
  return InRangeOr(record.m_nGameFontSize, kMinFontSize, kMaxGameFontSize, kDefaultFontSize);
}

int Lesson(const CUserSettings& record) { return record.m_nLesson < 1 ? 1 : static_cast<int>(record.m_nLesson); }

// Compared before adding, because going past the maximum would be signed overflow.
int NextLesson(int nLesson) { return nLesson < std::numeric_limits<std::int32_t>::max() ? nLesson + 1 : nLesson; }

int Exercise(const CUserSettings& record) { return InRangeOr(record.m_nExercise, 1, 5, 1); }

}  // namespace recordbounds
