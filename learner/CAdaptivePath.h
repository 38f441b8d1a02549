#pragma once
// The adaptive path of a course: the items a learner unlocks one after the
// other, what is measured of each, and the rule that unlocks the next. The
// English path starts with the home-row letters most used in English and
// goes on in the order of letter frequency, then the punctuation marks, the
// capitals and the digits. The Wubi path starts with the key-name radicals
// of zone 1 and unlocks the radicals in the chart's order, key by key; then
// come the 一级简码 characters one by one, the 二级简码 characters a key at
// a time, and last the words. An item is unlocked when every unlocked item
// that can be practised is confident; the focus is the one least near its
// target. A pure rule of the confidences: the page and the report agree.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "CConfidence.h"
#include "LearnerTypes.h"

class CChaifenTable;
class CRadicalLayout;
struct ChaifenEntry;
struct CWubiPracticeChar;

// An English word of the path's lists, with how common it is (2 the most).
struct CPathWord {
  const char* m_szWord;
  int m_nWeight;
};

enum class PathTier { kLetters, kPunctuation, kCapitals, kDigits, kRadicals, kOneKey, kTwoKey, kWords };

// One thing whose confidence is followed.
struct CPathMeasureId {
  PathMeasure m_kind = PathMeasure::kKey;
  std::string m_strItem;  // the key's byte, a GBK radical or character, empty for the capitals
  bool operator==(const CPathMeasureId&) const = default;
};

// One step of the path.
struct CPathItem {
  PathTier m_tier = PathTier::kLetters;
  std::string m_strName;       // GBK, as the page and the report name it
  char m_chKey = 0;            // English: the key's byte; Wubi: the letter of its key
  std::size_t m_nRadical = 0;  // Wubi radicals: its place among its key's radicals
  std::vector<std::size_t> m_arrMeasures;  // indices into the path's measures
};

// A character the Wubi path can practise.
struct CPathChar {
  std::string m_strChar;                 // GBK
  std::string m_strShortCode;            // its 一级/二级简码, empty when it has none
  std::string m_strFullCode;             // from the 拆分 table
  std::vector<std::size_t> m_arrRadicals;  // measures of its coded radicals
  std::size_t m_nRank = 0;               // 0 the most used
};

// How an item stands after an evaluation.
struct CPathItemState {
  bool m_bUnlocked = false;
  bool m_bNew = false;          // unlocked by this evaluation
  bool m_bPractisable = false;  // some unlocked text can hold it
  bool m_bConfident = false;    // every practisable measure of it is
  double m_dLevel = 0;          // its weakest practisable measure's (CConfidenceTarget::Level)
};

struct CPathEvaluation {
  std::vector<CPathItemState> m_arrItems;
  int m_nUnlocked = 0;          // items unlocked, the first ones included
  int m_nUnlockedBefore = 0;
  std::size_t m_nFocusMeasure = 0;  // the weakest practisable measure
  std::size_t m_nFocusItem = 0;     // and its item
  bool m_bHasFocus = false;
  std::vector<bool> m_arrPractisable;   // per measure
  std::vector<std::size_t> m_arrUsable;  // Wubi: the characters the text may hold (CAdaptivePath::Chars), most used first
  bool IsComplete(std::size_t nItems) const { return static_cast<std::size_t>(m_nUnlocked) >= nItems; }
};

class CAdaptivePath {
 public:
  // The English path's first keys, most used first, and the order after them.
  static constexpr const char* kEnglishStart = "ashdlf";
  static constexpr const char* kEnglishLetters = "etoinrcumwgypbvkjxqz";
  static constexpr const char* kEnglishMarks = ",.\"'-?;!:()/";
  static constexpr const char* kEnglishDigits = "1203456789";
  // The presses an item needs before it can be confident.
  static constexpr std::int64_t kLeastKeyPresses = 20;
  static constexpr std::int64_t kLeastRadicalPresses = 10;
  static constexpr std::int64_t kLeastCharPresses = 5;
  // Defaults and bounds of the targets set on the page: English characters a
  // minute, Wubi milliseconds a radical.
  static constexpr int kEnglishTarget = 175;
  static constexpr int kEnglishTargetMin = 50;
  static constexpr int kEnglishTargetMax = 600;
  static constexpr int kEnglishTargetStep = 5;
  static constexpr int kWubiTarget = 600;
  static constexpr int kWubiTargetMin = 200;
  static constexpr int kWubiTargetMax = 2000;
  static constexpr int kWubiTargetStep = 50;
  static int DefaultTarget(int nCourse) { return nCourse == 1 ? kEnglishTarget : kWubiTarget; }
  static int ClampTarget(int nCourse, int nTarget);
  // A Wubi target as characters a minute, a character taken as three code letters.
  static int WubiCharsPerMinute(int nMsPerRadical);

  static CAdaptivePath English();
  // The chart's radicals in order from the key table's layout, the
  // characters with their 拆分 (most used first, each with the code the
  // tutor expects; the one-key characters come from the layout), and the
  // two-character words of the word sets (GBK).
  static CAdaptivePath Wubi(const CRadicalLayout& layout, const CChaifenTable& chaifen,
                            std::span<const CWubiPracticeChar> arrChars, const std::vector<std::string>& arrWords);

  int Course() const { return m_nCourse; }
  const std::vector<CPathItem>& Items() const { return m_arrItems; }
  const std::vector<CPathMeasureId>& Measures() const { return m_arrMeasures; }
  const std::vector<CPathChar>& Chars() const { return m_arrChars; }
  const std::vector<std::string>& Words() const { return m_arrWords; }
  // The items every learner starts with.
  int StartCount() const { return m_nStart; }
  // The measure of an item sample, or Measures().size() when the path does not follow it.
  std::size_t MeasureOf(PathMeasure kind, const std::string& strItem) const;
  // What confidence a measure's figures are held to, for a course target.
  CConfidenceTarget TargetOf(std::size_t nMeasure, int nTarget) const;
  // The name of a measure as the learner reads it (GBK).
  std::string MeasureName(std::size_t nMeasure) const;

  // The path as the learner's confidences (one per measure) and stored
  // state leave it: what is unlocked, after unlocking the next item when
  // every practisable unlocked one is confident (one step each time; a path
  // never started takes as many as the history already shows confident),
  // and the focus.
  CPathEvaluation Evaluate(const std::vector<CConfidence>& arrConfidence, int nTarget, const CPathState& state) const;

  // Wubi: the code a character is typed by on the path: its simple code once
  // its tier's item is unlocked, else its full code.
  const std::string& CodeOf(const CPathChar& chr, const CPathEvaluation& eval) const;
  // Whether the words' tier is unlocked.
  bool WordsUnlocked(const CPathEvaluation& eval) const;

 private:
  std::size_t AddMeasure(PathMeasure kind, std::string strItem, std::size_t nLetters = 0);
  static std::string MeasureKey(PathMeasure kind, const std::string& strItem) {
    return static_cast<char>('0' + static_cast<int>(kind)) + strItem;
  }
  std::size_t AddItem(PathTier tier, std::string strName, char chKey, std::vector<std::size_t> arrMeasures,
                      std::size_t nRadical = 0);
  // The characters whose coded radicals are all unlocked, and the measures they practise.
  void FindUsable(const std::vector<bool>& arrUnlockedMeasures, CPathEvaluation& eval) const;
  void Judge(const std::vector<CConfidence>& arrConfidence, int nTarget, CPathEvaluation& eval) const;
  bool AllConfident(const CPathEvaluation& eval) const;
  void Unlock(CPathEvaluation& eval, std::vector<bool>& arrUnlockedMeasures) const;

  int m_nCourse = 1;
  int m_nStart = 0;
  std::vector<CPathItem> m_arrItems;
  std::vector<CPathMeasureId> m_arrMeasures;
  std::unordered_map<std::string, std::size_t> m_mapMeasures;  // by the kind's number and the item
  std::vector<std::size_t> m_arrMeasureLetters;  // a simple code's letters, per measure (0 for the others)
  std::vector<CPathChar> m_arrChars;
  std::vector<std::string> m_arrWords;
  // Wubi: the item of each character's simple code (its 一级简码 character
  // or its 二级简码 key), per character; -1 for none.
  std::vector<int> m_arrShortItem;
  int m_nWordsItem = -1;
};
