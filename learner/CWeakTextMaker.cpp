#include "CWeakTextMaker.h"

#include <algorithm>
#include <cstring>

#include "CKeyInPlace.h"
#include "CSeededRandom.h"
#include "WubiPracticeChars.h"

namespace {

// Pseudo-presses that pull a rarely typed key towards the learner's average.
constexpr double kPrior = 20.0;
// Of the words a weak letter starts, this share comes capitalised once the
// capitals are taught: the history counts a capital under its letter's key.
constexpr double kCapitalShare = 0.5;

bool HasKey(const char* szWord, const std::array<bool, 256>& arrWeak) {
  for (const char* p = szWord; *p != 0; ++p) {
    if (arrWeak[static_cast<unsigned char>(*p)]) return true;
  }
  return false;
}

bool IsLower(char ch) { return ch >= 'a' && ch <= 'z'; }

// Long words would crowd the text; weights go per letter typed.
double LengthFactor(const char* szWord) {
  return static_cast<double>(std::max<std::size_t>(1, std::strlen(szWord))) * 0.25 + 0.75;
}

}  // namespace

CWeakTextMaker::CWeakTextMaker(std::span<const CVocabWord> vocabulary, std::span<const char* const> lessonKeys)
    : m_vocabulary(vocabulary), m_lessonKeys(lessonKeys) {}

namespace {

// What a key or a pair scores against the learner's average over those it
// is ranked among: smoothed error rate plus smoothed slowness, each over the
// average, so one typed a few times cannot dominate. Sums are doubles: counts
// of any size (a crafted history's 2^62 presses) cannot overflow them, and
// negative ones count as none.
class CWeaknessScale {
 public:
  void Add(std::int64_t nPresses, std::int64_t nErrors, std::int64_t nMs) {
    m_dPresses += std::max<double>(0, static_cast<double>(nPresses));
    m_dErrors += std::max<double>(0, static_cast<double>(nErrors));
    m_dMs += std::max<double>(0, static_cast<double>(nMs));
  }
  bool IsEmpty() const { return m_dPresses <= 0; }
  double Score(std::int64_t nPresses, std::int64_t nErrors, std::int64_t nMs) const {
    // Laplace smoothing keeps the average error rate above zero, so a learner
    // who never errs still has their slow ones ranked.
    const double dErrorRate = (m_dErrors + 1.0) / (m_dPresses + 2.0);
    const double dAverageMs = std::max(1.0, m_dMs / m_dPresses);
    const double dPresses = static_cast<double>(nPresses);
    const double dErr = (std::max<double>(0, static_cast<double>(nErrors)) + kPrior * dErrorRate) / (dPresses + kPrior);
    const double dSlow = (std::max<double>(0, static_cast<double>(nMs)) + kPrior * dAverageMs) / (dPresses + kPrior);
    return 0.5 * (dErr / dErrorRate) + 0.5 * (dSlow / dAverageMs);
  }

 private:
  double m_dPresses = 0, m_dErrors = 0, m_dMs = 0;
};

}  // namespace

std::vector<CWeakTextMaker::CKeyWeakness> CWeakTextMaker::RankKeys(const std::vector<CKeyStat>& arrStats) {
  CWeaknessScale scale;
  for (const CKeyStat& s : arrStats) scale.Add(s.m_nPresses, s.m_nErrors, s.m_nTotalMs);
  std::vector<CKeyWeakness> arrRank;
  if (scale.IsEmpty()) return arrRank;
  for (const CKeyStat& s : arrStats) {
    if (s.m_nPresses <= 0 || s.m_chKey == ' ') continue;
    arrRank.push_back({s.m_chKey, scale.Score(s.m_nPresses, s.m_nErrors, s.m_nTotalMs)});
  }
  std::stable_sort(arrRank.begin(), arrRank.end(), [](const CKeyWeakness& a, const CKeyWeakness& b) {
    if (a.m_dScore != b.m_dScore) return a.m_dScore > b.m_dScore;
    return a.m_chKey < b.m_chKey;
  });
  return arrRank;
}

std::vector<CWeakTextMaker::CPairWeakness> CWeakTextMaker::RankPairs(const std::vector<CPairStat>& arrPairs) {
  // Against the pairs pressed often enough to judge, as the page lists them.
  CWeaknessScale scale;
  for (const CPairStat& p : arrPairs) {
    if (p.IsJudged()) scale.Add(p.m_nPresses, p.m_nErrors, p.m_nTotalMs);
  }
  std::vector<CPairWeakness> arrRank;
  if (scale.IsEmpty()) return arrRank;
  for (const CPairStat& p : arrPairs) {
    if (p.IsJudged()) arrRank.push_back({p.m_chFirst, p.m_chSecond, scale.Score(p.m_nPresses, p.m_nErrors, p.m_nTotalMs)});
  }
  std::stable_sort(arrRank.begin(), arrRank.end(), [](const CPairWeakness& a, const CPairWeakness& b) {
    if (a.m_dScore != b.m_dScore) return a.m_dScore > b.m_dScore;
    return a.Name() < b.Name();
  });
  return arrRank;
}

std::string CWeakTextMaker::TaughtKeys(std::uint32_t nLessonsDone) const {
  std::string strKeys = kHomeRow;
  for (std::size_t i = 0; i < m_lessonKeys.size() && i < 32; ++i) {
    if ((nLessonsDone >> i & 1u) == 0) continue;
    for (const char* p = m_lessonKeys[i]; *p != 0; ++p) {
      if (strKeys.find(*p) == std::string::npos) strKeys += *p;
    }
  }
  return strKeys;
}

std::vector<const char*> CWeakTextMaker::UsableWords(const KeyFlags& arrTaught) const {
  std::vector<const char*> arrWords;
  for (const CVocabWord& w : m_vocabulary) {
    bool bUsable = true;
    for (const char* p = w.m_szWord; *p != 0 && bUsable; ++p) bUsable = arrTaught[static_cast<unsigned char>(*p)];
    if (bUsable) arrWords.push_back(w.m_szWord);
  }
  return arrWords;
}

CWeakTextMaker::CDraws CWeakTextMaker::Candidates(const CTaught& taught, const std::vector<const char*>& arrUsable,
                                                  const KeyScores& arrExcess, const KeyFlags& arrWeak) {
  CDraws draws;
  double dPlainAll = 0, dPlainWeak = 0, dPerLetter = 0;
  for (const char* szWord : arrUsable) {
    double dWeight = 0.05;
    for (const char* p = szWord; *p != 0; ++p) dWeight += arrExcess[static_cast<unsigned char>(*p)];
    const CPick pick{szWord, 0, dWeight / LengthFactor(szWord), HasKey(szWord, arrWeak)};
    draws.m_arrWords.push_back(pick);
    draws.m_arrAll.push_back(pick);
    dPlainAll += pick.m_dWeight;
    if (pick.m_bWeak) {
      draws.m_arrWeak.push_back(pick);
      dPlainWeak += pick.m_dWeight;
    }
    dPerLetter += 1.0 / LengthFactor(szWord);
  }
  // A key typed in place weighs as one more key of every word would, scaled
  // by the share of words an average taught letter is in, so it comes as
  // often as an equally weak letter. One form never outweighs the words
  // themselves: it takes half the draws at most.
  const double dPerForm = LetterShare(taught, arrUsable) * dPerLetter;
  for (int k = 1; k < 128; ++k) {
    const char ch = static_cast<char>(k);
    // A weakest key is aimed at, so it comes even when no worse than average.
    const double dExcess = arrWeak[k] ? std::max(arrExcess[k], 0.05) : arrExcess[k];
    if (!taught.m_arrKeys[k] || !CKeyInPlace::IsInPlace(ch) || dExcess <= 0) continue;
    const double dWeight = dPerForm * dExcess;
    draws.m_arrAll.push_back({nullptr, ch, std::min(dWeight, dPlainAll), arrWeak[k]});
    if (arrWeak[k]) draws.m_arrWeak.push_back({nullptr, ch, dPlainWeak > 0 ? std::min(dWeight, dPlainWeak) : dWeight, true});
  }
  return draws;
}

double CWeakTextMaker::LetterShare(const CTaught& taught, const std::vector<const char*>& arrUsable) {
  int nLetters = 0;
  std::size_t nHolding = 0;
  for (char ch = 'a'; ch <= 'z'; ++ch) {
    if (!taught.m_arrKeys[static_cast<unsigned char>(ch)]) continue;
    ++nLetters;
    for (const char* szWord : arrUsable) nHolding += std::strchr(szWord, ch) != nullptr ? 1 : 0;
  }
  if (nLetters == 0 || arrUsable.empty()) return 0.0;
  return static_cast<double>(nHolding) / nLetters / static_cast<double>(arrUsable.size());
}

CWeakTextMaker::CTaught CWeakTextMaker::Taught(std::uint32_t nLessonsDone) const {
  CTaught taught;
  for (char ch : TaughtKeys(nLessonsDone)) {
    taught.m_arrKeys[static_cast<unsigned char>(ch)] = true;
    if (ch >= '0' && ch <= '9') taught.m_strDigits += ch;
  }
  return taught;
}

std::vector<CWeakTextMaker::CKeyWeakness> CWeakTextMaker::AimableRank(const std::vector<CKeyStat>& arrStats,
                                                                       const CTaught& taught) {
  // A key met in free practice but never taught has no words to practise it.
  std::vector<CKeyWeakness> arrRank;
  for (const CKeyWeakness& k : RankKeys(arrStats)) {
    const bool bTyped = IsLower(k.m_chKey) || k.m_chKey == '\'' || CKeyInPlace::IsInPlace(k.m_chKey);
    if (bTyped && taught.m_arrKeys[static_cast<unsigned char>(k.m_chKey)]) arrRank.push_back(k);
  }
  return arrRank;
}

const CWeakTextMaker::CPick& CWeakTextMaker::Draw(const std::vector<CPick>& arrFrom, CSeededRandom& rng) {
  double dTotal = 0;
  for (const CPick& p : arrFrom) dTotal += p.m_dWeight;
  double dAt = rng.Unit() * dTotal;
  for (const CPick& p : arrFrom) {
    dAt -= p.m_dWeight;
    if (dAt < 0) return p;
  }
  return arrFrom.back();
}

std::string CWeakTextMaker::Token(const CPick& pick, const CDraws& draws, const CTaught& taught, CSeededRandom& rng) {
  if (pick.m_szWord != nullptr) return pick.m_szWord;
  const std::string& strDigits = taught.m_strDigits;
  const bool bDigit = pick.m_chForm >= '0' && pick.m_chForm <= '9';
  std::string strNumber;
  if (bDigit || !strDigits.empty())
    strNumber = CKeyInPlace::Number(bDigit ? pick.m_chForm : strDigits[rng.Below(strDigits.size())], strDigits, rng);
  const char* szWord = Draw(draws.m_arrWords, rng).m_szWord;
  const char* szOther = Draw(draws.m_arrWords, rng).m_szWord;
  return CKeyInPlace::Token(pick.m_chForm, szWord, szOther, strNumber);
}

std::vector<CWeakTextMaker::CPick> CWeakTextMaker::PairWords(const std::vector<CPairStat>& arrPairs,
                                                             const std::vector<const char*>& arrUsable,
                                                             const CTaught& taught, std::vector<std::string>& arrAimed) {
  std::vector<CPick> arrWords;
  std::vector<CPairWeakness> arrAim;
  for (const CPairWeakness& pair : RankPairs(arrPairs)) {
    if (static_cast<int>(arrAim.size()) == kWeakPairs || pair.m_dScore < kWeakPairScore) break;
    // Pairs within words: two letters (or the apostrophe), both taught.
    const bool bLetters = (IsLower(pair.m_chFirst) || pair.m_chFirst == '\'') &&
                          (IsLower(pair.m_chSecond) || pair.m_chSecond == '\'');
    if (!bLetters || !taught.m_arrKeys[static_cast<unsigned char>(pair.m_chFirst)] ||
        !taught.m_arrKeys[static_cast<unsigned char>(pair.m_chSecond)]) {
      continue;
    }
    const std::string strPair = pair.Name();
    const bool bHeld = std::any_of(arrUsable.begin(), arrUsable.end(),
                                   [&](const char* sz) { return std::strstr(sz, strPair.c_str()) != nullptr; });
    if (bHeld) arrAim.push_back(pair);
  }
  for (const CPairWeakness& pair : arrAim) arrAimed.push_back(pair.Name());
  for (const char* szWord : arrUsable) {
    double dWeight = 0;
    for (const CPairWeakness& pair : arrAim) {
      for (const char* p = std::strstr(szWord, pair.Name().c_str()); p != nullptr; p = std::strstr(p + 1, pair.Name().c_str()))
        dWeight += pair.m_dScore - 1.0;
    }
    if (dWeight > 0) arrWords.push_back({szWord, 0, dWeight / LengthFactor(szWord), false});
  }
  return arrWords;
}

CWeakTextMaker::CEnglishText CWeakTextMaker::MakeEnglish(const std::vector<CKeyStat>& arrStats,
                                                         std::uint32_t nLessonsDone, std::uint64_t nSeed,
                                                         const std::vector<CPairStat>& arrPairs) const {
  CSeededRandom rng(nSeed);
  CEnglishText result;
  const CTaught taught = Taught(nLessonsDone);
  const std::vector<const char*> arrUsable = UsableWords(taught.m_arrKeys);
  const std::vector<CKeyWeakness> arrRank = AimableRank(arrStats, taught);
  std::vector<std::string> arrWords;
  arrWords.reserve(kWords);
  if (arrRank.empty()) {
    for (int i = 0; i < kWords && !arrUsable.empty(); ++i) arrWords.emplace_back(arrUsable[rng.Below(arrUsable.size())]);
    result.m_strText = Layout(arrWords);
    return result;
  }
  KeyScores arrExcess{};
  KeyFlags arrWeak{};
  for (std::size_t i = 0; i < arrRank.size(); ++i) {
    const auto u = static_cast<unsigned char>(arrRank[i].m_chKey);
    arrExcess[u] = std::max(0.0, arrRank[i].m_dScore - 1.0);
    if (i < static_cast<std::size_t>(kWeakKeys)) {
      arrWeak[u] = true;
      result.m_strAim += arrRank[i].m_chKey;
    }
  }
  CDraws draws = Candidates(taught, arrUsable, arrExcess, arrWeak);
  draws.m_arrPairs = PairWords(arrPairs, arrUsable, taught, result.m_arrPairs);
  // Half the words come from those holding a weakest key; the weighted draw
  // over all words adds more, which keeps the share near or above half. Of
  // the other half, a share holds a weakest pair when there is one.
  std::string strLast;
  while (static_cast<int>(arrWords.size()) < kWords && !draws.m_arrAll.empty()) {
    const double dDraw = rng.Unit();
    const bool bWeak = !draws.m_arrWeak.empty() && dDraw < 0.5;
    const bool bPair = !bWeak && !draws.m_arrPairs.empty() && dDraw >= 1.0 - kPairShare;
    const std::vector<CPick>& arrFrom = bWeak ? draws.m_arrWeak : bPair ? draws.m_arrPairs : draws.m_arrAll;
    std::string strWord = Token(Draw(arrFrom, rng), draws, taught, rng);
    if (strWord == strLast && draws.m_arrAll.size() > 1) continue;
    strLast = strWord;
    const char chFirst = strWord[0];
    if (IsLower(chFirst) && arrWeak[static_cast<unsigned char>(chFirst)]) {
      const char chCapital = static_cast<char>(chFirst - 'a' + 'A');
      if (taught.m_arrKeys[static_cast<unsigned char>(chCapital)] && rng.Unit() < kCapitalShare) strWord[0] = chCapital;
    }
    arrWords.push_back(std::move(strWord));
  }
  result.m_strText = Layout(arrWords);
  return result;
}

std::vector<std::string> CWeakTextMaker::WubiPairChars(const std::vector<CPairStat>& arrPairs,
                                                       const std::vector<std::string>& arrExclude, int nCount,
                                                       std::uint64_t nSeed, std::vector<std::string>& arrAimed) {
  // For each weakest pair of code letters, the most used characters whose
  // code holds it: a few more than are wanted, so the day's seed varies them.
  constexpr std::size_t kCandidates = 12;
  std::vector<std::vector<std::string>> arrCandidates;
  for (const CPairWeakness& pair : RankPairs(arrPairs)) {
    if (static_cast<int>(arrCandidates.size()) == kWeakPairs || pair.m_dScore < kWeakPairScore) break;
    if (!IsLower(pair.m_chFirst) || !IsLower(pair.m_chSecond)) continue;
    std::vector<std::string> arrChars;
    for (std::size_t i = 0; i < kWubiPracticeCharCount && arrChars.size() < kCandidates; ++i) {
      const CWubiPracticeChar& c = kWubiPracticeChars[i];
      if (std::strstr(c.m_szCode, pair.Name().c_str()) == nullptr) continue;
      if (std::find(arrExclude.begin(), arrExclude.end(), c.m_szChar) != arrExclude.end()) continue;
      arrChars.emplace_back(c.m_szChar);
    }
    if (arrChars.empty()) continue;
    arrAimed.push_back(pair.Name());
    arrCandidates.push_back(std::move(arrChars));
  }
  std::vector<std::string> arrChosen;
  CSeededRandom rng(nSeed);
  for (std::size_t n = 0; static_cast<int>(arrChosen.size()) < nCount && !arrCandidates.empty(); ++n) {
    std::vector<std::string>& arrFrom = arrCandidates[n % arrCandidates.size()];
    if (arrFrom.empty()) {
      arrCandidates.erase(arrCandidates.begin() + static_cast<std::ptrdiff_t>(n % arrCandidates.size()));
      continue;
    }
    const std::size_t k = rng.Below(arrFrom.size());
    if (std::find(arrChosen.begin(), arrChosen.end(), arrFrom[k]) == arrChosen.end()) arrChosen.push_back(arrFrom[k]);
    arrFrom.erase(arrFrom.begin() + static_cast<std::ptrdiff_t>(k));
  }
  return arrChosen;
}

std::string CWeakTextMaker::Layout(const std::vector<std::string>& arrWords) {
  std::string strText;
  std::size_t nLine = 0;
  for (const std::string& strWord : arrWords) {
    const std::size_t nLen = strWord.size();
    if (nLine > 0 && nLine + 1 + nLen > static_cast<std::size_t>(kLineWidth)) {
      strText += " \r\n";
      nLine = 0;
    } else if (nLine > 0) {
      strText += ' ';
      ++nLine;
    }
    strText += strWord;
    nLine += nLen;
  }
  if (!strText.empty()) strText += "\r\n";
  return strText;
}

std::string CWeakTextMaker::MakeWubiReview(const std::vector<std::string>& arrDueChars) {
  std::string strText;
  int nInLine = 0;
  for (const std::string& strChar : arrDueChars) {
    if (nInLine == kReviewGroupsPerLine) {
      strText += "\r\n";
      nInLine = 0;
    } else if (nInLine > 0) {
      strText += ' ';
    }
    // A word (more than one character) is typed by its phrase code only
    // where it stands alone between spaces.
    const bool bWord = strChar.size() > 2;
    for (int i = 0; i < kReviewRepeats; ++i) {
      if (bWord && i > 0) strText += ' ';
      strText += strChar;
    }
    ++nInLine;
  }
  if (strText.empty()) return strText;
  // The Wubi line never shows a text's last coded character: it is the cell
  // the caret reaches when the text is done. One more of the last character
  // (or word) stands there, so every repeat is shown.
  if (arrDueChars.back().size() > 2) strText += ' ';
  strText += arrDueChars.back();
  strText += "\r\n";
  return strText;
}
