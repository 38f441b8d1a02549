/*
 * Turns the list's lines into a bit set over code points, with a count of distinct characters.
 */
#include "CCommonChars.h"

#include "TextLines.h"
#include "Utf8Text.h"

bool CCommonChars::Load(const std::string& strPath) {
  std::string strText;
  const bool bRead = textlines::ReadFile(strPath, strText);
  LoadText(strText);
  return bRead;
}

void CCommonChars::LoadText(std::string_view utf8) {
  // A second load replaces the first.
  m_arrBits.assign(m_arrBits.size(), 0);
  m_nCount = 0;
  std::u32string line;
  textlines::ForEach(utf8, [&](std::string_view strLine) {
    if (strLine.empty() || strLine[0] == '#' || !utf8text::Decode(strLine, line)) return;
    for (char32_t cp : line) {
      // Contains keeps repeats out of the count. U+4E00 lands in word 312, bit 0.
      if (cp < 0x10000 && cp > ' ' && !Contains(cp)) {
        m_arrBits[cp >> 6] |= std::uint64_t{1} << (cp & 63);
        ++m_nCount;
      }
    }
  });
}
