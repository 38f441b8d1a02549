#pragma once
// The content file of every English lesson and exercise: ".\Class\Class"
// followed by the lesson and the exercise number and ".kxt", lessons 1-20,
// exercises 1-5.
#include <array>
#include <string>

class CLessonFiles {
 public:
  static constexpr int kLessons = 20;
  static constexpr int kExercises = 5;

  CLessonFiles();

  // The file of lesson nLesson, exercise nExercise; any pair outside the
  // table (lesson 21 after the last lesson, or a damaged record) gives the
  // first file, ".\Class\Class11.kxt".
  const std::string& GetFile(int nLesson, int nExercise) const;

  // The same file for the course: the Wubi course's files are the English
  // names with every "Class" made "Wb" (".\Wb\Wb123.kxt").
  std::string GetCourseFile(bool bEnglish, int nLesson, int nExercise) const;

  // True for the Wubi exercises that drill the 识别码: the guided practice
  // of lessons 16-19, whose characters take it as their fourth letter.
  static bool IsIdentificationDrill(bool bEnglish, int nLesson, int nExercise) {
    return !bEnglish && nLesson >= 16 && nLesson <= 19 && nExercise == 2;
  }

 private:
  std::array<std::string, kLessons * kExercises> m_arrFiles;
};
