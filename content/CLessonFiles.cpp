/*
 * Builds the table of English lesson paths once, at construction, and answers lookups from it; a
 * Wubi path is made on request from a copy of the English one.
 */
#include "CLessonFiles.h"

CLessonFiles::CLessonFiles() {
  for (int nLesson = 1; nLesson <= kLessons; ++nLesson) {
    for (int nExercise = 1; nExercise <= kExercises; ++nExercise) {
      // Lesson 12, exercise 3 goes to index 5 * 11 + 2 = 57 as ".\Class\Class123.kxt"; GetFile
      // must use the same formula.
      m_arrFiles[kExercises * (nLesson - 1) + (nExercise - 1)] =
          ".\\Class\\Class" + std::to_string(nLesson) + std::to_string(nExercise) + ".kxt";
    }
  }
}

const std::string& CLessonFiles::GetFile(int nLesson, int nExercise) const {
  // A record can hold any number; only pairs inside the table index it.
  if (nLesson < 1 || nLesson > kLessons || nExercise < 1 || nExercise > kExercises) return m_arrFiles[0];
  return m_arrFiles[kExercises * (nLesson - 1) + (nExercise - 1)];
}

std::string CLessonFiles::GetCourseFile(bool bEnglish, int nLesson, int nExercise) const {
  std::string strPath = GetFile(nLesson, nExercise);
  if (bEnglish) return strPath;
  static const std::string kFrom = "Class";
  static const std::string kTo = "Wb";
  // Both the folder and the file name contain the word, so the search goes on after each
  // replacement.
  for (std::size_t n = strPath.find(kFrom); n != std::string::npos; n = strPath.find(kFrom, n + kTo.size())) {
    strPath.replace(n, kFrom.size(), kTo);
  }
  return strPath;
}
