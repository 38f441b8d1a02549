#include "CMainFrame.h"

#include "CAboutDlg.h"
#include "platform/core/CDesktop.h"
#include "platform/core/CFileSystem.h"
#include "platform/gfx/CFontEngine.h"
#include "platform/gfx/CGbk.h"
#include "shell/CDibImage.h"
#include "shell/Commands.h"
#include "shell/CEnglishPane.h"
#include "shell/CWubiPane.h"

namespace {

constexpr Color kCaptionColor = Rgb(0x83, 0x56, 0xBE);
constexpr Color kBodyColor = Rgb(0x64, 0x7B, 0xF4);
constexpr Color kCaptionTextColor = Rgb(0x9B, 0xFF, 0x9B);
constexpr int kBoxesBitmap = 300;  // the pin box and the close box, 37 x 16
constexpr Rect kAboutIconArea{0, 0, 20, 20};
constexpr const char* kIconFile = "icon_menu.bmp";

CTextFont CaptionFont() { return TimesFont(16, 300); }

const std::string& CaptionPrefix() {
  static const std::string str = gbk::Text(u8"Dactyra V3.00- user: ");
  return str;
}

}  // namespace

CMainFrame::CMainFrame() = default;

CMainFrame::~CMainFrame() {
  // Panes first, while the window they live in still exists.
  m_pEnglishPane.reset();
  m_pWubiPane.reset();
}

// Takes 8 pixels per byte as the text's width. With 30 bytes the limit is 480, so x goes 40, 50
// and so on up to 490, then back to 40. A caption longer than 85 bytes stays at 40.
int CMainFrame::NextCaptionX(int nCaptionX, int nCaptionBytes) {
  if (nCaptionX > (90 - nCaptionBytes) * 8) return 40;
  return nCaptionX + 10;
}

// Leaves out the about icon on the left and the two boxes of 20 pixels each on the right, so a
// press there starts no drag.
Rect CMainFrame::DragStrip() const { return {20, 0, m_cxScreen - 40, kCaptionHeight}; }
Rect CMainFrame::PinBox() const {
  int w = GetClientRect().right;
  return {w - 40, 0, w - 20, kCaptionHeight};
}
Rect CMainFrame::CloseBox() const { return {m_cxScreen - 20, 0, m_cxScreen, kCaptionHeight}; }
// On a screen of 1024 x 768 the pane gets {0, 25, 1024, 763}, which leaves a strip of the body
// colour below it.
Rect CMainFrame::PaneRect() const { return {0, 25, m_cxScreen, m_cyScreen - 5}; }

bool CMainFrame::Create(const std::string& strUserFile, const std::string& strUserName) {
  CDesktop& desktop = CDesktop::Get();
  int cx = desktop.ScreenWidth();
  int cy = desktop.ScreenHeight();
  // The caption is part of the first paint, so it is set up before creation.
  m_cxScreen = cx;
  m_cyScreen = cy;
  m_nCaptionX = 40;
  m_nCaptionY = 2;
  m_strCaption = CaptionPrefix() + strUserName;
  if (!CreatePopup({0, 0, cx, cy}, nullptr)) return false;
  desktop.SetAccelerators(this);
  SetCursor(CursorShape::kArrow);
  SetTimer(kCaptionTimer, kCaptionIntervalMs);
  // In a window of its own, the window system moves the window by the drag
  // strip; what is drawn never moves inside it.
  const Rect rcStrip = DragStrip();
  const Point ptStrip = ClientToScreen({rcStrip.left, rcStrip.top});
  desktop.SetWindowDragArea(rcStrip.Offset(ptStrip.x - rcStrip.left, ptStrip.y - rcStrip.top));
  {
    CPainter dc = GetPainter();
    DrawAboutIcon(dc);
    EraseCaptionText(dc);
    DrawCaptionText(dc, kCaptionTextColor);
  }
  m_strUserKey = strUserFile.size() >= 5 ? strUserFile.substr(0, strUserFile.size() - 5) : strUserFile;
  m_pEnglishPane = MakePane(/*bEnglish=*/true);
  return true;
}

std::unique_ptr<CCoursePane> CMainFrame::MakePane(bool bEnglish) {
  std::unique_ptr<CCoursePane> pPane;
  if (bEnglish) {
    pPane = std::make_unique<CEnglishPane>();
  } else {
    pPane = std::make_unique<CWubiPane>();
  }
  // The catalog is handed over before Create, so the pane already has it while it is being built.
  pPane->SetPageCatalog(m_pCatalog);
  pPane->Create(this, m_strUserKey + (bEnglish ? ".kxen" : ".kxwb"), kPaneId, PaneRect());
  return pPane;
}

void CMainFrame::DestroyWindow() {
  if (IsWindow() && CDesktop::Exists()) {
    CDesktop::Get().SetWindowDragArea({});
    CDesktop::Get().SetAccelerators(nullptr);
  }
  if (m_pEnglishPane) {
    m_pEnglishPane->DestroyWindow();
    m_pEnglishPane.reset();
  }
  if (m_pWubiPane) {
    m_pWubiPane->DestroyWindow();
    m_pWubiPane.reset();
  }
  if (IsWindow()) CWindow::DestroyWindow();
}

void CMainFrame::DrawCaptionText(CPainter& dc, Color color) const {
  dc.TextOut(m_nCaptionX, m_nCaptionY, m_strCaption, CaptionFont(), color, BkMode::kTransparent);
}

Rect CMainFrame::CaptionTextInk() const {
  // Some characters reach past the text's cell (a Chinese name's strokes
  // stand a pixel above it), so the ink is measured glyph by glyph.
  CFontEngine& fonts = CFontEngine::Instance();
  const CTextFont font = CaptionFont();
  Rect rcInk{m_nCaptionX, m_nCaptionY, m_nCaptionX + fonts.TextWidth(font, m_strCaption),
             m_nCaptionY + fonts.LineHeight(font)};
  int x = m_nCaptionX;
  for (std::size_t i = 0; i < m_strCaption.size();) {
    const CGlyph& g = fonts.GetGlyph(font, gbk::NextChar(m_strCaption, i));
    if (g.m_nWidth > 0 && g.m_nHeight > 0)
      rcInk = rcInk.Union({x + g.m_nLeft, m_nCaptionY + g.m_nTop, x + g.m_nLeft + g.m_nWidth,
                           m_nCaptionY + g.m_nTop + g.m_nHeight});
    x += g.m_nAdvance;
  }
  return rcInk;
}

void CMainFrame::EraseCaptionText(CPainter& dc) const {
  // Smoothed glyph edges would survive the text drawn again in the caption
  // colour, so everything the text inked is filled instead.
  const Rect rcCaption{0, 0, GetClientRect().right, kCaptionHeight};
  const Rect rcInk = CaptionTextInk();
  dc.FillRect(rcInk.Intersect(rcCaption), kCaptionColor);
  // Ink on the caption's edge is mended by drawing the edge again.
  if (!(rcInk.Intersect(rcCaption.Deflate(1)) == rcInk.Intersect(rcCaption))) dc.DrawEdge(rcCaption, kEdgeSunkenInner);
}

void CMainFrame::DrawAboutIcon(CPainter& dc) const { CDibImage().DrawMaskedIconFile(dc, filesystem_paths::RuntimeFilePath(kIconFile)); }

void CMainFrame::OnPaint(CPainter& dc) {
  Rect rcClient = GetClientRect();
  int w = rcClient.right;
  dc.FillRect({0, kCaptionHeight, w, rcClient.bottom}, kBodyColor);
  Rect rcCaption{0, 0, w, kCaptionHeight};
  dc.FillRect(rcCaption, kCaptionColor);
  dc.DrawEdge(rcCaption, kEdgeSunkenInner);
  CDibImage dib;
  CPixelImage boxes;
  // The boxes are only a picture; clicks are tested against PinBox and CloseBox, which cover the
  // same last 40 pixels.
  if (dib.LoadResourceBitmap(kBoxesBitmap, boxes)) dc.Blit(w - 40, 2, boxes.Width(), boxes.Height(), boxes, 0, 0);
  DrawCaptionText(dc, kCaptionTextColor);
  DrawAboutIcon(dc);
}

void CMainFrame::OnTimer(int) {
  CPainter dc = GetPainter();
  // The old text is erased at the old position, then the position moves on, then the text is drawn
  // again. In another order the old text would stay behind.
  EraseCaptionText(dc);
  m_nCaptionX = NextCaptionX(m_nCaptionX, static_cast<int>(m_strCaption.size()));
  DrawCaptionText(dc, kCaptionTextColor);
}

void CMainFrame::OnLButtonDown(unsigned nFlags, Point pt) {
  m_bPressed = true;
  if (kAboutIconArea.Contains(pt)) {
    ShowAbout();
    // The box took this press's release; a later release that comes here
    // without a press of its own must not count as a click on a box.
    m_bPressed = false;
  }
  CWindow::OnLButtonDown(nFlags, pt);
}

void CMainFrame::ShowAbout() {
  CAboutDlg dlg;
  dlg.DoModal();
}

bool CMainFrame::OnAcceleratorKey(unsigned nVirtKey, bool bAlt) {
  if (!IsWindow()) return false;
  if (bAlt && nVirtKey == kVkF4) {
    // Nothing of the window may be touched after this.
    SendClose();
    return true;
  }
  if (!bAlt && nVirtKey == kVkF12) {
    ShowAbout();
    return true;
  }
  CCoursePane* pPane = m_pWubiPane ? m_pWubiPane.get() : m_pEnglishPane.get();
  return pPane != nullptr && pPane->OnMenuKey(nVirtKey, bAlt);
}

void CMainFrame::OnLButtonUp(unsigned nFlags, Point pt) {
  if (CloseBox().Contains(pt) && m_bPressed) {
    m_bPressed = false;
    // Destroying the main window ends the program; nothing of it may be
    // touched after this.
    SendClose();
    return;
  }
  if (PinBox().Contains(pt) && m_bPressed) {
    SetWindowPos({0, 0, m_cxScreen, m_cyScreen});
    SetTopmost(true);
    ShowWindow(true);
  }
  m_bPressed = false;
  CWindow::OnLButtonUp(nFlags, pt);
}

void CMainFrame::OnSetCursor() { SetCursor(CursorShape::kArrow); }

void CMainFrame::OnActivate(bool bActive) {
  CWindow::OnActivate(bActive);
  // Either pointer may be null; the switch commands keep at most one pane.
  if (m_pEnglishPane) m_pEnglishPane->OnMainActivate();
  if (m_pWubiPane) m_pWubiPane->OnMainActivate();
}

void CMainFrame::OnCommand(int nCommand) {
  switch (nCommand) {
    case commands::kToWubi: ToWubi(); break;
    case commands::kToEnglish: ToEnglish(); break;
    default: CWindow::OnCommand(nCommand); break;
  }
}

// The English pane is gone before the Wubi pane is made. If the Wubi pane is already open, it is
// kept as it is, so repeating the command does not restart the course.
void CMainFrame::ToWubi() {
  if (m_pEnglishPane) {
    m_pEnglishPane->DestroyWindow();
    m_pEnglishPane.reset();
  }
  if (m_pWubiPane) return;
  m_pWubiPane = MakePane(/*bEnglish=*/false);
}

// The mirror of ToWubi, with the same order and the same effect when repeated.
void CMainFrame::ToEnglish() {
  if (m_pWubiPane) {
    m_pWubiPane->DestroyWindow();
    m_pWubiPane.reset();
  }
  if (m_pEnglishPane) return;
  m_pEnglishPane = MakePane(/*bEnglish=*/true);
}
