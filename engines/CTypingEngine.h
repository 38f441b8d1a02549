#pragma once
// The rules of the English typing line without any drawing: the whole text,
// its pages of word-wrapped lines, the marks of the page on screen, the
// position, the counters and what one keystroke does. The window that shows
// it (CTypingLine) draws whatever the returned effects name.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "../platform/gfx/Geometry.h"
#include "IPracticeObserver.h"

// How a character cell is drawn.
enum class CellInk {
  kUntyped,  // not typed yet
  kCorrect,  // typed right
  kWrong,    // typed wrong (the expected character)
  kMarked,   // a wrong space ("|") or a wrong line end ("^")
  kHidden,   // a space or line end not typed yet: drawn in the background colour
};

// What one keystroke changed, for the window to show.
struct CKeyEffects {
  bool m_bCell = false;  // one cell to redraw
  int m_nCellX = 0;
  int m_nCellY = 0;
  char m_chCell = 0;     // the glyph to draw there ("|", "^" or the character)
  CellInk m_ink = CellInk::kUntyped;
  bool m_bTextDone = false;    // the text is done: the line reports it to itself
  bool m_bPlayError = false;   // the wrong-key sound (WAVE 388)
  bool m_bPageTurned = false;  // a new page: the whole line is drawn again
  bool m_bCaretMoved = false;
  int m_nCaretWidth = 10;      // of the caret after the key
};

class CTypingEngine {
 public:
  static constexpr int kMargin = 40;  // left and top margin of the page
  static constexpr char kCr = '\r';
  static constexpr char kMarkRight = 1;
  static constexpr char kMarkWrong = 0;

  using CharWidthFn = std::function<int(unsigned char)>;

  // The client rectangle, the line pitch and the width of every byte in the
  // typing font. Widths are read once here so layout and keys never ask the
  // font again.
  void SetLayout(const Rect& rcClient, int nPitch, const CharWidthFn& fnWidth);
  void SetErrorSound(bool bOn) { m_bErrorSound = bOn; }
  // Who hears of every judged keystroke (null: nobody).
  void SetObserver(IPracticeObserver* pObserver) { m_pObserver = pObserver; }

  // Takes a new whole text and lays out its first page, or the page that
  // starts at nStart (where an earlier page began); the caret goes to the
  // page's top-left.
  void SetText(std::string strWhole, std::size_t nStart = 0);

  // Lays out one page from the text index (the page, the index and the last
  // page flag change).
  void Paginate();

  // nNowMs: the clock at the key, for the observer only.
  CKeyEffects TypeKey(unsigned nChar, std::int64_t nNowMs = 0);

  // The page byte at the position (sign-extended), 13 past the page's end.
  int GetExpectedKey() const;
  std::uint32_t GetTypedCount() const { return m_nTyped; }
  std::uint32_t GetCorrectCount() const { return m_nCorrect; }
  std::int32_t GetBackspaceCount() const { return m_nBackspaces; }
  // 1 when the last Backspace moved the caret back, 0 when it took nothing
  // back (a line start, the text's start or end) or before any Backspace.
  int IsBackspaceAccepted() const { return m_bBackspaceAccepted ? 1 : 0; }
  // Percent of typed keys that were right, truncated; 0 when nothing is typed.
  std::uint32_t GetAccuracy() const;

  const std::string& GetPage() const { return m_strPage; }
  const std::string& GetMarks() const { return m_strMarks; }
  std::size_t GetPosition() const { return m_nPos; }
  std::size_t GetTextIndex() const { return m_nTextIndex; }
  // Where in the whole text the page on screen begins.
  std::size_t GetPageStart() const { return m_nPageStart; }
  bool IsLastPage() const { return m_bLastPage; }
  // The last page is typed to its end: the whole text is done.
  bool IsAtEnd() const { return m_bLastPage && m_nPos >= m_strPage.size(); }
  int GetCaretX() const { return m_nCaretX; }
  int GetCaretY() const { return m_nCaretY; }
  int GetPitch() const { return m_nPitch; }
  const Rect& GetClient() const { return m_rcClient; }
  int Width(unsigned char b) const { return m_arrWidth[b]; }
  // Width of the caret under page byte n (10 past the page; a line end is
  // as wide as the "^" drawn there when it is missed).
  int CaretWidthAt(std::size_t n) const;
  // How a page byte is drawn for its mark.
  static CellInk InkFor(char chPage, char chMark);
  // The glyph drawn for a page byte in that ink.
  static char GlyphFor(char chPage, CellInk ink);

 private:
  int WordWidth(std::string_view word) const;
  std::size_t FittingPrefix(std::string_view word, int x) const;
  void HomeCaret();
  CKeyEffects TypeNormal(char c, char ch);
  CKeyEffects TypeBackspace();
  CKeyEffects TypeLineEnd(char ch);
  void TurnPage(CKeyEffects& fx);
  void Report(char chExpected, char chTyped, bool bRight) const {
    if (m_pObserver != nullptr) m_pObserver->OnKeyJudged(chExpected, chTyped, bRight, m_nKeyMs);
  }

  std::string m_strWhole;
  std::size_t m_nTextIndex = 0;
  std::size_t m_nPageStart = 0;
  std::string m_strPage;
  std::string m_strMarks;
  std::string m_strWord;  // reused by Paginate
  std::size_t m_nPos = 0;
  std::uint32_t m_nTyped = 0;
  std::uint32_t m_nCorrect = 0;
  std::int32_t m_nBackspaces = 0;
  bool m_bBackspaceAccepted = false;
  bool m_bLastPage = false;
  bool m_bErrorSound = true;
  IPracticeObserver* m_pObserver = nullptr;
  std::int64_t m_nKeyMs = 0;  // the clock at the key being typed

  Rect m_rcClient;
  int m_nPitch = 30;
  std::array<int, 256> m_arrWidth{};
  int m_nCaretX = kMargin;
  int m_nCaretY = kMargin;
};
