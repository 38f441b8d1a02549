// The exercise menu's rules without a screen: which content file each lesson
// and exercise reads, and what an exercise writes into the results table.
#include <gtest/gtest.h>

#include <string>

#include "content/CUserSettings.h"
#include "content/CLessonFiles.h"
#include "content/LessonRecord.h"

namespace {

// The file name is the lesson number directly followed by the exercise number: lesson 10, exercise
// 5 gives Class105. A lesson outside 1 to 20 or an exercise outside 1 to 5 falls back to lesson 1,
// exercise 1 of the same course, so Wubi lesson 21 gives Wb11 and not Class11.
TEST(LessonFiles, EachLessonAndExerciseHasItsFileAndTheRestGetTheFirst) {
  struct Case {
    bool m_bEnglish;
    int m_nLesson;
    int m_nExercise;
    const char* m_pszFile;
  };
  const Case arrCases[] = {
      {true, 1, 1, ".\\Class\\Class11.kxt"},
      {true, 1, 5, ".\\Class\\Class15.kxt"},
      {true, 2, 1, ".\\Class\\Class21.kxt"},
      {true, 10, 5, ".\\Class\\Class105.kxt"},
      {true, 20, 5, ".\\Class\\Class205.kxt"},
      // After the last lesson, and from records no run writes.
      {true, 21, 3, ".\\Class\\Class11.kxt"},
      {true, 22, 1, ".\\Class\\Class11.kxt"},
      {true, 0, 1, ".\\Class\\Class11.kxt"},
      {true, -4, 2, ".\\Class\\Class11.kxt"},
      {true, 3, 0, ".\\Class\\Class11.kxt"},
      {true, 3, 6, ".\\Class\\Class11.kxt"},
      {false, 12, 3, ".\\Wb\\Wb123.kxt"},
      {false, 1, 1, ".\\Wb\\Wb11.kxt"},
      {false, 20, 5, ".\\Wb\\Wb205.kxt"},
      {false, 21, 4, ".\\Wb\\Wb11.kxt"},
  };
  // One object answers all the rows, so a fallback must not influence the lookups after it.
  CLessonFiles files;
  for (const Case& c : arrCases) {
    EXPECT_EQ(files.GetCourseFile(c.m_bEnglish, c.m_nLesson, c.m_nExercise), c.m_pszFile)
        << c.m_nLesson << "/" << c.m_nExercise;
  }
}

lessonrecord::ExerciseResults Results(int nSpeed, int nAccuracy, int nBackspaces, int nScore, int nLevel) {
  lessonrecord::ExerciseResults r;
  r.m_nSpeed = nSpeed;
  r.m_nAccuracy = nAccuracy;
  r.m_nBackspaces = nBackspaces;
  r.m_nScore = nScore;
  r.m_nLevel = nLevel;
  return r;
}

// Row nRow of the table as ten values.
std::vector<int> Row(const CUserSettings& record, int nRow) {
  // nRow counts from 0 and may go up to 20: the table has 210 cells, and row 20 ends exactly at
  // its end.
  return std::vector<int>(record.m_nResult + 10 * nRow, record.m_nResult + 10 * nRow + 10);
}

// A row holds the run counts of exercises 1 and 2 in columns 0 and 1, speed, accuracy and
// backspaces of exercise 3 in 2 to 4 and of exercise 4 in 5 to 7, and the score and level of
// exercise 5 in 8 and 9.
TEST(LessonRecord, EachExerciseWritesItsColumnsOfTheLessonsRow) {
  CUserSettings record;
  const auto r = Results(120, 95, 7, 300, 4);
  lessonrecord::Record(record, 3, 1, r);
  // The second run of exercise 1 brings column 0 to 2; exercise 2 runs once and leaves column 1 at
  // 1.
  lessonrecord::Record(record, 3, 1, r);
  lessonrecord::Record(record, 3, 2, r);
  lessonrecord::Record(record, 3, 3, Results(80, 90, 2, 0, 0));
  lessonrecord::Record(record, 3, 4, r);
  lessonrecord::Record(record, 3, 5, r);
  EXPECT_EQ(Row(record, 2), (std::vector<int>{2, 1, 80, 90, 2, 120, 95, 7, 300, 4}));
  // Lesson 3 is row 2, so rows 1 and 3 would show a write that slipped by one lesson.
  for (int nRow : {0, 1, 3, 20}) EXPECT_EQ(Row(record, nRow), std::vector<int>(10, 0)) << nRow;
  // Exercise 3 and 4 take the last result, better or not.
  lessonrecord::Record(record, 3, 3, Results(10, 20, 30, 0, 0));
  EXPECT_EQ(Row(record, 2)[2], 10);
  EXPECT_EQ(Row(record, 2)[4], 30);
}

// Score and level move together: an equal 250 at level 9 keeps level 3, because the level belongs
// to the run that set the best score.
TEST(LessonRecord, OnlyAStrictlyBetterScoreReplacesScoreAndLevel) {
  struct Case {
    const char* m_pszWhat;
    int m_nScore;
    int m_nLevel;
    int m_nBestAfter;
    int m_nLevelAfter;
  };
  const Case arrCases[] = {
      {"better", 251, 6, 251, 6},
      {"equal", 250, 9, 250, 3},
      {"lower", 100, 9, 250, 3},
      {"negative", -5, 9, 250, 3},
  };
  for (const Case& c : arrCases) {
    CUserSettings record;
    // Lesson 7 is row 6, so its best score and level are cells 68 and 69.
    record.m_nResult[10 * 6 + 8] = 250;
    record.m_nResult[10 * 6 + 9] = 3;
    lessonrecord::Record(record, 7, 5, Results(0, 0, 0, c.m_nScore, c.m_nLevel));
    EXPECT_EQ(record.m_nResult[68], c.m_nBestAfter) << c.m_pszWhat;
    EXPECT_EQ(record.m_nResult[69], c.m_nLevelAfter) << c.m_pszWhat;
  }
  // The comparison is signed: a table holding a negative best takes 0.
  CUserSettings record;
  // Taken as unsigned, -1 would be the largest value and 0 could not replace it.
  record.m_nResult[8] = -1;
  lessonrecord::Record(record, 1, 5, Results(0, 0, 0, 0, 2));
  EXPECT_EQ(record.m_nResult[8], 0);
  EXPECT_EQ(record.m_nResult[9], 2);
}

// RowOf gives the lesson less one for 1 to 21 and -1 otherwise, which Record must treat as nothing
// to write.
TEST(LessonRecord, LessonTwentyOneUsesTheLastRowAndNothingWritesOutsideTheTable) {
  EXPECT_EQ(lessonrecord::RowOf(1), 0);
  EXPECT_EQ(lessonrecord::RowOf(20), 19);
  EXPECT_EQ(lessonrecord::RowOf(21), 20);
  EXPECT_EQ(lessonrecord::RowOf(22), -1);
  EXPECT_EQ(lessonrecord::RowOf(0), -1);

  CUserSettings record;
  lessonrecord::Record(record, 21, 1, {});
  EXPECT_EQ(record.m_nResult[200], 1);
  // Lesson 22 would be row 21, which is where the settings begin.
  const CUserSettings before;
  for (int nLesson : {22, 23, 0, -1}) {
    for (int nExercise = 1; nExercise <= 5; ++nExercise) {
      lessonrecord::Record(record, nLesson, nExercise, Results(9, 9, 9, 9, 9));
    }
  }
  EXPECT_EQ(record.m_nPracticeMinutes, before.m_nPracticeMinutes);
  EXPECT_EQ(record.m_nLesson, before.m_nLesson);
  EXPECT_EQ(record.m_nExercise, before.m_nExercise);
  EXPECT_EQ(record.m_nPageType, before.m_nPageType);
  int nSum = 0;
  for (int v : record.m_nResult) nSum += v;
  // The 1 is the count from lesson 21; a stray 9 or another count would raise the sum.
  EXPECT_EQ(nSum, 1);
}

// Adding one to the largest int is undefined in C++, so the count has to be checked before it is
// raised.
TEST(LessonRecord, ACountAtItsTopStaysThere) {
  CUserSettings record;
  record.m_nResult[0] = 2147483647;
  lessonrecord::Record(record, 1, 1, {});
  EXPECT_EQ(record.m_nResult[0], 2147483647);
}

}  // namespace
