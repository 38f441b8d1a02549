#pragma once
// The texts of the adaptive path, made only of what the learner has
// unlocked, about half of them holding the focus. English: real words of
// the path's lists whose keys are all unlocked, with the unlocked marks,
// capitals and numbers typed in place as a writer uses them. Wubi: common
// characters all of whose coded radicals are unlocked, in groups of four,
// most used ones more often, with words once their tier is unlocked; each
// character typed by the code the path teaches it by. A text depends only
// on the path's state and the seed.
#include <cstdint>
#include <span>
#include <string>

#include "CAdaptivePath.h"

class CPathTextMaker {
 public:
  static constexpr int kEnglishWords = 30;
  static constexpr int kWubiUnits = 40;
  static constexpr int kWubiGroup = 4;          // characters written together
  static constexpr int kWubiGroupsPerLine = 5;
  // The shares of the draws that get an unlocked mark, a capital or become a number.
  static constexpr double kMarkShare = 0.15;
  static constexpr double kCapitalShare = 0.2;
  static constexpr double kNumberShare = 0.1;
  // The share of the Wubi units that are words, once they are unlocked.
  static constexpr double kWordShare = 0.25;

  // CR LF lines of at most 60 characters, as the course's word exercises.
  static std::string English(const CAdaptivePath& path, const CPathEvaluation& eval,
                             std::span<const CPathWord> arrWords, std::uint64_t nSeed);

  struct CWubiText {
    std::string m_strText;   // GBK, CR LF lines; the last unit once more for the cell that ends it
    // The code each character is typed by ("字code" lines, CR LF), for the
    // typing line's table: read before the tutor's own, it wins.
    std::string m_strCodes;
    bool m_bWords = false;   // words are typed by their phrase codes
  };
  static CWubiText Wubi(const CAdaptivePath& path, const CPathEvaluation& eval, std::uint64_t nSeed);
};
