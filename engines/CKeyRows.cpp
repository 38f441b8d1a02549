#include "CKeyRows.h"

#include <algorithm>

namespace {

// Where each row starts, in quarters of a key, as on the keyboard.
constexpr int kRowQuarters[3] = {0, 1, 3};
// The space bar: from two and a half keys to seven and a half, in quarters,
// and its row's height in hundredths of a letter row.
constexpr int kSpaceFrom = 10;
constexpr int kSpaceTo = 30;
constexpr int kSpaceRow = 34;

char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

}  // namespace

CKeyRows CKeyRows::Fit(const Rect& rc, const Style& style) {
  CKeyRows rows;
  rows.m_style = style;
  const int nRowsHundredths = 300 + (style.m_bSpace ? kSpaceRow : 0);
  int px = std::max(1, rc.Width() / 10);
  int py = std::max(1, rc.Height() * 100 / nRowsHundredths);
  // Within the shapes allowed: a row lower than the keys' width allows
  // makes them narrower, never squatter.
  py = std::min(py, std::max(1, px * style.m_nMaxTall / 1000));
  if (py * 1000 < px * style.m_nMinTall) px = std::max(1, py * 1000 / std::max(1, style.m_nMinTall));
  rows.m_nPitchX = px;
  rows.m_nPitchY = py;
  rows.m_nGapPx = std::max(1, px * style.m_nGap / 1000);
  const int w = 10 * px - rows.m_nGapPx;
  const int h = py * nRowsHundredths / 100 - rows.m_nGapPx;
  rows.m_ptOrigin = {rc.left + (rc.Width() - w) / 2, rc.top + (rc.Height() - h) / 2};
  rows.m_rcBounds = {rows.m_ptOrigin.x, rows.m_ptOrigin.y, rows.m_ptOrigin.x + w, rows.m_ptOrigin.y + h};
  return rows;
}

Rect CKeyRows::KeyRect(char ch) const {
  const Point o = m_ptOrigin;
  if (ch == ' ') {
    if (!m_style.m_bSpace) return {};
    const int y = o.y + 3 * m_nPitchY;
    return {o.x + kSpaceFrom * m_nPitchX / 4, y, o.x + kSpaceTo * m_nPitchX / 4 - m_nGapPx,
            y + m_nPitchY * kSpaceRow / 100 - m_nGapPx};
  }
  const char c = Lower(ch);
  if (c == 'z' && !m_style.m_bZ) return {};
  for (int nRow = 0; nRow < 3; ++nRow) {
    const std::size_t i = kRows[nRow].find(c);
    if (i == std::string_view::npos) continue;
    const int x = o.x + (4 * static_cast<int>(i) + kRowQuarters[nRow]) * m_nPitchX / 4;
    const int y = o.y + nRow * m_nPitchY;
    return {x, y, x + m_nPitchX - m_nGapPx, y + m_nPitchY - m_nGapPx};
  }
  return {};
}
