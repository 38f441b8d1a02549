#pragma once
// What weak-spot practice gives a learner on a given day: the English text
// aimed at their weakest keys and pairs of keys among those taught, or the
// Wubi review of the characters due from their mistake book with a few
// characters more for their weakest pairs of code letters, with how many
// are due and how many are in the book. The analysis page starts it and the command-line
// report prints it, both from here, so the two always agree.
#include <climits>
#include <cstdint>
#include <string>
#include <vector>

#include "CLearnerStore.h"

struct CWeakPracticePlan {
  static constexpr std::int64_t kNoDay = INT64_MIN;

  std::string m_strText;  // GBK; empty when there is nothing to practise
  std::string m_strAim;   // GBK, English: the line that says what the text aims at
  // GBK: what the practice is of and why, as its screen shows it over the
  // text ("复习：大 古 · 上次打错的字"); empty when there is nothing to practise.
  std::string m_strTitle;
  int m_nDue = 0;         // Wubi: characters due on the day
  bool m_bWords = false;  // Wubi: the review holds words, typed by their phrase codes
  int m_nInBook = 0;      // Wubi: characters in the mistake book
  // Wubi: the first day after the given one on which a character comes due;
  // kNoDay when the book is empty.
  std::int64_t m_nNextDueDay = kNoDay;
};

class CWeakPractice {
 public:
  // At most this many due characters go into one review, the longest due
  // first; the rest wait for the next one.
  static constexpr int kMaxReviewChars = 40;
  // The review's title names this many of its characters, then how many in all.
  static constexpr int kTitleChars = 10;
  // At most this many characters join a review for the weakest pairs of
  // code letters (a third of the due ones, at least two).
  static constexpr int kMaxPairChars = 8;

  // The seed the tutor uses on a day, so that a report for the same day
  // shows the same text.
  static std::uint64_t SeedOfDay(std::int64_t nDay) { return static_cast<std::uint64_t>(nDay); }

  // nCourse: 1 English, 0 Wubi; nToday a DayOf day; nLessonsDone the English
  // lessons with a finished exercise in the learner's record, bit n - 1 for
  // lesson n (CUserSettings::LessonsDone).
  static CWeakPracticePlan Make(const CLearnerStore& store, const std::string& strUser, int nCourse,
                                std::int64_t nToday, std::uint64_t nSeed, std::uint32_t nLessonsDone);

  // "本次练习重点：E R ," for the keys aimed at; the taught keys alike
  // when there is nothing to aim at yet.
  static std::string AimLine(const std::string& strKeys);
  // The same with the pairs aimed at after the keys ("本次练习重点：E R , ed th").
  static std::string AimLine(const std::string& strKeys, const std::vector<std::string>& arrPairs);

  // The box of a review with nothing due: when the next one is ("下次复习在
  // 1月7日（明天）"), or that the book is empty.
  static std::string NothingDueMessage(std::int64_t nToday, std::int64_t nNextDueDay);

 private:
  static std::string ReviewTitle(const std::vector<CReviewCard>& arrDue, int nDue);
};
