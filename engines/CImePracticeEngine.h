#pragma once
// The rules of 实战练习 without a screen: a Wubi text typed through the
// tutor's input method (CWubiInputEngine) the way a typist really types it.
// The text's characters that the input method can put on screen (those of
// its candidate table and the Chinese marks of the punctuation keys) are
// laid out in pages of square cells; every character the input method
// commits is judged against the character at the caret, right or wrong, and
// Backspace with no code open takes the last one back, as in the typing
// line. Besides the counts of the typing line it keeps the figures typists
// measure themselves by: every key pressed (击键), the characters typed per
// key (码长), the candidates chosen other than the first (重码), and the
// fewest keys the whole text can be typed with (the ideal 码长).
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "../platform/gfx/Geometry.h"
#include "CWubiInputEngine.h"
#include "CWubiPhraseTable.h"
#include "IPracticeObserver.h"

enum class ImeInk { kUntyped, kRight, kWrong };

// What one key changed, for the windows to show.
struct CImePracticeEffects {
  // Cells [m_nFirstCell, m_nLastCell) of the page to draw again.
  int m_nFirstCell = 0;
  int m_nLastCell = 0;
  bool m_bPageTurned = false;   // a new page: the whole line is drawn again
  bool m_bComposition = false;  // the code or the candidates changed
  bool m_bCounters = false;     // the figures changed
  bool m_bTextDone = false;      // the text is done
  bool m_bPlayError = false;    // a wrong character (WAVE 388)

  void AddCell(int n) {
    if (m_nFirstCell >= m_nLastCell) {
      m_nFirstCell = n;
      m_nLastCell = n + 1;
      return;
    }
    if (n < m_nFirstCell) m_nFirstCell = n;
    if (n + 1 > m_nLastCell) m_nLastCell = n + 1;
  }
};

// The figures of the statistics panel and the history, at a moment.
struct CImeFigures {
  int m_nSpeed = 0;              // 速度: characters a minute
  int m_nKeysPerSecond100 = 0;   // 击键: keys a second, in hundredths
  int m_nCodeLength100 = 0;      // 码长: keys per character typed, in hundredths
  int m_nIdealLength100 = 0;     // the fewest keys per character of the text, in hundredths
  int m_nChoices = 0;            // 重码: candidates chosen other than the first
  int m_nAccuracy = 0;           // percent of the characters typed that were right
  int m_nBackspaces = 0;
  int m_nKeystrokes = 0;
};

class CImePracticeEngine {
 public:
  static constexpr int kLeftMargin = 20;
  static constexpr int kTopMargin = 40;

  void SetTable(const CWubiPhraseTable* pTable);
  void SetLayout(const Rect& rcClient, int nCell);
  void SetErrorSound(bool bOn) { m_bErrorSound = bOn; }
  void SetObserver(IPracticeObserver* pObserver) { m_pObserver = pObserver; }

  // Takes the whole text (GBK) and shows its first page.
  void SetText(std::string_view strWhole);

  // nNowMs: the clock at the key.
  CImePracticeEffects TypeKey(unsigned nChar, std::int64_t nNowMs);
  bool IsDone() const { return m_bDone; }
  // A code is open: Escape belongs to the input method.
  bool IsComposing() const { return m_ime.IsComposing(); }
  const CWubiInputEngine& GetInput() const { return m_ime; }

  // The page: its cells, the characters in them and how each is drawn.
  int GetPageCells() const { return m_nPageCells; }
  std::string_view GetCellText(int nCell) const;
  Point GetCellPoint(int nCell) const;
  ImeInk GetCellInk(int nCell) const;
  // The cell at the caret (GetPageCells() at the page's end).
  int GetCaretCell() const { return static_cast<int>(m_nPos - m_nPageFirst); }
  int GetCell() const { return m_nCell; }

  // The typing line's counts: characters judged less those taken back, the
  // right ones among them, and the Backspaces that took one back.
  std::uint32_t GetTypedCount() const { return m_nTyped; }
  std::uint32_t GetCorrectCount() const { return m_nCorrect; }
  std::int32_t GetBackspaceCount() const { return m_nBackspaces; }
  std::uint32_t GetAccuracy() const { return m_nTyped == 0 ? 0 : m_nCorrect * 100u / m_nTyped; }
  // Every key pressed, Backspace and Escape too, and the candidates chosen
  // that were not the first.
  int GetKeystrokes() const { return m_nKeystrokes; }
  int GetChoices() const { return m_nChoices; }
  // The clock at the first and the last key; -1 before the first.
  std::int64_t GetFirstKeyMs() const { return m_nFirstMs; }
  std::int64_t GetLastKeyMs() const { return m_nLastMs; }
  // Characters to type in the whole text, and the fewest keys they take.
  int GetUnitCount() const { return static_cast<int>(m_strUnits.size() / 2); }
  int GetIdealKeys() const { return m_nIdealKeys; }

  // The figures with the time from the first key to nNowMs.
  CImeFigures Figures(std::int64_t nNowMs) const;

  // Keys per character typed, in hundredths (0 before the first).
  static int CodeLength100(int nKeys, int nChars) { return nChars > 0 ? (nKeys * 100 + nChars / 2) / nChars : 0; }
  // The fewest keys that type units (two-byte characters the input method
  // can type, back to back) with the table's codes and phrases: the letters,
  // the key that commits each, none where a four-letter code commits by
  // itself or the next key does it, one per mark.
  static int IdealKeys(const CWubiPhraseTable& table, std::string_view strUnits);
  // True for a character of a text that the input method can type.
  static bool IsTypeable(const CWubiPhraseTable& table, std::string_view strChar);

 private:
  void LayOutPage(std::size_t nFirst);
  bool IsClosingUnit(std::size_t nUnit) const;
  bool IsOpeningUnit(std::size_t nUnit) const;
  bool StartsLine(std::size_t nUnit) const;
  bool FollowsBlank(std::size_t nUnit) const;
  void Judge(CImePracticeEffects& fx, std::string_view strCommitted, std::string_view strTyped);
  void JudgeOne(CImePracticeEffects& fx, std::string_view strChar, std::string_view strTyped);
  void TakeBack(CImePracticeEffects& fx);
  std::string_view ExpectedCode(std::string_view strChar) const;

  const CWubiPhraseTable* m_pTable = nullptr;
  CWubiInputEngine m_ime;
  IPracticeObserver* m_pObserver = nullptr;
  bool m_bErrorSound = true;
  std::int64_t m_nNowMs = 0;

  std::string m_strUnits;  // the characters to type, two bytes each
  std::string m_strMarks;  // per character: 'r' right, 'w' wrong, anything else untyped
  // The characters that follow a line end of the text (a title, a new
  // paragraph), in order: each starts a row.
  std::vector<std::size_t> m_arrLineStarts;
  // The characters that follow blanks of the text (between the words of a
  // word set), in order: an empty cell sets each off from the one before.
  std::vector<std::size_t> m_arrAfterBlanks;
  std::size_t m_nPos = 0;  // the character at the caret
  std::size_t m_nPageFirst = 0;
  int m_nPageCells = 0;
  // Column and row of each cell of the page, and of the place after its last.
  std::vector<Point> m_arrCellPlaces;
  bool m_bDone = false;

  std::uint32_t m_nTyped = 0;
  std::uint32_t m_nCorrect = 0;
  std::int32_t m_nBackspaces = 0;
  int m_nKeystrokes = 0;
  int m_nChoices = 0;
  int m_nIdealKeys = 0;
  std::int64_t m_nFirstMs = -1;
  std::int64_t m_nLastMs = -1;

  Rect m_rcClient{0, 0, 640, 480};
  int m_nCell = 20;
  int m_nColumns = 1;
  int m_nRows = 1;
};
