#pragma once
// Makes the texts of weak-spot practice from the learner's statistics: for
// English, real words of the course, typed only with the keys the learner
// has been taught, chosen for the keys they get wrong or type slowly; for
// Wubi, the characters due for review. The texts are laid out like the
// course's own, and depend only on the statistics, the lessons done and the
// seed, so a teacher's report and a test see what the learner gets.
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "EnglishVocabulary.h"
#include "LearnerTypes.h"

class CSeededRandom;

class CWeakTextMaker {
 public:
  static constexpr int kWeakKeys = 3;       // the keys a text aims at
  static constexpr int kWeakPairs = 2;      // and the pairs of keys
  // The share of words drawn for the weakest pairs, and how much worse than
  // the learner's average pair a pair must be to be aimed at.
  static constexpr double kPairShare = 0.25;
  static constexpr double kWeakPairScore = 1.1;
  static constexpr int kWords = 110;        // words in one English text
  static constexpr int kLineWidth = 60;     // as the course's word exercises
  static constexpr int kReviewRepeats = 3;  // each due character, three in a row
  static constexpr int kReviewGroupsPerLine = 6;
  // Every learner has the home row, lessons or not.
  static constexpr const char* kHomeRow = "asdfjkl;";

  // lessonKeys[n - 1]: the keys lesson n teaches ("asjk", ..., the capitals).
  CWeakTextMaker(std::span<const CVocabWord> vocabulary, std::span<const char* const> lessonKeys);

  // How weak each typed key is against the learner's own average (1 is
  // average): smoothed error rate plus smoothed slowness, so a key typed
  // twice cannot dominate. Keys never typed are left out. Weakest first.
  struct CKeyWeakness {
    char m_chKey = 0;
    double m_dScore = 0;
  };
  static std::vector<CKeyWeakness> RankKeys(const std::vector<CKeyStat>& arrStats);

  // The same for the pairs of keys pressed often enough to judge
  // (CPairStat::IsJudged), against the learner's average pair. Weakest first.
  struct CPairWeakness {
    char m_chFirst = 0;
    char m_chSecond = 0;
    double m_dScore = 0;
    std::string Name() const { return {m_chFirst, m_chSecond}; }
  };
  static std::vector<CPairWeakness> RankPairs(const std::vector<CPairStat>& arrPairs);

  // The keys a learner has been taught: the home row and the keys of every
  // lesson in nLessonsDone (bit n - 1 for lesson n), each once.
  std::string TaughtKeys(std::uint32_t nLessonsDone) const;

  struct CEnglishText {
    std::string m_strText;
    std::string m_strAim;  // the keys aimed at, weakest first ("er,"); empty without statistics
    std::vector<std::string> m_arrPairs;  // the pairs aimed at, weakest first ("ed")
  };
  // The English text: CR LF line ends, single spaces, a space before every
  // line end; only taught keys (capitals once the capitals lesson is done).
  // With no statistics, words of the taught keys alike. A share of the words
  // (kPairShare) holds one of the weakest pairs of letters, where words of
  // the taught keys hold them.
  CEnglishText MakeEnglish(const std::vector<CKeyStat>& arrStats, std::uint32_t nLessonsDone, std::uint64_t nSeed,
                           const std::vector<CPairStat>& arrPairs = {}) const;

  // Characters of the Wubi course whose code holds one of the weakest pairs
  // of code letters, none of arrExclude, at most nCount, the pairs taken in
  // turn and the characters among the most used holding each; the pairs
  // they were chosen for go to arrAimed.
  static std::vector<std::string> WubiPairChars(const std::vector<CPairStat>& arrPairs,
                                                const std::vector<std::string>& arrExclude, int nCount,
                                                std::uint64_t nSeed, std::vector<std::string>& arrAimed);

  // The Wubi review text: each character three times ("经经经"), each word
  // three times apart ("中国 中国 中国"), groups separated by spaces, a few
  // groups a line, and the last character or word once more for the cell
  // that ends the text. Empty when nothing is due.
  static std::string MakeWubiReview(const std::vector<std::string>& arrDueChars);

  // Words in lines of at most kLineWidth, single spaces, a space before
  // every CR LF line end and a CR LF after the last.
  static std::string Layout(const std::vector<std::string>& arrWords);

 private:
  // A word of the vocabulary, or (m_szWord null) a form that types a key in
  // place on a word drawn from the others.
  struct CPick {
    const char* m_szWord;
    char m_chForm;
    double m_dWeight;
    bool m_bWeak;  // holds one of the weakest keys
  };
  struct CDraws {
    std::vector<CPick> m_arrAll;
    std::vector<CPick> m_arrWeak;
    std::vector<CPick> m_arrWords;  // the bases of the forms
    std::vector<CPick> m_arrPairs;  // the words holding a weakest pair
  };
  using KeyFlags = std::array<bool, 256>;
  using KeyScores = std::array<double, 256>;
  struct CTaught {
    KeyFlags m_arrKeys{};
    std::string m_strDigits;
  };
  CTaught Taught(std::uint32_t nLessonsDone) const;
  std::vector<const char*> UsableWords(const KeyFlags& arrTaught) const;
  static std::vector<CKeyWeakness> AimableRank(const std::vector<CKeyStat>& arrStats, const CTaught& taught);
  static CDraws Candidates(const CTaught& taught, const std::vector<const char*>& arrUsable, const KeyScores& arrExcess,
                           const KeyFlags& arrWeak);
  // The share of the usable words an average taught letter is found in.
  static double LetterShare(const CTaught& taught, const std::vector<const char*>& arrUsable);
  // The weakest pairs of letters that words of the taught keys hold, and
  // those words, each weighted by how weak its pairs are.
  static std::vector<CPick> PairWords(const std::vector<CPairStat>& arrPairs, const std::vector<const char*>& arrUsable,
                                      const CTaught& taught, std::vector<std::string>& arrAimed);
  static const CPick& Draw(const std::vector<CPick>& arrFrom, CSeededRandom& rng);
  static std::string Token(const CPick& pick, const CDraws& draws, const CTaught& taught, CSeededRandom& rng);

  std::span<const CVocabWord> m_vocabulary;
  std::span<const char* const> m_lessonKeys;
};
