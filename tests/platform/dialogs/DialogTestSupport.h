#pragma once
// A headless desktop for dialog tests, the program's four dialog templates
// written out from their resource descriptions, a dialog class with hooks,
// and a way to learn where a dialog's parts land on the screen before a
// script clicks them.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "CComboField.h"
#include "CDataExchange.h"
#include "CDesktop.h"
#include "CDialogWindow.h"
#include "CGbk.h"
#include "CHeadlessBackend.h"
#include "CMessageBox.h"
#include "DialogUnits.h"
#include "Keys.h"

namespace dialogtest {

inline Rect Units(int x, int y, int cx, int cy) { return {x, y, x + cx, y + cy}; }

inline DialogControlTemplate Button(DialogControlKind kind, int nId, const char* pszUtf8, Rect rc) {
  DialogControlTemplate c;
  c.m_kind = kind;
  c.m_nId = nId;
  c.m_strText = gbk::Text(pszUtf8);
  c.m_rcUnits = rc;
  return c;
}

inline DialogTemplate Welcome() {  // 276
  DialogTemplate t;
  t.m_nResourceId = 276;
  t.m_bCentered = true;
  t.m_rcUnits = Units(0, 0, 286, 185);
  t.m_fontFace = FontFace::kSong;
  t.m_nFontPoints = 12;
  t.m_arrControls = {Button(DialogControlKind::kDefPushButton, kIdOk, "开始练习", Units(148, 167, 52, 15)),
                     Button(DialogControlKind::kPushButton, kIdCancel, "退出", Units(216, 167, 52, 15))};
  return t;
}

inline DialogTemplate UserName() {  // 133
  DialogTemplate t;
  t.m_nResourceId = 133;
  t.m_bCaption = t.m_bSysMenu = t.m_bModalFrame = t.m_bCentered = true;
  t.m_strCaption = gbk::Text("Dactyra !!!");
  t.m_rcUnits = Units(0, 0, 153, 64);
  t.m_fontFace = FontFace::kTimes;
  t.m_nFontPoints = 14;
  DialogControlTemplate combo;
  combo.m_kind = DialogControlKind::kComboDropDown;
  combo.m_nId = 1012;
  combo.m_rcUnits = Units(25, 30, 104, 75);
  combo.m_bAutoHScroll = combo.m_bVScroll = true;
  t.m_arrControls = {Button(DialogControlKind::kDefPushButton, kIdOk, "OK", Units(61, 45, 25, 12)), combo};
  return t;
}

inline DialogTemplate About() {  // 301
  DialogTemplate t;
  t.m_nResourceId = 301;
  t.m_bCaption = t.m_bSysMenu = t.m_bModalFrame = true;
  t.m_strCaption = gbk::Text("简介");
  t.m_rcUnits = Units(0, 0, 259, 151);
  t.m_fontFace = FontFace::kSong;
  t.m_nFontPoints = 10;
  t.m_arrControls = {Button(DialogControlKind::kDefPushButton, kIdOk, "退出", Units(212, 129, 34, 15))};
  return t;
}

inline DialogTemplate ClassOver() {  // 134
  DialogTemplate t;
  t.m_nResourceId = 134;
  t.m_bCentered = true;
  t.m_rcUnits = Units(0, 0, 165, 77);
  t.m_fontFace = FontFace::kTimes;
  t.m_nFontPoints = 10;
  return t;
}

// A headless desktop with the real message boxes installed; every box's text
// is also kept (UTF-8) for the test to read.
class CSession {
 public:
  explicit CSession(const std::string& script = {}, Size screen = {1024, 768}) {
    auto pDriver = std::make_unique<CScriptDriver>();
    pDriver->LoadText(script);
    m_pBackend = std::make_unique<CHeadlessBackend>(screen, std::move(pDriver));
    m_pDesk = std::make_unique<CDesktop>(*m_pBackend);
    m_pDesk->SetApplicationTitle("dactyra");
    m_pDesk->SetMessageBoxHandler([this](const std::string& text, const std::string& caption) {
      m_arrBoxes.push_back(gbk::ToUtf8(text));
      m_arrBoxCaptions.push_back(gbk::ToUtf8(caption));
      CMessageBox::Show(text, caption);
    });
  }
  CDesktop& Desk() { return *m_pDesk; }
  CHeadlessBackend& Backend() { return *m_pBackend; }
  std::int64_t Now() { return m_pBackend->NowMs(); }
  const std::vector<std::string>& Boxes() const { return m_arrBoxes; }
  const std::vector<std::string>& BoxCaptions() const { return m_arrBoxCaptions; }

 private:
  std::unique_ptr<CHeadlessBackend> m_pBackend;
  std::unique_ptr<CDesktop> m_pDesk;
  std::vector<std::string> m_arrBoxes;
  std::vector<std::string> m_arrBoxCaptions;
};

// A dialog whose handlers a test can replace; it binds a combo 1012 (when
// there is one) to m_strName, at most m_nMaxBytes bytes.
class CTestDialog : public CDialogWindow {
 public:
  explicit CTestDialog(const DialogTemplate& t) : CDialogWindow(t) {}

  std::function<bool(CTestDialog&)> m_onInit;  // after the default initialisation
  bool m_bCancelDoesNothing = false;
  int m_nMaxBytes = 20;
  std::string m_strName;
  std::vector<int> m_arrCommands;
  int m_nPaints = 0;

  CComboField* Combo() const { return GetDlgItemAs<CComboField>(1012); }

 protected:
  bool OnInitDialog() override {
    bool b = CDialogWindow::OnInitDialog();
    return m_onInit ? m_onInit(*this) : b;
  }
  void OnCancel() override {
    if (!m_bCancelDoesNothing) CDialogWindow::OnCancel();
  }
  void OnCommand(int n) override {
    m_arrCommands.push_back(n);
    CDialogWindow::OnCommand(n);
  }
  bool DoDataExchange(bool bSave) override {
    CDataExchange dx(*this, bSave);
    dx.Text(1012, m_strName);
    dx.MaxChars(m_strName, m_nMaxBytes);
    return dx.Succeeded();
  }
  void OnPaint(CPainter& dc) override {
    ++m_nPaints;
    CDialogWindow::OnPaint(dc);
  }
};

// An invisible window whose timer lets a test look at things while a modal
// dialog runs (timers keep going in nested loops).
class CTicker : public CWindow {
 public:
  std::function<void()> m_onTick;
  bool Start(int nIntervalMs) { return CreatePopup({0, 0, 1, 1}, nullptr, false) && SetTimer(1, nIntervalMs); }

 protected:
  void OnTimer(int) override {
    if (m_onTick) m_onTick();
  }
};

// Where a dialog and its parts are on the screen once it shows.
struct Layout {
  Rect m_rcWindow;
  Rect m_rcClient;  // screen
  Rect m_rcCloseBox;
  std::map<int, Rect> m_mapControls;  // screen
};

inline Rect ScreenRectOf(CWindow* p) { return p->GetScreenRect(); }

inline Point Centre(const Rect& r) { return {(r.left + r.right) / 2, (r.top + r.bottom) / 2}; }

// Opens the dialog in a desktop of its own, with pInit run as its
// initialisation would, and reads the layout.
inline Layout Measure(const DialogTemplate& t, std::function<void(CTestDialog&)> init = {}, Size screen = {1024, 768}) {
  CSession s({}, screen);
  CTestDialog dlg(t);
  Layout layout;
  dlg.m_onInit = [&](CTestDialog& d) {
    if (init) init(d);
    layout.m_rcWindow = d.GetWindowRect();
    layout.m_rcClient = d.GetScreenRect();
    layout.m_rcCloseBox = d.GetCloseBoxRect();
    for (const DialogControlTemplate& c : t.m_arrControls)
      if (CWindow* p = d.GetDlgItem(c.m_nId)) layout.m_mapControls[c.m_nId] = p->GetScreenRect();
    d.EndDialog(0);
    return true;
  };
  dlg.DoModal();
  return layout;
}

// Replaces "@name" tokens of a script with "X Y" points.
inline std::string Fill(std::string script, const std::map<std::string, Point>& points) {
  for (const auto& [name, pt] : points) {
    const std::string token = "@" + name;
    const std::string value = std::to_string(pt.x) + " " + std::to_string(pt.y);
    for (std::size_t at = script.find(token); at != std::string::npos; at = script.find(token, at + value.size()))
      script.replace(at, token.size(), value);
  }
  return script;
}

}  // namespace dialogtest
