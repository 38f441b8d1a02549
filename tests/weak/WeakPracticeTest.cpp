/*
 * Checks the learner code piece by piece: ranking weak keys, building English and Wubi practice
 * texts, moving review cards between boxes, storing those cards, and converting dates to day
 * numbers. The tests call the classes directly, with made-up statistics, seeds and day numbers, so
 * nothing depends on the clock. The box rules are tested first on a bare card and then through
 * recorded exercises in the store, with the same spacing of days expected in both.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "learner/CLearnerStore.h"
#include "learner/CReviewQueue.h"
#include "learner/CWeakTextMaker.h"
#include "learner/EnglishVocabulary.h"
#include "learner/LearnerDays.h"

namespace {

// Splits at any whitespace, so spaces and CR LF disappear alike. Tests that care about line layout
// have to look at the raw text instead.
std::vector<std::string> Words(const std::string& strText) {
  std::istringstream in(strText);
  std::vector<std::string> arr;
  std::string w;
  while (in >> w) arr.push_back(w);
  return arr;
}

// nMs is the sum over all presses, not the time of one, which is why callers pass presses times
// pace: 200 * 180 means 200 presses at 180 ms each.
CKeyStat Stat(char ch, std::int64_t nPresses, std::int64_t nErrors, std::int64_t nMs) {
  CKeyStat s;
  s.m_chKey = ch;
  s.m_nPresses = nPresses;
  s.m_nErrors = nErrors;
  s.m_nTotalMs = nMs;
  return s;
}

// Every lower-case letter typed often at an even pace, then some made weak.
std::vector<CKeyStat> EvenStats() {
  std::vector<CKeyStat> arr;
  // The letters go in alphabetical order, so tests can replace one entry by index, as in arr['e' -
  // 'a']. Each starts with 4 errors in 200 presses, or 2 percent, at 180 ms.
  for (char c = 'a'; c <= 'z'; ++c) arr.push_back(Stat(c, 200, 4, 200 * 180));
  return arr;
}

CWeakTextMaker Maker() { return CWeakTextMaker({kEnglishVocabulary, kEnglishVocabularySize}); }

}  // namespace

// Compares three kinds of weakness against an even background: e has 20 percent errors, r takes
// 400 ms a press, and q is wrong every time at 900 ms but has only two presses. Only e's first
// place is fixed; r just has to be in the top three, which leaves room for q there.
TEST(WeakTextMaker, ErrorsAndSlownessRankAKeyWeakButAFewPressesDoNot) {
  std::vector<CKeyStat> arr = EvenStats();
  arr['e' - 'a'] = Stat('e', 200, 40, 200 * 180);   // many errors
  arr['r' - 'a'] = Stat('r', 200, 4, 200 * 400);    // slow
  arr['q' - 'a'] = Stat('q', 2, 2, 2 * 900);        // typed twice, both wrong
  std::vector<CWeakTextMaker::CKeyWeakness> rank = CWeakTextMaker::RankKeys(arr);
  ASSERT_GE(rank.size(), 3u);
  EXPECT_EQ(rank[0].m_chKey, 'e');
  const std::string strTop = {rank[0].m_chKey, rank[1].m_chKey, rank[2].m_chKey};
  EXPECT_NE(strTop.find('r'), std::string::npos) << strTop;
  // Two presses move q above average, not above a key with 40 errors in 200.
  auto q = std::find_if(rank.begin(), rank.end(), [](const auto& k) { return k.m_chKey == 'q'; });
  // Stops the test when q is missing from the ranking, since the next line would otherwise
  // dereference the end iterator.
  ASSERT_NE(q, rank.end());
  EXPECT_LT(q->m_dScore, rank[0].m_dScore);
}

TEST(WeakTextMaker, MostWordsHoldOneOfTheWeakestKeys) {
  std::vector<CKeyStat> arr = EvenStats();
  arr['e' - 'a'] = Stat('e', 300, 60, 300 * 250);
  arr['r' - 'a'] = Stat('r', 300, 50, 300 * 250);
  // Several seeds are tried so that the result does not rest on one lucky choice of words.
  for (std::uint64_t nSeed : {1u, 2u, 77u}) {
    std::vector<std::string> words = Words(Maker().MakeEnglish(arr, nSeed));
    ASSERT_GE(words.size(), 50u);
    std::vector<CWeakTextMaker::CKeyWeakness> rank = CWeakTextMaker::RankKeys(arr);
    // The third ranked key is whichever letter comes after the two made weak here. The count for e
    // and r below therefore checks the raised keys without relying on the ranking.
    std::string strWeak = {rank[0].m_chKey, rank[1].m_chKey, rank[2].m_chKey};
    const auto nWeak = std::count_if(words.begin(), words.end(), [&](const std::string& w) {
      return w.find_first_of(strWeak) != std::string::npos;
    });
    const auto nEorR = std::count_if(words.begin(), words.end(), [](const std::string& w) {
      return w.find_first_of("er") != std::string::npos;
    });
    // Multiplying both sides avoids integer division: with 50 words, at least 20 must hold one of
    // the keys, since 20 * 100 equals 50 * 40.
    EXPECT_GE(nWeak * 100, static_cast<long>(words.size()) * 40) << "seed " << nSeed;
    EXPECT_GE(nEorR * 100, static_cast<long>(words.size()) * 40) << "seed " << nSeed;
  }
}

TEST(WeakTextMaker, ANewLearnerGetsHomeRowWords) {
  // An empty statistics list stands for a learner who has typed nothing yet; the text must still
  // have words.
  std::vector<std::string> words = Words(Maker().MakeEnglish({}, 5));
  ASSERT_FALSE(words.empty());
  for (const std::string& w : words) {
    EXPECT_EQ(w.find_first_not_of("asdfjkl;"), std::string::npos) << w;
  }
}

TEST(WeakTextMaker, TheTextIsLaidOutLikeTheCourseAndRepeatsForTheSameSeed) {
  std::vector<CKeyStat> arr = EvenStats();
  // Index 4 is e, counting from a at 0.
  arr[4] = Stat('e', 300, 60, 300 * 250);
  const std::string strText = Maker().MakeEnglish(arr, 9);
  EXPECT_EQ(strText, Maker().MakeEnglish(arr, 9));
  EXPECT_NE(strText, Maker().MakeEnglish(arr, 10));
  EXPECT_EQ(strText.find("  "), std::string::npos);
  // Every line but the last ends with a space before CR LF; lines fit 60.
  std::size_t nStart = 0;
  while (nStart < strText.size()) {
    const std::size_t nEnd = strText.find("\r\n", nStart);
    // Without this stop, a missing line end would make nEnd + 2 wrap around to 1 and the loop
    // would start over near the beginning of the text.
    ASSERT_NE(nEnd, std::string::npos);
    const std::string strLine = strText.substr(nStart, nEnd - nStart);
    const bool bLast = nEnd + 2 == strText.size();
    // Tests both directions at once: a line before the last must end in a space, and the last must
    // not.
    EXPECT_EQ(!strLine.empty() && strLine.back() == ' ', !bLast) << strLine;
    // The extra one is for the space before the line end, which does not count towards the width.
    EXPECT_LE(strLine.size(), static_cast<std::size_t>(CWeakTextMaker::kLineWidth) + 1);
    nStart = nEnd + 2;
  }
}

TEST(WeakTextMaker, TheWubiReviewRepeatsEachDueCharacterThreeTimes) {
  // With nothing due the result is wholly empty, without even a line end.
  EXPECT_EQ(CWeakTextMaker::MakeWubiReview({}), "");
  // The last character once more: the Wubi line ends a text on the cell of
  // its last coded character without showing it.
  EXPECT_EQ(CWeakTextMaker::MakeWubiReview({"\xBE\xAD"}), "\xBE\xAD\xBE\xAD\xBE\xAD\xBE\xAD\r\n");
  // Only the final character gets the fourth copy: the first appears three times, then a space,
  // then the second four times. The bytes are GBK, two to a character.
  EXPECT_EQ(CWeakTextMaker::MakeWubiReview({"\xBE\xAD", "\xBA\xEC"}),
            "\xBE\xAD\xBE\xAD\xBE\xAD \xBA\xEC\xBA\xEC\xBA\xEC\xBA\xEC\r\n");
}

// The wait doubles with the box: 1 day in box 1, then 2, 4 and 8. It counts from the day of the
// review, so a clean review on day +3 leads to box 3 and a due day of +7.
TEST(ReviewQueue, ACharacterClimbsTheBoxesOnCleanReviewsAndFallsBackOnAnError) {
  const std::int64_t nToday = 20000;
  CReviewCard card = CReviewQueue::NewCard("\xBE\xAD", nToday);
  EXPECT_FALSE(CReviewQueue::IsDue(card, nToday));
  EXPECT_TRUE(CReviewQueue::IsDue(card, nToday + 1));

  // Typed right before it is due: nothing moves.
  EXPECT_TRUE(CReviewQueue::Apply(card, false, nToday));
  EXPECT_EQ(card.m_nBox, 1);
  EXPECT_EQ(card.m_nDueDay, nToday + 1);

  // bStays is the expected result of Apply, false once the card leaves the book. The loop stops
  // there, so the box and due day in that last row are not compared.
  struct Step { std::int64_t nDay; int nBox; std::int64_t nDue; bool bStays; };
  const Step steps[] = {
      {nToday + 1, 2, nToday + 3, true},
      {nToday + 3, 3, nToday + 7, true},
      {nToday + 7, 4, nToday + 15, true},
      {nToday + 15, 4, nToday + 15, false},  // the fourth clean review: out of the book
  };
  for (const Step& s : steps) {
    EXPECT_EQ(CReviewQueue::Apply(card, false, s.nDay), s.bStays) << s.nDay;
    if (!s.bStays) break;
    EXPECT_EQ(card.m_nBox, s.nBox);
    EXPECT_EQ(card.m_nDueDay, s.nDue);
  }

  CReviewCard again = CReviewQueue::NewCard("\xBE\xAD", nToday);
  CReviewQueue::Apply(again, false, nToday + 1);
  CReviewQueue::Apply(again, false, nToday + 3);
  EXPECT_EQ(again.m_nBox, 3);
  // The card is not due until day +7, yet an error on day +4 counts at once. Early clean typing is
  // ignored, early mistakes are not.
  EXPECT_TRUE(CReviewQueue::Apply(again, true, nToday + 4));
  EXPECT_EQ(again.m_nBox, 1);
  EXPECT_EQ(again.m_nDueDay, nToday + 5);
}

namespace {

const std::string kJing = "\xBE\xAD";  // 经

// One Wubi exercise that typed 经 once, right or wrong, on the given day.
CExerciseRecord JingExercise(std::int64_t nDay, bool bWrong) {
  CExerciseRecord rec;
  rec.m_row.m_nCourse = 0;
  rec.m_row.m_nLesson = 1;
  rec.m_row.m_nExercise = 3;
  // Ten in the morning of the given day, in seconds since the epoch, so the exercise falls well
  // inside that day.
  rec.m_row.m_nWhen = nDay * 86400 + 10 * 3600;
  rec.m_row.m_nChars = 1;
  CCharTally chr;
  chr.m_strChar = kJing;
  chr.m_nAttempts = 3;
  chr.m_nErrors = bWrong ? 1 : 0;
  chr.m_nTotalMs = 2400;
  rec.m_arrChars.push_back(chr);
  return rec;
}

}  // namespace

TEST(ReviewBook, TheStoreKeepsEachMistypedCharacterInItsBoxUntilItLeavesTheBook) {
  CLearnerStore store;
  std::string strMessage;
  // SQLite keeps this database in memory, so the test leaves no file behind and starts empty.
  ASSERT_TRUE(store.Open(":memory:", &strMessage)) << strMessage;
  // The quote, semicolon and comment marker would break a statement if the name were pasted into
  // its SQL text, so each store call with this user also checks that it is handled as plain data.
  const std::string strUser = "li'; --";
  const std::int64_t nDay = 20440;

  ASSERT_TRUE(store.WriteExercise(strUser, JingExercise(nDay, true)));
  std::vector<CReviewCard> arr = store.GetReviewCards(strUser);
  ASSERT_EQ(arr.size(), 1u);
  EXPECT_EQ(arr[0].m_strChar, kJing);
  EXPECT_EQ(arr[0].m_nBox, 1);
  EXPECT_FALSE(CReviewQueue::IsDue(arr[0], nDay));
  EXPECT_TRUE(CReviewQueue::IsDue(arr[0], nDay + 1));

  struct Step { std::int64_t nDay; bool bWrong; int nBox; std::int64_t nDue; };
  const Step steps[] = {
      {nDay + 1, false, 2, nDay + 3},
      {nDay + 2, false, 2, nDay + 3},   // not due yet: unchanged
      {nDay + 3, false, 3, nDay + 7},
      {nDay + 7, true, 1, nDay + 8},    // wrong again: back to box 1
      {nDay + 8, false, 2, nDay + 10},
      {nDay + 10, false, 3, nDay + 14},
      {nDay + 14, false, 4, nDay + 22},
  };
  // Each round builds on the card the round before left in the store, so the rows must stay in
  // order of day.
  for (const Step& s : steps) {
    ASSERT_TRUE(store.WriteExercise(strUser, JingExercise(s.nDay, s.bWrong)));
    arr = store.GetReviewCards(strUser);
    ASSERT_EQ(arr.size(), 1u) << s.nDay;
    EXPECT_EQ(arr[0].m_nBox, s.nBox) << s.nDay;
    EXPECT_EQ(arr[0].m_nDueDay, s.nDue) << s.nDay;
  }
  // A clean review of a box 4 card on its due day removes it from the book.
  ASSERT_TRUE(store.WriteExercise(strUser, JingExercise(nDay + 22, false)));
  EXPECT_TRUE(store.GetReviewCards(strUser).empty());

  // Typed right without ever being wrong, a character never enters the book;
  // clearing the Wubi statistics empties it.
  ASSERT_TRUE(store.WriteExercise("other", JingExercise(nDay, false)));
  EXPECT_TRUE(store.GetReviewCards("other").empty());
  ASSERT_TRUE(store.WriteExercise("other", JingExercise(nDay, true)));
  // Clearing course 1 must leave the card alone; cards belong to course 0, the course JingExercise
  // records.
  ASSERT_TRUE(store.ClearUser("other", 1));
  EXPECT_EQ(store.GetReviewCards("other").size(), 1u);
  ASSERT_TRUE(store.ClearUser("other", 0));
  EXPECT_TRUE(store.GetReviewCards("other").empty());
}

TEST(LearnerDays, CalendarDatesAndDayNumbersAgree) {
  struct Case { std::int64_t nYear; int nMonth; int nDay; std::int64_t nNumber; };
  // The dates sit where day arithmetic tends to slip: the epoch and the day before it, the leap
  // day of 2000, and 1 March 2100, which follows 28 February because 2100 is no leap year.
  const Case cases[] = {{1970, 1, 1, 0}, {1969, 12, 31, -1}, {2000, 2, 29, 11016}, {2026, 1, 5, 20458},
                        {2100, 3, 1, 47541}};
  for (const Case& c : cases) {
    EXPECT_EQ(DayOfCivil(c.nYear, c.nMonth, c.nDay), c.nNumber) << c.nYear << "-" << c.nMonth << "-" << c.nDay;
    const CCivilDate date = CivilOfDay(c.nNumber);
    EXPECT_EQ(date.m_nYear, c.nYear);
    EXPECT_EQ(date.m_nMonth, c.nMonth);
    EXPECT_EQ(date.m_nDay, c.nDay);
  }
  // The last second of a day still belongs to it.
  EXPECT_EQ(DayOf(20458 * 86400 + 86399), 20458);
  // One second before the epoch is day -1. Plain integer division would round towards zero and
  // give day 0.
  EXPECT_EQ(DayOf(-1), -1);
}
