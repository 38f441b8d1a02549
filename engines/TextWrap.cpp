#include "TextWrap.h"

#include <array>
#include <cstring>

namespace textwrap {

namespace {

// One piece of the text that a line break never cuts: a Chinese character
// (or anything else of two bytes), a Latin word (a run of printable ASCII
// between blanks and double-byte characters), or a carriage return.
struct CUnit {
  std::size_t m_nStart = 0;
  std::size_t m_nLength = 0;
  bool m_bAscii = false;
  bool m_bLineEnd = false;
  bool m_bClosing = false;  // punctuation that must not begin a line
  int Cells() const { return m_bAscii ? static_cast<int>(m_nLength) : 1; }
};

// Closing punctuation, as GBK: ，。、；：？！」』）and the closing quotes and
// brackets ” ’ 》 】 〉.
constexpr std::array<const char*, 15> kClosing = {"\xA3\xAC", "\xA1\xA3", "\xA1\xA2", "\xA3\xBB", "\xA3\xBA",
                                                  "\xA3\xBF", "\xA3\xA1", "\xA1\xB9", "\xA1\xBB", "\xA3\xA9",
                                                  "\xA1\xB1", "\xA1\xAF", "\xA1\xB7", "\xA1\xBF", "\xA1\xB5"};

bool IsClosingPair(std::string_view pair) {
  for (const char* psz : kClosing) {
    if (pair == std::string_view(psz, 2)) return true;
  }
  return false;
}

bool IsAsciiClosing(char c) { return std::strchr(",.;:?!)]}", c) != nullptr && c != 0; }

bool IsBlank(unsigned char b) { return b == ' ' || b == '\t' || b == '\n' || b == 0; }

std::vector<CUnit> Units(std::string_view gbk) {
  std::vector<CUnit> arrUnits;
  std::size_t i = 0;
  while (i < gbk.size()) {
    const unsigned char b = static_cast<unsigned char>(gbk[i]);
    CUnit unit;
    unit.m_nStart = i;
    if (IsBlank(b)) {
      ++i;
      continue;
    }
    if (b == '\r') {
      unit.m_nLength = 1;
      unit.m_bLineEnd = true;
    } else if (b >= 0x80) {
      // Both bytes of the character together; a lead byte at the very end
      // stands alone.
      unit.m_nLength = i + 1 < gbk.size() ? 2 : 1;
      unit.m_bClosing = IsClosingPair(gbk.substr(i, unit.m_nLength));
    } else {
      std::size_t n = i;
      while (n < gbk.size()) {
        const unsigned char c = static_cast<unsigned char>(gbk[n]);
        if (c >= 0x80 || c == '\r' || IsBlank(c)) break;
        ++n;
      }
      unit.m_nLength = n - i;
      unit.m_bAscii = true;
      unit.m_bClosing = IsAsciiClosing(gbk[i]);
    }
    i += unit.m_nLength;
    arrUnits.push_back(unit);
  }
  return arrUnits;
}

class CLineBuilder {
 public:
  CLineBuilder(std::string_view gbk, int nViewWidth) : m_text(gbk), m_nViewWidth(nViewWidth) {}

  std::vector<std::string> Build() {
    const std::vector<CUnit> arrUnits = Units(m_text);
    for (std::size_t i = 0; i < arrUnits.size(); ++i) {
      const CUnit& unit = arrUnits[i];
      if (unit.m_bLineEnd) {
        m_strLine.push_back(' ');
        EndLine();
      } else if (unit.m_bAscii && !Fits(unit)) {
        PlaceWord(unit);
      } else {
        const bool bNextCloses = i + 1 < arrUnits.size() && arrUnits[i + 1].m_bClosing;
        Place(unit, bNextCloses);
      }
    }
    m_strLine.push_back(' ');
    EndLine();
    return std::move(m_arrLines);
  }

 private:
  // A line ends after the unit that takes its width past this.
  int Limit(const CUnit& unit) const { return m_nViewWidth - (unit.m_bAscii ? 2 : 1) * kCellWidth; }
  // Only the word's last letter may go past the limit, as a single letter may.
  bool Fits(const CUnit& unit) const { return m_nWidth + (unit.Cells() - 1) * kCellWidth <= Limit(unit); }

  void EndLine() {
    m_arrLines.push_back(std::move(m_strLine));
    m_strLine.clear();
    m_nWidth = 0;
    m_nUnits = 0;
  }

  void Append(const CUnit& unit) {
    m_strLine.append(m_text.substr(unit.m_nStart, unit.m_nLength));
    m_nWidth += unit.Cells() * kCellWidth;
    ++m_nUnits;
  }

  void Place(const CUnit& unit, bool bNextCloses) {
    Append(unit);
    if (m_nWidth <= Limit(unit)) return;
    if (bNextCloses && m_nUnits > 1) {
      // The closing mark after it must not open a line: the unit goes down
      // with it.
      m_strLine.resize(m_strLine.size() - unit.m_nLength);
      EndLine();
      Append(unit);
      return;
    }
    EndLine();
  }

  // A word too wide for what is left of the line starts the next one; one
  // wider than a whole line is cut where the line is full.
  void PlaceWord(const CUnit& word) {
    if (m_nUnits > 0) EndLine();
    if (Fits(word)) {
      Place(word, false);
      return;
    }
    for (std::size_t n = 0; n < word.m_nLength; ++n) Place({word.m_nStart + n, 1, true, false, false}, false);
  }

  std::string_view m_text;
  int m_nViewWidth;
  std::vector<std::string> m_arrLines;
  std::string m_strLine;
  int m_nWidth = 0;
  int m_nUnits = 0;
};

}  // namespace

std::vector<std::string> WrapCells(std::string_view gbk, int nViewWidth) { return CLineBuilder(gbk, nViewWidth).Build(); }

}  // namespace textwrap
