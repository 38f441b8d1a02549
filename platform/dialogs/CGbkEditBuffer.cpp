#include "CGbkEditBuffer.h"

#include <algorithm>

#include "../gfx/CGbk.h"

namespace {

bool PairAt(std::string_view s, std::size_t i) {
  return i + 1 < s.size() && gbk::IsPair(static_cast<unsigned char>(s[i]), static_cast<unsigned char>(s[i + 1]));
}

// Length of the character starting at byte i (1 or 2).
int CharLength(const std::string& s, int i) { return PairAt(s, static_cast<std::size_t>(i)) ? 2 : 1; }

// gbk cut after its last complete character.
std::string_view CompleteChars(std::string_view gbk) {
  std::size_t i = 0;
  while (i < gbk.size()) {
    if (gbk::IsLeadByte(static_cast<unsigned char>(gbk[i])) && i + 1 >= gbk.size()) break;
    i += PairAt(gbk, i) ? 2 : 1;
  }
  return gbk.substr(0, i);
}

// The characters of gbk that a keyboard or an input method can type into a
// name: control bytes, 0xFF and a lead byte whose next byte is no trail are
// dropped, so no name ever holds a byte that could end a character early
// and let a separator through.
std::string TypableChars(std::string_view gbk) {
  std::string str;
  std::size_t i = 0;
  while (i < gbk.size()) {
    const auto b = static_cast<unsigned char>(gbk[i]);
    if (PairAt(gbk, i)) {
      str.append(gbk.substr(i, 2));
      i += 2;
      continue;
    }
    if (b >= 0x20 && b < 0x7F) str.push_back(static_cast<char>(b));
    ++i;
  }
  return str;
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
  const std::string whole = TypableChars(gbk);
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
