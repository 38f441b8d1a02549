#pragma once
// How the lesson exercise menu writes an exercise's results into the user
// record: row lesson - 1 of the 21-row results table, columns by exercise.
#include <cstdint>

class CUserSettings;

namespace lessonrecord {

constexpr int kRows = 21;
constexpr int kColumns = 10;

struct ExerciseResults {
  std::int32_t m_nSpeed = 0;
  std::int32_t m_nAccuracy = 0;
  std::int32_t m_nBackspaces = 0;
  std::int32_t m_nScore = 0;
  std::int32_t m_nLevel = 0;
  // False when not one key reached the exercise: an untouched sentence or
  // skill run then leaves the stored figures as they were.
  bool m_bTyped = true;
};

// The results row of a lesson, or -1 when the lesson has none (below 1, or
// above 21: lesson 22 is only reached by finishing the lesson past the last).
int RowOf(int nLesson);

// Exercise 1 and 2 count one more time done; 3 and 4 overwrite speed,
// accuracy and backspaces when something was typed; 5 keeps the best score with its level (a strictly
// higher score only). Lessons without a row and exercises outside 1-5 write
// nothing.
void Record(CUserSettings& record, int nLesson, int nExercise, const ExerciseResults& results);

}  // namespace lessonrecord
