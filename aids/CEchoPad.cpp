/*
 * Shows typed keys as running text with a blinking caret in a child window. Echo passes a key to
 * the engine, which updates text and caret and returns drawing steps that are carried out in
 * order. A paint gives the engine its text area and redraws the whole text, while a timer flips
 * the caret. The engine needs the font's measurements first, so creation, echo and paint each
 * begin with PrepareFont.
 */
#include "CEchoPad.h"

#include "../content/CUserSettings.h"
#include "../content/RecordBounds.h"
#include "../platform/core/CDesktop.h"
#include "../platform/gfx/CFontEngine.h"
#include "../platform/gfx/CGbk.h"

namespace {

constexpr Color kPanelFill = Rgb(0x52, 0x48, 0x96);
constexpr Color kAreaErase = Rgb(0x50, 0x46, 0x96);
constexpr Color kText = Rgb(0xC8, 0xFF, 0xFF);
constexpr Color kCaret = Rgb(0x32, 0xFF, 0x32);
constexpr int kFontWeight = 20;

Color InkColor(EchoInk ink) {
  switch (ink) {
    case EchoInk::kErase: return kAreaErase;
    case EchoInk::kCaret: return kCaret;
    case EchoInk::kText: break;
  }
  return kText;
}

}  // namespace

CEchoPad::~CEchoPad() {
  if (IsWindow()) DestroyWindow();
}

void CEchoPad::SetUserFile(const std::string& strPath) {
  CUserSettings settings;
  settings.Load(strPath);
  m_nFontHeight = recordbounds::TypingFontSize(settings);
  // Makes the next PrepareFont measure again at the new height.
  m_bFontReady = false;
}

CTextFont CEchoPad::Font() const { return TimesFont(m_nFontHeight, kFontWeight); }

void CEchoPad::PrepareFont() {
  if (m_bFontReady) return;
  const CTextFont font = Font();
  CFontEngine& fonts = CFontEngine::Instance();
  // The engine calls the lambda only during this call, so it may capture locals by reference. A
  // font line height of 26 gives rows of 30.
  m_engine.SetFont(fonts.LineHeight(font) + 4, [&](unsigned char b) { return fonts.CharWidth(font, b); });
  m_bFontReady = true;
}

bool CEchoPad::Create(CWindow* pParent, int nId, const Rect& rc) {
  PrepareFont();
  if (!CreateChild(pParent, rc, nId)) return false;
  SetCursor(CursorShape::kIBeam);
  if (!SetTimer(kTimerId, kTimerMs)) {
    // The caret then shows only after keystrokes and does not blink.
    static const std::string strFail = gbk::Text(u8"can not set Timer");
    CDesktop::Get().ShowMessageBox(strFail);
  }
  return true;
}

void CEchoPad::DrawGlyph(CPainter& dc, int x, int y, char ch, EchoInk ink) const {
  if (ch == CEchoPadEngine::kCaretGlyph && ink == EchoInk::kErase) {
    // Redrawn in the erase colour, the smoothed edges of a green bar would
    // stay faintly visible; its cell is cleared instead.
    dc.FillRect({x, y, x + m_engine.Width(static_cast<unsigned char>(ch)), y + m_engine.GetLineHeight()}, kAreaErase);
    return;
  }
  dc.TextOut(x, y, std::string_view(&ch, 1), Font(), InkColor(ink));
}

void CEchoPad::DrawAllText(CPainter& dc) const {
  m_engine.ForEachGlyph([&](int x, int y, char c) { DrawGlyph(dc, x, y, c, EchoInk::kText); });
}

void CEchoPad::Echo(unsigned nChar) {
  PrepareFont();
  const CEchoEffects fx = m_engine.Echo(nChar);
  // The engine has already taken the key, so without a window the text is still kept for a later
  // paint.
  if (!IsWindow()) return;
  CPainter dc = GetPainter();
  for (int n = 0; n < fx.m_nOps; ++n) {
    const CEchoOp& op = fx.m_arrOps[static_cast<std::size_t>(n)];
    switch (op.m_kind) {
      case CEchoOp::Kind::kGlyph: DrawGlyph(dc, op.m_nX, op.m_nY, op.m_ch, op.m_ink); break;
      case CEchoOp::Kind::kFill: dc.FillRect(op.m_rc, InkColor(op.m_ink)); break;
      // Reads the engine's text as it stands after the whole keystroke, so a line scrolled off is
      // already gone.
      case CEchoOp::Kind::kRedrawText: DrawAllText(dc); break;
    }
  }
}

void CEchoPad::OnPaint(CPainter& dc) {
  PrepareFont();
  const Rect rc = GetClientRect();
  dc.FillRect(rc, kPanelFill);
  const Rect rcEdge = rc.Deflate(2);
  dc.FillRect(rcEdge, kPanelFill);
  dc.DrawEdge(rcEdge, kEdgeSunkenInner);
  // Must precede the fill and the text below, which both read this area. The insets add up to 10:
  // a 400 by 200 client gives (10, 10) to (390, 190).
  m_engine.SetTextArea(rcEdge.Deflate(8));
  // Erasing, Backspace and scrolling all paint the text area in its own
  // colour; it starts in that colour too, so nothing erased leaves a patch.
  dc.FillRect(m_engine.GetTextArea(), kAreaErase);
  // The caret is left to the next blink.
  DrawAllText(dc);
}

void CEchoPad::OnTimer(int nId) {
  if (nId == kTimerId) {
    // The blink state starts as shown, so the first tick erases and the second draws the caret.
    const EchoInk ink = m_engine.Blink();
    CPainter dc = GetPainter();
    DrawGlyph(dc, m_engine.GetCaretX(), m_engine.GetCaretY(), CEchoPadEngine::kCaretGlyph, ink);
  }
  CWindow::OnTimer(nId);
}

void CEchoPad::OnSetCursor() { SetCursor(CursorShape::kIBeam); }

void CEchoPad::OnSetFocus(CWindow* pOldFocus) {
  CWindow::OnSetFocus(pOldFocus);
  // The first focus stays here; each later one goes back to the window that had it, if there is
  // one.
  if (m_bFirstFocus) {
    m_bFirstFocus = false;
    return;
  }
  if (pOldFocus != nullptr && pOldFocus != this) pOldFocus->SetFocus();
}

void CEchoPad::OnDestroy() {
  KillTimer(kTimerId);
  CWindow::OnDestroy();
}
