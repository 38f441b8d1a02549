/*
 * Turns the tab-separated text into a flat table with one slot for each possible GBK pair, so a
 * lookup is one multiplication and one addition. Loading and both getters go through IndexOf,
 * which keeps them agreed on the slot. A lookup that fails gives an empty string.
 */
#include "CWubiDictionary.h"

#include "TextLines.h"

namespace {
constexpr int kTrails = 0xFF - 0x40;  // trail bytes 0x40-0xFE
constexpr int kLeads = 0xFF - 0x81;   // lead bytes 0x81-0xFE
}  // namespace

// Bytes B0 A1 give (0xB0 - 0x81) * 191 + (0xA1 - 0x40) = 47 * 191 + 97 = 9074; FE FE gives 24065,
// the last slot.
int CWubiDictionary::IndexOf(std::string_view strChar) {
  if (strChar.size() != 2) return -1;
  const int nLead = static_cast<unsigned char>(strChar[0]);
  const int nTrail = static_cast<unsigned char>(strChar[1]);
  if (nLead < 0x81 || nLead > 0xFE || nTrail < 0x40 || nTrail > 0xFE) return -1;
  return (nLead - 0x81) * kTrails + (nTrail - 0x40);
}

bool CWubiDictionary::Load(const std::string& strPath) {
  std::string strText;
  const bool bRead = textlines::ReadFile(strPath, strText);
  // Runs even after a failed read, so entries of an earlier load are dropped.
  LoadText(strText);
  return bRead;
}

void CWubiDictionary::LoadText(std::string_view strText) {
  m_arrEntries.assign(static_cast<std::size_t>(kLeads) * kTrails, CEntry{});
  m_nEntries = 0;
  textlines::ForEach(strText, [&](std::string_view strLine) {
    if (!strLine.empty() && strLine.back() == '\r') strLine.remove_suffix(1);
    const std::size_t nTab1 = strLine.find('\t');
    const std::size_t nTab2 = nTab1 == std::string_view::npos ? nTab1 : strLine.find('\t', nTab1 + 1);
    // A line with fewer than two tabs is skipped.
    if (nTab2 == std::string_view::npos) return;
    const int nIndex = IndexOf(strLine.substr(0, nTab1));
    if (nIndex < 0) return;
    CEntry& entry = m_arrEntries[static_cast<std::size_t>(nIndex)];
    // Tested before the fields are overwritten: a repeated character counts once, and its last
    // line wins.
    if (entry.m_strPinyin.empty() && entry.m_strFullCode.empty()) ++m_nEntries;
    entry.m_strPinyin = std::string(strLine.substr(nTab1 + 1, nTab2 - nTab1 - 1));
    entry.m_strFullCode = std::string(strLine.substr(nTab2 + 1));
  });
}

std::string CWubiDictionary::GetPinyin(std::string_view strChar) const {
  const int nIndex = IndexOf(strChar);
  // The table has no slots until the first load, hence the empty test.
  return nIndex < 0 || m_arrEntries.empty() ? std::string() : m_arrEntries[static_cast<std::size_t>(nIndex)].m_strPinyin;
}

std::string CWubiDictionary::GetFullCode(std::string_view strChar) const {
  const int nIndex = IndexOf(strChar);
  return nIndex < 0 || m_arrEntries.empty() ? std::string() : m_arrEntries[static_cast<std::size_t>(nIndex)].m_strFullCode;
}
