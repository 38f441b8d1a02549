#pragma once
// The words of the English course (generated at build time from the lesson
// generators' word lists), each with the first lesson whose keys type it,
// and the keys each lesson teaches.
#include <cstddef>

struct CVocabWord {
  const char* m_szWord;
  int m_nLesson;
};

extern const CVocabWord kEnglishVocabulary[];
extern const std::size_t kEnglishVocabularySize;

// kEnglishLessonKeys[n - 1]: the keys lesson n teaches, as its drill names them.
extern const char* const kEnglishLessonKeys[];
extern const std::size_t kEnglishLessonCount;
