#pragma once
// What the class server's tests share: exercises made through the
// recorder as the tutor makes them, and a scratch folder per test.
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <utility>

#include "learner/CExerciseRecorder.h"

namespace classtest {

constexpr std::int64_t kMonday = 1767603600;  // 2026-01-05 09:00:00 UTC
constexpr int kEnglish = 1;
constexpr int kWubi = 0;

// An English exercise of lesson nLesson with E typed as R once among presses of E.
inline CExerciseRecord English(std::int64_t nWhen, int nLesson = 3, int nSpeed = 30, int nPresses = 4) {
  CExerciseRecorder recorder;
  recorder.Begin(kEnglish, nLesson, 3, -1, false, 0);
  std::int64_t nMs = 0;
  for (int i = 0; i < nPresses; ++i) recorder.OnKeyJudged('e', i == 0 ? 'r' : 'e', i != 0, nMs += 150);
  recorder.OnKeyJudged('k', 'k', true, nMs += 150);
  return recorder.Finish(nMs, nWhen, nPresses + 1, nSpeed, 80, 1);
}

// A Wubi exercise with the character strChar (GBK) typed wrong or right,
// and a word of 词组练习 typed wrong.
inline CExerciseRecord Wubi(std::int64_t nWhen, const std::string& strChar, bool bRight, int nLesson = 7) {
  CExerciseRecorder recorder;
  recorder.Begin(kWubi, nLesson, 3, -1, false, 0);
  recorder.OnKeyJudged('x', bRight ? 'x' : 'z', bRight, 200);
  recorder.OnCharJudged(strChar, "x", bRight ? "x" : "z", bRight, 400);
  CExerciseRecord rec = recorder.Finish(400, nWhen, 1, 20, bRight ? 100 : 0, 0);
  rec.m_arrWords.push_back({"\xD6\xD0\xB9\xFA", 1, 1, 900});  // 中国
  return rec;
}

// Every figure of two records is the same (ids aside).
inline bool SameRecord(const CExerciseRecord& a, const CExerciseRecord& b) {
  const CHistoryRow& x = a.m_row;
  const CHistoryRow& y = b.m_row;
  const bool bRow = x.m_nWhen == y.m_nWhen && x.m_nCourse == y.m_nCourse && x.m_nLesson == y.m_nLesson &&
                    x.m_nExercise == y.m_nExercise && x.m_nArticle == y.m_nArticle && x.m_bWeakSpot == y.m_bWeakSpot &&
                    x.m_nDurationMs == y.m_nDurationMs && x.m_nChars == y.m_nChars && x.m_nSpeed == y.m_nSpeed &&
                    x.m_nAccuracy == y.m_nAccuracy && x.m_nBackspaces == y.m_nBackspaces &&
                    x.m_nUtcOffset == y.m_nUtcOffset && x.m_nSteadiness == y.m_nSteadiness &&
                    x.m_nKeystrokes == y.m_nKeystrokes && x.m_nChoices == y.m_nChoices &&
                    x.m_nIdealLength100 == y.m_nIdealLength100 && x.m_bLeftEarly == y.m_bLeftEarly &&
                    x.m_strText == y.m_strText;
  const auto keys = [](const CKeyTally& p, const CKeyTally& q) {
    return p.m_chKey == q.m_chKey && p.m_nPresses == q.m_nPresses && p.m_nErrors == q.m_nErrors &&
           p.m_nTotalMs == q.m_nTotalMs;
  };
  const auto instead = [](const CInsteadTally& p, const CInsteadTally& q) {
    return p.m_chKey == q.m_chKey && p.m_chTyped == q.m_chTyped && p.m_nCount == q.m_nCount;
  };
  const auto pairs = [](const CPairTally& p, const CPairTally& q) {
    return p.m_chFirst == q.m_chFirst && p.m_chSecond == q.m_chSecond && p.m_nPresses == q.m_nPresses &&
           p.m_nErrors == q.m_nErrors && p.m_nTotalMs == q.m_nTotalMs;
  };
  const auto chars = [](const CCharTally& p, const CCharTally& q) {
    return p.m_strChar == q.m_strChar && p.m_nAttempts == q.m_nAttempts && p.m_nErrors == q.m_nErrors &&
           p.m_nTotalMs == q.m_nTotalMs && p.m_nRightsAtEnd == q.m_nRightsAtEnd;
  };
  const auto wrong = [](const CWrongCodeTally& p, const CWrongCodeTally& q) {
    return p.m_strChar == q.m_strChar && p.m_strTyped == q.m_strTyped && p.m_nCount == q.m_nCount;
  };
  // The details in an order of their own, as each side keeps them sorted.
  const auto same = [](auto arrA, auto arrB, auto eq, auto less) {
    std::sort(arrA.begin(), arrA.end(), less);
    std::sort(arrB.begin(), arrB.end(), less);
    return std::equal(arrA.begin(), arrA.end(), arrB.begin(), arrB.end(), eq);
  };
  const auto byChar = [](const auto& p, const auto& q) { return p.m_strChar < q.m_strChar; };
  return bRow &&
         same(a.m_arrKeys, b.m_arrKeys, keys, [](const auto& p, const auto& q) { return p.m_chKey < q.m_chKey; }) &&
         same(a.m_arrInstead, b.m_arrInstead, instead,
              [](const auto& p, const auto& q) {
                return std::make_pair(p.m_chKey, p.m_chTyped) < std::make_pair(q.m_chKey, q.m_chTyped);
              }) &&
         same(a.m_arrPairs, b.m_arrPairs, pairs,
              [](const auto& p, const auto& q) {
                return std::make_pair(p.m_chFirst, p.m_chSecond) < std::make_pair(q.m_chFirst, q.m_chSecond);
              }) &&
         same(a.m_arrChars, b.m_arrChars, chars, byChar) && same(a.m_arrWords, b.m_arrWords, chars, byChar) &&
         same(a.m_arrWrongCodes, b.m_arrWrongCodes, wrong, [](const auto& p, const auto& q) {
           return std::make_pair(p.m_strChar, p.m_strTyped) < std::make_pair(q.m_strChar, q.m_strTyped);
         });
}

// A Wubi exercise of the learner's own text with every figure set: keys,
// pairs, a character typed wrong with the code typed for it, a word.
inline CExerciseRecord FullWubi(std::int64_t nWhen) {
  CExerciseRecorder recorder;
  recorder.Begin(kWubi, 0, 0, 3, false, 0);
  recorder.SetText("\xCE\xD2\xB5\xC4\xCE\xC4\xD5\xC2");  // 我的文章
  recorder.OnKeyJudged('x', 'x', true, 200);
  recorder.OnKeyJudged('c', 'v', false, 350);
  recorder.OnCharJudged("\xBE\xAD", "xcag", "xvag", false, 400);
  recorder.OnKeyJudged('x', 'x', true, 600);
  recorder.OnKeyJudged('c', 'c', true, 700);
  recorder.OnCharJudged("\xBE\xAD", "xcag", "xcag", true, 800);
  CExerciseRecord rec = recorder.Finish(60000, nWhen, 2, 20, 50, 1);
  rec.m_row.m_nUtcOffset = 8 * 3600;
  rec.m_row.m_nSteadiness = 77;
  rec.m_row.m_nKeystrokes = 9;
  rec.m_row.m_nChoices = 1;
  rec.m_row.m_nIdealLength100 = 250;
  rec.m_arrWords.push_back({"\xD6\xD0\xB9\xFA", 2, 1, 900, 1});  // 中国
  return rec;
}

// A folder of the test's own (one of several, by name), removed unless the test failed.
class CScratch {
 public:
  explicit CScratch(const std::string& strName = "scratch") {
    const ::testing::TestInfo* pInfo = ::testing::UnitTest::GetInstance()->current_test_info();
    m_dir = std::filesystem::temp_directory_path() / ("dactyra-class-" + std::to_string(::getpid()) + "-" +
                                                      pInfo->test_suite_name() + "-" + pInfo->name() + "-" + strName);
    std::filesystem::remove_all(m_dir);
    std::filesystem::create_directories(m_dir);
  }
  ~CScratch() {
    if (!::testing::Test::HasFailure()) std::filesystem::remove_all(m_dir);
  }
  const std::filesystem::path& Dir() const { return m_dir; }
  std::string Path(const std::string& strName) const { return (m_dir / strName).string(); }

 private:
  std::filesystem::path m_dir;
};

}  // namespace classtest
