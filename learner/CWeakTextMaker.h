#pragma once
// Makes the texts of weak-spot practice from the learner's statistics: for
// English, real words of the course chosen for the keys the learner gets
// wrong or types slowly; for Wubi, the characters due for review. The texts
// are laid out like the course's own, and depend only on the statistics and
// the seed, so a teacher's report and a test see what the learner gets.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "EnglishVocabulary.h"
#include "LearnerTypes.h"

class CWeakTextMaker {
 public:
  static constexpr int kWeakKeys = 3;       // the keys a text aims at
  static constexpr int kWords = 110;        // words in one English text
  static constexpr int kLineWidth = 60;     // as the course's word exercises
  static constexpr int kHomeRowLesson = 2;  // a new learner's words: lessons 1-2
  static constexpr int kReviewRepeats = 3;  // each due character, three in a row
  static constexpr int kReviewGroupsPerLine = 6;

  explicit CWeakTextMaker(std::span<const CVocabWord> vocabulary);

  // How weak each typed key is against the learner's own average (1 is
  // average): smoothed error rate plus smoothed slowness, so a key typed
  // twice cannot dominate. Keys never typed are left out. Weakest first.
  struct CKeyWeakness {
    char m_chKey = 0;
    double m_dScore = 0;
  };
  static std::vector<CKeyWeakness> RankKeys(const std::vector<CKeyStat>& arrStats);

  // The English text: CR LF line ends, single spaces, a space before every
  // line end. With no statistics, the home-row words of the first lessons.
  std::string MakeEnglish(const std::vector<CKeyStat>& arrStats, std::uint64_t nSeed) const;

  // The Wubi review text: each character three times ("经经经"), groups
  // separated by spaces, a few groups a line, and the last character once
  // more for the cell that ends the text. Empty when nothing is due.
  static std::string MakeWubiReview(const std::vector<std::string>& arrDueChars);

 private:
  struct CPick {
    const char* m_szWord;
    double m_dWeight;
    bool m_bWeak;  // holds one of the weakest keys
  };
  std::vector<CPick> Candidates(const std::vector<CKeyWeakness>& arrRank) const;
  static std::string Layout(const std::vector<const char*>& arrWords);

  std::span<const CVocabWord> m_vocabulary;
};
