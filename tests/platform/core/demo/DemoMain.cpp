// A small program on the window layer, run end to end by a script in the
// tests: a click area that reports through a message box, typed characters
// drawn as blocks, a ticking timer, a double-click pad, sounds and a shell
// open. Escape closes it.
#include <string>

#include "CApplicationBase.h"
#include "CDesktop.h"
#include "CGbk.h"
#include "CWindow.h"
#include "Keys.h"
#include "RunApplication.h"

namespace {

constexpr Color kBack = Rgb(0x20, 0x20, 0x20);
constexpr Color kButton = Rgb(0xC0, 0x40, 0x40);
constexpr Color kTickOdd = Rgb(0x00, 0xFF, 0x00);
constexpr Color kTickEven = Rgb(0x00, 0x00, 0xFF);
constexpr Color kPad = Rgb(0x80, 0x80, 0x00);
constexpr Color kPadHit = Rgb(0xFF, 0xFF, 0x00);

class CDemoPad : public CWindow {
 protected:
  void OnPaint(CPainter& dc) override { dc.FillRect(GetClientRect(), m_bHit ? kPadHit : kPad); }
  void OnLButtonDblClk(unsigned, Point) override {
    m_bHit = true;
    Invalidate();
    // Clicking may have moved the keyboard to the pad; the frame needs it back because Escape and
    // typed characters are handled there.
    GetParent()->SetFocus();
  }
  void OnSetFocus(CWindow* pOld) override {
    // The pointer is null when no window had the focus before, and then the pad keeps it.
    if (pOld) pOld->SetFocus();  // the frame keeps the keyboard
  }

 private:
  // Nothing sets this back to false, so the pad keeps its hit colour after the first double-click.
  bool m_bHit = false;
};

class CDemoFrame : public CWindow {
 public:
  // The popup comes first because the pad needs an existing parent. A false result is passed on by
  // InitInstance before a main window is set.
  bool Create() {
    CDesktop& desk = CDesktop::Get();
    if (!CreatePopup({0, 0, desk.ScreenWidth(), desk.ScreenHeight()}, nullptr)) return false;
    SetTimer(1, 1000);
    m_pad.CreateChild(this, {500, 0, 600, 100}, 2, true);
    SetFocus();
    return true;
  }

 protected:
  void OnPaint(CPainter& dc) override {
    dc.FillRect(GetClientRect(), kBack);
    dc.FillRect({0, 0, 100, 100}, kButton);
    DrawTick(dc);
    // OnChar draws just the newest block, so a full repaint has to rebuild the whole row from the
    // count.
    for (int i = 0; i < m_nTyped; ++i) dc.FillRect(Block(i), Rgb(0xFF, 0xFF, 0xFF));
  }
  void OnLButtonDown(unsigned, Point pt) override {
    // The command is posted rather than handled here, so the mouse handler has returned before the
    // message box starts.
    if (Rect{0, 0, 100, 100}.Contains(pt)) PostCommand(1);
  }
  void OnCommand(int) override {
    static const std::string kText = gbk::Text(u8"按钮被点击\r\n第二行");
    CDesktop::Get().ShowMessageBox(kText);
  }
  void OnChar(unsigned nChar) override {
    // Character 27 is Escape. The return matters: the code below draws in a window that would no
    // longer exist.
    if (nChar == 27) {
      DestroyWindow();
      return;
    }
    // Control characters such as Enter (13) leave no block and make no sound.
    if (nChar < 32) return;
    CPainter dc = GetPainter();
    // The index is taken before the count goes up, so the first character lands in block 0 and the
    // next repaint includes it.
    dc.FillRect(Block(m_nTyped++), Rgb(0xFF, 0xFF, 0xFF));
    static const std::uint8_t kWave[8] = {'R', 'I', 'F', 'F', 0, 0, 0, 0};
    CDesktop::Get().PlayWave(388, kWave, sizeof kWave);
    if (nChar == '@') CDesktop::Get().OpenUrl("http://www.example.invalid/");
  }
  void OnTimer(int) override {
    ++m_nTicks;
    CPainter dc = GetPainter();
    DrawTick(dc);
  }

 private:
  // Blocks are 10 pixels wide and start 12 apart, leaving a gap of 2: block 3 spans x from 46 to
  // 56.
  static Rect Block(int i) { return {10 + 12 * i, 200, 20 + 12 * i, 210}; }
  // The count starts at 0, which is even, so the area is blue until the first tick turns it green.
  void DrawTick(CPainter& dc) { dc.FillRect({300, 0, 400, 100}, m_nTicks % 2 ? kTickOdd : kTickEven); }

  CDemoPad m_pad;
  int m_nTyped = 0;
  int m_nTicks = 0;
};

class CDemoApp : public CApplicationBase {
 public:
  bool InitInstance() override {
    if (!m_frame.Create()) return false;
    CDesktop::Get().SetMainWindow(&m_frame);
    return true;
  }
  int ExitInstance() override {
    // After Escape the window is already gone, and destroying it again does nothing; this call
    // serves the other ways out.
    m_frame.DestroyWindow();
    return 0;
  }

 private:
  CDemoFrame m_frame;
};

}  // namespace

int main(int argc, char** argv) {
  CDemoApp app;
  return RunApplication(argc, argv, app);
}
