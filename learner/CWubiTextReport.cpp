/*
 * Decodes the text and walks it twice. The first pass works out the facts of each distinct
 * character, so the code lookup and the conversion are not repeated for every occurrence. The
 * second pass counts each occurrence and takes examples at the first one. Both passes filter with
 * WantsCode, so the second finds its facts already made.
 */
#include "CWubiTextReport.h"

#include <unordered_map>
#include <vector>

#include "CChineseConverter.h"
#include "CCommonChars.h"
#include "CTextNormaliser.h"
#include "Utf8Text.h"
#include "engines/CWubiCodeTable.h"
#include "platform/gfx/CGbk.h"

namespace {

// U+3005 and U+3007 lie in the CJK punctuation block but are left out, so they want a code.
// Full-width digits and letters are left out too and have their own test below.
bool IsPunctuation(char32_t cp) {
  return (cp >= 0xA1 && cp <= 0xBF) || cp == 0xD7 || cp == 0xF7 || (cp >= 0x2000 && cp <= 0x206F) ||
         (cp >= 0x2E00 && cp <= 0x2E7F) || (cp >= 0x3000 && cp <= 0x303F && cp != 0x3005 && cp != 0x3007) ||
         (cp >= 0xFE10 && cp <= 0xFE1F) || (cp >= 0xFE30 && cp <= 0xFE6F) ||
         (cp >= 0xFF01 && cp <= 0xFF65 && !(cp >= 0xFF10 && cp <= 0xFF19) && !(cp >= 0xFF21 && cp <= 0xFF3A) &&
          !(cp >= 0xFF41 && cp <= 0xFF5A));
}

bool IsFullWidthLetterOrDigit(char32_t cp) {
  return (cp >= 0xFF10 && cp <= 0xFF19) || (cp >= 0xFF21 && cp <= 0xFF3A) || (cp >= 0xFF41 && cp <= 0xFF5A);
}

struct CFacts {
  bool m_bCoded = false;
  bool m_bTraditional = false;
  std::string m_strGbk;  // empty when GBK cannot write it
};

// Whether the typing line finds a code: the character must be a GBK pair
// whose both bytes are 0x80 or more, and in the table.
bool HasCode(const std::string& strGbk, const CWubiCodeTable& table) {
  if (strGbk.size() != 2) return false;
  const auto chLead = static_cast<unsigned char>(strGbk[0]);
  const auto chTrail = static_cast<unsigned char>(strGbk[1]);
  return chLead >= 0x80 && chTrail >= 0x80 && table.LookupCode(chLead, chTrail).has_value();
}

// Which of the Chinese characters t2s changes. Each is converted on its own
// line, so no phrase joins two of them.
void MarkTraditional(std::unordered_map<char32_t, CFacts>& facts, CChineseConverter& converter) {
  // Keeps the order in which the lines were written, since the converted lines can be matched to
  // their characters by position alone.
  std::vector<char32_t> arrHan;
  std::string strLines;
  for (const auto& [cp, fact] : facts) {
    if (!CTextNormaliser::IsHan(cp)) continue;
    arrHan.push_back(cp);
    utf8text::Append(strLines, cp);
    strLines += '\n';
  }
  std::string strConverted;
  // On failure every m_bTraditional keeps its default of false.
  if (arrHan.empty() || !converter.ToSimplified(strLines, strConverted)) return;
  std::size_t nStart = 0;
  std::string strOne;
  for (char32_t cp : arrHan) {
    const std::size_t nEnd = strConverted.find('\n', nStart);
    // With fewer lines back than were sent, the characters left over stay unmarked.
    if (nEnd == std::string::npos) return;
    strOne.clear();
    utf8text::Append(strOne, cp);
    facts[cp].m_bTraditional = strConverted.compare(nStart, nEnd - nStart, strOne) != 0;
    nStart = nEnd + 1;
  }
}

void AddExample(std::string& strExamples, std::size_t& nCount, const CFacts& fact) {
  // A character without a two-byte GBK form is passed over and uses up none of the eight places.
  if (nCount >= CWubiTextReport::kExamples || fact.m_strGbk.size() != 2) return;
  if (!strExamples.empty()) strExamples += gbk::Text(u8"、");
  strExamples += fact.m_strGbk;
  ++nCount;
}

}  // namespace

bool CWubiTextReport::WantsCode(char32_t cp) {
  // The no-break space U+00A0 lies just below the first punctuation range, so it needs its own
  // test.
  return cp >= 0x80 && !IsPunctuation(cp) && !IsFullWidthLetterOrDigit(cp) && cp != 0x3000 && cp != 0xA0;
}

CWubiTextReport CWubiTextReport::Make(std::string_view utf8, const CWubiCodeTable& table, const CCommonChars& common,
                                      CChineseConverter& converter) {
  CWubiTextReport report;
  std::u32string text;
  utf8text::Decode(utf8, text);
  // The facts of each distinct character once.
  std::unordered_map<char32_t, CFacts> facts;
  std::string strOne;
  for (char32_t cp : text) {
    if (!WantsCode(cp) || facts.count(cp) != 0) continue;
    CFacts& fact = facts[cp];
    strOne.clear();
    utf8text::Append(strOne, cp);
    // Clearing on failure keeps the rule that an empty m_strGbk means GBK cannot write the
    // character; HasCode then reports no code.
    if (!gbk::FromUtf8(strOne, fact.m_strGbk)) fact.m_strGbk.clear();
    fact.m_bCoded = HasCode(fact.m_strGbk, table);
  }
  // Must follow the loop above, as it converts the characters gathered in facts, and precede the
  // counting, which reads its marks.
  MarkTraditional(facts, converter);

  std::unordered_map<char32_t, bool> shown;
  std::size_t nUncodedShown = 0;
  std::size_t nTraditionalShown = 0;
  for (char32_t cp : text) {
    if (!WantsCode(cp)) continue;
    const CFacts& fact = facts[cp];
    // True at the first occurrence only: an uncoded character found three times adds 3 to
    // m_nUncoded but at most one example.
    const bool bFirst = shown.emplace(cp, true).second;
    if (CTextNormaliser::IsHan(cp)) {
      ++report.m_nHan;
      if (!common.Contains(cp)) ++report.m_nUncommon;
    }
    // The tests are independent, so one character can count as uncommon, uncoded and traditional
    // at once.
    if (!fact.m_bCoded) {
      ++report.m_nUncoded;
      if (bFirst) AddExample(report.m_strUncodedExamples, nUncodedShown, fact);
    }
    if (fact.m_bTraditional) {
      ++report.m_nTraditional;
      if (bFirst) AddExample(report.m_strTraditionalExamples, nTraditionalShown, fact);
    }
  }
  return report;
}
