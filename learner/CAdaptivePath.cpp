/*
 * Builds an ordered practice path for one of two courses and works out from measured typing how
 * much of it is open. English and Wubi add items in the order they unlock; each item points by
 * index to its measures, the things actually timed, and a measure may serve several items.
 * Evaluate then rebuilds the state from the stored count: FindUsable derives what can be
 * practised, Judge rates the items against TargetOf, and Unlock opens more once AllConfident
 * agrees. The path itself stays unchanged during this, so results travel in the CPathEvaluation,
 * which CodeOf and WordsUnlocked read afterwards.
 */
#include "CAdaptivePath.h"

#include <algorithm>
#include <cstring>

#include "WubiPracticeChars.h"
#include "engines/CChaifenTable.h"
#include "engines/CRadicalLayout.h"
#include "platform/gfx/CGbk.h"

namespace {

// The radicals of a 拆分 its code is typed by: the coded ones, or for a key
// name, a 成字字根 or a stroke the radical itself.
std::vector<std::string> CodedRadicals(const ChaifenEntry& entry) {
  std::vector<std::string> arrRadicals;
  if (entry.m_kind != ChaifenKind::kRadicals) {
    if (!entry.m_arrRadicals.empty()) arrRadicals.push_back(entry.m_arrRadicals[0]);
    return arrRadicals;
  }
  for (std::size_t n = 0; n < entry.m_arrRadicals.size(); ++n) {
    if (entry.IsCoded(n)) arrRadicals.push_back(entry.m_arrRadicals[n]);
  }
  return arrRadicals;
}

// Touches a to z only, independent of locale; any other byte comes back unchanged.
char Upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

}  // namespace

// The target's unit depends on the course: key presses a minute for course 1, milliseconds a
// radical otherwise. Zero or less means no choice was made and gives the default.
int CAdaptivePath::ClampTarget(int nCourse, int nTarget) {
  if (nTarget <= 0) return DefaultTarget(nCourse);
  return nCourse == 1 ? std::clamp(nTarget, kEnglishTargetMin, kEnglishTargetMax)
                      : std::clamp(nTarget, kWubiTargetMin, kWubiTargetMax);
}

int CAdaptivePath::WubiCharsPerMinute(int nMsPerRadical) {
  // Counts three radicals to a character and rounds to nearest by adding half the divisor first:
  // 380 ms gives (60000 + 570) / 1140 = 53, where plain division would give 52. Zero or negative
  // times give 0 instead of dividing by zero.
  return nMsPerRadical > 0 ? (60000 + 3 * nMsPerRadical / 2) / (3 * nMsPerRadical) : 0;
}

// Returns the index of the measure, adding it only if this kind and item are new. A repeat keeps
// the letter count it was first added with.
std::size_t CAdaptivePath::AddMeasure(PathMeasure kind, std::string strItem, std::size_t nLetters) {
  const auto [it, bNew] = m_mapMeasures.emplace(MeasureKey(kind, strItem), m_arrMeasures.size());
  if (!bNew) return it->second;
  m_arrMeasures.push_back({kind, std::move(strItem)});
  // Runs parallel to m_arrMeasures, so both must grow together; TargetOf reads it with the same
  // index.
  m_arrMeasureLetters.push_back(nLetters);
  return m_arrMeasures.size() - 1;
}

// The position an item gets here is its place in the unlocking order, since an item counts as open
// when its index is below the unlocked count.
std::size_t CAdaptivePath::AddItem(PathTier tier, std::string strName, char chKey, std::vector<std::size_t> arrMeasures,
                                   std::size_t nRadical) {
  m_arrItems.push_back({tier, std::move(strName), chKey, nRadical, std::move(arrMeasures)});
  return m_arrItems.size() - 1;
}

CAdaptivePath CAdaptivePath::English() {
  CAdaptivePath path;
  path.m_nCourse = 1;
  auto addKeys = [&path](const char* pszKeys, PathTier tier) {
    for (const char* p = pszKeys; *p != '\0'; ++p) {
      const std::size_t nMeasure = path.AddMeasure(PathMeasure::kKey, std::string(1, *p));
      path.AddItem(tier, std::string(1, *p), *p, {nMeasure});
    }
  };
  addKeys(kEnglishStart, PathTier::kLetters);
  // Everything added so far is open from the beginning; Evaluate adds the stored progress on top
  // of this count.
  path.m_nStart = static_cast<int>(path.m_arrItems.size());
  addKeys(kEnglishLetters, PathTier::kLetters);
  addKeys(kEnglishMarks, PathTier::kPunctuation);
  // All capitals share one measure, stored under an empty item string, which is why MeasureName
  // has to supply a name for it.
  const std::size_t nCapitals = path.AddMeasure(PathMeasure::kCapitals, std::string());
  path.AddItem(PathTier::kCapitals, "Shift", 0, {nCapitals});
  addKeys(kEnglishDigits, PathTier::kDigits);
  return path;
}

CAdaptivePath CAdaptivePath::Wubi(const CRadicalLayout& layout, const CChaifenTable& chaifen,
                                  std::span<const CWubiPracticeChar> arrChars, const std::vector<std::string>& arrWords) {
  CAdaptivePath path;
  path.m_nCourse = 0;
  const std::vector<RadicalKey>& arrKeys = layout.GetKeys();
  // A radical the chart names by a description rather than a shape is no
  // radical of any 拆分.
  auto isRadical = [](const std::string& str) { return str.size() == 2; };
  auto addRadical = [&path](const RadicalKey& key, std::size_t n) {
    const std::string& strRadical = key.m_arrRadicals[n];
    path.AddItem(PathTier::kRadicals, strRadical, key.m_chLetter, {path.AddMeasure(PathMeasure::kRadical, strRadical)},
                 n);
  };
  for (const RadicalKey& key : arrKeys) {
    if (key.Zone() == 1 && !key.m_arrRadicals.empty() && isRadical(key.m_arrRadicals[0])) addRadical(key, 0);
  }
  path.m_nStart = static_cast<int>(path.m_arrItems.size());
  for (const RadicalKey& key : arrKeys) {
    // Zone 1 keys start at 1 because their first radical was dealt with in the pass above;
    // starting at 0 would put it on the path twice.
    for (std::size_t n = key.Zone() == 1 ? 1 : 0; n < key.m_arrRadicals.size(); ++n) {
      if (isRadical(key.m_arrRadicals[n])) addRadical(key, n);
    }
  }
  // Only radical measures exist at this point, so this equals the value MeasureOf returns for a
  // missing one. The characters must therefore be added before any short-code measure.
  const std::size_t nRadicalMeasures = path.m_arrMeasures.size();

  // The characters: the one-key ones first (the most used of all), then the
  // others most used first, each with its coded radicals on the chart.
  auto addChar = [&](const std::string& strChar, const std::string& strCode) {
    const ChaifenEntry* pEntry = chaifen.Find(strChar);
    if (pEntry == nullptr || pEntry->m_strCode.empty()) return;
    CPathChar chr;
    chr.m_strChar = strChar;
    chr.m_strFullCode = pEntry->m_strCode;
    // A code of one or two letters counts as short only if it differs from the full code;
    // otherwise the field stays empty and no short-code item will include the character.
    if (strCode.size() <= 2 && strCode != pEntry->m_strCode) chr.m_strShortCode = strCode;
    for (const std::string& strRadical : CodedRadicals(*pEntry)) {
      const std::size_t nMeasure = path.MeasureOf(PathMeasure::kRadical, strRadical);
      if (nMeasure >= nRadicalMeasures) return;  // a radical the chart lacks: never practised
      chr.m_arrRadicals.push_back(nMeasure);
    }
    chr.m_nRank = path.m_arrChars.size();
    path.m_arrChars.push_back(std::move(chr));
  };
  for (const RadicalKey& key : arrKeys) {
    if (!key.m_strOneKey.empty()) addChar(key.m_strOneKey, std::string(1, key.m_chLetter));
  }
  for (const CWubiPracticeChar& chr : arrChars) addChar(chr.m_szChar, chr.m_szCode);
  // Sized once the character list is complete and indexed like it; -1 marks a character with no
  // short-code item.
  path.m_arrShortItem.assign(path.m_arrChars.size(), -1);

  // The 一级简码 characters one by one, then the 二级简码 ones a key at a time.
  for (const RadicalKey& key : arrKeys) {
    for (std::size_t c = 0; c < path.m_arrChars.size(); ++c) {
      const CPathChar& chr = path.m_arrChars[c];
      if (chr.m_strShortCode.size() != 1 || chr.m_strShortCode[0] != key.m_chLetter) continue;
      path.m_arrShortItem[c] = static_cast<int>(
          path.AddItem(PathTier::kOneKey, chr.m_strChar, key.m_chLetter, {path.AddMeasure(PathMeasure::kShortChar, chr.m_strChar, 1)}));
    }
  }
  for (const RadicalKey& key : arrKeys) {
    std::vector<std::size_t> arrMeasures;
    std::vector<std::size_t> arrMembers;
    for (std::size_t c = 0; c < path.m_arrChars.size(); ++c) {
      const CPathChar& chr = path.m_arrChars[c];
      if (chr.m_strShortCode.size() != 2 || chr.m_strShortCode[0] != key.m_chLetter) continue;
      // Each character keeps its own measure although the whole key is one item, so the item is
      // only as strong as its slowest member.
      arrMeasures.push_back(path.AddMeasure(PathMeasure::kShortChar, chr.m_strChar, 2));
      arrMembers.push_back(c);
    }
    if (arrMeasures.empty()) continue;
    const std::size_t nItem = path.AddItem(PathTier::kTwoKey, gbk::Text(u8"二级简码 ") + Upper(key.m_chLetter),
                                           key.m_chLetter, std::move(arrMeasures));
    // The item's index is known only after AddItem, so the members are collected first and linked
    // here.
    for (const std::size_t c : arrMembers) path.m_arrShortItem[c] = static_cast<int>(nItem);
  }
  for (const std::string& strWord : arrWords) {
    // Two double-byte characters take 4 bytes, so shorter entries are dropped; then each byte pair
    // must be found in the table.
    bool bKnown = strWord.size() >= 4;
    for (std::size_t i = 0; bKnown && i + 1 < strWord.size(); i += 2) {
      bKnown = chaifen.Find(std::string_view(strWord).substr(i, 2)) != nullptr;
    }
    if (bKnown) path.m_arrWords.push_back(strWord);
  }
  // One item without measures opens all the words together. With no words left it isn't added and
  // m_nWordsItem isn't set here.
  if (!path.m_arrWords.empty()) path.m_nWordsItem = static_cast<int>(path.AddItem(PathTier::kWords, gbk::Text(u8"词组"), 0, {}));
  return path;
}

// An unknown item gives the number of measures, one past the last valid index, so callers must
// compare before indexing.
std::size_t CAdaptivePath::MeasureOf(PathMeasure kind, const std::string& strItem) const {
  const auto it = m_mapMeasures.find(MeasureKey(kind, strItem));
  return it != m_mapMeasures.end() ? it->second : m_arrMeasures.size();
}

CConfidenceTarget CAdaptivePath::TargetOf(std::size_t nMeasure, int nTarget) const {
  CConfidenceTarget target;
  // Has to come before the divisions below, as it replaces a target of zero or less.
  nTarget = ClampTarget(m_nCourse, nTarget);
  const PathMeasure kind = nMeasure < m_arrMeasures.size() ? m_arrMeasures[nMeasure].m_kind : PathMeasure::kKey;
  switch (kind) {
    case PathMeasure::kKey:
      // Presses a minute become milliseconds a press: 200 gives 300 ms, and 600 ms for a capital.
      target.m_dMs = 60000.0 / nTarget;
      target.m_nLeastPresses = kLeastKeyPresses;
      break;
    case PathMeasure::kCapitals:
      // A capital is two keys, Shift and the letter.
      target.m_dMs = 2 * 60000.0 / nTarget;
      target.m_nLeastPresses = kLeastRadicalPresses;
      break;
    case PathMeasure::kRadical:
      target.m_dMs = nTarget;
      target.m_nLeastPresses = kLeastRadicalPresses;
      break;
    case PathMeasure::kShortChar:
      // A simple code's time a letter, as a radical's.
      target.m_dMs = static_cast<double>(nTarget) * static_cast<double>(std::max<std::size_t>(1, m_arrMeasureLetters[nMeasure]));
      target.m_nLeastPresses = kLeastCharPresses;
      break;
  }
  return target;
}

std::string CAdaptivePath::MeasureName(std::size_t nMeasure) const {
  if (nMeasure >= m_arrMeasures.size()) return {};
  const CPathMeasureId& id = m_arrMeasures[nMeasure];
  return id.m_kind == PathMeasure::kCapitals ? std::string("Shift") : id.m_strItem;
}

// Rebuilds both lists from scratch, so it must run again whenever arrUnlockedMeasures changes.
// That vector needs one entry for each measure.
void CAdaptivePath::FindUsable(const std::vector<bool>& arrUnlockedMeasures, CPathEvaluation& eval) const {
  eval.m_arrUsable.clear();
  eval.m_arrPractisable.assign(m_arrMeasures.size(), false);
  for (std::size_t m = 0; m < m_arrMeasures.size(); ++m) {
    // A key, the capitals or a simple code is practised once unlocked; a
    // radical once a character of unlocked radicals holds it.
    if (m_arrMeasures[m].m_kind != PathMeasure::kRadical) eval.m_arrPractisable[m] = arrUnlockedMeasures[m];
  }
  for (std::size_t c = 0; c < m_arrChars.size(); ++c) {
    const CPathChar& chr = m_arrChars[c];
    // A single locked radical rules the character out; one with no radicals listed passes at once.
    const bool bUsable = std::all_of(chr.m_arrRadicals.begin(), chr.m_arrRadicals.end(),
                                     [&](std::size_t m) { return arrUnlockedMeasures[m]; });
    if (!bUsable) continue;
    eval.m_arrUsable.push_back(c);
    for (const std::size_t m : chr.m_arrRadicals) eval.m_arrPractisable[m] = true;
  }
}

// Needs m_arrItems already sized and m_arrPractisable filled by FindUsable. Locked items are rated
// too, but only unlocked ones can become the focus.
void CAdaptivePath::Judge(const std::vector<CConfidence>& arrConfidence, int nTarget, CPathEvaluation& eval) const {
  eval.m_bHasFocus = false;
  double dFocus = 0;
  for (std::size_t i = 0; i < m_arrItems.size(); ++i) {
    CPathItemState& state = eval.m_arrItems[i];
    state.m_bUnlocked = static_cast<int>(i) < eval.m_nUnlocked;
    state.m_bNew = state.m_bUnlocked && static_cast<int>(i) >= eval.m_nUnlockedBefore;
    state.m_bPractisable = false;
    state.m_bConfident = true;
    state.m_dLevel = 1;
    for (const std::size_t m : m_arrItems[i].m_arrMeasures) {
      if (!eval.m_arrPractisable[m]) continue;
      const CConfidenceTarget target = TargetOf(m, nTarget);
      // A measure with no history yet is judged as an empty CConfidence.
      const CConfidence conf = m < arrConfidence.size() ? arrConfidence[m] : CConfidence();
      const double dLevel = target.Level(conf);
      // The item takes the lowest level among its practisable measures: 0.9 and 0.4 give 0.4. The
      // first one replaces the initial 1 even if it is higher.
      if (!state.m_bPractisable || dLevel < state.m_dLevel) state.m_dLevel = dLevel;
      state.m_bPractisable = true;
      if (!target.IsMet(conf)) state.m_bConfident = false;
      // The weakest of what is unlocked, the latest unlocked of equals.
      if (state.m_bUnlocked && (!eval.m_bHasFocus || dLevel <= dFocus)) {
        eval.m_bHasFocus = true;
        dFocus = dLevel;
        eval.m_nFocusMeasure = m;
        eval.m_nFocusItem = i;
      }
    }
    // With nothing to practise, the initial true would wrongly read as mastered.
    if (!state.m_bPractisable) state.m_bConfident = false;
  }
}

bool CAdaptivePath::AllConfident(const CPathEvaluation& eval) const {
  for (int i = 0; i < eval.m_nUnlocked; ++i) {
    const CPathItemState& state = eval.m_arrItems[static_cast<std::size_t>(i)];
    // Items that can't be practised are passed over; Judge marks them not confident, so counting
    // them would block the path for good.
    if (state.m_bPractisable && !state.m_bConfident) return false;
  }
  return true;
}

void CAdaptivePath::Unlock(CPathEvaluation& eval, std::vector<bool>& arrUnlockedMeasures) const {
  // An item that nothing unlocked can practise yet (a radical no character
  // of the unlocked ones holds) comes with the next one.
  while (eval.m_nUnlocked < static_cast<int>(m_arrItems.size())) {
    const CPathItem& item = m_arrItems[static_cast<std::size_t>(eval.m_nUnlocked++)];
    for (const std::size_t m : item.m_arrMeasures) arrUnlockedMeasures[m] = true;
    FindUsable(arrUnlockedMeasures, eval);
    const bool bPractisable = std::any_of(item.m_arrMeasures.begin(), item.m_arrMeasures.end(),
                                          [&](std::size_t m) { return eval.m_arrPractisable[m]; });
    // Stops at the first item that brings something to practise. The words item has no measures
    // and could never pass that test, so it ends the step by itself.
    if (bPractisable || item.m_arrMeasures.empty()) return;
  }
}

CPathEvaluation CAdaptivePath::Evaluate(const std::vector<CConfidence>& arrConfidence, int nTarget,
                                        const CPathState& state) const {
  CPathEvaluation eval;
  const int nItems = static_cast<int>(m_arrItems.size());
  eval.m_arrItems.resize(m_arrItems.size());
  // The stored count excludes the starting items: 5 at the start and 3 stored open 8. Negative
  // counts are taken as 0, and the total can't exceed the path's length.
  eval.m_nUnlocked = std::clamp(m_nStart + std::max(0, state.m_nUnlocked), 0, nItems);
  // Kept so that Judge can flag as new whatever is opened during this call.
  eval.m_nUnlockedBefore = eval.m_nUnlocked;
  std::vector<bool> arrUnlockedMeasures(m_arrMeasures.size(), false);
  for (int i = 0; i < eval.m_nUnlocked; ++i) {
    for (const std::size_t m : m_arrItems[static_cast<std::size_t>(i)].m_arrMeasures) arrUnlockedMeasures[m] = true;
  }
  FindUsable(arrUnlockedMeasures, eval);
  Judge(arrConfidence, nTarget, eval);
  // One step at a time; a path never started catches up with the history at once.
  const bool bPlacing = state.m_nUnlocked == CPathState::kNotStarted;
  while (eval.m_nUnlocked < nItems && AllConfident(eval)) {
    Unlock(eval, arrUnlockedMeasures);
    // AllConfident reads the states Judge writes, so the new items must be rated before the loop
    // tests again.
    Judge(arrConfidence, nTarget, eval);
    if (!bPlacing) break;
  }
  return eval;
}

const std::string& CAdaptivePath::CodeOf(const CPathChar& chr, const CPathEvaluation& eval) const {
  // The index comes from the address, so chr must be a reference into m_arrChars, not a copy.
  const std::size_t c = static_cast<std::size_t>(&chr - m_arrChars.data());
  // The short code is asked for only once its own item is open; until then the character is typed
  // by its full code.
  if (c < m_arrShortItem.size() && m_arrShortItem[c] >= 0 && m_arrShortItem[c] < eval.m_nUnlocked) return chr.m_strShortCode;
  return chr.m_strFullCode;
}

bool CAdaptivePath::WordsUnlocked(const CPathEvaluation& eval) const {
  return m_nWordsItem >= 0 && m_nWordsItem < eval.m_nUnlocked;
}
