/*
 * Counts right answers in a row per character, with the character's code as the table index, so no
 * search is needed. Note works through GetRights and SetRights, and input that Slot rejects reads
 * as 0 and is never stored.
 */
#include "CHintFader.h"

#include <algorithm>

CHintFader::CHintFader() : m_arrRights(0x10000, 0) {}

int CHintFader::Slot(std::string_view gbkChar) {
  if (gbkChar.size() != 2 || static_cast<unsigned char>(gbkChar[0]) < 0x81) return -1;
  return static_cast<unsigned char>(gbkChar[0]) << 8 | static_cast<unsigned char>(gbkChar[1]);
}

int CHintFader::GetRights(std::string_view gbkChar) const {
  const int n = Slot(gbkChar);
  return n < 0 ? 0 : m_arrRights[static_cast<std::size_t>(n)];
}

void CHintFader::SetRights(std::string_view gbkChar, int nRights) {
  const int n = Slot(gbkChar);
  // Clamping before the cast keeps a large or negative count from wrapping in the byte.
  if (n >= 0) m_arrRights[static_cast<std::size_t>(n)] = static_cast<std::uint8_t>(std::clamp(nRights, 0, kMaxRights));
}

void CHintFader::Note(std::string_view gbkChar, bool bRight) {
  SetRights(gbkChar, bRight ? GetRights(gbkChar) + 1 : 0);
}
