#include "CWubiCodeTable.h"

#include <utility>

#include "../platform/gfx/CGbk.h"

void CWubiCodeTable::SetTable(std::string strTable) {
  m_strTable = std::move(strTable);
  m_arrFirst.assign(0x10000, -1);
  // The same walk as the multibyte-aware search: a match can start only where
  // a character starts, and a lead byte always takes its trail byte with it.
  const std::size_t nSize = m_strTable.size();
  for (std::size_t i = 0; i + 1 < nSize;) {
    const auto chLead = static_cast<unsigned char>(m_strTable[i]);
    const auto chTrail = static_cast<unsigned char>(m_strTable[i + 1]);
    std::int32_t& nFirst = m_arrFirst[Key(chLead, chTrail)];
    if (nFirst < 0) nFirst = static_cast<std::int32_t>(i);
    i += gbk::IsLeadByte(chLead) ? 2 : 1;
  }
}

std::optional<std::string_view> CWubiCodeTable::LookupCode(unsigned char chLead, unsigned char chTrail) const {
  if (m_arrFirst.empty()) return std::nullopt;
  const std::int32_t nFirst = m_arrFirst[Key(chLead, chTrail)];
  if (nFirst < 0) return std::nullopt;
  const std::size_t nStart = static_cast<std::size_t>(nFirst) + 2;
  std::size_t nEnd = nStart;
  while (nEnd < m_strTable.size() && m_strTable[nEnd] != '\r' && m_strTable[nEnd] != '\n') ++nEnd;
  return std::string_view(m_strTable).substr(nStart, nEnd - nStart);
}
