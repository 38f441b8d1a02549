/*
 * Draws practice texts from the words or characters that the path's evaluation leaves usable.
 * English and Wubi follow the same course: collect the usable items, narrow them to the holders of
 * the focus, let HalfOf mark the draws that go to the focus, pick with DrawIndex, then lay the
 * picks out. One generator runs through each call, so the number and order of its draws shape the
 * text: a draw added, dropped or moved changes what a given seed yields.
 */
#include "CPathTextMaker.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "CKeyInPlace.h"
#include "CSeededRandom.h"
#include "CWeakTextMaker.h"

namespace {

// Half of the n draws, in an order the seed shuffles.
std::vector<bool> HalfOf(int n, CSeededRandom& rng) {
  std::vector<bool> arrFlags(static_cast<std::size_t>(n), false);
  // Rounds up: n = 5 sets 2 + 1 = 3 flags, n = 30 sets 15.
  for (int i = 0; i < n / 2 + n % 2; ++i) arrFlags[static_cast<std::size_t>(i)] = true;
  // A Fisher-Yates shuffle from the end: slot i - 1 trades with one of the slots 0 to i - 1,
  // itself included.
  for (std::size_t i = arrFlags.size(); i > 1; --i) {
    const std::size_t j = rng.Below(i);
    const bool b = arrFlags[i - 1];
    arrFlags[i - 1] = arrFlags[j];
    arrFlags[j] = b;
  }
  return arrFlags;
}

// One of the candidates by their weights, not the one drawn last when there is another.
template <class TWeight>
std::size_t DrawIndex(std::size_t nCount, TWeight weight, std::size_t nLast, CSeededRandom& rng) {
  double dTotal = 0;
  for (std::size_t i = 0; i < nCount; ++i) dTotal += weight(i);
  if (nCount == 0 || !(dTotal > 0)) return 0;
  std::size_t nPick = 0;
  for (int nTry = 0; nTry < 4; ++nTry) {
    // With weights 3 and 1, a Unit of 0.8 gives d = 3.2; taking off 3 leaves 0.2, taking off 1
    // goes below zero, so index 1 is picked.
    double d = rng.Unit() * dTotal;
    // Stands when rounding keeps d from falling below zero by the end of the loop.
    nPick = nCount - 1;
    for (std::size_t i = 0; i < nCount; ++i) {
      d -= weight(i);
      if (d < 0) {
        nPick = i;
        break;
      }
    }
    if (nPick != nLast || nCount == 1) break;
  }
  return nPick;
}

struct CEnglishKeys {
  std::array<bool, 256> m_arrOn{};
  std::string m_strMarks;   // unlocked marks typed in place
  std::string m_strDigits;
  bool m_bCapitals = false;
};

// The unlocked items are the first m_nUnlocked of the path, so that count must not exceed the
// number of items.
CEnglishKeys UnlockedKeys(const CAdaptivePath& path, const CPathEvaluation& eval) {
  CEnglishKeys keys;
  for (int i = 0; i < eval.m_nUnlocked; ++i) {
    const CPathItem& item = path.Items()[static_cast<std::size_t>(i)];
    // The capitals item only sets a flag; its m_chKey stays out of the key table.
    if (item.m_tier == PathTier::kCapitals) {
      keys.m_bCapitals = true;
      continue;
    }
    // A plain char may be signed, and a byte above 127 would then index below the array.
    keys.m_arrOn[static_cast<unsigned char>(item.m_chKey)] = true;
    if (item.m_tier == PathTier::kDigits) keys.m_strDigits += item.m_chKey;
    if (item.m_tier == PathTier::kPunctuation && CKeyInPlace::IsInPlace(item.m_chKey)) keys.m_strMarks += item.m_chKey;
  }
  return keys;
}

// One locked byte rules the whole word out, and an empty word is refused too.
bool Types(const CEnglishKeys& keys, const char* pszWord) {
  for (const char* p = pszWord; *p != '\0'; ++p) {
    if (!keys.m_arrOn[static_cast<unsigned char>(*p)]) return false;
  }
  return *pszWord != '\0';
}

std::string Capital(std::string str) {
  if (!str.empty() && str[0] >= 'a' && str[0] <= 'z') str[0] = static_cast<char>(str[0] - 'a' + 'A');
  return str;
}

}  // namespace

std::string CPathTextMaker::English(const CAdaptivePath& path, const CPathEvaluation& eval,
                                    std::span<const CPathWord> arrWords, std::uint64_t nSeed) {
  CSeededRandom rng(nSeed);
  const CEnglishKeys keys = UnlockedKeys(path, eval);
  // Points into the caller's span, without copying the words.
  std::vector<const CPathWord*> arrUsable;
  for (const CPathWord& word : arrWords) {
    if (Types(keys, word.m_szWord)) arrUsable.push_back(&word);
  }
  if (arrUsable.empty()) return {};
  // The focus: a letter or the apostrophe is held by words, a mark, a digit
  // or the capitals by a word typed with it.
  const CPathMeasureId* pFocus = eval.m_bHasFocus ? &path.Measures()[eval.m_nFocusMeasure] : nullptr;
  const bool bFocusCapitals = pFocus != nullptr && pFocus->m_kind == PathMeasure::kCapitals;
  const char chFocus = pFocus != nullptr && pFocus->m_kind == PathMeasure::kKey ? pFocus->m_strItem[0] : '\0';
  const bool bFocusInPlace = chFocus != '\0' && (CKeyInPlace::IsInPlace(chFocus));
  std::vector<const CPathWord*> arrHolders;
  if (chFocus != '\0' && !bFocusInPlace) {
    for (const CPathWord* pWord : arrUsable) {
      if (std::string_view(pWord->m_szWord).find(chFocus) != std::string_view::npos) arrHolders.push_back(pWord);
    }
  }
  auto weightOf = [](const std::vector<const CPathWord*>& arr) {
    return [&arr](std::size_t i) { return static_cast<double>(arr[i]->m_nWeight); };
  };
  // When no usable word holds the focus key, every draw is an ordinary one.
  const bool bHeld = bFocusCapitals || bFocusInPlace || !arrHolders.empty();
  const std::vector<bool> arrFocus = HalfOf(kEnglishWords, rng);
  std::vector<std::string> arrTokens;
  // One past the last index: nothing drawn yet from either list.
  std::size_t nLastAll = arrUsable.size(), nLastHeld = arrHolders.size();
  for (int i = 0; i < kEnglishWords; ++i) {
    const bool bFocus = bHeld && arrFocus[static_cast<std::size_t>(i)];
    // For a focus typed in place or the capitals the holders are empty, so the word comes from all
    // usable ones and is altered below.
    const std::vector<const CPathWord*>& arrFrom = bFocus && !arrHolders.empty() ? arrHolders : arrUsable;
    // Each list remembers its own last index, as the same number means different words in the two.
    std::size_t& nLast = &arrFrom == &arrHolders ? nLastHeld : nLastAll;
    nLast = DrawIndex(arrFrom.size(), weightOf(arrFrom), nLast, rng);
    std::string strToken = arrFrom[nLast]->m_szWord;
    // Drawn evenly, without weights, and on every pass even if no branch uses it; making it
    // conditional would shift the later draws.
    const std::string strOther = arrUsable[rng.Below(arrUsable.size())]->m_szWord;
    if (bFocus && bFocusInPlace) {
      const std::string strNumber =
          keys.m_strDigits.empty() ? std::string() : CKeyInPlace::Number(chFocus, keys.m_strDigits, rng);
      strToken = CKeyInPlace::Token(chFocus, strToken, strOther, strNumber);
    } else if (bFocus && bFocusCapitals) {
      strToken = Capital(strToken);
    } else if (!bFocus) {
      // The other unlocked keys come in now and then, as a writer uses them.
      if (!keys.m_strDigits.empty() && rng.Unit() < kNumberShare) {
        const char chDigit = keys.m_strDigits[rng.Below(keys.m_strDigits.size())];
        strToken = CKeyInPlace::Number(chDigit, keys.m_strDigits, rng);
      } else if (!keys.m_strMarks.empty() && rng.Unit() < kMarkShare) {
        const char chMark = keys.m_strMarks[rng.Below(keys.m_strMarks.size())];
        const std::string strNumber =
            keys.m_strDigits.empty() ? std::string() : CKeyInPlace::Number(keys.m_strDigits[0], keys.m_strDigits, rng);
        strToken = CKeyInPlace::Token(chMark, strToken, strOther, strNumber);
      }
    }
    // With the capitals in focus the ordinary draws are left alone, so the focused half alone is
    // capitalised here.
    if (keys.m_bCapitals && !bFocusCapitals && rng.Unit() < kCapitalShare) strToken = Capital(strToken);
    arrTokens.push_back(std::move(strToken));
  }
  return CWeakTextMaker::Layout(arrTokens);
}

CPathTextMaker::CWubiText CPathTextMaker::Wubi(const CAdaptivePath& path, const CPathEvaluation& eval,
                                               std::uint64_t nSeed) {
  CWubiText text;
  CSeededRandom rng(nSeed);
  const std::vector<CPathChar>& arrChars = path.Chars();
  const std::vector<std::size_t>& arrUsable = eval.m_arrUsable;
  // The drawing below indexes into this list, so it must hold something.
  if (arrUsable.empty()) return text;
  // The characters holding the focus: its radical among their coded ones,
  // or the simple-code character itself.
  std::vector<std::size_t> arrHolders;
  if (eval.m_bHasFocus) {
    for (const std::size_t c : arrUsable) {
      const CPathChar& chr = arrChars[c];
      const CPathMeasureId& focus = path.Measures()[eval.m_nFocusMeasure];
      // A character lists its radicals as indices into the path's measures, so the focus index
      // itself is searched for.
      const bool bHolds = focus.m_kind == PathMeasure::kRadical
                              ? std::find(chr.m_arrRadicals.begin(), chr.m_arrRadicals.end(), eval.m_nFocusMeasure) !=
                                    chr.m_arrRadicals.end()
                              : chr.m_strChar == focus.m_strItem;
      if (bHolds) arrHolders.push_back(c);
    }
  }
  // The most used characters come more often, the rarer ones still now and then.
  auto weightOf = [&](const std::vector<std::size_t>& arr) {
    // Rank 0 weighs 1, rank 3 weighs 0.5 and rank 99 weighs 0.1; the + 1 keeps rank 0 from
    // dividing by zero.
    return [&arr, &arrChars](std::size_t i) { return 1.0 / std::sqrt(static_cast<double>(arrChars[arr[i]].m_nRank) + 1); };
  };
  const bool bWords = path.WordsUnlocked(eval) && !path.Words().empty();
  const std::vector<bool> arrFocus = HalfOf(kWubiUnits, rng);
  std::vector<std::string> arrUnits;
  std::vector<bool> arrUsed(arrChars.size(), false);
  std::size_t nLastAll = arrUsable.size(), nLastHeld = arrHolders.size();
  for (int i = 0; i < kWubiUnits; ++i) {
    const bool bFocus = !arrHolders.empty() && arrFocus[static_cast<std::size_t>(i)];
    // Words take only unfocused draws: with holders, about a quarter of 20, or 5 of the 40 units;
    // without holders, about 10.
    if (!bFocus && bWords && rng.Unit() < kWordShare) {
      arrUnits.push_back(path.Words()[rng.Below(path.Words().size())]);
      continue;
    }
    const std::vector<std::size_t>& arrFrom = bFocus ? arrHolders : arrUsable;
    std::size_t& nLast = bFocus ? nLastHeld : nLastAll;
    nLast = DrawIndex(arrFrom.size(), weightOf(arrFrom), nLast, rng);
    const std::size_t c = arrFrom[nLast];
    arrUnits.push_back(arrChars[c].m_strChar);
    // A character drawn again gets no second code line.
    if (!arrUsed[c]) {
      arrUsed[c] = true;
      text.m_strCodes += arrChars[c].m_strChar + path.CodeOf(arrChars[c], eval) + "\r\n";
    }
  }
  // Characters in groups, a word alone between spaces so that it is typed
  // by its phrase code.
  int nInGroup = 0, nGroups = 0;
  for (const std::string& strUnit : arrUnits) {
    // A GBK character is two bytes, so anything longer is a word.
    const bool bWord = strUnit.size() > 2;
    if (bWord || nInGroup == kWubiGroup) {
      if (nInGroup > 0) ++nGroups;
      nInGroup = 0;
    }
    // The group just closed is already counted: the fifth character finds nGroups = 1 and gets a
    // space, the twenty-first finds 5 and starts a new line.
    if (nInGroup == 0 && !text.m_strText.empty()) text.m_strText += nGroups % kWubiGroupsPerLine == 0 ? "\r\n" : " ";
    text.m_strText += strUnit;
    ++nInGroup;
    if (bWord) {
      text.m_bWords = true;
      // Marks the group as full, so the next unit starts another and the word counts as a whole
      // group.
      nInGroup = kWubiGroup;
    }
  }
  // The Wubi line never shows a text's last coded unit: one more of it
  // stands there, so that every unit drawn is typed.
  if (arrUnits.back().size() > 2) text.m_strText += ' ';
  text.m_strText += arrUnits.back() + "\r\n";
  return text;
}
