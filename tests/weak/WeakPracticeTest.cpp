/*
 * Exercises the adaptive practice of a typing course. Key statistics go into CWeakTextMaker, which
 * gives back a text and the keys it aims at; mistyped characters become CReviewQueue cards, are
 * kept by CLearnerStore and come back from CWeakPractice as a titled review. The English tests
 * start from even statistics, worsen a few keys and judge the resulting words by their share and
 * shape, which leaves the choice of words to the seed. The review tests pass day numbers in
 * explicitly and replay exercises in date order, since a card's box and due day depend on what
 * came before. Chinese text is handled as GBK bytes and turned into UTF-8 for comparison with
 * readable literals.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "learner/CExerciseRecorder.h"
#include "learner/CKeyInPlace.h"
#include "learner/CLearnerStore.h"
#include "learner/CReviewQueue.h"
#include "learner/CSeededRandom.h"
#include "learner/CWeakPractice.h"
#include "learner/CWeakTextMaker.h"
#include "learner/EnglishVocabulary.h"
#include "learner/LearnerDays.h"
#include "platform/gfx/CGbk.h"

namespace {

// Splits at any white space, so the spaces and CR LF of the layout disappear and no word is ever
// empty. Tests that read w[0] or w.back() depend on that.
std::vector<std::string> Words(const std::string& strText) {
  std::istringstream in(strText);
  std::vector<std::string> arr;
  std::string w;
  while (in >> w) arr.push_back(w);
  return arr;
}

// nMs is the time of all presses together, not of one. Callers therefore write presses times pace:
// 200 * 180 stands for 200 presses at 180 ms.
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
  // The entries stand in alphabetical order, so arr['e' - 'a'] is the entry of e and a test can
  // overwrite it in place. Punctuation has to be appended after z to keep those indexes right. The
  // even rate is 4 errors in 200, or 2 percent.
  std::vector<CKeyStat> arr;
  for (char c = 'a'; c <= 'z'; ++c) arr.push_back(Stat(c, 200, 4, 200 * 180));
  return arr;
}

// Makes a new maker at each call, so two texts compared in a test cannot depend on something one
// maker remembers from the other.
CWeakTextMaker Maker() {
  return CWeakTextMaker({kEnglishVocabulary, kEnglishVocabularySize}, {kEnglishLessonKeys, kEnglishLessonCount});
}

// Lessons first ... last done, as the record's bits.
std::uint32_t Lessons(int nFirst, int nLast) {
  // Lesson n sits in bit n - 1: Lessons(1, 3) is binary 111, or 7, and Lessons(9, 9) is 1 << 8, or
  // 256. Lessons count from 1; a first lesson of 0 would shift by a negative amount. A first above
  // the last gives 0, no lesson done.
  std::uint32_t n = 0;
  for (int i = nFirst; i <= nLast; ++i) n |= 1u << (i - 1);
  return n;
}

// The low twenty bits, the same value as Lessons(1, 20).
constexpr std::uint32_t kAllLessons = (1u << 20) - 1;

// Drops the aimed keys. Tests that compare words with the aim call MakeEnglish themselves.
std::vector<std::string> EnglishWords(const std::vector<CKeyStat>& arr, std::uint32_t nLessons, std::uint64_t nSeed) {
  return Words(Maker().MakeEnglish(arr, nLessons, nSeed).m_strText);
}

std::size_t CountWords(const std::vector<std::string>& arr, const std::function<bool(const std::string&)>& test) {
  return static_cast<std::size_t>(std::count_if(arr.begin(), arr.end(), test));
}

}  // namespace

// The raw rates alone would put q first, with 100 percent errors at 900 ms a press, while e has 20
// percent errors at the common pace. The expected order thus holds only if the number of presses
// weighs in the score.
TEST(WeakTextMaker, ErrorsAndSlownessRankAKeyWeakButAFewPressesDoNot) {
  std::vector<CKeyStat> arr = EvenStats();
  arr['e' - 'a'] = Stat('e', 200, 40, 200 * 180);   // many errors
  arr['r' - 'a'] = Stat('r', 200, 4, 200 * 400);    // slow
  arr['q' - 'a'] = Stat('q', 2, 2, 2 * 900);        // typed twice, both wrong
  std::vector<CWeakTextMaker::CKeyWeakness> rank = CWeakTextMaker::RankKeys(arr);
  // The lines below index the first three ranks, so a shorter list has to end the test here.
  ASSERT_GE(rank.size(), 3u);
  EXPECT_EQ(rank[0].m_chKey, 'e');
  // r needs to be somewhere in the top three, not exactly second, because the place of q relative
  // to r is left open.
  const std::string strTop = {rank[0].m_chKey, rank[1].m_chKey, rank[2].m_chKey};
  EXPECT_NE(strTop.find('r'), std::string::npos) << strTop;
  // Two presses move q above average, not above a key with 40 errors in 200.
  auto q = std::find_if(rank.begin(), rank.end(), [](const auto& k) { return k.m_chKey == 'q'; });
  ASSERT_NE(q, rank.end());
  EXPECT_LT(q->m_dScore, rank[0].m_dScore);
}

TEST(WeakTextMaker, MostWordsHoldOneOfTheWeakestKeys) {
  std::vector<CKeyStat> arr = EvenStats();
  arr['e' - 'a'] = Stat('e', 300, 60, 300 * 250);
  arr['r' - 'a'] = Stat('r', 300, 50, 300 * 250);
  // A share measured on one seed could pass by chance, so the same statistics are tried with
  // several.
  for (std::uint64_t nSeed : {1u, 2u, 77u}) {
    const CWeakTextMaker::CEnglishText text = Maker().MakeEnglish(arr, Lessons(1, 18), nSeed);
    std::vector<std::string> words = Words(text.m_strText);
    ASSERT_GE(words.size(), 50u);
    ASSERT_EQ(text.m_strAim.size(), 3u);
    // Just the first two aimed keys are fixed by the statistics. The third comes from letters that
    // are all equally good, so the test does not name it.
    EXPECT_EQ(text.m_strAim.substr(0, 2), "er") << "seed " << nSeed;
    const std::size_t nWeak = CountWords(words, [&](const std::string& w) {
      // find_first_of matches any single character of the aim, not the aim as a sequence: with
      // "er" and a third key, one of the three in the word is enough.
      return w.find_first_of(text.m_strAim) != std::string::npos;
    });
    const std::size_t nEorR = CountWords(words, [](const std::string& w) { return w.find_first_of("er") != std::string::npos; });
    // The share is compared in whole numbers, without division: 50 words need at least 20 that
    // hold an aimed key, as 20 * 100 equals 50 * 40.
    EXPECT_GE(nWeak * 100, words.size() * 40) << "seed " << nSeed;
    EXPECT_GE(nEorR * 100, words.size() * 40) << "seed " << nSeed;
  }
}

TEST(WeakTextMaker, WordsKeepToTheKeysOfTheLessonsDone) {
  // Statistics of every letter (free practice types them all), e and r the
  // worst: only what the lessons done and the home row teach comes.
  std::vector<CKeyStat> arr = EvenStats();
  // The error rates are 30 percent for e, 27 for r and 60 for the comma. The comma is the worst of
  // all, yet it may lead the aim only in the case whose lessons teach it.
  arr['e' - 'a'] = Stat('e', 300, 90, 300 * 250);
  arr['r' - 'a'] = Stat('r', 300, 80, 300 * 250);
  arr.push_back(Stat(',', 100, 60, 100 * 300));
  // pszKeys lists every character that may appear in the text or in the aim. pszAimStart is the
  // beginning the aim must have; an empty one leaves the aim open.
  struct Case { std::uint32_t nLessons; const char* pszKeys; const char* pszAimStart; };
  const Case cases[] = {
      {0, "asdfjkl;", ""},
      {Lessons(1, 1), "asdfjkl;", ""},               // A S J K: all on the home row
      {Lessons(1, 3), "asdfjkl;ei", "e"},
      {Lessons(1, 4), "asdfjkl;eiru", "er"},
      {Lessons(9, 9), "asdfjkl;c,", ","},            // a lesson done out of order
  };
  for (const Case& c : cases) {
    for (std::uint64_t nSeed : {3u, 4u}) {
      const CWeakTextMaker::CEnglishText text = Maker().MakeEnglish(arr, c.nLessons, nSeed);
      const std::vector<std::string> words = Words(text.m_strText);
      ASSERT_GE(words.size(), 50u) << c.pszKeys;
      // find_first_not_of returns npos when the whole word is made of allowed keys, so any other
      // character, punctuation included, fails the word that holds it.
      for (const std::string& w : words) EXPECT_EQ(w.find_first_not_of(c.pszKeys), std::string::npos) << c.pszKeys << ": " << w;
      // rfind with position 0 can match at the start alone, which makes it a test for a prefix.
      // For the aim "er;" and the start "er" it returns 0; an empty start matches any aim.
      EXPECT_EQ(text.m_strAim.rfind(c.pszAimStart, 0), 0u) << c.pszKeys << ": aims at " << text.m_strAim;
      EXPECT_EQ(text.m_strAim.find_first_not_of(c.pszKeys), std::string::npos) << c.pszKeys << ": aims at " << text.m_strAim;
    }
  }
}

TEST(WeakTextMaker, AWeakCommaIsTypedAfterWords) {
  // Lessons 1-9 done; the comma wrong 95 times in 100, the letters even.
  std::vector<CKeyStat> arr;
  // Unlike EvenStats, this leaves some letters, such as p and q, without any entry. The comma must
  // still lead the aim when every lesson counts as done.
  for (char c : std::string("asdfjkl;eiruthgbnvmc")) arr.push_back(Stat(c, 200, 4, 200 * 180));
  arr.push_back(Stat(',', 100, 95, 100 * 300));
  for (std::uint32_t nLessons : {Lessons(1, 9), Lessons(1, 16), kAllLessons}) {
    for (std::uint64_t nSeed : {1u, 2u, 3u, 4u}) {
      const CWeakTextMaker::CEnglishText text = Maker().MakeEnglish(arr, nLessons, nSeed);
      ASSERT_FALSE(text.m_strAim.empty());
      EXPECT_EQ(text.m_strAim[0], ',');
      const std::vector<std::string> words = Words(text.m_strText);
      ASSERT_GE(words.size(), 50u);
      const std::size_t nCommas = CountWords(words, [](const std::string& w) { return w.find(',') != std::string::npos; });
      // 30 percent of the words, so a text of 50 words needs 15 with a comma.
      EXPECT_GE(nCommas * 100, words.size() * 30) << "seed " << nSeed << ": " << text.m_strText;
      // In place: after a word, never on its own or inside one.
      for (const std::string& w : words) {
        const std::size_t at = w.find(',');
        if (at != std::string::npos) {
          // find gives the first comma, so demanding that it is also the last character rules out
          // a second one: in "ask,," it is found at 3 while the size is 5. A comma alone fails on
          // at > 0.
          EXPECT_TRUE(at > 0 && at + 1 == w.size()) << w;
        }
      }
    }
  }
}

TEST(WeakTextMaker, KeysWithoutWordsArePractisedInPlace) {
  // Each weak key, with every lesson done: how the words that carry it look.
  struct Case {
    char chKey;
    // Called just for words that contain chKey, so it judges the form of the word and not whether
    // the key is there.
    std::function<bool(const std::string&)> carries;
  };
  // The apostrophe counts as part of a word, so "don't." passes as a word with its full stop. The
  // cast is needed because std::isalpha is undefined for negative char values.
  auto isWord = [](const std::string& w) {
    return !w.empty() && std::all_of(w.begin(), w.end(), [](char c) { return std::isalpha(static_cast<unsigned char>(c)) || c == '\''; });
  };
  // Several of these lambdas hold isWord by reference, which works because both live until the end
  // of this test. The forms are strict about position: a hyphen needs something on both sides,
  // brackets and quotes must enclose at least one character, and a number has at most four digits
  // and starts with 0 only when it is the single digit 0.
  const Case cases[] = {
      {'.', [&](const std::string& w) { return w.size() > 1 && w.back() == '.' && isWord(w.substr(0, w.size() - 1)); }},
      {'7', [](const std::string& w) { return w.find_first_not_of("0123456789") == std::string::npos && w.size() <= 4 && (w.size() == 1 || w[0] != '0'); }},
      {'[', [&](const std::string& w) { return w.size() > 2 && w.front() == '[' && w.back() == ']' && isWord(w.substr(1, w.size() - 2)); }},
      {')', [&](const std::string& w) { return w.size() > 2 && w.front() == '(' && w.back() == ')'; }},
      {'-', [&](const std::string& w) { const std::size_t at = w.find('-'); return at != std::string::npos && at > 0 && at + 1 < w.size(); }},
      {'"', [&](const std::string& w) { return w.size() > 2 && w.front() == '"' && w.back() == '"'; }},
      {'?', [&](const std::string& w) { return w.size() > 1 && w.back() == '?'; }},
  };
  for (const Case& c : cases) {
    // Fresh statistics for each case, so that one key at a time is weak, here with 80 errors in
    // 100 presses.
    std::vector<CKeyStat> arr = EvenStats();
    arr.push_back(Stat(c.chKey, 100, 80, 100 * 300));
    const std::vector<std::string> words = EnglishWords(arr, kAllLessons, 11);
    const std::size_t nCarrying = CountWords(words, [&](const std::string& w) { return w.find(c.chKey) != std::string::npos; });
    EXPECT_GE(nCarrying * 100, words.size() * 30) << c.chKey;
    for (const std::string& w : words) {
      if (w.find(c.chKey) != std::string::npos) {
        EXPECT_TRUE(c.carries(w)) << c.chKey << ": " << w;
      }
    }
  }
}

TEST(WeakTextMaker, CapitalsComeOnceTheyAreTaught) {
  // The history counts a capital under its letter: a weak letter's words
  // start capitalised now and then after the capitals lesson, never before.
  std::vector<CKeyStat> arr = EvenStats();
  arr['t' - 'a'] = Stat('t', 300, 90, 300 * 250);
  // Looks at the first character alone. Reading w[0] needs no check for an empty word, as Words
  // yields none.
  auto capitals = [](const std::vector<std::string>& words) {
    return CountWords(words, [](const std::string& w) { return std::isupper(static_cast<unsigned char>(w[0])) != 0; });
  };
  const std::vector<std::string> before = EnglishWords(arr, Lessons(1, 18), 5);
  EXPECT_EQ(capitals(before), 0u);
  // Statistics and seed are the same as for the text before; the bit of lesson 19 is the one
  // difference, so the capitals must come from it.
  const CWeakTextMaker::CEnglishText text = Maker().MakeEnglish(arr, Lessons(1, 19), 5);
  ASSERT_EQ(text.m_strAim.substr(0, 1), "t");
  const std::vector<std::string> after = Words(text.m_strText);
  EXPECT_GE(capitals(after), 10u);
  std::size_t nT = 0;
  for (const std::string& w : after) {
    // Words in lower case are skipped. For each capitalised one the lower-case form of its first
    // letter must be an aimed key, so a word is not capitalised for a letter that is not being
    // practised.
    if (std::isupper(static_cast<unsigned char>(w[0])) == 0) continue;
    nT += w[0] == 'T' ? 1 : 0;
    EXPECT_NE(text.m_strAim.find(static_cast<char>(std::tolower(static_cast<unsigned char>(w[0])))), std::string::npos) << w;
  }
  EXPECT_GE(nT, 10u);
}

TEST(WeakTextMaker, ANewLearnerGetsHomeRowWords) {
  // No statistics and no lessons: there is nothing to rank, so the aim stays empty, but the text
  // must still have its full length.
  const CWeakTextMaker::CEnglishText text = Maker().MakeEnglish({}, 0, 5);
  const std::vector<std::string> words = Words(text.m_strText);
  ASSERT_GE(words.size(), 50u);
  EXPECT_TRUE(text.m_strAim.empty());
  for (const std::string& w : words) {
    EXPECT_EQ(w.find_first_not_of("asdfjkl;"), std::string::npos) << w;
  }
  // Lessons done without statistics yet: the taught keys alike.
  for (const std::string& w : EnglishWords({}, Lessons(1, 5), 5))
    EXPECT_EQ(w.find_first_not_of("asdfjkl;eiruty"), std::string::npos) << w;
}

TEST(WeakTextMaker, TheTextIsLaidOutLikeTheCourseAndRepeatsForTheSameSeed) {
  std::vector<CKeyStat> arr = EvenStats();
  // Index 4 is e in the alphabetical order of EvenStats.
  arr[4] = Stat('e', 300, 60, 300 * 250);
  arr.push_back(Stat('.', 100, 60, 100 * 300));
  const std::string strText = Maker().MakeEnglish(arr, kAllLessons, 9).m_strText;
  // Each call has its own maker, so the equal texts show that the seed, together with the
  // statistics and lessons, settles the result.
  EXPECT_EQ(strText, Maker().MakeEnglish(arr, kAllLessons, 9).m_strText);
  EXPECT_NE(strText, Maker().MakeEnglish(arr, kAllLessons, 10).m_strText);
  EXPECT_EQ(strText.find("  "), std::string::npos);
  // Every line but the last ends with a space before CR LF; lines fit 60.
  std::size_t nStart = 0;
  // Takes one line per round and moves past its CR LF. The assertion inside also covers the end of
  // the text: a last line without CR LF would make find return npos and stop the test.
  while (nStart < strText.size()) {
    const std::size_t nEnd = strText.find("\r\n", nStart);
    ASSERT_NE(nEnd, std::string::npos);
    const std::string strLine = strText.substr(nStart, nEnd - nStart);
    // The last line is the one whose CR LF ends the text. The check below compares two truth
    // values, so a missing space on an inner line fails just as a space on the last line does.
    const bool bLast = nEnd + 2 == strText.size();
    EXPECT_EQ(!strLine.empty() && strLine.back() == ' ', !bLast) << strLine;
    // The extra 1 is the space before CR LF, which is not counted in the line width.
    EXPECT_LE(strLine.size(), static_cast<std::size_t>(CWeakTextMaker::kLineWidth) + 1);
    nStart = nEnd + 2;
  }
}

TEST(WeakTextMaker, NumbersHoldTheirDigitAndStartWithNoZero) {
  for (std::uint64_t nSeed = 0; nSeed < 200; ++nSeed) {
    CSeededRandom rng(nSeed);
    // Seeds 0 to 199 taken modulo 10 try each digit with twenty different generators, including 0,
    // the one that could end up in front.
    const char chDigit = static_cast<char>('0' + nSeed % 10);
    const std::string strNumber = CKeyInPlace::Number(chDigit, "0123456789", rng);
    ASSERT_FALSE(strNumber.empty());
    EXPECT_LE(strNumber.size(), 4u);
    EXPECT_NE(strNumber.find(chDigit), std::string::npos) << strNumber;
    EXPECT_EQ(strNumber.find_first_not_of("0123456789"), std::string::npos) << strNumber;
    // The number 0 itself is valid, so the rule on the leading digit applies from two digits on.
    if (strNumber.size() > 1) {
      EXPECT_NE(strNumber[0], '0') << strNumber;
    }
  }
}

TEST(WeakPracticePlan, TheAimLineNamesTheKeysAsTheKeyboardDoes) {
  // Letters are shown in upper case with a space between keys, while punctuation stays as it is.
  // An empty aim gets a phrase for the keys learned so far instead of an empty list.
  EXPECT_EQ(gbk::ToUtf8(CWeakPractice::AimLine("er,")), "本次练习重点：E R ,");
  EXPECT_EQ(gbk::ToUtf8(CWeakPractice::AimLine(";")), "本次练习重点：;");
  EXPECT_EQ(gbk::ToUtf8(CWeakPractice::AimLine("")), "本次练习重点：学过的键");
}

TEST(WeakTextMaker, TheWubiReviewRepeatsEachDueCharacterThreeTimes) {
  EXPECT_EQ(CWeakTextMaker::MakeWubiReview({}), "");
  // The last character once more: the Wubi line ends a text on the cell of
  // its last coded character without showing it.
  EXPECT_EQ(CWeakTextMaker::MakeWubiReview({"\xBE\xAD"}), "\xBE\xAD\xBE\xAD\xBE\xAD\xBE\xAD\r\n");
  // Two characters make groups of 3 and 4: the additional copy goes to the end of the whole text,
  // not to each group.
  EXPECT_EQ(CWeakTextMaker::MakeWubiReview({"\xBE\xAD", "\xBA\xEC"}),
            "\xBE\xAD\xBE\xAD\xBE\xAD \xBA\xEC\xBA\xEC\xBA\xEC\xBA\xEC\r\n");
}

TEST(WeakTextMaker, ADueWordStandsAloneBetweenSpaces) {
  const std::string strWord = "\xD6\xD0\xB9\xFA";  // 中国
  // Each repeat its own unit, so the Wubi line types it by its phrase code;
  // the word once more for the last cell.
  EXPECT_EQ(CWeakTextMaker::MakeWubiReview({"\xBE\xAD", strWord}),
            "\xBE\xAD\xBE\xAD\xBE\xAD " + strWord + " " + strWord + " " + strWord + " " + strWord + "\r\n");
}

TEST(ReviewQueue, ACharacterClimbsTheBoxesOnCleanReviewsAndFallsBackOnAnError) {
  const std::int64_t nToday = 20000;
  // A new card starts in box 1 and is due on the day after the mistake, not on the same day.
  CReviewCard card = CReviewQueue::NewCard("\xBE\xAD", nToday);
  EXPECT_FALSE(CReviewQueue::IsDue(card, nToday));
  EXPECT_TRUE(CReviewQueue::IsDue(card, nToday + 1));

  // Typed right before it is due: nothing moves.
  EXPECT_TRUE(CReviewQueue::Apply(card, false, nToday));
  EXPECT_EQ(card.m_nBox, 1);
  EXPECT_EQ(card.m_nDueDay, nToday + 1);

  struct Step { std::int64_t nDay; int nBox; std::int64_t nDue; bool bStays; };
  // The waiting time doubles with the box: 2 days in box 2 (day 1 to 3), 4 in box 3 (3 to 7) and 8
  // in box 4 (7 to 15). The same card goes through all rows, so their order matters.
  const Step steps[] = {
      {nToday + 1, 2, nToday + 3, true},
      {nToday + 3, 3, nToday + 7, true},
      {nToday + 7, 4, nToday + 15, true},
      {nToday + 15, 4, nToday + 15, false},  // the fourth clean review: out of the book
  };
  for (const Step& s : steps) {
    EXPECT_EQ(CReviewQueue::Apply(card, false, s.nDay), s.bStays) << s.nDay;
    // Once the card has left the book its box and due day mean nothing more, so the values in that
    // row are not compared.
    if (!s.bStays) break;
    EXPECT_EQ(card.m_nBox, s.nBox);
    EXPECT_EQ(card.m_nDueDay, s.nDue);
  }

  CReviewCard again = CReviewQueue::NewCard("\xBE\xAD", nToday);
  CReviewQueue::Apply(again, false, nToday + 1);
  CReviewQueue::Apply(again, false, nToday + 3);
  EXPECT_EQ(again.m_nBox, 3);
  // The card is not due before day 7, yet the error on day 4 counts at once. A clean review waits
  // for the due day; a mistake does not. It returns to box 1 and is due the next day, day 5.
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
  // Seconds since the epoch: the start of the day plus ten hours, well inside it, so the exercise
  // belongs to nDay.
  rec.m_row.m_nWhen = nDay * 86400 + 10 * 3600;
  rec.m_row.m_nChars = 1;
  CCharTally chr;
  chr.m_strChar = kJing;
  // Three attempts with one error already make the exercise a wrong one for this character; the
  // two right attempts do not outweigh it.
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
  // The name ":memory:" asks for a database in memory, so the test starts with an empty book and
  // leaves no file behind.
  ASSERT_TRUE(store.Open(":memory:", &strMessage)) << strMessage;
  // The quote and the SQL comment marks are part of the name. The cards are found again only if
  // the store takes it as plain data in both writing and reading.
  const std::string strUser = "li'; --";
  const std::int64_t nDay = 20440;

  ASSERT_TRUE(store.WriteExercise(strUser, JingExercise(nDay, true)));
  std::vector<CReviewCard> arr = store.GetReviewCards(strUser);
  ASSERT_EQ(arr.size(), 1u);
  EXPECT_EQ(arr[0].m_strChar, kJing);
  EXPECT_EQ(arr[0].m_nBox, 1);
  EXPECT_FALSE(CReviewQueue::IsDue(arr[0], nDay));
  EXPECT_TRUE(CReviewQueue::IsDue(arr[0], nDay + 1));

  // Each row gives one exercise and the card expected after it. The store carries the card from
  // row to row, so a row cannot be moved or dropped without changing those below.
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
  for (const Step& s : steps) {
    ASSERT_TRUE(store.WriteExercise(strUser, JingExercise(s.nDay, s.bWrong)));
    arr = store.GetReviewCards(strUser);
    // A repeated mistake must change the card already there. A second card for the same character
    // would show up here.
    ASSERT_EQ(arr.size(), 1u) << s.nDay;
    EXPECT_EQ(arr[0].m_nBox, s.nBox) << s.nDay;
    EXPECT_EQ(arr[0].m_nDueDay, s.nDue) << s.nDay;
  }
  // The fourth clean review since the mistake on day 7, after days 8, 10 and 14. It comes on the
  // due day of box 4, so the card leaves the book.
  ASSERT_TRUE(store.WriteExercise(strUser, JingExercise(nDay + 22, false)));
  EXPECT_TRUE(store.GetReviewCards(strUser).empty());

  // Typed right without ever being wrong, a character never enters the book;
  // clearing the Wubi statistics empties it.
  ASSERT_TRUE(store.WriteExercise("other", JingExercise(nDay, false)));
  EXPECT_TRUE(store.GetReviewCards("other").empty());
  ASSERT_TRUE(store.WriteExercise("other", JingExercise(nDay, true)));
  // Clearing course 1 must leave the card alone, because the cards belong to course 0, the course
  // that JingExercise writes.
  ASSERT_TRUE(store.ClearUser("other", 1));
  EXPECT_EQ(store.GetReviewCards("other").size(), 1u);
  ASSERT_TRUE(store.ClearUser("other", 0));
  EXPECT_TRUE(store.GetReviewCards("other").empty());
}

// 词组练习 through the recorder and the store: a word typed wrong is due in
// the next day's review, and the review holds it as a word; the mistake
// book's list of characters does not.
TEST(ReviewBook, AMistypedWordAppearsInTheNextDaysReview) {
  CLearnerStore store;
  std::string strMessage;
  ASSERT_TRUE(store.Open(":memory:", &strMessage)) << strMessage;
  const std::string strWord = "\xD6\xD0\xB9\xFA";  // 中国
  const std::int64_t nDay = 20440;
  CExerciseRecorder recorder;
  recorder.Begin(0, 0, 12, 0, false, 0);
  // The word is typed with t in place of the last g and judged wrong; the single character after
  // it is right. That is why one word is expected in the record below.
  recorder.OnCharJudged(strWord, "khlg", "khlt", false, 1000);
  recorder.OnCharJudged("\xBE\xAD", "xca", "xca", true, 2000);
  const CExerciseRecord rec = recorder.Finish(3000, nDay * 86400 + 3600, 2, 40, 50, 0);
  ASSERT_EQ(rec.m_arrWords.size(), 1u);
  ASSERT_TRUE(store.WriteExercise("Li", rec));

  EXPECT_EQ(CWeakPractice::Make(store, "Li", 0, nDay, 1, kAllLessons).m_strText, "") << "not due the same day";
  const CWeakPracticePlan plan = CWeakPractice::Make(store, "Li", 0, nDay + 1, 1, kAllLessons);
  EXPECT_EQ(plan.m_nDue, 1);
  EXPECT_TRUE(plan.m_bWords);
  // Four copies of one word: the three repeats and the closing one. Words splits them, so this
  // also shows that spaces stand between them.
  EXPECT_EQ(Words(plan.m_strText), std::vector<std::string>(4, strWord));
  // A character takes two bytes in GBK and this word four, so a size of 2 shows that the word was
  // not counted as a character.
  for (const CCharStat& stat : store.GetCharStats("Li")) EXPECT_EQ(stat.m_strChar.size(), 2u);
}

TEST(LearnerDays, CalendarDatesAndDayNumbersAgree) {
  struct Case { std::int64_t nYear; int nMonth; int nDay; std::int64_t nNumber; };
  // The dates are the epoch, the day before it, the leap day of 2000, which is divisible by 400,
  // an ordinary day, and the first of March 2100, a year that is not a leap year although 4
  // divides it.
  const Case cases[] = {{1970, 1, 1, 0}, {1969, 12, 31, -1}, {2000, 2, 29, 11016}, {2026, 1, 5, 20458},
                        {2100, 3, 1, 47541}};
  for (const Case& c : cases) {
    EXPECT_EQ(DayOfCivil(c.nYear, c.nMonth, c.nDay), c.nNumber) << c.nYear << "-" << c.nMonth << "-" << c.nDay;
    const CCivilDate date = CivilOfDay(c.nNumber);
    EXPECT_EQ(date.m_nYear, c.nYear);
    EXPECT_EQ(date.m_nMonth, c.nMonth);
    EXPECT_EQ(date.m_nDay, c.nDay);
  }
  // The last second of a day still belongs to that day. One second before the epoch is day -1, so
  // the division must round down; rounding toward zero would give day 0.
  EXPECT_EQ(DayOf(20458 * 86400 + 86399), 20458);
  EXPECT_EQ(DayOf(-1), -1);
}

namespace {

// A store whose user typed each of the characters wrong on nDay.
void MistypeOn(CLearnerStore& store, const std::string& strUser, const std::vector<std::string>& arrChars,
               std::int64_t nDay) {
  CExerciseRecord rec = JingExercise(nDay, true);
  rec.m_arrChars.clear();
  for (const std::string& strChar : arrChars) rec.m_arrChars.push_back({strChar, 1, 1, 900});
  ASSERT_TRUE(store.WriteExercise(strUser, rec));
}

}  // namespace

TEST(WeakPracticePlan, TheReviewIsTitledWithItsCharactersAndTheEmptyOneNamesTheNextDay) {
  CLearnerStore store;
  std::string strMessage;
  ASSERT_TRUE(store.Open(":memory:", &strMessage)) << strMessage;
  const std::int64_t nDay = 20440;  // 2025-12-18
  std::vector<std::string> arrChars;
  for (const char8_t* psz : {u8"大", u8"古", u8"经", u8"的", u8"是", u8"中", u8"国", u8"人", u8"我", u8"在", u8"有", u8"和"}) {
    arrChars.push_back(gbk::Text(psz));
  }
  // The first two characters go in now, which keeps the first title short. The other ten follow
  // further down, mistyped on the same day.
  MistypeOn(store, "li", {arrChars.begin(), arrChars.begin() + 2}, nDay);
  CWeakPracticePlan plan = CWeakPractice::Make(store, "li", 0, nDay + 1, 0, 0);
  EXPECT_EQ(gbk::ToUtf8(plan.m_strTitle), "复习：大 古 · 上次打错的字");

  // The same day nothing is due: the box says when.
  plan = CWeakPractice::Make(store, "li", 0, nDay, 0, 0);
  EXPECT_TRUE(plan.m_strTitle.empty());
  EXPECT_EQ(plan.m_nNextDueDay, nDay + 1);
  struct Case {
    std::int64_t m_nToday;
    std::int64_t m_nNext;
    const char* m_pszSays;
  };
  // The message counts from today: one day ahead and two days ahead have words of their own, and
  // beyond that the number is given. 18 December plus 14 days is 1 January, so the date also has
  // to cross the end of the year. kNoDay stands for a book without cards.
  const Case arrCases[] = {
      {nDay, nDay + 1, "今天没有需要复习的字，下次复习在 12月19日（明天）。"},
      {nDay, nDay + 2, "今天没有需要复习的字，下次复习在 12月20日（后天）。"},
      {nDay, nDay + 14, "今天没有需要复习的字，下次复习在 1月1日（14 天后）。"},
      {nDay, CWeakPracticePlan::kNoDay, "今天没有需要复习的字，错字本里也没有要复习的字。"},
  };
  for (const Case& c : arrCases) {
    EXPECT_EQ(gbk::ToUtf8(CWeakPractice::NothingDueMessage(c.m_nToday, c.m_nNext)), c.m_pszSays);
  }

  // Many due: the first ten and how many; one reviewed right before comes
  // back as due again, not as a fresh mistake.
  MistypeOn(store, "li", {arrChars.begin() + 2, arrChars.end()}, nDay);
  CExerciseRecord right = JingExercise(nDay + 1, false);
  right.m_arrChars[0].m_strChar = arrChars[0];
  ASSERT_TRUE(store.WriteExercise("li", right));  // 大 up to box 2, due nDay + 3
  // On this day the eleven characters due since nDay + 1 and the one moved to nDay + 3 are all
  // due, which makes 12.
  plan = CWeakPractice::Make(store, "li", 0, nDay + 3, 0, 0);
  EXPECT_EQ(plan.m_nDue, 12);
  // The longest due first, as the review takes them.
  std::string strNamed;
  const std::vector<CReviewCard> arrCards = store.GetReviewCards("li");
  // Builds the expected names from the store's own order, joined by spaces, so the test does not
  // fix the order among cards due on the same day. The character with the later due day must come
  // last and so is not among the ten named.
  for (std::size_t i = 0; i < 10; ++i) strNamed += (i > 0 ? " " : "") + arrCards[i].m_strChar;
  EXPECT_EQ(arrCards.back().m_strChar, arrChars[0]);
  EXPECT_EQ(gbk::ToUtf8(plan.m_strTitle), "复习：" + gbk::ToUtf8(strNamed) + " 等 12 个字 · 打错过、今天该复习的字");
}
