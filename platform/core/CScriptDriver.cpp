/*
 * Turns a script into a checked list of commands before anything runs, then replays them one at a
 * time as input events, waits and clipboard or clock changes on an IScriptTarget. LoadText passes
 * each line to ParseLine and stores only what it accepts; Step takes the next stored command and
 * Run carries it out. The key and mouse helpers share the held keys, modifiers, Caps Lock, button
 * and pointer position, so what an event carries depends on the commands replayed before it. A
 * script has to be loaded before the first Step, which otherwise reports the script as over.
 */
#include "CScriptDriver.h"

#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>

#include "../gfx/CGbk.h"
#include "Keys.h"
#include "WallClockText.h"

namespace {

// Base 0 lets the text choose its base: 0x1B is 27 and 010 is octal 8. The whole string must be a
// number, and one too large for long long is clamped by strtoll and then fails the range test. n
// is overwritten even when the result is false.
bool ParseInt(const std::string& s, long long nMin, long long nMax, long long& n) {
  if (s.empty()) return false;
  char* pEnd = nullptr;
  n = std::strtoll(s.c_str(), &pEnd, 0);
  return pEnd && *pEnd == '\0' && n >= nMin && n <= nMax;
}

std::string Trimmed(const std::string& s) {
  std::size_t b = s.find_first_not_of(" \t\r");
  if (b == std::string::npos) return {};
  std::size_t e = s.find_last_not_of(" \t\r");
  return s.substr(b, e - b + 1);
}

// The clipboard command's text: \n, \r, \t, \\ and \xHH stand for their
// bytes, so a line can give line breaks, zero bytes and any other byte.
bool Unescape(const std::string& s, std::string& out) {
  out.clear();
  for (std::size_t i = 0; i < s.size(); ++i) {
    if (s[i] != '\\') {
      out += s[i];
      continue;
    }
    // A backslash that ends the text escapes nothing and makes the whole text bad; out then holds
    // a partial result.
    if (++i >= s.size()) return false;
    switch (s[i]) {
      case 'n': out += '\n'; break;
      case 'r': out += '\r'; break;
      case 't': out += '\t'; break;
      case '\\': out += '\\'; break;
      case 'x': {
        long long n = 0;
        // Exactly two hex digits are taken: \x41 becomes "0x41", which gives 65, the letter A,
        // while \x4 at the end of the text is refused. The index then moves to the last digit and
        // the loop steps past it.
        if (i + 2 >= s.size() || !ParseInt("0x" + s.substr(i + 1, 2), 0, 255, n)) return false;
        out += static_cast<char>(n);
        i += 2;
        break;
      }
      default: return false;
    }
  }
  return true;
}

}  // namespace

bool CScriptDriver::LoadFile(const std::string& path) {
  // A directory opens as a stream on Linux and then reads as nothing.
  struct stat st {};
  std::ifstream in(path, std::ios::binary);
  if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode) || !in) {
    std::fprintf(stderr, "%s: cannot read the script\n", path.c_str());
    m_bErrors = true;
    return false;
  }
  std::ostringstream text;
  // Copying an empty file sets failbit on text, which is not tested, so an empty script loads with
  // no commands and counts as read.
  text << in.rdbuf();
  if (in.bad()) {
    std::fprintf(stderr, "%s: cannot read the script\n", path.c_str());
    m_bErrors = true;
    return false;
  }
  LoadText(text.str(), path);
  return true;
}

// Commands are appended to those already loaded and the position in the list stays, so a second
// script queues behind the first.
void CScriptDriver::LoadText(const std::string& text, const std::string& strName) {
  m_strName = strName;
  // Editors on some desktops start UTF-8 files with a byte-order mark.
  std::istringstream in(text.rfind("\xEF\xBB\xBF", 0) == 0 ? text.substr(3) : text);
  std::string line;
  int nLine = 0;
  while (std::getline(in, line)) {
    // Blank and comment lines count too, so a reported number matches what an editor shows.
    ++nLine;
    // getline removes only the line feed. The carriage return of a CRLF file has to go here,
    // because type, text and clipboard take the raw line and would keep it as part of their text.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    Command cmd;
    if (ParseLine(line, nLine, cmd)) m_arrCommands.push_back(cmd);
  }
}

// Reporting an error does not stop the script; the flag stays set, and
// CHeadlessBackend::HadScriptErrors passes it on once the run is over.
void CScriptDriver::Error(int nLine, const std::string& what) {
  std::fprintf(stderr, "%s:%d: %s\n", m_strName.c_str(), nLine, what.c_str());
  m_bErrors = true;
}

// Returns false both for a line with nothing to run and for a bad one; only the bad one goes
// through Error. cmd may be half filled then, so the caller must drop it.
bool CScriptDriver::ParseLine(const std::string& rawLine, int nLine, Command& cmd) {
  std::string line = Trimmed(rawLine);
  if (line.empty() || line[0] == '#') return false;
  // With a bare verb nSpace is npos, so verb is the whole line and rest stays empty, also when
  // only blanks follow the verb. Otherwise rest loses exactly one separator: "type", two spaces
  // and "a" give a space and "a".
  std::size_t nSpace = line.find_first_of(" \t");
  std::string verb = line.substr(0, nSpace);
  // type and text take the rest of the line as written (spaces included).
  std::string rest = nSpace == std::string::npos ? std::string() : rawLine.substr(rawLine.find(verb) + verb.size() + 1);
  std::istringstream args(line.substr(verb.size()));
  std::vector<std::string> arr;
  for (std::string a; args >> a;) arr.push_back(a);
  cmd.m_nLine = nLine;

  auto needArgs = [&](std::size_t n) {
    if (arr.size() == n) return true;
    Error(nLine, "'" + verb + "' takes " + std::to_string(n) + " argument(s)");
    return false;
  };
  auto keyArg = [&]() {
    if (!needArgs(1)) return false;
    cmd.m_nCode = VirtualKeyFromName(arr[0].c_str());
    if (cmd.m_nCode != 0) return true;
    Error(nLine, "unknown key '" + arr[0] + "'");
    return false;
  };
  auto pointArgs = [&]() {
    long long x = 0, y = 0;
    if (!needArgs(2)) return false;
    // The limits make the casts to int below lossless; negative coordinates are allowed.
    if (!ParseInt(arr[0], -100000, 100000, x) || !ParseInt(arr[1], -100000, 100000, y)) {
      Error(nLine, "bad point '" + arr[0] + " " + arr[1] + "'");
      return false;
    }
    cmd.m_nX = static_cast<int>(x);
    cmd.m_nY = static_cast<int>(y);
    return true;
  };

  struct VerbName {
    const char* m_psz;
    Verb m_verb;
  };
  static const VerbName kVerbs[] = {
      {"key", Verb::kKey},     {"down", Verb::kDown},   {"up", Verb::kUp},           {"char", Verb::kChar},
      {"type", Verb::kType},   {"text", Verb::kText},   {"click", Verb::kClick},     {"dblclick", Verb::kDblClick},
      {"press", Verb::kPress}, {"move", Verb::kMove},   {"release", Verb::kRelease}, {"wait", Verb::kWait},
      {"shot", Verb::kShot},   {"focus", Verb::kFocus}, {"quit", Verb::kQuit},
      {"wallclock", Verb::kWallClock}, {"wheel", Verb::kWheel}, {"clipboard", Verb::kClipboard},
      {"clipfile", Verb::kClipFile},
  };
  bool bKnown = false;
  for (const VerbName& v : kVerbs) {
    if (verb == v.m_psz) {
      cmd.m_verb = v.m_verb;
      bKnown = true;
    }
  }
  // A fresh Command holds kQuit, so without this test a misspelt verb would be taken for quit.
  if (!bKnown) {
    Error(nLine, "unknown command '" + verb + "'");
    return false;
  }

  switch (cmd.m_verb) {
    case Verb::kKey:
    case Verb::kDown:
    case Verb::kUp:
      return keyArg();
    case Verb::kChar: {
      long long n = 0;
      if (!needArgs(1)) return false;
      if (!ParseInt(arr[0], 1, 255, n)) {
        Error(nLine, "bad character code '" + arr[0] + "'");
        return false;
      }
      cmd.m_nCode = static_cast<unsigned>(n);
      return true;
    }
    case Verb::kType:
      if (rest.empty()) {
        Error(nLine, "'type' needs a text");
        return false;
      }
      // The whole text is checked at load time, so a line with one untypable character is dropped
      // entirely rather than typed in part.
      for (unsigned char ch : rest) {
        unsigned nVk = 0;
        bool bShift = false;
        if (!VirtualKeyForChar(ch, nVk, bShift)) {
          Error(nLine, "no key types the character " + std::to_string(ch) + " (use 'text' or 'char')");
          return false;
        }
      }
      cmd.m_str = rest;
      return true;
    case Verb::kText:
      if (rest.empty() || !gbk::FromUtf8(rest, cmd.m_str)) {
        Error(nLine, "'text' needs UTF-8 text that GBK can hold");
        return false;
      }
      return true;
    case Verb::kClick:
    case Verb::kDblClick:
    case Verb::kPress:
    case Verb::kMove:
    case Verb::kRelease:
      return pointArgs();
    case Verb::kWheel: {
      long long n = 0;
      if (!needArgs(1)) return false;
      if (!ParseInt(arr[0], -1000, 1000, n) || n == 0) {
        Error(nLine, "bad wheel notches '" + arr[0] + "'");
        return false;
      }
      cmd.m_nX = static_cast<int>(n);
      return true;
    }
    case Verb::kWait: {
      long long n = 0;
      if (!needArgs(1)) return false;
      // The limit is a year, 31,536,000,000 ms. That does not fit 32 bits, hence the LL constant
      // and the 64-bit m_nMs.
      if (!ParseInt(arr[0], 0, 1000LL * 3600 * 24 * 365, n)) {
        Error(nLine, "bad time '" + arr[0] + "'");
        return false;
      }
      cmd.m_nMs = n;
      return true;
    }
    case Verb::kShot:
      if (!needArgs(1)) return false;
      cmd.m_str = arr[0];
      return true;
    case Verb::kFocus:
      if (!needArgs(1)) return false;
      if (arr[0] != "in" && arr[0] != "out") {
        Error(nLine, "'focus' takes in or out");
        return false;
      }
      cmd.m_nCode = arr[0] == "in" ? 1 : 0;
      return true;
    case Verb::kWallClock:
      if (!needArgs(1)) return false;
      if (!wallclock::ParseUtc(arr[0], cmd.m_nMs)) {
        Error(nLine, "bad date '" + arr[0] + "' (YYYY-MM-DD or YYYY-MM-DDTHH:MM:SS)");
        return false;
      }
      return true;
    case Verb::kClipboard:
      // There is no argument count check: an empty rest is valid and empties the clipboard, and
      // blanks inside or after the text are kept.
      if (!Unescape(rest, cmd.m_str)) {
        Error(nLine, "bad escape in '" + rest + "' (use \\n, \\r, \\t, \\\\ or \\xHH)");
        return false;
      }
      return true;
    case Verb::kClipFile: {
      if (!needArgs(1)) return false;
      // The bytes are read while the script loads, not when the command runs, so a change to the
      // file during the run is not seen.
      std::ifstream in(arr[0], std::ios::binary);
      if (!in) {
        Error(nLine, "cannot read " + arr[0]);
        return false;
      }
      cmd.m_str.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
      return true;
    }
    case Verb::kQuit:
      return needArgs(0);
  }
  return false;
}

// True means a command ran, not that it queued an event, so a caller must keep stepping:
// CHeadlessBackend::WaitEvent looks at its queue again after each one. The last line still gives
// true and the call after it false, whereas quit gives false at once.
bool CScriptDriver::Step(IScriptTarget& target) {
  if (m_bQuit || m_nNext >= m_arrCommands.size()) return false;
  Run(m_arrCommands[m_nNext++], target);
  return !m_bQuit;
}

void CScriptDriver::Run(const Command& cmd, IScriptTarget& target) {
  InputEvent ev;
  switch (cmd.m_verb) {
    case Verb::kKey:
      KeyStroke(cmd.m_nCode, target);
      break;
    case Verb::kDown:
      KeyDown(cmd.m_nCode, target);
      break;
    case Verb::kUp:
      KeyUp(cmd.m_nCode, target);
      break;
    case Verb::kChar:
      ev.m_kind = InputKind::kChar;
      ev.m_nChar = cmd.m_nCode;
      target.PushInput(ev);
      break;
    case Verb::kType:
      for (unsigned char ch : cmd.m_str) TypeChar(ch, target);
      break;
    case Verb::kText:
      ev.m_kind = InputKind::kText;
      ev.m_strText = cmd.m_str;
      target.PushInput(ev);
      break;
    case Verb::kClick:
    case Verb::kDblClick:
      MoveTo(cmd.m_nX, cmd.m_nY, target);
      // Both clicks of a double click are queued in one step with no wait between them, so the
      // script lets no time pass from one to the other.
      for (int i = cmd.m_verb == Verb::kDblClick ? 2 : 1; i > 0; --i) {
        Mouse(InputKind::kMouseDown, target);
        Mouse(InputKind::kMouseUp, target);
      }
      break;
    case Verb::kPress:
      MoveTo(cmd.m_nX, cmd.m_nY, target);
      Mouse(InputKind::kMouseDown, target);
      break;
    case Verb::kMove:
      m_ptMouse = {-1, -1};  // always a move, even to the same point
      MoveTo(cmd.m_nX, cmd.m_nY, target);
      break;
    case Verb::kRelease:
      MoveTo(cmd.m_nX, cmd.m_nY, target);
      Mouse(InputKind::kMouseUp, target);
      break;
    case Verb::kWheel:
      ev.m_kind = InputKind::kMouseWheel;
      // The wheel turns at the last pointer position and sends no move of its own.
      ev.m_pt = m_ptMouse;
      ev.m_nFlags = MouseFlags();
      // A notch counts 120, so "wheel -2" gives -240. The 1000-notch limit in ParseLine keeps the
      // product within 120,000.
      ev.m_nWheel = cmd.m_nX * 120;
      target.PushInput(ev);
      break;
    case Verb::kWait:
      // Returns at once; the target lets the time pass. CHeadlessBackend takes no further command
      // until its clock reaches the end of the wait, and "wait 0" ends immediately.
      target.StartWait(cmd.m_nMs);
      break;
    case Verb::kShot:
      // The one check that cannot be made at load time, and the reason a command keeps its line
      // number.
      if (!target.SaveShot(cmd.m_str)) Error(cmd.m_nLine, "cannot write " + cmd.m_str);
      break;
    case Verb::kFocus:
      ev.m_kind = cmd.m_nCode ? InputKind::kFocusIn : InputKind::kFocusOut;
      target.PushInput(ev);
      break;
    case Verb::kWallClock:
      target.SetWallClock(cmd.m_nMs);
      break;
    case Verb::kClipboard:
    case Verb::kClipFile:
      target.SetClipboardText(cmd.m_str);
      break;
    case Verb::kQuit:
      m_bQuit = true;
      break;
  }
}

void CScriptDriver::KeyDown(unsigned nVk, IScriptTarget& target) {
  InputEvent ev;
  ev.m_kind = InputKind::kKeyDown;
  ev.m_nVirtKey = nVk;
  // insert reports false for a key already in the set, so a second "down A" without an "up A" is
  // marked as a repeat.
  ev.m_bRepeat = !m_setKeysDown.insert(nVk).second;
  // Tested before m_bAlt is updated and never for Alt itself, so only other keys pressed while Alt
  // is down carry the flag.
  if (m_bAlt && nVk != kVkMenu) ev.m_nFlags = kKeyAltHeld;
  if (nVk == kVkShift) m_bShift = true;
  if (nVk == kVkControl) m_bControl = true;
  if (nVk == kVkMenu) m_bAlt = true;
  // A repeat must not flip Caps Lock again, or holding the key would toggle it back and forth.
  if (nVk == kVkCapital && !ev.m_bRepeat) m_bCapsLock = !m_bCapsLock;
  target.PushInput(ev);
}

void CScriptDriver::KeyUp(unsigned nVk, IScriptTarget& target) {
  InputEvent ev;
  ev.m_kind = InputKind::kKeyUp;
  ev.m_nVirtKey = nVk;
  // Forgetting the key makes its next press a fresh one. The event is sent even if the key was not
  // down.
  m_setKeysDown.erase(nVk);
  if (nVk == kVkShift) m_bShift = false;
  if (nVk == kVkControl) m_bControl = false;
  if (nVk == kVkMenu) m_bAlt = false;
  target.PushInput(ev);
}

// Sends key-down, character, key-up in that order. KeyDown goes first so that the character is
// worked out with the modifiers as this key leaves them. Alt wins over Control; with Control
// alone, C gives 67 - 65 + 1 = 3. A value of 0 means no character is sent.
void CScriptDriver::KeyStroke(unsigned nVk, IScriptTarget& target) {
  KeyDown(nVk, target);
  unsigned nChar = 0;
  if (m_bAlt)
    nChar = 0;  // Alt chords are menu keys, not typing
  else if (m_bControl)
    nChar = (nVk >= 'A' && nVk <= 'Z') ? nVk - 'A' + 1 : 0;
  else
    nChar = CharForVirtualKey(nVk, m_bShift, m_bCapsLock);
  if (nChar) {
    InputEvent ev;
    ev.m_kind = InputKind::kChar;
    ev.m_nChar = nChar;
    target.PushInput(ev);
  }
  KeyUp(nVk, target);
}

void CScriptDriver::TypeChar(unsigned char ch, IScriptTarget& target) {
  unsigned nVk = 0;
  bool bShift = false;
  if (!VirtualKeyForChar(ch, nVk, bShift)) return;
  // Caps Lock reverses what Shift does to letters: with it on, "a" needs Shift and "A" does not.
  if (nVk >= 'A' && nVk <= 'Z' && m_bCapsLock) bShift = !bShift;
  // The text comes out as written whatever Shift was doing before.
  bool bHeld = m_bShift;
  // Shift changes only when its state is wrong for this character, and is put back after the
  // stroke. With Shift held and Caps Lock off, "a" gives Shift up, the stroke, Shift down. Control
  // and Alt are left as they are, so under Control letters still type control characters.
  if (bShift != bHeld) bShift ? KeyDown(kVkShift, target) : KeyUp(kVkShift, target);
  KeyStroke(nVk, target);
  if (bShift != bHeld) bHeld ? KeyDown(kVkShift, target) : KeyUp(kVkShift, target);
}

unsigned CScriptDriver::MouseFlags() const {
  return (m_bButton ? kMkLButton : 0) | (m_bShift ? kMkShift : 0) | (m_bControl ? kMkControl : 0);
}

// Sends nothing when the pointer is already there, so two clicks on one point share a single move.
// The position is stored first because Mouse reads the event's point from it.
void CScriptDriver::MoveTo(int x, int y, IScriptTarget& target) {
  if (m_ptMouse == Point{x, y}) return;
  m_ptMouse = {x, y};
  Mouse(InputKind::kMouseMove, target);
}

void CScriptDriver::Mouse(InputKind kind, IScriptTarget& target) {
  // The button state changes before the flags are read, so a press carries kMkLButton and its
  // release does not.
  if (kind == InputKind::kMouseDown) m_bButton = true;
  if (kind == InputKind::kMouseUp) m_bButton = false;
  InputEvent ev;
  ev.m_kind = kind;
  ev.m_pt = m_ptMouse;
  ev.m_nFlags = MouseFlags();
  target.PushInput(ev);
}
