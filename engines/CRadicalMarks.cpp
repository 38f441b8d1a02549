/*
 * Keeps one 32-bit word per letter, bits 0 to 30 for its radicals and bit 31 for the key.
 * Characters that are no letter get slot -1, which the marking methods ignore and Bits reads as 0.
 */
#include "CRadicalMarks.h"

int CRadicalMarks::Slot(char chLetter) {
  if (chLetter >= 'a' && chLetter <= 'z') return chLetter - 'a';
  if (chLetter >= 'A' && chLetter <= 'Z') return chLetter - 'A';
  return -1;
}

void CRadicalMarks::MarkKey(char chLetter) {
  const int n = Slot(chLetter);
  if (n >= 0) m_arrMarks[static_cast<std::size_t>(n)] |= kKeyBit;
}

void CRadicalMarks::MarkRadical(char chLetter, std::size_t nRadical) {
  const int n = Slot(chLetter);
  // Index 31 would hit the key's own bit, so it marks nothing.
  if (n < 0 || nRadical >= kMaxRadicals) return;
  m_arrMarks[static_cast<std::size_t>(n)] |= kKeyBit | (1u << nRadical);
}

std::uint32_t CRadicalMarks::Bits(char chLetter) const {
  const int n = Slot(chLetter);
  return n < 0 ? 0 : m_arrMarks[static_cast<std::size_t>(n)];
}

bool CRadicalMarks::IsEmpty() const {
  for (std::uint32_t n : m_arrMarks) {
    if (n != 0) return false;
  }
  return true;
}
