#pragma once
// Builds and runs the screen of one exercise on its owner page: creates the
// child windows of the exercise type, routes the owner's key messages to
// them, stops the clocks and collects the results. Not a window: the owner
// page holds it by value and keeps the keyboard focus; the session owns the
// windows of the screen on display.
#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "../engines/CImePracticeEngine.h"
#include "../engines/CKeyDrill.h"
#include "../content/CDisplaySettings.h"
#include "../engines/IPracticeObserver.h"
#include "../platform/core/CWindow.h"
#include "../shell/CColorScheme.h"

class CChaifenTable;
class CCountdown;
class CEchoPad;
class CStatsPanel;
class CTypingLine;
class CKeyboardView;
class CWubiTypingLine;
class CHandsView;
class CFallingWordsGame;
class CKeyDrillWnd;
class CImeTypingLine;
class CCandidateBar;
class CImeStatsPanel;
class CWubiPhraseTable;
class CChaifenTable;
class CHintFader;

class CPracticeSession {
 public:
  static constexpr int kErrorWave = 388;
  // A key typed, when the learner asks for a sound for every key.
  static constexpr int kKeyWave = 384;
  // How long a wrong key stays crossed on the keyboard, when asked.
  static constexpr int kWrongKeyFlashMs = 300;
  static constexpr int kChildId = 134;
  static constexpr int kExtra = 154;
  static constexpr int kClockBitmap = 390;
  static constexpr int kGameId = 150;
  // 实战练习: a Wubi text typed through the tutor's own input method. Not
  // one of the five exercises of a lesson, so Start never builds it.
  static constexpr int kInputMethod = 11;
  // How the history counts the exercises on the common words: 词组练习 (the
  // skill-practice screen, each word typed by its phrase code) and 词组实战
  // (the words typed through the input method).
  static constexpr int kWords = 12;
  static constexpr int kWordsInputMethod = 13;

  // The windows of a screen, for the geometry table.
  enum class Child {
    kCountdown, kKeyDrill, kHands, kKeyboardOrigin, kTypingLine, kEchoPad, kStats, kGame, kCandidateBar,
    // The Wubi course's radical keyboard: the place its keys fit into, and
    // the smaller hands under it.
    kRadicalKeys, kRadicalHands
  };
  // The rectangle of a child in the owner's client coordinates on a W x H
  // screen (for the keyboard: its Q key's top-left in left and top).
  static Rect ChildRect(Child child, int nType, int W, int H);

  CPracticeSession();
  ~CPracticeSession();
  CPracticeSession(const CPracticeSession&) = delete;
  CPracticeSession& operator=(const CPracticeSession&) = delete;

  void SetCourse(int nEnglish) { m_nEnglish = nEnglish; }
  // Keeps the path and copies the error-sound switch from the user record;
  // the learner's display settings come from beside it.
  void SetUserFile(const std::string& strPath);
  // The colour scheme and the learning aids the screens are built with.
  void SetDisplay(const CDisplaySettings& display);
  const CDisplaySettings& GetDisplay() const { return m_display; }
  const CColorScheme& Scheme() const { return m_scheme; }
  // The application's Wubi code table, for the Wubi typing lines this
  // session builds (each takes its own copy).
  void SetWubiCodeTable(std::string strTable) { m_strWubiTable = std::move(strTable); }
  const std::string& GetWubiCodeTable() const { return m_strWubiTable; }
  // The course's characters that are not first at their code
  // (wb/wbrank.txt), for the code hint of the Wubi typing lines.
  void SetWubiRankTable(std::string strRanks) { m_strWubiRanks = std::move(strRanks); }
  // Whether the Wubi guided practice built next is a 识别码 drill, with the
  // last stroke and the shape of each character beside its code hint.
  void SetIdentificationNotes(bool bOn) { m_bIdentificationNotes = bOn; }
  // The 拆分 of the characters, for the coach line of the Wubi typing lines
  // (not owned; null: the coach names codes only).
  void SetChaifenTable(const CChaifenTable* pTable) { m_pChaifen = pTable; }
  // A review: the Wubi line shows each character's 拆分 before it is typed
  // while this fader shows it, and keeps it up to date (not owned; null, as
  // for every exercise but the review: only mistakes are explained).
  void SetReviewFader(CHintFader* pFader) { m_pReviewFader = pFader; }
  // The code hint fades with the review's 拆分: a character's code is shown
  // while its 拆分 would be (the adaptive path), not always (the review).
  void SetFadingCodeHints(bool bOn) { m_bFadingCodeHints = bOn; }
  // Who hears of every judged keystroke of the typing exercises (the game's
  // keys are not told); null: nobody. Handed on to the screen's engines.
  void SetObserver(IPracticeObserver* pObserver);
  // Builds the screen of nType for the content file; returns the built type.
  // A content file that cannot be read raises CFileFault.
  int Start(int nType, CWindow* pParent, const std::string& strFile);
  // Builds the screen of an exercise of types 2-5 on a text in hand rather
  // than read from a content file (weak-spot practice, the learner's own
  // texts). With the input method's table the Wubi line types the text's
  // words by their phrase codes (not owned; it outlives the screen); a
  // typing line opens on the page that starts at nStart.
  int StartWithText(int nType, CWindow* pParent, std::string strText, const CWubiPhraseTable* pWords = nullptr,
                    std::size_t nStart = 0);
  // Where the typing line on screen is in its text: the start of its page,
  // and whether the whole text is typed. False without a typing line.
  bool GetTextPlace(std::size_t& nPageStart, bool& bAtEnd) const;
  // Builds 实战练习 on a Wubi text (GBK): countdown, the typists' statistics,
  // the typing line and its candidate bar; the table is the input method's
  // (not owned, it outlives the screen).
  int StartInputMethod(CWindow* pParent, const std::string& strText, const CWubiPhraseTable* pTable);
  // Escape belongs to the exercise on screen: the input method has a code
  // open, which Escape drops.
  bool TakesEscape() const;

  void OnChar(unsigned nChar);
  void OnKeyDown(unsigned nVirtKey);
  void OnKeyUp(unsigned nVirtKey);
  void Paint(CPainter& dc);
  void Stop();
  void Collect();
  void Close();
  // Closes the screen and forgets its type, so that the next Start builds
  // its screen afresh even for the type that was on display (the screen of
  // a text in hand is no screen of a content file).
  void CloseAndForget();

  // Results of the last sentence or skill exercise and of the last game.
  std::int32_t GetSpeed() const { return m_nSpeed; }
  std::int32_t GetAccuracy() const { return m_nAccuracy; }
  std::int32_t GetBackspaceCount() const { return m_nBackspaces; }
  std::int32_t GetGameScore() const { return m_nGameScore; }
  std::int32_t GetGameLevel() const { return m_nGameLevel; }
  // The typists' figures of the last 实战练习, at its last key.
  const CImeFigures& GetImeFigures() const { return m_imeFigures; }
  // Characters the exercise on screen has judged since it was built,
  // Backspace not counted.
  int GetKeysTyped() const { return m_nKeysTyped; }
  // Below the space only Backspace, Tab and Enter are typing; Escape and
  // the other control characters never reach an exercise.
  static bool IsTypingChar(unsigned nChar) { return nChar >= 32 || nChar == 8 || nChar == 9 || nChar == 13; }

  int GetCurrentType() const { return m_nCurrentType; }
  int GetBuiltType() const { return m_nBuiltType; }
  int IsEnglish() const { return m_nEnglish; }
  CTypingLine* GetTypingLine() const { return m_pTypingLine.get(); }
  CStatsPanel* GetStatsPanel() const { return m_pStats.get(); }
  CCountdown* GetCountdown() const { return m_pCountdown.get(); }
  CEchoPad* GetEchoPad() const { return m_pEchoPad.get(); }
  CKeyDrillWnd* GetKeyDrillWnd() const { return m_pKeyDrill.get(); }
  CKeyboardView* GetKeyboard() const { return m_pKeyboard.get(); }
  CHandsView* GetHands() const { return m_pHands.get(); }
  CWubiTypingLine* GetWubiLine() const { return m_pWubiLine.get(); }
  CFallingWordsGame* GetGame() const { return m_pGame.get(); }
  CImeTypingLine* GetImeLine() const { return m_pImeLine.get(); }
  CCandidateBar* GetCandidateBar() const { return m_pCandidateBar.get(); }
  CImeStatsPanel* GetImeStats() const { return m_pImeStats.get(); }
  const CKeyDrill& GetDrill() const { return m_drill; }

 private:
  void Build(int nType, const std::string& strFile);
  void CreateCountdown();
  void CreateKeyDrillWnd();
  void CreateHands();
  void CreateKeyboard(int nType);
  // The Wubi drill and guided practice show the radical keyboard when the
  // key table is there.
  bool UsesRadicalKeys() const;
  void CreateTypingLine(int nType, const std::string& strFile);
  void CreateEchoPad();
  void CreateStats();
  void CreateWubiLine(int nType, const std::string& strFile);
  // The decomposition table of the 识别码 notes, read the first time a
  // drill needs it. A file that cannot be read raises CFileFault.
  const CChaifenTable& NotesTable();
  void CreateGame(const std::string& strFile);
  // The course's typing line, whichever of the two is on screen.
  bool HasLine() const { return m_pTypingLine != nullptr || m_pWubiLine != nullptr; }
  int LineExpectedKey() const;
  int LineBackspaceAccepted() const;
  void LineTypeKey(unsigned nChar);
  void CharDrill(unsigned nChar);
  void CharGuided(unsigned nChar);
  // Guided practice on the radical keyboard: the current character's
  // radicals marked on their keys.
  void MarkCurrentRadicals();
  void CharSentence(unsigned nChar);
  void CharTyping(unsigned nChar);
  void CharInputMethod(unsigned nChar);
  void UpdateStats();
  static std::int64_t Now();
  void PlayError() const;
  void MarkWrongKey(int nExpected, int nTyped);
  Rect RectOf(Child child, int nType) const;

  int m_nEnglish = 1;
  CWindow* m_pParent = nullptr;
  std::string m_strUserFile;
  int m_nErrorSound = 1;
  CDisplaySettings m_display;
  CColorScheme m_scheme = CColorScheme::Of(0);
  CKeyDrill m_drill;
  IPracticeObserver* m_pObserver = nullptr;
  std::string m_strWubiTable;
  std::string m_strWubiRanks;
  const CWubiPhraseTable* m_pWords = nullptr;  // the words of the screen being built
  bool m_bIdentificationNotes = false;
  std::unique_ptr<CChaifenTable> m_pNotesTable;
  const CChaifenTable* m_pChaifen = nullptr;
  CHintFader* m_pReviewFader = nullptr;
  bool m_bFadingCodeHints = false;

  std::int32_t m_nSpeed = 0;
  std::int32_t m_nAccuracy = 0;
  std::int32_t m_nBackspaces = 0;
  std::int32_t m_nGameScore = 0;
  std::int32_t m_nGameLevel = 0;
  int m_nKeysTyped = 0;
  CImeFigures m_imeFigures;

  // The screen's windows; empty when absent. Each window's destructor
  // destroys it, so letting one go takes it off the screen.
  std::unique_ptr<CKeyboardView> m_pKeyboard;
  std::unique_ptr<CTypingLine> m_pTypingLine;
  std::unique_ptr<CWubiTypingLine> m_pWubiLine;
  std::unique_ptr<CEchoPad> m_pEchoPad;
  std::unique_ptr<CHandsView> m_pHands;
  std::unique_ptr<CStatsPanel> m_pStats;
  std::unique_ptr<CFallingWordsGame> m_pGame;
  std::unique_ptr<CCountdown> m_pCountdown;
  std::unique_ptr<CKeyDrillWnd> m_pKeyDrill;
  std::unique_ptr<CImeTypingLine> m_pImeLine;
  std::unique_ptr<CCandidateBar> m_pCandidateBar;
  std::unique_ptr<CImeStatsPanel> m_pImeStats;

  // The text StartWithText gave, used instead of the content file.
  bool m_bGivenText = false;
  std::string m_strGivenText;
  std::size_t m_nGivenStart = 0;

  int m_nCurrentType = 0;
  int m_nBuiltType = 0;
};
