#include "CWeakTextMaker.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace {

// SplitMix64: a small generator whose sequence is the same on every
// compiler and library, unlike the standard distributions.
class CSeededRandom {
 public:
  explicit CSeededRandom(std::uint64_t nSeed) : m_nState(nSeed) {}
  std::uint64_t Next() {
    std::uint64_t z = (m_nState += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }
  // A number in [0, 1).
  double Unit() { return static_cast<double>(Next() >> 11) * (1.0 / 9007199254740992.0); }
  std::size_t Below(std::size_t n) { return n == 0 ? 0 : static_cast<std::size_t>(Next() % n); }

 private:
  std::uint64_t m_nState;
};

// Pseudo-presses that pull a rarely typed key towards the learner's average.
constexpr double kPrior = 20.0;

bool HasKey(const char* szWord, const std::array<bool, 256>& arrWeak) {
  for (const char* p = szWord; *p != 0; ++p) {
    if (arrWeak[static_cast<unsigned char>(*p)]) return true;
  }
  return false;
}


}  // namespace

CWeakTextMaker::CWeakTextMaker(std::span<const CVocabWord> vocabulary) : m_vocabulary(vocabulary) {}

std::vector<CWeakTextMaker::CKeyWeakness> CWeakTextMaker::RankKeys(const std::vector<CKeyStat>& arrStats) {
  // Summed as doubles: counts of any size (a crafted history's 2^62 presses)
  // cannot overflow them, and negative ones count as none.
  double dPresses = 0, dErrors = 0, dMs = 0;
  for (const CKeyStat& s : arrStats) {
    dPresses += std::max<double>(0, static_cast<double>(s.m_nPresses));
    dErrors += std::max<double>(0, static_cast<double>(s.m_nErrors));
    dMs += std::max<double>(0, static_cast<double>(s.m_nTotalMs));
  }
  std::vector<CKeyWeakness> arrRank;
  if (dPresses <= 0) return arrRank;
  // Laplace smoothing keeps the average error rate above zero, so a learner
  // who never errs still has their slow keys ranked.
  const double dErrorRate = (dErrors + 1.0) / (dPresses + 2.0);
  const double dAverageMs = std::max(1.0, dMs / dPresses);
  for (const CKeyStat& s : arrStats) {
    if (s.m_nPresses <= 0 || s.m_chKey == ' ') continue;
    const double dKeyPresses = static_cast<double>(s.m_nPresses);
    const double dKeyErrors = std::max<double>(0, static_cast<double>(s.m_nErrors));
    const double dKeyMs = std::max<double>(0, static_cast<double>(s.m_nTotalMs));
    const double dErr = (dKeyErrors + kPrior * dErrorRate) / (dKeyPresses + kPrior);
    const double dMs = (dKeyMs + kPrior * dAverageMs) / (dKeyPresses + kPrior);
    arrRank.push_back({s.m_chKey, 0.5 * (dErr / dErrorRate) + 0.5 * (dMs / dAverageMs)});
  }
  std::stable_sort(arrRank.begin(), arrRank.end(), [](const CKeyWeakness& a, const CKeyWeakness& b) {
    if (a.m_dScore != b.m_dScore) return a.m_dScore > b.m_dScore;
    return a.m_chKey < b.m_chKey;
  });
  return arrRank;
}

std::vector<CWeakTextMaker::CPick> CWeakTextMaker::Candidates(const std::vector<CKeyWeakness>& arrRank) const {
  std::array<double, 256> arrScore{};
  std::array<bool, 256> arrTyped{};
  std::array<bool, 256> arrWeak{};
  for (std::size_t i = 0; i < arrRank.size(); ++i) {
    const auto k = static_cast<unsigned char>(arrRank[i].m_chKey);
    arrScore[k] = arrRank[i].m_dScore;
    arrTyped[k] = true;
    if (i < static_cast<std::size_t>(kWeakKeys)) arrWeak[k] = true;
  }
  auto build = [&](bool bOnlyTypedKeys) {
    std::vector<CPick> arrPicks;
    for (const CVocabWord& w : m_vocabulary) {
      double dWeight = 0.05;
      bool bUsable = true;
      for (const char* p = w.m_szWord; *p != 0; ++p) {
        const auto k = static_cast<unsigned char>(*p);
        if (bOnlyTypedKeys && !arrTyped[k]) bUsable = false;
        dWeight += std::max(0.0, arrScore[k] - 1.0);
      }
      if (!bUsable) continue;
      // Long words would crowd the text; weight per letter typed.
      dWeight /= std::max<std::size_t>(1, std::strlen(w.m_szWord)) * 0.25 + 0.75;
      arrPicks.push_back({w.m_szWord, dWeight, HasKey(w.m_szWord, arrWeak)});
    }
    return arrPicks;
  };
  // Words of keys the learner has met keep the text within what they have
  // learned; a narrow history falls back to the whole vocabulary.
  std::vector<CPick> arrPicks = build(true);
  if (arrPicks.size() < 30) arrPicks = build(false);
  return arrPicks;
}

std::string CWeakTextMaker::MakeEnglish(const std::vector<CKeyStat>& arrStats, std::uint64_t nSeed) const {
  CSeededRandom rng(nSeed);
  std::vector<CKeyWeakness> arrRank = RankKeys(arrStats);
  std::vector<const char*> arrWords;
  arrWords.reserve(kWords);
  if (arrRank.empty()) {
    std::vector<const char*> arrHome;
    for (const CVocabWord& w : m_vocabulary) {
      if (w.m_nLesson <= kHomeRowLesson) arrHome.push_back(w.m_szWord);
    }
    for (int i = 0; i < kWords && !arrHome.empty(); ++i) arrWords.push_back(arrHome[rng.Below(arrHome.size())]);
    return Layout(arrWords);
  }
  std::vector<CPick> arrAll = Candidates(arrRank);
  std::vector<CPick> arrWeak;
  for (const CPick& p : arrAll) {
    if (p.m_bWeak) arrWeak.push_back(p);
  }
  auto draw = [&rng](const std::vector<CPick>& arrFrom) -> const char* {
    double dTotal = 0;
    for (const CPick& p : arrFrom) dTotal += p.m_dWeight;
    double dAt = rng.Unit() * dTotal;
    for (const CPick& p : arrFrom) {
      dAt -= p.m_dWeight;
      if (dAt < 0) return p.m_szWord;
    }
    return arrFrom.back().m_szWord;
  };
  // Half the words come from those holding a weakest key; the weighted draw
  // over all words adds more, which keeps the share near or above half.
  const char* szLast = nullptr;
  while (static_cast<int>(arrWords.size()) < kWords && !arrAll.empty()) {
    const bool bWeak = !arrWeak.empty() && rng.Unit() < 0.5;
    const char* szWord = draw(bWeak ? arrWeak : arrAll);
    if (szWord == szLast && arrAll.size() > 1) continue;
    arrWords.push_back(szWord);
    szLast = szWord;
  }
  return Layout(arrWords);
}

std::string CWeakTextMaker::Layout(const std::vector<const char*>& arrWords) {
  std::string strText;
  std::size_t nLine = 0;
  for (const char* szWord : arrWords) {
    const std::size_t nLen = std::strlen(szWord);
    if (nLine > 0 && nLine + 1 + nLen > static_cast<std::size_t>(kLineWidth)) {
      strText += " \r\n";
      nLine = 0;
    } else if (nLine > 0) {
      strText += ' ';
      ++nLine;
    }
    strText += szWord;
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
    for (int i = 0; i < kReviewRepeats; ++i) strText += strChar;
    ++nInLine;
  }
  if (strText.empty()) return strText;
  // The Wubi line never shows a text's last coded character: it is the cell
  // the caret reaches when the text is done. One more of the last character
  // stands there, so every repeat is shown.
  strText += arrDueChars.back();
  strText += "\r\n";
  return strText;
}
