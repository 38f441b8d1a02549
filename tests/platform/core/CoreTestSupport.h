/*
 * Runs the window layer without a screen: a script supplies the input, the backend supplies the
 * clock and the picture, and the desktop's message loop hands events to the windows. Tests create
 * the session first, then probe windows that append each event they get to a log owned by the
 * test. After the loop ends, the test compares that log, often cut down by the two search helpers,
 * or reads pixels from the backend. A temporary directory holds files such as traces that a test
 * writes and reads back.
 */
#pragma once
// A headless desktop driven by a script, and a window that records what it
// is told, for the window layer's tests.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "CDesktop.h"
#include "CHeadlessBackend.h"
#include "CWindow.h"
#include "Keys.h"

class CHeadlessSession {
 public:
  explicit CHeadlessSession(const std::string& script = {}, Size screen = {640, 480}) {
    auto pDriver = std::make_unique<CScriptDriver>();
    // The script must be loaded before the driver is moved into the backend, because pDriver is
    // null afterwards.
    pDriver->LoadText(script);
    m_pBackend = std::make_unique<CHeadlessBackend>(screen, std::move(pDriver));
    m_pDesk = std::make_unique<CDesktop>(*m_pBackend);
  }
  CDesktop& Desk() { return *m_pDesk; }
  CHeadlessBackend& Backend() { return *m_pBackend; }
  std::int64_t Now() { return m_pBackend->NowMs(); }
  Color Pixel(int x, int y) const { return m_pBackend->ShownScreen().GetPixel(x, y); }
  int Run() { return m_pDesk->RunMessageLoop(); }
  // Ends the desktop early (windows still standing are destroyed).
  void End() { m_pDesk.reset(); }

 private:
  // Must stay declared before m_pDesk: members are destroyed in reverse order, and the desktop was
  // built on a reference to this backend.
  std::unique_ptr<CHeadlessBackend> m_pBackend;
  std::unique_ptr<CDesktop> m_pDesk;
};

// Logs "<name> <event>" lines; behaviour can be added per test.
class CProbe : public CWindow {
 public:
  // The log is kept by reference and must outlive the window. Several probes can share one log,
  // which then shows the order of events across windows.
  CProbe(std::string strName, std::vector<std::string>& log, Color color = 0x808080)
      : m_color(color), m_strName(std::move(strName)), m_log(log) {}

  // An empty hook is skipped. The handlers write their log line before calling the hook, so the
  // event is on record even if the hook throws or destroys something.
  std::function<void(int)> m_onCommand;
  std::function<void(int)> m_onTimer;
  std::function<void(CWindow*)> m_onSetFocus;
  std::function<void()> m_onDestroy;
  std::function<void(Point)> m_onDown;
  std::function<void(unsigned)> m_onChar;
  std::function<void(bool)> m_onActivate;
  bool m_bTextInput = false;
  int m_nPaints = 0;
  Rect m_rcLastPaintClipBox;
  Color m_color;

  void Log(const std::string& s) { m_log.push_back(m_strName + " " + s); }
  // Gives "null" for no window and "?" for a window that is not a probe, so focus lines can be
  // written for any partner.
  static std::string NameOf(CWindow* p) {
    auto* probe = dynamic_cast<CProbe*>(p);
    return probe ? probe->m_strName : (p ? "?" : "null");
  }

 protected:
  void OnPaint(CPainter& dc) override {
    ++m_nPaints;
    Log("paint");
    dc.FillRect(GetClientRect(), m_color);
  }
  void OnTimer(int nId) override {
    // Adds the desktop's clock to the line, so a test can check when the timer fired: "main timer
    // 1 @1000".
    Log("timer " + std::to_string(nId) + " @" + std::to_string(CDesktop::Get().NowMs()));
    if (m_onTimer) m_onTimer(nId);
  }
  void OnCommand(int n) override {
    Log("command " + std::to_string(n));
    if (m_onCommand) m_onCommand(n);
  }
  void OnDestroy() override {
    Log("destroy");
    if (m_onDestroy) m_onDestroy();
  }
  void OnLButtonDown(unsigned nFlags, Point pt) override {
    Log("down " + Pt(pt) + " " + std::to_string(nFlags));
    if (m_onDown) m_onDown(pt);
  }
  void OnLButtonUp(unsigned nFlags, Point pt) override { Log("up " + Pt(pt) + " " + std::to_string(nFlags)); }
  void OnLButtonDblClk(unsigned nFlags, Point pt) override { Log("dblclk " + Pt(pt) + " " + std::to_string(nFlags)); }
  void OnMouseMove(unsigned nFlags, Point pt) override { Log("move " + Pt(pt) + " " + std::to_string(nFlags)); }
  void OnKeyDown(unsigned nVk, unsigned) override { Log("keydown " + std::to_string(nVk)); }
  void OnKeyUp(unsigned nVk) override { Log("keyup " + std::to_string(nVk)); }
  void OnChar(unsigned nChar) override {
    Log("char " + std::to_string(nChar));
    if (m_onChar) m_onChar(nChar);
  }
  void OnTextInput(const std::string& gbk) override { Log("text " + gbk); }
  bool WantsTextInput() const override { return m_bTextInput; }
  void OnSetFocus(CWindow* pOld) override {
    Log("setfocus from " + NameOf(pOld));
    if (m_onSetFocus) m_onSetFocus(pOld);
  }
  void OnKillFocus(CWindow* pNew) override { Log("killfocus to " + NameOf(pNew)); }
  void OnActivate(bool b) override {
    Log(b ? "activate" : "deactivate");
    if (m_onActivate) m_onActivate(b);
  }

 private:
  static std::string Pt(Point p) { return std::to_string(p.x) + "," + std::to_string(p.y); }
  std::string m_strName;
  std::vector<std::string>& m_log;
};

// The log lines that start with prefix.
inline std::vector<std::string> Filter(const std::vector<std::string>& log, const std::string& prefix) {
  std::vector<std::string> out;
  // rfind with start 0 can match only at the beginning. A prefix "main" also takes lines of a
  // window named "main2"; "main " with the space does not.
  for (const std::string& s : log)
    if (s.rfind(prefix, 0) == 0) out.push_back(s);
  return out;
}

// The log lines that contain part.
inline std::vector<std::string> Having(const std::vector<std::string>& log, const std::string& part) {
  std::vector<std::string> out;
  // Matches anywhere in the line, the window name included, and keeps the order. Searching for
  // "activate" also finds the "deactivate" lines.
  for (const std::string& s : log)
    if (s.find(part) != std::string::npos) out.push_back(s);
  return out;
}

#include <filesystem>
#include <unistd.h>

// A fresh directory for one test, removed at the end.
class CTempDir {
 public:
  CTempDir() {
    static int s_nCount = 0;
    // The process id keeps test programs running side by side apart, and the counter keeps apart
    // the directories made within one process.
    m_path = std::filesystem::temp_directory_path() /
             ("plat_core_" + std::to_string(::getpid()) + "_" + std::to_string(++s_nCount));
    // A process that had the same id earlier may have left its directory behind, so it is emptied
    // before use.
    std::filesystem::remove_all(m_path);
    std::filesystem::create_directories(m_path);
  }
  ~CTempDir() {
    // The error code overload reports a failed removal without throwing; an exception leaving a
    // destructor would end the test program.
    std::error_code ec;
    std::filesystem::remove_all(m_path, ec);
  }
  std::string File(const std::string& name) const { return (m_path / name).string(); }
  const std::filesystem::path& Path() const { return m_path; }

 private:
  std::filesystem::path m_path;
};
