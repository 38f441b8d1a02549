#pragma once
// The window of the Wubi typing exercise: shows the page of
// CWubiTypingEngine, the code of the character at the caret in its top-left
// corner, colours each character as its code is typed (in progress, wrong,
// right), moves the caret bar, sounds wrong keys, turns pages and reports the
// end of the text (148 to itself, then 149 to its parent). In the 识别码
// drill a note beside the hint names the last stroke and the shape that give
// the character's 识别码.
#include <cstdint>
#include <string>
#include <string_view>

#include "../aids/CCoachLineView.h"
#include "../engines/CWubiCoach.h"
#include "../engines/CWubiTypingEngine.h"
#include "CTypingWindow.h"

class CChaifenTable;

class CWubiTypingLine : public CTypingWindow {
 public:
  CWubiTypingLine() : CTypingWindow(20) {}
  ~CWubiTypingLine() override;

  // The test shows no code hint; before Create.
  void SetCodeHint(bool bOn) { m_engine.SetCodeHint(bOn); }
  // A text made by the program ends on its last shown character; before SetText.
  void SetEndsOnLastShown(bool bOn) { m_engine.SetEndsOnLastShown(bOn); }
  // The decomposition table the 识别码 notes are read from (not owned), or
  // null for none; before Load.
  void SetIdentificationNotes(const CChaifenTable* pTable) { m_pNotes = pTable; }
  // Error sound switch and font size from the user record.
  void SetUserFile(const std::string& strPath);
  // The Wubi code table the characters are looked up in; before Load.
  void SetCodeTable(std::string strTable) { m_engine.SetCodeTable(std::move(strTable)); }
  // The characters that are not first at their code (wb/wbrank.txt).
  void SetRankTable(std::string_view strRanks) { m_engine.SetRankTable(strRanks); }
  // Words typed by their phrase codes (词组练习); not owned.
  void SetWordTable(const CWubiPhraseTable* pWords) { m_engine.SetWordTable(pWords); }
  // The coach line beside the hint: the 拆分 table (not owned; null: codes
  // only), how much it says, and a review's fader (not owned). Before SetText.
  void SetCoach(const CChaifenTable* pTable, CoachMode mode, CHintFader* pFader = nullptr);
  const CCoachLine& GetCoachLine() const { return m_coach.GetLine(); }
  // The code hint of a character is shown only while this fader shows its
  // hints (not owned; null: always); before SetText.
  void SetCodeHintFader(const CHintFader* pFader) { m_pCodeFader = pFader; }
  // Where the coach line is drawn, right of the letters typed, above the
  // text: in a line of that client rectangle and font size, and in this one.
  static Rect CoachRectIn(const Rect& rcClient, int nFontSize);
  Rect CoachRect() const { return CoachRectIn(GetClientRect(), m_engine.GetCell()); }
  // How the coach line is drawn.
  // The coach line's look in the standard scheme, and in any.
  static const CCoachLook& CoachLook();
  static CCoachLook LookOf(const CColorScheme& scheme);
  // The character at the caret and its judged code; empty on a line break,
  // a word, or past the page's last character.
  std::string_view CurrentChar() const { return UnitChar(m_engine.GetUnit()); }
  std::string_view CurrentCode() const { return UnitCode(m_engine.GetUnit()); }
  // Deciphers the content file and shows its first page with the hint of its
  // first character. A file that cannot be read raises CFileFault.
  void Load(const std::string& strPath);
  // The same with a text already in hand, from the page that starts at
  // nStart of it.
  void SetText(std::string strText, std::size_t nStart = 0);

  // nNowMs: the clock at the key, for the observer.
  void TypeKey(unsigned nChar, std::int64_t nNowMs = 0);
  // Guided practice's wrong key, kept from the line: it spoils the character
  // (CWubiTypingEngine::RefuseKey). No sound: the session makes it.
  void RefuseKey(unsigned nChar);
  void SetObserver(IPracticeObserver* pObserver) { m_engine.SetObserver(pObserver); }
  int GetExpectedKey() const { return m_engine.GetExpectedKey(); }
  std::uint32_t GetTypedCount() const { return m_engine.GetTypedCount(); }
  std::int32_t GetBackspaceCount() const { return m_engine.GetBackspaceCount(); }
  // The echo pad never takes a Backspace back for this line.
  int IsBackspaceAccepted() const { return 0; }
  std::uint32_t GetAccuracy() const { return m_engine.GetAccuracy(); }
  const CWubiTypingEngine& Engine() const { return m_engine; }
  CTextFont Font() const;
  Color InkColor(WubiInk ink) const;
  // The corner's hint: the code, the place among its candidates when not
  // the first ("fghy ②"), and spaces to eight half-width cells.
  static std::string HintText(const std::string& strCode, int nRank);
  static constexpr std::size_t kHintHalves = 8;

 protected:
  void OnPaint(CPainter& dc) override;

 private:
  void PrepareLayout();
  void DrawCell(CPainter& dc, const CWubiCell& cell, bool bClear) const;
  void DrawPage(CPainter& dc) const;
  // The code hint of the unit, or nothing where the unit has none to show
  // (a hint shown before is wiped out).
  void DrawHint(CPainter& dc, int nUnit);
  // The code hint the unit shows: none where it has none, or where the
  // fader has let the character's hints step back.
  const std::string* ShownHint(int nUnit) const;
  // Beside the hint: the letters typed so far for the current character.
  static Rect TypedLettersRectIn(int nFontSize);
  Rect TypedLettersRect() const { return TypedLettersRectIn(m_engine.GetCell()); }
  void DrawTypedLetters(CPainter& dc) const;
  // After those, to the right edge: the 识别码 note of the unit, if any.
  Rect NoteRect() const;
  void DrawNote(CPainter& dc, int nUnit, const std::string* pCode) const;
  void PlaceCaret();
  // Draws what one key changed.
  void Show(const CWubiKeyEffects& fx);
  // A one-character unit of the page and its code, or empty.
  std::string_view UnitChar(int nUnit) const;
  std::string_view UnitCode(int nUnit) const;
  // Tells the coach what the key did; true when its line changed.
  bool Coach(const CWubiKeyEffects& fx, unsigned nChar);
  bool CoachCurrent();
  void ShowCoach();
  void DrawCoach(CPainter& dc) const;

  CWubiTypingEngine m_engine;
  CWubiCoach m_coach;
  int m_nCoachUnit = -1;  // the unit the coach was last told the caret is on
  bool m_bLayoutReady = false;
  bool m_bHintShown = false;
  const CChaifenTable* m_pNotes = nullptr;
  const CHintFader* m_pCodeFader = nullptr;
};
