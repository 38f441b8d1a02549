/*
 * Walks through a drill text byte by byte, telling the observer the verdict on each key before a
 * right one moves the expected byte on.
 */
#include "CKeyDrill.h"

#include "../platform/gfx/CGbk.h"

void CKeyDrill::Begin(const std::string& strText) {
  m_strText = gbk::LowerCase(strText);
  m_nIndex = 1;
  m_nExpected = m_strText.empty() ? kNoKey : ByteAt(0);
}

int CKeyDrill::ByteAt(std::size_t n) const {
  if (n >= m_strText.size()) return 0;
  return static_cast<signed char>(m_strText[n]);
}

// Sign-extends as ByteAt does, so byte 0xB0 is -80 on both sides of the comparison.
int CKeyDrill::Lower(unsigned nChar) {
  const int c = static_cast<signed char>(static_cast<unsigned char>(nChar));
  return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c;
}

CKeyDrill::Step CKeyDrill::TypeChar(unsigned nChar, std::int64_t nNowMs) {
  Step step;
  if (m_nExpected == kNoKey) return step;
  const bool bRight = Lower(nChar) == m_nExpected;
  if (m_pObserver != nullptr) m_pObserver->OnKeyJudged(m_nExpected, Lower(nChar), bRight, nNowMs);
  if (!bRight) return step;
  step.m_bRight = true;
  const std::size_t nLast = m_strText.size() - 1;
  int n = ByteAt(m_nIndex);
  // A line feed is passed over unless it is the text's last byte.
  if (n == '\n' && m_nIndex != nLast) {
    ++m_nIndex;
    n = ByteAt(m_nIndex);
  }
  m_nExpected = n;
  ++m_nIndex;
  // With "ab", typing a makes b expected and the index 2, past nLast 1, so the drill is done
  // before b is typed.
  if (m_nIndex > nLast) {
    m_nIndex = 0;
    step.m_bDone = true;
  }
  return step;
}
