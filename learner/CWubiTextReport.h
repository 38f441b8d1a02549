#pragma once
// What a Chinese text holds for Wubi practice, told to the learner before
// the first practice: how many of its characters the typing line has no
// code for (it passes over them as it does punctuation), how many Chinese
// characters are outside the common list, and how many are traditional
// forms that OpenCC would make simplified.
#include <cstddef>
#include <string>
#include <string_view>

class CChineseConverter;
class CCommonChars;
class CWubiCodeTable;

struct CWubiTextReport {
  static constexpr std::size_t kExamples = 8;

  std::size_t m_nHan = 0;          // Chinese characters
  std::size_t m_nUncoded = 0;      // characters to type that have no code (punctuation not counted)
  std::size_t m_nUncommon = 0;     // Chinese characters outside the common list
  std::size_t m_nTraditional = 0;  // Chinese characters OpenCC would change
  // A few of them, each once, in GBK (those GBK can write).
  std::string m_strUncodedExamples;
  std::string m_strTraditionalExamples;

  // Counts over a normalised text (UTF-8). The converter may be unable to
  // convert: nothing then counts as traditional.
  static CWubiTextReport Make(std::string_view utf8, const CWubiCodeTable& table, const CCommonChars& common,
                              CChineseConverter& converter);

  // Punctuation, spaces, Latin letters and digits are passed over without a
  // code being missed; every other character wants one.
  static bool WantsCode(char32_t cp);
};
