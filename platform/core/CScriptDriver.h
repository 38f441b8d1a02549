#pragma once
// Reads a test script and turns each line into what the keyboard, the mouse
// and the clock of a real session would produce. One command a line; `#`
// starts a comment line.
//
//   key NAME|CODE    key-down, the character it types (if any), key-up
//   down NAME|CODE   one key-down (`down SHIFT` holds Shift for what follows)
//   up NAME|CODE     one key-up
//   char CODE        one character message
//   type TEXT        each ASCII character of TEXT as the keyboard types it,
//                    Shift pressed and released around those that need it
//   text UTF8        committed input-method text (GBK for the program)
//   click X Y        press and release at X Y (screen pixels)
//   dblclick X Y     two clicks at once (inside the double-click time)
//   press X Y / move X Y / release X Y
//                    the left button's steps; a move carries MK_LBUTTON
//                    while the button is held
//   wheel N          the mouse wheel turned N notches where the pointer is
//                    (positive away from the user, negative towards)
//   wait MS          lets MS milliseconds of the clock pass
//   wallclock DATE   sets the calendar clock to DATE (YYYY-MM-DD or
//                    YYYY-MM-DDTHH:MM:SS, UTC); the monotonic clock stays
//   shot FILE        writes the screen as shown (PNG by the name, else BMP)
//   focus in|out     the program's screen gains or loses the focus
//   clipboard TEXT   the desktop's clipboard holds TEXT from now on (UTF-8;
//                    \n, \r, \t, \\ and \xHH stand for their bytes; no TEXT:
//                    an empty clipboard)
//   clipfile FILE    the clipboard holds the bytes of FILE
//   quit             closes the program (the end of the script does the same)
//
// Pointer commands first move the pointer to their point when it is elsewhere,
// as a hand on the mouse would. With Control held, letters type the control
// characters 1-26; with Alt held, keys type nothing.
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "CBackend.h"
#include "IScriptTarget.h"

class CScriptDriver {
 public:
  // Reads and checks a whole script; bad lines are reported on standard error
  // now and skipped when the script runs. False when the file cannot be read.
  bool LoadFile(const std::string& path);
  void LoadText(const std::string& text, const std::string& strName = "script");

  // Runs the next command; false when the script is over (after `quit`, or
  // when no line is left).
  bool Step(IScriptTarget& target);
  bool HadErrors() const { return m_bErrors; }

 private:
  enum class Verb { kKey, kDown, kUp, kChar, kType, kText, kClick, kDblClick, kPress, kMove, kRelease, kWheel, kWait,
                    kShot, kFocus, kWallClock, kClipboard, kClipFile, kQuit };
  struct Command {
    Verb m_verb = Verb::kQuit;
    int m_nLine = 0;
    unsigned m_nCode = 0;  // key or character code; focus: 1 in, 0 out
    int m_nX = 0;
    int m_nY = 0;
    std::int64_t m_nMs = 0;  // wait: milliseconds; wallclock: Unix seconds
    std::string m_str;  // type: ASCII, text: GBK, shot: file, clipboard and clipfile: the bytes
  };

  bool ParseLine(const std::string& line, int nLine, Command& cmd);
  void Error(int nLine, const std::string& what);
  void Run(const Command& cmd, IScriptTarget& target);
  void KeyDown(unsigned nVk, IScriptTarget& target);
  void KeyUp(unsigned nVk, IScriptTarget& target);
  void KeyStroke(unsigned nVk, IScriptTarget& target);
  void TypeChar(unsigned char ch, IScriptTarget& target);
  void MoveTo(int x, int y, IScriptTarget& target);
  void Mouse(InputKind kind, IScriptTarget& target);
  unsigned MouseFlags() const;

  std::string m_strName;
  std::vector<Command> m_arrCommands;
  std::size_t m_nNext = 0;
  bool m_bErrors = false;
  bool m_bQuit = false;

  std::set<unsigned> m_setKeysDown;
  bool m_bShift = false;
  bool m_bControl = false;
  bool m_bAlt = false;
  bool m_bCapsLock = false;
  bool m_bButton = false;
  Point m_ptMouse{-1, -1};
};
