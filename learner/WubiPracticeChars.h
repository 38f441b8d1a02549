#pragma once
// The common characters of the Wubi course (generated at build time from
// the lessons' pool and the code table), most used first, each with the
// code the tutor expects, for the pairs of code letters the review adds.
#include <cstddef>

struct CWubiPracticeChar {
  const char* m_szChar;  // two GBK bytes
  const char* m_szCode;  // two to four lower-case letters
};

extern const CWubiPracticeChar kWubiPracticeChars[];
extern const std::size_t kWubiPracticeCharCount;
