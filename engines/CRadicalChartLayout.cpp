#include "CRadicalChartLayout.h"

#include <algorithm>

#include "CKeyRows.h"

namespace {

// GBK marks a line may end with but not start with, and the ones that part
// a verse into phrases.
constexpr std::string_view kClosing[] = {"\xA3\xAC", "\xA1\xA2", "\xA3\xBB", "\xA1\xA3", "\xA3\xA9", "\xA3\xBA"};
constexpr std::string_view kPhraseEnds[] = {"\xA3\xAC", "\xA1\xA2", "\xA3\xBB", "\xA1\xA3"};
// And the ones a line may start with but not end with.
constexpr std::string_view kOpening[] = {"\xA3\xA8", "\xA1\xB8", "\xA1\xBA"};

bool IsOneOf(std::string_view ch, const std::string_view* pFrom, const std::string_view* pTo) {
  return std::find(pFrom, pTo, ch) != pTo;
}
bool IsClosing(std::string_view ch) { return IsOneOf(ch, std::begin(kClosing), std::end(kClosing)); }
bool IsOpening(std::string_view ch) { return IsOneOf(ch, std::begin(kOpening), std::end(kOpening)); }
bool EndsPhrase(std::string_view ch) { return IsOneOf(ch, std::begin(kPhraseEnds), std::end(kPhraseEnds)); }

// The cells are tall: room for the radicals' grid between the heading and the verse.
CKeyRows::Style ChartRows() {
  CKeyRows::Style style;
  style.m_bZ = false;
  style.m_nMinTall = 1300;
  style.m_nMaxTall = 2600;
  style.m_nGap = 50;
  return style;
}

// The verse is a little smaller than the radicals, but never tiny.
int VerseFont(int nRadical) { return std::max(std::min(nRadical, 11), nRadical * 3 / 5); }

}  // namespace

std::vector<std::string> CRadicalChartLayout::WrapVerse(std::string_view strVerse, int nPerLine) {
  const std::size_t n = static_cast<std::size_t>(std::max(1, nPerLine));
  std::vector<std::vector<std::string_view>> arrLines;
  std::vector<std::string_view> arrLine;
  auto append = [&](std::string_view ch) {
    if (arrLine.size() < n) {
      arrLine.push_back(ch);
      return;
    }
    // A closing mark takes the line's last character down with it, and an
    // opening mark at the line's end goes down to what it opens.
    std::vector<std::string_view> arrNext{ch};
    auto moveDown = [&] {
      arrNext.insert(arrNext.begin(), arrLine.back());
      arrLine.pop_back();
    };
    if (IsClosing(ch) && arrLine.size() >= 2) moveDown();
    while (IsOpening(arrLine.back()) && arrLine.size() >= 2) moveDown();
    arrLines.push_back(arrLine);
    arrLine = arrNext;
  };
  const std::vector<std::string_view> arrChars = CRadicalLayout::Characters(strVerse);
  std::size_t i = 0;
  while (i < arrChars.size()) {
    std::size_t nEnd = i;
    while (nEnd < arrChars.size() && !EndsPhrase(arrChars[nEnd])) ++nEnd;
    if (nEnd < arrChars.size()) ++nEnd;  // the comma belongs to its phrase
    const std::size_t nPhrase = nEnd - i;
    if (!arrLine.empty() && arrLine.size() + nPhrase > n && nPhrase <= n) {
      arrLines.push_back(arrLine);
      arrLine.clear();
    }
    for (; i < nEnd; ++i) append(arrChars[i]);
  }
  if (!arrLine.empty()) arrLines.push_back(arrLine);
  std::vector<std::string> arrText;
  for (const std::vector<std::string_view>& line : arrLines) {
    std::string str;
    for (std::string_view ch : line) str += ch;
    arrText.push_back(str);
  }
  return arrText;
}

std::vector<std::string> CRadicalChartLayout::BalancedVerse(std::string_view strVerse, int nPerLine) {
  std::vector<std::string> arrLines = WrapVerse(strVerse, nPerLine);
  // As many lines, as short as they can be: the last is not left with a
  // character or two.
  for (int n = nPerLine - 1; n >= 1; --n) {
    std::vector<std::string> arrShorter = WrapVerse(strVerse, n);
    if (arrShorter.size() != arrLines.size()) break;
    arrLines = std::move(arrShorter);
  }
  return arrLines;
}

bool CRadicalChartLayout::LayOutCell(const RadicalKey& key, const Rect& rc, int nRadical, ChartCell& cell,
                                     ChartType& type) {
  const int r = nRadical;
  const int nPad = std::max(2, rc.Width() / 24);
  const Rect rcIn = rc.Deflate(nPad);
  const int g = std::max(1, r / 8);
  type.m_nRadical = r;
  type.m_nLetter = r;
  type.m_nCode = std::max(7, r * 2 / 3);
  type.m_nOneKey = std::max(7, r * 4 / 5);
  type.m_nVerse = VerseFont(r);
  // The heading: letter and code at the left, the one-key character's box
  // at the right, the key name as large as the rest allows between them.
  const int nBox = type.m_nOneKey + std::max(2, r / 5);
  const int nKeyName = std::min(2 * r, rcIn.Width() - type.m_nLetter - nBox - 2 * g);
  if (nKeyName < r) return false;
  type.m_nKeyName = nKeyName;
  cell.m_chLetter = key.m_chLetter;
  cell.m_nZone = key.Zone();
  cell.m_rc = rc;
  cell.m_rcLetter = {rcIn.left, rcIn.top, rcIn.left + type.m_nLetter, rcIn.top + type.m_nLetter};
  cell.m_rcCode = {rcIn.left, cell.m_rcLetter.bottom, rcIn.left + type.m_nLetter + g,
                   cell.m_rcLetter.bottom + type.m_nCode};
  cell.m_rcOneKey = {rcIn.right - nBox, rcIn.top, rcIn.right, rcIn.top + nBox};
  const int nMiddle = cell.m_rcLetter.right + g;
  const int nKeyNameLeft = nMiddle + (cell.m_rcOneKey.left - g - nMiddle - nKeyName) / 2;
  cell.m_rcKeyName = {nKeyNameLeft, rcIn.top, nKeyNameLeft + nKeyName, rcIn.top + nKeyName};
  const int nHeading = std::max({nKeyName, cell.m_rcCode.bottom - rcIn.top, nBox});

  // The other radicals, a square of r each, rows centred.
  const std::size_t nCells = key.CellCount() -
                             (key.m_arrRadicals.empty() ? 0 : CRadicalLayout::Characters(key.m_arrRadicals[0]).size());
  const int nColumns = std::max(1, (rcIn.Width() + g) / (r + g));
  const int nGridTop = rcIn.top + nHeading + 2 * g;
  cell.m_arrRadicals.clear();
  for (std::size_t n = 0; n < nCells; ++n) {
    const int nRow = static_cast<int>(n) / nColumns;
    const int nInRow = std::min(nColumns, static_cast<int>(nCells) - nRow * nColumns);
    const int nRowWidth = nInRow * (r + g) - g;
    const int x = rcIn.left + (rcIn.Width() - nRowWidth) / 2 + (static_cast<int>(n) % nColumns) * (r + g);
    const int y = nGridTop + nRow * (r + g);
    cell.m_arrRadicals.push_back({x, y, x + r, y + r});
  }
  const int nGridBottom = cell.m_arrRadicals.empty() ? nGridTop : cell.m_arrRadicals.back().bottom;

  // The verse at the foot.
  const int v = type.m_nVerse;
  const int nLine = v + std::max(1, v / 6);
  cell.m_arrVerseLines = BalancedVerse(key.m_strVerse, rcIn.Width() / v);
  const int nVerseTop = rcIn.bottom - static_cast<int>(cell.m_arrVerseLines.size()) * nLine;
  cell.m_arrVerseAt.clear();
  for (std::size_t n = 0; n < cell.m_arrVerseLines.size(); ++n) {
    const int nChars = static_cast<int>(CRadicalLayout::Characters(cell.m_arrVerseLines[n]).size());
    cell.m_arrVerseAt.push_back({rcIn.left + (rcIn.Width() - nChars * v) / 2, nVerseTop + static_cast<int>(n) * nLine});
  }
  return nGridBottom + g <= nVerseTop;
}

CRadicalChartLayout CRadicalChartLayout::Fit(const Rect& rc, const CRadicalLayout& layout) {
  CRadicalChartLayout chart;
  const CKeyRows rows = CKeyRows::Fit(rc, ChartRows());
  chart.m_rcBounds = rows.Bounds();
  // Z holds no radicals and has no cell.
  std::vector<const RadicalKey*> arrKeys;
  for (const RadicalKey& key : layout.GetKeys()) {
    if (rows.KeyRect(key.m_chLetter).Width() > 0) arrKeys.push_back(&key);
  }
  chart.m_arrCells.resize(arrKeys.size());
  // The largest type with which every cell holds its key.
  for (int r = std::max(4, rows.KeyHeight() / 4); r >= 4; --r) {
    bool bFits = true;
    for (std::size_t n = 0; n < arrKeys.size() && bFits; ++n) {
      const RadicalKey& key = *arrKeys[n];
      bFits = LayOutCell(key, rows.KeyRect(key.m_chLetter), r, chart.m_arrCells[n], chart.m_type);
    }
    if (bFits) break;
  }
  return chart;
}

const ChartCell* CRadicalChartLayout::Find(char chLetter) const {
  const char c = chLetter >= 'A' && chLetter <= 'Z' ? static_cast<char>(chLetter - 'A' + 'a') : chLetter;
  for (const ChartCell& cell : m_arrCells) {
    if (cell.m_chLetter == c) return &cell;
  }
  return nullptr;
}
