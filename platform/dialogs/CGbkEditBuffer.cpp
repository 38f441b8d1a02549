#include "CGbkEditBuffer.h"

#include <algorithm>

#include "../gfx/CGbk.h"

namespace {

// Length of the character starting at byte i (1 or 2).
int CharLength(const std::string& s, int i) {
  const auto n = static_cast<int>(s.size());
  if (i + 1 < n && gbk::IsLeadByte(static_cast<unsigned char>(s[static_cast<std::size_t>(i)]))) return 2;
  return 1;
}

// gbk cut after its last complete character.
std::string_view CompleteChars(std::string_view gbk) {
  std::size_t i = 0;
  while (i < gbk.size()) {
    if (gbk::IsLeadByte(static_cast<unsigned char>(gbk[i]))) {
      if (i + 1 >= gbk.size()) break;
      i += 2;
    } else {
      ++i;
    }
  }
  return gbk.substr(0, i);
}

}  // namespace

void CGbkEditBuffer::SetText(std::string_view gbk) {
  m_strText.assign(CompleteChars(gbk));
  m_nCaret = m_nAnchor = static_cast<int>(m_strText.size());
}

int CGbkEditBuffer::SelectionStart() const { return std::min(m_nCaret, m_nAnchor); }
int CGbkEditBuffer::SelectionEnd() const { return std::max(m_nCaret, m_nAnchor); }

int CGbkEditBuffer::BoundaryAtOrBefore(int nByte) const {
  // Lead and trail bytes overlap in value, so boundaries are only known by
  // walking from the start.
  nByte = std::clamp(nByte, 0, static_cast<int>(m_strText.size()));
  int i = 0;
  while (i < nByte) {
    const int nNext = i + CharLength(m_strText, i);
    if (nNext > nByte) break;
    i = nNext;
  }
  return i;
}

int CGbkEditBuffer::PrevBoundary(int nByte) const {
  nByte = BoundaryAtOrBefore(nByte);
  if (nByte == 0) return 0;
  return BoundaryAtOrBefore(nByte - 1);
}

int CGbkEditBuffer::NextBoundary(int nByte) const {
  nByte = BoundaryAtOrBefore(nByte);
  if (nByte >= static_cast<int>(m_strText.size())) return nByte;
  return nByte + CharLength(m_strText, nByte);
}

void CGbkEditBuffer::SetCaret(int nByte, bool bExtend) {
  m_nCaret = BoundaryAtOrBefore(nByte);
  if (!bExtend) m_nAnchor = m_nCaret;
}

void CGbkEditBuffer::MoveLeft(bool bExtend) {
  if (HasSelection() && !bExtend) {
    m_nCaret = m_nAnchor = SelectionStart();
    return;
  }
  SetCaret(PrevBoundary(m_nCaret), bExtend);
}

void CGbkEditBuffer::MoveRight(bool bExtend) {
  if (HasSelection() && !bExtend) {
    m_nCaret = m_nAnchor = SelectionEnd();
    return;
  }
  SetCaret(NextBoundary(m_nCaret), bExtend);
}

void CGbkEditBuffer::MoveHome(bool bExtend) { SetCaret(0, bExtend); }
void CGbkEditBuffer::MoveEnd(bool bExtend) { SetCaret(static_cast<int>(m_strText.size()), bExtend); }

void CGbkEditBuffer::SelectAll() {
  m_nAnchor = 0;
  m_nCaret = static_cast<int>(m_strText.size());
}

void CGbkEditBuffer::DeleteSelection() {
  const int nStart = SelectionStart();
  m_strText.erase(static_cast<std::size_t>(nStart), static_cast<std::size_t>(SelectionEnd() - nStart));
  m_nCaret = m_nAnchor = nStart;
}

void CGbkEditBuffer::Insert(std::string_view gbk) {
  DeleteSelection();
  const std::string_view whole = CompleteChars(gbk);
  m_strText.insert(static_cast<std::size_t>(m_nCaret), whole);
  m_nCaret = m_nAnchor = m_nCaret + static_cast<int>(whole.size());
}

bool CGbkEditBuffer::Backspace() {
  if (HasSelection()) {
    DeleteSelection();
    return true;
  }
  if (m_nCaret == 0) return false;
  m_nAnchor = PrevBoundary(m_nCaret);
  DeleteSelection();
  return true;
}

bool CGbkEditBuffer::Delete() {
  if (HasSelection()) {
    DeleteSelection();
    return true;
  }
  if (m_nCaret >= static_cast<int>(m_strText.size())) return false;
  m_nAnchor = NextBoundary(m_nCaret);
  DeleteSelection();
  return true;
}
