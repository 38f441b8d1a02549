/*
 * Compares the letters typed for a character with the judged code and names one fault, with a line
 * for the learner. Diagnose cuts the typed text at its ending space, finds the first differing
 * letter and runs a chain of tests in which the first match wins, so their order decides what the
 * learner is told. The general tests come first: upper case, spill from the previous character, a
 * full code typed for a simple one, and too few or too many letters. Only a wrong letter in a code
 * that begins the character's full code reaches RadicalsFault or WholeRadicalFault, which tie the
 * letter to a radical, stroke or 识别码. At fills the position and letters of each fault, and the
 * caller adds the text.
 */
#include "CCodeDiagnosis.h"

#include <algorithm>
#include <string>

#include "platform/gfx/CGbk.h"

namespace {

// The program's GBK words, made once.
struct Words {
  // Fragments of the learner's lines, joined in the order each message needs; the punctuation is
  // part of the fragments.
  std::string strNth = gbk::Text(u8"第");
  std::string strNthCode = gbk::Text(u8"码：");
  std::string strOn = gbk::Text(u8"在");
  std::string strTypedAs = gbk::Text(u8"，打成了");
  std::string strSpace = gbk::Text(u8"空格");
  std::string strEnter = gbk::Text(u8"回车");
  std::string strOtherKey = gbk::Text(u8"别的键");
  std::string arrStrokeOrder[3] = {gbk::Text(u8"首笔"), gbk::Text(u8"次笔"), gbk::Text(u8"末笔")};
  std::string strSingleStroke = gbk::Text(u8"单笔画补");
  std::string strOrder = gbk::Text(u8"字根要按书写顺序：");
  std::string strMissingId = gbk::Text(u8"少了识别码");
  std::string strIdIs = gbk::Text(u8"识别码是");
  std::string strLastStroke = gbk::Text(u8"：末笔");
  std::string strComma = gbk::Text(u8"，");
  std::string strIs = gbk::Text(u8"是");
  std::string arrShortLevels[3] = {gbk::Text(u8"一级简码"), gbk::Text(u8"二级简码"), gbk::Text(u8"三级简码")};
  std::string strNoFullCode = gbk::Text(u8"，不用打全码");
  std::string strPrevious = gbk::Text(u8"上个字");
  std::string strNot = gbk::Text(u8"不是");
  std::string strShortOf = gbk::Text(u8"的简码：要打");
  std::string strFullCode = gbk::Text(u8"全码");
  std::string strFirstLevel = gbk::Text(u8"一级简码：");
  std::string strUpper = gbk::Text(u8"码打成了大写");
  std::string strCapsLock = gbk::Text(u8"：请关掉大写锁定");
  std::string strCodeIs = gbk::Text(u8"码是");
  std::string strIsCodeOf = gbk::Text(u8"就是");
  std::string strCodeExtra = gbk::Text(u8"的码，多打了");
  // The strokes of the five zones, as a 识别码 names the last one.
  std::string arrStrokes[5] = {gbk::Text(u8"一"), gbk::Text(u8"丨"), gbk::Text(u8"丿"), gbk::Text(u8"丶"),
                               gbk::Text(u8"乙")};
};

const Words& GetWords() {
  static const Words words;
  return words;
}

char UpperChar(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }
char LowerChar(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// What a typed key reads as in a line.
std::string TypedName(char c) {
  if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) return std::string(1, UpperChar(c));
  // Must come before the printable range below, which contains '_' too.
  if (c == '_') return GetWords().strSpace;
  if (c == '\r') return GetWords().strEnter;
  if (c >= '!' && c <= '~') return std::string(1, c);
  // Also the answer for 0, which At stores when nothing was typed at the position.
  return GetWords().strOtherKey;
}

// How many letters of the code the radicals of a split entry give.
std::size_t CodedRadicals(const ChaifenEntry& entry) { return std::min<std::size_t>(entry.m_arrRadicals.size(), 4); }

// The radical that letter n of the code stands for: with more than four,
// the fourth letter is the last radical's.
const std::string& RadicalAt(const ChaifenEntry& entry, std::size_t n) {
  const std::size_t nCount = entry.m_arrRadicals.size();
  // With five radicals, n = 3 gives the radical at index 4. In the other cases n must be below the
  // number of radicals.
  return nCount > 4 && n == 3 ? entry.m_arrRadicals.back() : entry.m_arrRadicals[n];
}

// The letters typed up to a space that ends the code (a space first is a
// wrong key of its own).
std::string_view TypedCode(std::string_view strTyped, bool& bEnded) {
  // The search starts at index 1, so "xc_" becomes "xc" with bEnded set, while "_xc" stays whole
  // and its space is judged as a letter.
  const std::size_t nSpace = strTyped.find('_', 1);
  bEnded = nSpace != std::string_view::npos;
  return bEnded ? strTyped.substr(0, nSpace) : strTyped;
}

// npos means that no letter differs within the shorter length: the two are equal or one begins the
// other. Callers then compare the lengths.
std::size_t FirstDifference(std::string_view a, std::string_view b) {
  const std::size_t n = std::min(a.size(), b.size());
  for (std::size_t i = 0; i < n; ++i) {
    if (a[i] != b[i]) return i;
  }
  return std::string_view::npos;
}

std::string Nth(std::size_t nPosition) {
  const Words& words = GetWords();
  return words.strNth + std::to_string(nPosition + 1) + words.strNthCode;
}

// "一级简码" ... for a simple code of one to three letters.
const std::string& ShortLevel(std::size_t nLetters) {
  // The clamp keeps the index within the three names for any length.
  return GetWords().arrShortLevels[std::clamp<std::size_t>(nLetters, 1, 3) - 1];
}

// The fault at a letter: which it was, what was asked and typed there.
CCodeDiagnosis At(CodeFault fault, std::size_t nPosition, std::string_view strJudged, std::string_view strTyped) {
  CCodeDiagnosis out;
  out.m_fault = fault;
  out.m_nPosition = static_cast<int>(nPosition);
  // A position past the end of either text gives 0 there, so callers may pass the length itself to
  // say that letters are missing or extra.
  out.m_chExpected = nPosition < strJudged.size() ? UpperChar(strJudged[nPosition]) : 0;
  out.m_chTyped = nPosition < strTyped.size() ? UpperChar(strTyped[nPosition]) : 0;
  return out;
}

// "第2码：又在C，打成了D" with what the letter stands for.
std::string KeyLine(std::size_t nPosition, const std::string& strWhat, char chExpected, char chTyped) {
  const Words& words = GetWords();
  return Nth(nPosition) + strWhat + words.strOn + std::string(1, chExpected) + words.strTypedAs + TypedName(chTyped);
}

// "：末笔一，左右型" for an entry's 识别码.
std::string IdentificationReason(const ChaifenEntry& entry) {
  const Words& words = GetWords();
  // The zone comes from the 识别码 letter itself, so an entry without one gets no stroke in the text.
  const int nZone = entry.LastStrokeZone();
  std::string str = words.strLastStroke;
  if (nZone >= 1 && nZone <= 5) str += words.arrStrokes[nZone - 1];
  const std::string strShape = CChaifenTable::ShapeName(entry.m_nShape);
  if (!strShape.empty()) str += words.strComma + strShape;
  return str;
}

// The fault at a letter of a character split into radicals.
CCodeDiagnosis RadicalsFault(const ChaifenEntry& entry, std::size_t nAt, std::string_view strJudged,
                             std::string_view strTyped) {
  const Words& words = GetWords();
  // A judged simple code may be shorter than the radicals' keys, and then only the letters it has
  // are compared.
  const std::size_t nCoded = std::min(CodedRadicals(entry), strJudged.size());
  // The radicals' keys all there, in another order.
  if (nCoded >= 2 && nAt < nCoded && strTyped.size() >= nCoded) {
    std::string strWant(strJudged.substr(0, nCoded));
    std::string strGot(strTyped.substr(0, nCoded));
    // Sorting both makes the test blind to order but not to repeats: "xca" and "xac" both become
    // "acx", while "xcc" does not match.
    std::sort(strWant.begin(), strWant.end());
    std::sort(strGot.begin(), strGot.end());
    if (strWant == strGot) {
      CCodeDiagnosis out = At(CodeFault::kRadicalOrder, nAt, strJudged, strTyped);
      out.m_strLine = words.strOrder;
      // Shows the right order in full, each radical followed by its key.
      for (std::size_t n = 0; n < nCoded; ++n) {
        if (n > 0) out.m_strLine += ' ';
        out.m_strLine += RadicalAt(entry, n) + UpperChar(strJudged[n]);
      }
      return out;
    }
  }
  if (nAt < nCoded) {
    CCodeDiagnosis out = At(CodeFault::kWrongRadicalKey, nAt, strJudged, strTyped);
    out.m_strPart = RadicalAt(entry, nAt);
    out.m_strLine = KeyLine(nAt, out.m_strPart, out.m_chExpected, out.m_chTyped);
    return out;
  }
  // The differing letter lies after all the radicals' keys, so it is the 识别码.
  CCodeDiagnosis out = At(CodeFault::kWrongIdentification, nAt, strJudged, strTyped);
  out.m_strLine = words.strIdIs + std::string(1, out.m_chExpected) + words.strTypedAs + TypedName(out.m_chTyped) +
                  IdentificationReason(entry);
  return out;
}

// The fault at a letter of a key name, a 成字字根 or a single stroke.
CCodeDiagnosis WholeRadicalFault(const ChaifenEntry& entry, std::size_t nAt, std::string_view strJudged,
                                 std::string_view strTyped) {
  const Words& words = GetWords();
  const std::string& strRadical = entry.m_arrRadicals.front();
  // A 成字字根 has its own key only at letter 0. A single stroke has it at letters 0 and 1, and the
  // filling L follows.
  const bool bStroke = (entry.m_kind == ChaifenKind::kCharacterRadical && nAt >= 1) ||
                       (entry.m_kind == ChaifenKind::kSingleStroke && nAt >= 2);
  CCodeDiagnosis out = At(bStroke ? CodeFault::kWrongStrokeKey : CodeFault::kWrongRadicalKey, nAt, strJudged, strTyped);
  if (!bStroke) {
    out.m_strPart = strRadical;
    out.m_strLine = KeyLine(nAt, strRadical, out.m_chExpected, out.m_chTyped);
  } else if (entry.m_kind == ChaifenKind::kSingleStroke) {
    out.m_strPart = "L";
    out.m_strLine = Nth(nAt) + words.strSingleStroke + "L" + words.strTypedAs + TypedName(out.m_chTyped);
  } else {
    // The first, second and last strokes follow the key.
    const std::size_t nStroke = std::min<std::size_t>(nAt - 1, 2);
    // Stroke n takes bytes 2n and 2n+1. An entry with fewer strokes leaves m_strPart empty, and
    // the line then names only the stroke's place.
    if (2 * nStroke + 2 <= entry.m_strStrokes.size()) out.m_strPart = entry.m_strStrokes.substr(2 * nStroke, 2);
    out.m_strLine = KeyLine(nAt, words.arrStrokeOrder[nStroke] + out.m_strPart, out.m_chExpected, out.m_chTyped);
  }
  return out;
}

}  // namespace

std::string CCodeDiagnoser::Upper(std::string_view strCode) {
  std::string str(strCode);
  for (char& c : str) c = UpperChar(c);
  return str;
}

bool CCodeDiagnoser::SpiltFromPrevious(const CCodeAttempt& attempt, std::string_view strTyped,
                                       CCodeDiagnosis& out) const {
  // Without a table entry for the previous character its full code is unknown, and no spill can be
  // shown.
  const ChaifenEntry* pPrevious = Find(attempt.m_strPreviousChar);
  if (pPrevious == nullptr || attempt.m_strPreviousJudged.empty()) return false;
  const std::string_view strFull = pPrevious->m_strCode;
  const std::string_view strShort = attempt.m_strPreviousJudged;
  // The previous judged code must be a true beginning of its full code, or there is no rest to
  // spill.
  if (strFull.size() <= strShort.size() || strFull.substr(0, strShort.size()) != strShort) return false;
  // What the full code goes on with is what this character got.
  const std::string_view strRest = strFull.substr(strShort.size());
  // One letter alone says little: the spill must be two letters, or all the rest.
  const std::size_t nSeen = std::min(strRest.size(), strTyped.size());
  // With "wq" judged and "wqiy" full, the rest is "iy". Typing "iy" here counts as a spill and "i"
  // alone does not. If the rest is a single letter, that letter is enough.
  if (nSeen < std::min<std::size_t>(2, strRest.size()) || strTyped.substr(0, nSeen) != strRest.substr(0, nSeen)) {
    return false;
  }
  const Words& words = GetWords();
  // Position 0 and the letters belong to the current character, though the line speaks of the
  // previous one.
  out = At(CodeFault::kFullForShort, 0, attempt.m_strJudged, strTyped);
  out.m_strLine = words.strPrevious + std::string(attempt.m_strPreviousChar) + words.strIs +
                  ShortLevel(strShort.size()) + Upper(strShort) + words.strNoFullCode + Upper(strFull);
  return true;
}

CCodeDiagnosis CCodeDiagnoser::Diagnose(const CCodeAttempt& attempt) const {
  const Words& words = GetWords();
  const std::string_view strJudged = attempt.m_strJudged;
  bool bEnded = false;
  const std::string_view strTyped = TypedCode(attempt.m_strTyped, bEnded);
  // Nothing to judge, nothing typed and a correct code all give the default result, kNone.
  if (strJudged.empty() || strTyped.empty() || strTyped == strJudged) return {};
  const std::size_t nAt = FirstDifference(strTyped, strJudged);
  // False when one of the two codes begins the other; from here on that means too few or too many
  // letters.
  const bool bDiffers = nAt != std::string_view::npos;

  // The letters differ but agree once lowered, so only the case is wrong. Tested first, since a
  // later test would call it a wrong key.
  if (bDiffers && LowerChar(strTyped[nAt]) == strJudged[nAt]) {
    CCodeDiagnosis out = At(CodeFault::kUpperCase, nAt, strJudged, strTyped);
    out.m_strLine = words.strNth + std::to_string(nAt + 1) + words.strUpper + std::string(1, out.m_chTyped) +
                    words.strCapsLock;
    return out;
  }
  CCodeDiagnosis out;
  // A spill starts with the first letter typed, so a code that begins correctly is not tested. out
  // is written only when the call returns true.
  if (nAt == 0 && SpiltFromPrevious(attempt, strTyped, out)) return out;

  const ChaifenEntry* pEntry = Find(attempt.m_strChar);
  // Without an entry strFull is empty, which makes bSimple false and skips the test that follows.
  const std::string_view strFull = pEntry != nullptr ? std::string_view(pEntry->m_strCode) : std::string_view();
  const bool bSimple = strFull.size() > strJudged.size();
  const auto startsWith = [](std::string_view str, std::string_view prefix) {
    return str.substr(0, prefix.size()) == prefix;
  };
  // The radicals' keys typed on past the simple code.
  if (bSimple && startsWith(strFull, strTyped) && !startsWith(strJudged, strTyped)) {
    out = At(CodeFault::kFullForShort, bDiffers ? nAt : strJudged.size(), strJudged, strTyped);
    out.m_strLine = std::string(attempt.m_strChar) + words.strIs + ShortLevel(strJudged.size()) + Upper(strJudged) +
                    words.strNoFullCode + Upper(strFull);
    return out;
  }

  if (!bDiffers && strTyped.size() < strJudged.size()) {
    // Stopped short: before the 识别码, or as if the code were a simple one.
    const std::size_t nCoded = pEntry != nullptr ? CodedRadicals(*pEntry) : 0;
    // Applies only when exactly the 识别码 is missing: for three radicals and "xcag", typing "xca"
    // does, and "xc" goes on to the general case below.
    if (pEntry != nullptr && pEntry->m_kind == ChaifenKind::kRadicals && pEntry->IdentificationKey() != 0 &&
        strTyped.size() == nCoded && strJudged.size() == nCoded + 1) {
      out = At(CodeFault::kMissingIdentification, nCoded, strJudged, strTyped);
      out.m_strLine = words.strMissingId + std::string(1, out.m_chExpected) + IdentificationReason(*pEntry);
      return out;
    }
    out = At(CodeFault::kShortForFull, strTyped.size(), strJudged, strTyped);
    // At found no letter at this position, so the space that ended the code is put in as what was
    // typed.
    if (bEnded) out.m_chTyped = '_';
    out.m_strLine = Upper(strTyped) + words.strNot + std::string(attempt.m_strChar) + words.strShortOf +
                    (strJudged == strFull ? words.strFullCode : std::string()) + Upper(strJudged);
    return out;
  }
  if (!bDiffers) {
    // More letters than the code has.
    out = At(CodeFault::kWrongKey, strJudged.size(), strJudged, strTyped);
    out.m_strLine = Upper(strJudged) + words.strIsCodeOf + std::string(attempt.m_strChar) + words.strCodeExtra +
                    Upper(strTyped.substr(strJudged.size()));
    return out;
  }

  // With no radicals to name, the line gives just the letter. It also keeps entries without
  // radicals away from the functions below, which read the first one.
  if (pEntry == nullptr || pEntry->m_arrRadicals.empty()) {
    out = At(CodeFault::kWrongKey, nAt, strJudged, strTyped);
    out.m_strLine = words.strNth + std::to_string(nAt + 1) + words.strCodeIs + std::string(1, out.m_chExpected) +
                    words.strTypedAs + TypedName(out.m_chTyped);
    return out;
  }
  // Past this test the judged code begins the full code, so letter n of one is letter n of the
  // other and can be matched to a radical or stroke.
  if (!startsWith(strFull, strJudged)) {
    // A 一级简码 whose key none of the radicals before it has.
    out = At(CodeFault::kWrongShortKey, nAt, strJudged, strTyped);
    out.m_strLine = words.strFirstLevel + std::string(attempt.m_strChar) + words.strOn +
                    std::string(1, out.m_chExpected) + words.strTypedAs + TypedName(out.m_chTyped);
    return out;
  }
  // The other three kinds consist of one radical and share WholeRadicalFault.
  if (pEntry->m_kind == ChaifenKind::kRadicals) return RadicalsFault(*pEntry, nAt, strJudged, strTyped);
  return WholeRadicalFault(*pEntry, nAt, strJudged, strTyped);
}
