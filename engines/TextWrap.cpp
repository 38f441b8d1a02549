#include "TextWrap.h"

#include "platform/gfx/CGbk.h"
#include "platform/gfx/CTextLayout.h"

namespace textwrap {

namespace {

// One piece of the text that a line break never cuts: a Chinese character
// (or anything else of two bytes), a Latin word (a run of printable ASCII
// between blanks and double-byte characters), a line end, or, where blanks
// are kept, a run of blanks.
struct CUnit {
  std::size_t m_nStart = 0;
  std::size_t m_nLength = 0;
  bool m_bAscii = false;
  bool m_bLineEnd = false;
  bool m_bBlank = false;
  bool m_bClosing = false;     // punctuation that must not begin a line
  bool m_bAfterBlank = false;  // blanks (kept or dropped) come right before it
  int Cells() const { return m_bAscii ? static_cast<int>(m_nLength) : 1; }
};

// Punctuation that must not begin a line: the painter's own rule, so that
// text wrapped here and text the painter wraps agree.
bool IsClosing(std::string_view gbk) {
  std::size_t i = 0;
  return CTextLayout::MayNotStartLine(gbk::NextChar(gbk, i));
}

// The knowledge view drops every blank and keeps only carriage returns as line
// ends; a description keeps its blanks and ends lines at LF, CR LF and CR.
enum class Text { kKnowledge, kDescription };

bool IsBlank(unsigned char b, Text text) {
  if (text == Text::kKnowledge) return b == ' ' || b == '\t' || b == '\n' || b == 0;
  return b == ' ' || b == '\t' || b == 0;
}

bool IsLineEnd(unsigned char b, Text text) { return b == '\r' || (text == Text::kDescription && b == '\n'); }

std::vector<CUnit> Units(std::string_view gbk, Text text) {
  std::vector<CUnit> arrUnits;
  bool bAfterBlank = false;
  std::size_t i = 0;
  while (i < gbk.size()) {
    const unsigned char b = static_cast<unsigned char>(gbk[i]);
    CUnit unit;
    unit.m_nStart = i;
    unit.m_bAfterBlank = bAfterBlank;
    if (IsBlank(b, text)) {
      std::size_t n = i;
      while (n < gbk.size() && IsBlank(static_cast<unsigned char>(gbk[n]), text)) ++n;
      bAfterBlank = true;
      if (text == Text::kDescription) arrUnits.push_back({i, n - i, false, false, true, false, unit.m_bAfterBlank});
      i = n;
      continue;
    }
    bAfterBlank = false;
    if (IsLineEnd(b, text)) {
      unit.m_nLength = b == '\r' && text == Text::kDescription && i + 1 < gbk.size() && gbk[i + 1] == '\n' ? 2 : 1;
      unit.m_bLineEnd = true;
    } else if (b >= 0x80) {
      // Both bytes of the character together; a lead byte at the very end
      // stands alone.
      unit.m_nLength = i + 1 < gbk.size() ? 2 : 1;
      unit.m_bClosing = IsClosing(gbk.substr(i, unit.m_nLength));
    } else {
      std::size_t n = i;
      while (n < gbk.size()) {
        const unsigned char c = static_cast<unsigned char>(gbk[n]);
        if (c >= 0x80 || IsLineEnd(c, text) || c == '\r' || IsBlank(c, text)) break;
        ++n;
      }
      unit.m_nLength = n - i;
      unit.m_bAscii = true;
      unit.m_bClosing = IsClosing(gbk.substr(i, 1));
    }
    i += unit.m_nLength;
    arrUnits.push_back(unit);
  }
  return arrUnits;
}

// Whether unit i must stay on the line of the unit after it: that unit is
// closing punctuation, or unit i is a Latin word touching the Chinese
// character after it.
bool KeepsWithNext(const std::vector<CUnit>& arrUnits, std::size_t i) {
  if (i + 1 >= arrUnits.size()) return false;
  const CUnit& unit = arrUnits[i];
  const CUnit& next = arrUnits[i + 1];
  if (unit.m_bLineEnd || unit.m_bBlank || next.m_bLineEnd || next.m_bBlank) return false;
  if (next.m_bClosing) return true;
  return unit.m_bAscii && !next.m_bAscii && !next.m_bAfterBlank;
}

// The knowledge view: every character one cell, a line ends after the unit
// that takes it past its limit.
class CCellLines {
 public:
  CCellLines(std::string_view gbk, int nViewWidth) : m_text(gbk), m_nViewWidth(nViewWidth) {}

  std::vector<std::string> Build() {
    m_arrUnits = Units(m_text, Text::kKnowledge);
    for (std::size_t i = 0; i < m_arrUnits.size(); ++i) {
      const CUnit& unit = m_arrUnits[i];
      m_bKeepsWithPrevious = i > 0 && KeepsWithNext(m_arrUnits, i - 1);
      if (unit.m_bLineEnd) {
        m_strLine.push_back(' ');
        EndLine();
      } else if (unit.m_bAscii && !Fits(unit)) {
        PlaceWord(unit, KeepsWithNext(m_arrUnits, i));
      } else {
        Place(unit, KeepsWithNext(m_arrUnits, i));
      }
    }
    m_strLine.push_back(' ');
    EndLine();
    return std::move(m_arrLines);
  }

 private:
  // What was on the line where the run of units that must stay together
  // began.
  struct CMark {
    std::size_t m_nBytes = 0;
    int m_nWidth = 0;
    int m_nUnits = 0;
  };

  // A line ends after the unit that takes its width past this.
  int Limit(const CUnit& unit) const { return m_nViewWidth - (unit.m_bAscii ? 2 : 1) * kCellWidth; }
  // Only the word's last letter may go past the limit, as a single letter may.
  bool Fits(const CUnit& unit) const { return m_nWidth + (unit.Cells() - 1) * kCellWidth <= Limit(unit); }

  void EndLine() {
    m_arrLines.push_back(std::move(m_strLine));
    m_strLine.clear();
    m_nWidth = 0;
    m_nUnits = 0;
    m_run = {};
  }

  void Append(const CUnit& unit) {
    if (!m_bKeepsWithPrevious || m_nUnits == 0) m_run = {m_strLine.size(), m_nWidth, m_nUnits};
    m_strLine.append(m_text.substr(unit.m_nStart, unit.m_nLength));
    m_nWidth += unit.Cells() * kCellWidth;
    ++m_nUnits;
  }

  // The run that must stay together goes down to a line of its own, unless
  // it is all the line holds. False when it stays.
  bool MoveRunDown() {
    if (m_run.m_nUnits == 0) return false;
    const CMark run = m_run;
    std::string strRun = m_strLine.substr(run.m_nBytes);
    const int nWidth = m_nWidth - run.m_nWidth;
    const int nUnits = m_nUnits - run.m_nUnits;
    m_strLine.resize(run.m_nBytes);
    EndLine();
    m_strLine = std::move(strRun);
    m_nWidth = nWidth;
    m_nUnits = nUnits;
    return true;
  }

  void Place(const CUnit& unit, bool bKeepsWithNext) {
    Append(unit);
    if (m_nWidth <= Limit(unit)) return;
    // The unit after it must not be parted from it: the run goes down together.
    if (bKeepsWithNext && MoveRunDown()) return;
    EndLine();
  }

  // A word too wide for what is left of the line starts the next one, with
  // what must stay with it; one wider than a whole line is cut where the
  // line is full.
  void PlaceWord(const CUnit& word, bool bKeepsWithNext) {
    if (m_nUnits > 0 && !(m_bKeepsWithPrevious && MoveRunDown())) EndLine();
    if (Fits(word)) {
      Place(word, bKeepsWithNext);
      return;
    }
    m_bKeepsWithPrevious = false;
    for (std::size_t n = 0; n < word.m_nLength; ++n) Place({word.m_nStart + n, 1, true}, false);
  }

  std::string_view m_text;
  int m_nViewWidth;
  std::vector<CUnit> m_arrUnits;
  std::vector<std::string> m_arrLines;
  std::string m_strLine;
  int m_nWidth = 0;
  int m_nUnits = 0;
  CMark m_run;
  bool m_bKeepsWithPrevious = false;
};

// A description: what does not fit starts the next line.
class CWidthLines {
 public:
  CWidthLines(std::string_view gbk, int nWidth, const MeasureFn& measure)
      : m_text(gbk), m_nMaxWidth(nWidth), m_measure(measure) {}

  std::vector<std::string> Build() {
    const std::vector<CUnit> arrUnits = Units(m_text, Text::kDescription);
    std::size_t i = 0;
    while (i < arrUnits.size()) {
      const CUnit& unit = arrUnits[i];
      if (unit.m_bLineEnd) {
        EndLine();
        m_bHardLineStart = true;
        ++i;
      } else if (unit.m_bBlank) {
        m_strBlanks.append(TextOf(unit));
        ++i;
      } else {
        // The units that must stay together, placed as one.
        std::size_t j = i;
        while (KeepsWithNext(arrUnits, j)) ++j;
        PlaceRun(arrUnits, i, j + 1);
        i = j + 1;
      }
    }
    if (!m_strLine.empty() || !m_bHardLineStart) EndLine();
    return std::move(m_arrLines);
  }

 private:
  std::string_view TextOf(const CUnit& unit) const { return m_text.substr(unit.m_nStart, unit.m_nLength); }

  void EndLine() {
    m_arrLines.push_back(std::move(m_strLine));
    m_strLine.clear();
    m_strBlanks.clear();
    m_nWidth = 0;
    m_bHardLineStart = false;
  }

  // Adds text after the blanks before it, on this line if it fits or it is
  // the line's first; false when it needs the next line.
  bool Add(std::string_view gbk, bool bForce) {
    // Blanks starting a line the text wraps to are dropped; a line of the
    // text keeps those it starts with.
    if (m_strLine.empty() && !m_bHardLineStart) m_strBlanks.clear();
    const std::string strPiece = m_strBlanks + std::string(gbk);
    const int nWidth = m_measure(strPiece);
    if (!bForce && m_nWidth + nWidth > m_nMaxWidth) return false;
    m_strLine += strPiece;
    m_nWidth += nWidth;
    m_strBlanks.clear();
    return true;
  }

  void PlaceRun(const std::vector<CUnit>& arrUnits, std::size_t nFrom, std::size_t nTo) {
    const std::string_view run = m_text.substr(arrUnits[nFrom].m_nStart,
                                               arrUnits[nTo - 1].m_nStart + arrUnits[nTo - 1].m_nLength -
                                                   arrUnits[nFrom].m_nStart);
    if (Add(run, false)) return;
    if (!m_strLine.empty()) {
      EndLine();
      if (Add(run, false)) return;
    }
    // Wider than a whole line: unit by unit, and a word wider than a line
    // character by character, as much as fits and at least one.
    for (std::size_t n = nFrom; n < nTo; ++n) {
      const std::string_view unit = TextOf(arrUnits[n]);
      if (Add(unit, false)) continue;
      if (!m_strLine.empty()) EndLine();
      if (Add(unit, false)) continue;
      for (std::size_t k = 0; k < unit.size();) {
        const std::size_t nChar = static_cast<unsigned char>(unit[k]) >= 0x80 && k + 1 < unit.size() ? 2 : 1;
        if (!Add(unit.substr(k, nChar), m_strLine.empty())) {
          EndLine();
          Add(unit.substr(k, nChar), true);
        }
        k += nChar;
      }
    }
  }

  std::string_view m_text;
  int m_nMaxWidth;
  const MeasureFn& m_measure;
  std::vector<std::string> m_arrLines;
  std::string m_strLine;
  std::string m_strBlanks;  // blanks waiting for what comes after them
  int m_nWidth = 0;
  bool m_bHardLineStart = true;
};

}  // namespace

std::vector<std::string> WrapCells(std::string_view gbk, int nViewWidth) { return CCellLines(gbk, nViewWidth).Build(); }

std::vector<std::string> WrapToWidth(std::string_view gbk, int nWidth, const MeasureFn& measure) {
  if (gbk.empty()) return {};
  return CWidthLines(gbk, nWidth, measure).Build();
}

}  // namespace textwrap
