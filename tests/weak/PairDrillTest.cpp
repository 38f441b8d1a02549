// Weak-spot practice for the weakest pairs of keys: English words holding
// a slow or often wrong pair of taught letters take a share of the text and
// the aim line names the pair; the Wubi review brings in common characters
// whose codes hold the weakest pair of code letters, and names it.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "learner/CExerciseRecorder.h"
#include "learner/CLearnerStore.h"
#include "learner/CWeakPractice.h"
#include "learner/CWeakTextMaker.h"
#include "learner/EnglishVocabulary.h"
#include "learner/LearnerDays.h"
#include "learner/WubiPracticeChars.h"
#include "platform/gfx/CGbk.h"

namespace {

constexpr std::uint32_t kAllLessons = (1u << 20) - 1;
constexpr std::uint32_t kHomeRowOnly = 0;

CWeakTextMaker Maker() {
  return CWeakTextMaker({kEnglishVocabulary, kEnglishVocabularySize}, {kEnglishLessonKeys, kEnglishLessonCount});
}

std::vector<CKeyStat> EvenKeys() {
  std::vector<CKeyStat> arr;
  for (char c = 'a'; c <= 'z'; ++c) arr.push_back({c, 200, 4, 200 * 180, 0});
  return arr;
}

// Every pair of two vowels and a consonant typed alike, then one made slow.
std::vector<CPairStat> EvenPairs() {
  std::vector<CPairStat> arr;
  for (char a : std::string("aeiou")) {
    for (char b : std::string("tnrsdl")) {
      arr.push_back({a, b, 100, 2, 100 * 150});
      arr.push_back({b, a, 100, 2, 100 * 150});
    }
  }
  return arr;
}

double ShareHolding(const std::string& strText, const std::string& strPair) {
  std::istringstream in(strText);
  std::string w;
  int nWords = 0, nHolding = 0;
  while (in >> w) {
    ++nWords;
    for (char& c : w) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    if (w.find(strPair) != std::string::npos) ++nHolding;
  }
  return nWords > 0 ? static_cast<double>(nHolding) / nWords : 0.0;
}

void MakeSlow(std::vector<CPairStat>& arr, char chFirst, char chSecond) {
  for (CPairStat& p : arr) {
    if (p.m_chFirst == chFirst && p.m_chSecond == chSecond) p.m_nTotalMs = p.m_nPresses * 600;
  }
}

TEST(PairDrill, TheWeakestPairsRankFirstAndAFewPressesAreNotJudged) {
  std::vector<CPairStat> arr = EvenPairs();
  MakeSlow(arr, 'e', 'd');
  arr.push_back({'q', 'z', 5, 5, 5 * 3000});  // awful, but five presses say little
  const std::vector<CWeakTextMaker::CPairWeakness> arrRank = CWeakTextMaker::RankPairs(arr);
  ASSERT_FALSE(arrRank.empty());
  EXPECT_EQ(arrRank[0].Name(), "ed");
  EXPECT_GT(arrRank[0].m_dScore, CWeakTextMaker::kWeakPairScore);
  EXPECT_TRUE(std::none_of(arrRank.begin(), arrRank.end(), [](const auto& p) { return p.Name() == "qz"; }));
  EXPECT_TRUE(CWeakTextMaker::RankPairs({}).empty());
}

TEST(PairDrill, EnglishWordsHoldingTheWeakestPairTakeAShareAndTheAimNamesIt) {
  std::vector<CPairStat> arrPairs = EvenPairs();
  MakeSlow(arrPairs, 'e', 'd');
  for (std::uint64_t nSeed : {1u, 2u, 3u}) {
    SCOPED_TRACE(nSeed);
    const CWeakTextMaker::CEnglishText plain = Maker().MakeEnglish(EvenKeys(), kAllLessons, nSeed);
    const CWeakTextMaker::CEnglishText aimed = Maker().MakeEnglish(EvenKeys(), kAllLessons, nSeed, arrPairs);
    ASSERT_EQ(aimed.m_arrPairs, std::vector<std::string>{"ed"});
    EXPECT_TRUE(plain.m_arrPairs.empty());
    EXPECT_GE(ShareHolding(aimed.m_strText, "ed"), ShareHolding(plain.m_strText, "ed") + 0.12)
        << aimed.m_strText;
  }
  // Even pairs, nothing to aim at: the text is the one without pairs.
  EXPECT_EQ(Maker().MakeEnglish(EvenKeys(), kAllLessons, 7, EvenPairs()).m_strText,
            Maker().MakeEnglish(EvenKeys(), kAllLessons, 7).m_strText);
  // The home row alone types no "ed": the pair is not aimed at.
  EXPECT_TRUE(Maker().MakeEnglish(EvenKeys(), kHomeRowOnly, 7, arrPairs).m_arrPairs.empty());
  EXPECT_EQ(gbk::ToUtf8(CWeakPractice::AimLine("er", {"ed"})), "本次练习重点：E R ed");
}

// "x" then "c" typed n times each slowly, as a Wubi exercise: the pair xc.
CExerciseRecord SlowXc(int n, std::int64_t nWhen, const std::string& strWrong) {
  CExerciseRecorder recorder;
  recorder.Begin(0, 7, 3, -1, false, 0);
  std::int64_t nMs = 0;
  for (int i = 0; i < n; ++i) {
    recorder.OnKeyJudged('x', 'x', true, nMs += 150);
    recorder.OnKeyJudged('c', 'c', true, nMs += 900);
    recorder.OnKeyJudged('a', 'a', true, nMs += 150);
    recorder.OnKeyJudged('b', 'b', true, nMs += 150);
  }
  recorder.OnCharJudged(strWrong, "x", "z", false, nMs += 150);
  return recorder.Finish(nMs, nWhen, n, 10, 90, 0, true);
}

TEST(PairDrill, TheWubiReviewBringsInCharactersForTheWeakestPairOfCodeLetters) {
  const std::string strJing = "\xBE\xAD";  // 经, wrong: into the mistake book
  CLearnerStore store;
  ASSERT_TRUE(store.Open(":memory:", nullptr));
  const std::int64_t nToday = DayOf(1767603600);
  ASSERT_TRUE(store.WriteExercise("Li", SlowXc(30, 1767603600, strJing)));
  const CWeakPracticePlan plan = CWeakPractice::Make(store, "Li", 0, nToday + 1, 9, 0);
  ASSERT_EQ(plan.m_nDue, 1);
  EXPECT_NE(gbk::ToUtf8(plan.m_strTitle).find("加练编码 xc"), std::string::npos) << gbk::ToUtf8(plan.m_strTitle);
  // The due character first, then two for xc, each three times.
  int nForPair = 0;
  for (std::size_t i = 0; i < kWubiPracticeCharCount; ++i) {
    const CWubiPracticeChar& c = kWubiPracticeChars[i];
    const std::string strThree = std::string(c.m_szChar) + c.m_szChar + c.m_szChar;
    if (plan.m_strText.find(strThree) == std::string::npos) continue;
    EXPECT_NE(std::string(c.m_szCode).find("xc"), std::string::npos) << c.m_szCode;
    ++nForPair;
  }
  EXPECT_EQ(nForPair, 2);
  EXPECT_EQ(plan.m_strText.rfind(strJing + strJing + strJing, 0), 0u);
  // Nothing due: nothing to review, and no characters for the pairs alone.
  EXPECT_TRUE(CWeakPractice::Make(store, "Li", 0, nToday, 9, 0).m_strText.empty());
  // The same day and seed, the same review.
  EXPECT_EQ(CWeakPractice::Make(store, "Li", 0, nToday + 1, 9, 0).m_strText, plan.m_strText);
}

}  // namespace
