#pragma once
// The rules of the Wubi typing line without any drawing: the whole text, the
// page of two-byte units on screen (Chinese characters and LF CR line
// breaks), the code of every unit, the marks, the positions, the counters and
// what one keystroke does. The window that shows it (CWubiTypingLine) draws
// whatever the returned effects name.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "../platform/gfx/Geometry.h"
#include "CWubiCodeTable.h"
#include "CWubiPhraseTable.h"
#include "IPracticeObserver.h"

// How a Chinese character's cell is drawn.
enum class WubiInk {
  kUntyped,   // not typed yet, or removed again
  kProgress,  // some letters of its code typed, all right so far
  kWrong,     // a wrong letter on the way, or completed wrong
  kRight,     // completed right
};

// One cell to redraw: the character (or word) of m_nBytes bytes at page
// byte m_nByte, at (x, y).
struct CWubiCell {
  int m_nX = 0;
  int m_nY = 0;
  std::size_t m_nByte = 0;
  WubiInk m_ink = WubiInk::kUntyped;
  std::size_t m_nBytes = 2;
};

// What one keystroke changed, for the window to show.
struct CWubiKeyEffects {
  std::array<CWubiCell, 2> m_arrCells{};
  int m_nCells = 0;
  bool m_bPageTurned = false;  // a new page: the whole line is drawn again
  bool m_bHint = false;        // show the code hint of m_nHintUnit
  int m_nHintUnit = 0;
  bool m_bTextDone = false;    // the text is done: the line reports it to itself
  bool m_bPlayError = false;   // the wrong-key sound (WAVE 388)
  bool m_bTypedLetters = false;  // the letters typed so far of the current character changed
  // The unit whose code this key completed, and whether it was right; -1
  // when none was (its letters: GetJudgedLetters).
  int m_nJudgedUnit = -1;
  bool m_bJudgedRight = false;

  void AddCell(int x, int y, std::size_t nByte, WubiInk ink, std::size_t nBytes) {
    if (m_nCells < static_cast<int>(m_arrCells.size())) {
      m_arrCells[static_cast<std::size_t>(m_nCells++)] = {x, y, nByte, ink, nBytes};
    }
  }
};

class CWubiTypingEngine {
 public:
  static constexpr int kLeftMargin = 20;
  static constexpr int kTopMargin = 40;
  static constexpr char kMarkRight = 1;
  static constexpr char kMarkWrong = 0;
  static constexpr char kMarkRemoved = 2;
  // Codes have at most four letters; a longer one shows its first eight.
  static constexpr std::size_t kMaxTypedLetters = 8;

  // The client rectangle and the cell size (the font height).
  void SetLayout(const Rect& rcClient, int nCell);
  void SetErrorSound(bool bOn) { m_bErrorSound = bOn; }
  // Who hears of every judged code letter and character (null: nobody).
  void SetObserver(IPracticeObserver* pObserver) { m_pObserver = pObserver; }
  void SetCodeHint(bool bOn) { m_bCodeHint = bOn; }
  // A text made by the program (the review of the mistake book) ends as soon
  // as its last shown character is typed; a lesson's waits for the key at
  // the cell after it. Before SetText.
  void SetEndsOnLastShown(bool bOn) { m_bEndsOnLastShown = bOn; }
  bool HasCodeHint() const { return m_bCodeHint; }
  // A copy of the code table, taken with each text.
  void SetCodeTable(std::string strTable) { m_table.SetTable(std::move(strTable)); }
  const CWubiCodeTable& GetCodeTable() const { return m_table; }
  // Words (词组练习): with the input method's table, a run of characters
  // between spaces that the table knows as a word is one unit, typed by
  // its phrase code; its place at the code shows beside the hint. Null (the
  // course): every character on its own. Not owned; before SetText.
  void SetWordTable(const CWubiPhraseTable* pWords) { m_pWords = pWords; }
  // The course's characters that are not the first candidate at their
  // code, as "character<TAB>rank" lines (wb/wbrank.txt, GBK); the hint
  // shows the rank beside the code.
  void SetRankTable(std::string_view strRanks);

  // Takes a new whole text and lays out its first page, or the page that
  // starts at nStart (where an earlier page began); the caret goes to the
  // page's top-left.
  void SetText(std::string strWhole, std::size_t nStart = 0);

  // Lays out one page from the text index.
  void Paginate();

  // nNowMs: the clock at the key, for the observer only.
  CWubiKeyEffects TypeKey(unsigned nChar, std::int64_t nNowMs = 0);
  // A wrong key that guided practice keeps from the line (it judges and
  // sounds it itself): the caret stays, but the character being typed is
  // spoilt and counts as mistyped when its code is complete, and the letter
  // shows in red among those typed for it. Nothing at a line break.
  CWubiKeyEffects RefuseKey(unsigned nChar);

  // The next letter to type of the current unit's code (13 at a line break),
  // 0 when its code has no letter there.
  int GetExpectedKey() const;
  std::uint32_t GetTypedCount() const { return m_nTyped; }
  std::uint32_t GetCorrectCount() const { return m_nCorrect; }
  std::int32_t GetBackspaceCount() const { return m_nBackspaces; }
  // Percent of typed characters that were right, truncated; 0 when nothing is typed.
  std::uint32_t GetAccuracy() const;

  // The code letters typed so far for the current character, as typed (a
  // space as '_', Enter as '\r', other keys that print nothing as '?'), and whether letter
  // n was wrong. Empty between characters.
  std::string_view GetTypedLetters() const { return {m_arrTypedLetters.data(), m_nTypedLetters}; }
  // The letters the unit completed last was typed with, as GetTypedLetters
  // kept them, the last one too.
  std::string_view GetJudgedLetters() const { return {m_arrJudgedLetters.data(), m_nJudgedLetters}; }
  // Letters of the current unit's code typed so far (in guided practice,
  // where only right ones reach the line, the right ones).
  std::size_t GetCodePos() const { return m_nCodePos; }
  bool IsTypedLetterWrong(std::size_t n) const { return n < kMaxTypedLetters && ((m_nWrongLetters >> n) & 1u) != 0; }

  // The code hint of code list entry nUnit, or nullptr when none is shown
  // there (hint off, or the entry is the list's last one).
  const std::string* HintFor(int nUnit) const;
  // The place of that unit's character or word among the candidates of its
  // code when it is not the first (②: 2), else 0.
  int HintRankFor(int nUnit) const;

  // The first character of text at or after nStart that has a code, as
  // [its index, the index after it); its code is appended to arrCodes.
  // Returns false when there is none.
  static bool NextCodedChar(std::string_view text, std::size_t nStart, const CWubiCodeTable& table,
                            std::vector<std::string>& arrCodes, std::size_t& nAt);
  // The same for the next unit: with a word table, a word at the start of a
  // run of characters (nBytes of them) comes as one unit with its phrase code.
  static bool NextCodedUnit(std::string_view text, std::size_t nStart, const CWubiCodeTable& table,
                            const CWubiPhraseTable* pWords, std::vector<std::string>& arrCodes, std::size_t& nAt,
                            std::size_t& nBytes);

  const std::string& GetPage() const { return m_strPage; }
  const std::string& GetMarks() const { return m_strMarks; }
  const std::vector<std::string>& GetCodes() const { return m_arrCodes; }
  // Top-left of the cell of every unit of the page (a line break: where the line ended).
  const std::vector<Point>& GetCells() const { return m_arrCells; }
  // Where unit n starts in the page, and its bytes (two for a character or a
  // line break, more for a word).
  std::size_t GetUnitStart(int nUnit) const;
  std::size_t GetUnitBytes(int nUnit) const;
  int GetUnit() const { return m_nUnit; }
  std::size_t GetBytePos() const { return m_nBytePos; }
  std::size_t GetTextIndex() const { return m_nTextIndex; }
  // Where in the whole text the page on screen begins.
  std::size_t GetPageStart() const { return m_nPageStart; }
  bool IsLastPage() const { return m_bLastPage; }
  // The last page is typed to its end: the whole text is done.
  bool IsAtEnd() const { return m_bLastPage && m_nBytePos + 2 > m_strPage.size(); }
  int GetCaretX() const { return m_nCaretX; }
  int GetCaretY() const { return m_nCaretY; }
  int GetCell() const { return m_nCell; }
  const Rect& GetClient() const { return m_rcClient; }
  static bool IsLineBreak(std::string_view page, std::size_t nByte) {
    return nByte + 1 < page.size() && page[nByte] == '\n';
  }
  // How a unit is drawn for its mark.
  static WubiInk InkFor(char chMark);

 private:
  const std::string& CodeAt(int nUnit) const;
  bool OnCharacter() const;
  void StartCharacter(CWubiKeyEffects& fx);
  void Hint(CWubiKeyEffects& fx) const;
  CWubiKeyEffects PageEnd(CWubiKeyEffects fx);
  CWubiKeyEffects TypeBackspace(CWubiKeyEffects fx);
  void LineBreak(CWubiKeyEffects& fx);
  void Complete(CWubiKeyEffects& fx, WubiInk ink);
  void TypeLetter(CWubiKeyEffects& fx, char e, char ch);
  void TypeLastLetter(CWubiKeyEffects& fx, char e, char ch);
  void HomeCaret();
  void ReportLetter(char e, char ch) const {
    if (m_pObserver != nullptr) m_pObserver->OnKeyJudged(e, ch, ch == e, m_nKeyMs);
  }
  void ReportCharacter(bool bRight) const;
  // Keeps the letters of the unit being completed, chLast among them.
  void KeepJudgedLetters(char chLast);
  // The cells the unit takes (a word one per character) and their width,
  // with the room after it.
  int UnitWidth(int nUnit) const {
    const std::size_t nBytes = GetUnitBytes(nUnit);
    return static_cast<int>(std::max<std::size_t>(2, nBytes) / 2) * m_nCell + GapAfter(nBytes);
  }
  // A word of 词组练习 is set off from the next by half a cell, so that the
  // line reads as the words it is typed in, not as one run of characters.
  int GapAfter(std::size_t nBytes) const { return m_pWords != nullptr && nBytes > 2 ? m_nCell / 2 : 0; }
  void PlaceUnit(std::size_t nAt, std::size_t nBytes, int x, int y);
  static std::size_t Key(char chLead, char chTrail) {
    return static_cast<std::size_t>(static_cast<unsigned char>(chLead)) << 8 | static_cast<unsigned char>(chTrail);
  }
  void AddTypedLetter(CWubiKeyEffects& fx, char ch, bool bWrong);
  void ClearTypedLetters(CWubiKeyEffects& fx);

  std::string m_strWhole;
  CWubiCodeTable m_table;
  std::size_t m_nTextIndex = 0;
  std::size_t m_nPageStart = 0;
  std::string m_strPage;
  std::vector<std::string> m_arrCodes;
  std::vector<Point> m_arrCells;
  std::vector<std::uint32_t> m_arrUnitStarts;  // where each unit of the page starts
  std::string m_strMarks;
  int m_nUnit = -1;
  std::size_t m_nBytePos = 0;
  std::string m_strCode;
  std::size_t m_nCodePos = 0;
  std::size_t m_nGood = 0;
  bool m_bError = false;
  bool m_bNewChar = true;
  std::uint32_t m_nTyped = 0;
  std::uint32_t m_nCorrect = 0;
  std::int32_t m_nBackspaces = 0;
  // Without a text the line is an empty last page: the first key ends it.
  bool m_bLastPage = true;
  bool m_bErrorSound = true;
  IPracticeObserver* m_pObserver = nullptr;
  std::int64_t m_nKeyMs = 0;  // the clock at the key being typed
  bool m_bCodeHint = true;
  const CWubiPhraseTable* m_pWords = nullptr;
  // The rank of each GBK character that is not first at its code, by code
  // (lead byte high); empty without a rank table.
  std::vector<std::uint8_t> m_arrRanks;
  bool m_bEndsOnLastShown = false;
  std::array<char, kMaxTypedLetters> m_arrTypedLetters{};
  std::array<char, kMaxTypedLetters + 1> m_arrJudgedLetters{};
  std::size_t m_nJudgedLetters = 0;
  std::size_t m_nTypedLetters = 0;
  std::uint32_t m_nWrongLetters = 0;  // bit n: letter n was wrong

  Rect m_rcClient;
  int m_nCell = 20;
  int m_nCaretX = kLeftMargin;
  int m_nCaretY = kTopMargin;
};
