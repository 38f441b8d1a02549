#pragma once
// What the coach line beside a Wubi typing line's code hint says, character
// by character. After a character is typed wrong (or a key guided practice
// keeps from the line), it shows the character's 拆分 with each radical's
// key and its codes ("经 = 纟X 又C 工A ＋ 识别码G → XCAG · 简码 X") and why
// the code was wrong, and keeps them up until the next character is done.
// In a review it also shows each character's 拆分 before it is typed, for
// as long as the character's hint fader shows it. The line's window feeds
// it what happened and draws what it says.
#include <string>
#include <string_view>

#include "CChaifenTable.h"
#include "CCodeDiagnosis.h"
#include "CHintFader.h"

enum class CoachMode {
  kOff,       // the test: no help at all
  kMistakes,  // a character typed wrong is explained
  kReview,    // that, and each character's 拆分 before it is typed while its fader shows it
};

struct CCoachLine {
  std::string m_strChar;       // GBK: the character it is about; empty when nothing is shown
  std::string m_strSpelling;   // GBK: its 拆分, "经 = 纟X 又C 工A ＋ 识别码G" ("的" without one)
  std::string m_strCodes;      // GBK: its codes, "→ XCAG · 简码 X"
  CCodeDiagnosis m_diagnosis;  // why it was wrong; kNone before it is typed
  bool IsShown() const { return !m_strChar.empty(); }
  // The 拆分 and the codes on one line.
  std::string FirstRow() const { return m_strSpelling + ' ' + m_strCodes; }
  bool operator==(const CCoachLine&) const = default;
};

class CWubiCoach {
 public:
  // Not owned; null: characters are told by their codes alone.
  void SetTable(const CChaifenTable* pTable) { m_pTable = pTable; }
  void SetMode(CoachMode mode) { m_mode = mode; }
  CoachMode GetMode() const { return m_mode; }
  // The review's fader, which the coach keeps up to date (not owned); null:
  // a review shows every character's 拆分.
  void SetFader(CHintFader* pFader) { m_pFader = pFader; }

  // Each of these returns true when the line changed.
  // The caret is on a character now (empty: on none, such as a line break).
  bool OnCurrent(std::string_view strChar, std::string_view strJudged);
  // A character was completed with these letters, right or wrong.
  bool OnJudged(std::string_view strChar, std::string_view strJudged, std::string_view strTyped, bool bRight);
  // Guided practice kept a wrong key from the line: strTyped holds the
  // letters typed right so far and the wrong one.
  bool OnRefused(std::string_view strChar, std::string_view strJudged, std::string_view strTyped);
  // A Backspace: the character typed before is no longer the one before.
  void OnTakenBack() { m_strPreviousChar.clear(); }
  // A new text: nothing shown, nothing before.
  void Reset();

  const CCoachLine& GetLine() const { return m_line; }

  // "经 = 纟X 又C 工A ＋ 识别码G"; the character alone without a 拆分.
  static std::string Spelling(const ChaifenEntry* pEntry, std::string_view strChar);
  // "→ XCAG · 简码 X": the full code, and the judged one when it is a
  // shorter, simple code; "→ R" without a 拆分.
  static std::string Codes(const ChaifenEntry* pEntry, std::string_view strJudged);

 private:
  const ChaifenEntry* Find(std::string_view strChar) const;
  bool Show(std::string_view strChar, std::string_view strJudged, const CCodeDiagnosis& diagnosis);
  bool Hide();
  // A review shows the character's 拆分 before it is typed.
  bool Preview(std::string_view strChar, std::string_view strJudged);

  const CChaifenTable* m_pTable = nullptr;
  CoachMode m_mode = CoachMode::kOff;
  CHintFader* m_pFader = nullptr;
  CCoachLine m_line;
  // Characters still to be done before a mistake's line goes: 1 after a
  // character typed wrong, 2 after a refused key (its own and the next).
  int m_nDoneToHide = 0;
  std::string m_strRefusedChar;  // the character whose key was refused, until it is done
  // The character done last and its judged code: its full code may spill into the next.
  std::string m_strPreviousChar;
  std::string m_strPreviousJudged;
};
