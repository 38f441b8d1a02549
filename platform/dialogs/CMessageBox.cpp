#include "CMessageBox.h"

#include <algorithm>

#include "../core/Keys.h"
#include "../gfx/CFontEngine.h"
#include "../gfx/CGbk.h"
#include "DialogUnits.h"

namespace {

constexpr int kFontPoints = 9;  // 宋体 9 points: 12 pixels
constexpr int kMargin = 12;
constexpr int kGap = 14;  // between the text and the button
constexpr int kButtonWidth = 75;
constexpr int kButtonHeight = 23;
constexpr int kMinTextWidth = 120;
constexpr int kCaptionSpace = 40;  // the close box and some air beside the title

const CTextFont& BoxFont() {
  static const CTextFont font = dialogunits::DialogFont(FontFace::kSong, kFontPoints);
  return font;
}

int TextWidth(std::string_view gbk) { return CFontEngine::Instance().TextWidth(BoxFont(), gbk); }

// Splits the text at its line breaks ("\r\n", "\n" or "\r") and wraps lines
// wider than nMaxWidth, at a space when the line has one, else between two
// characters.
std::vector<std::string> BreakLines(const std::string& text, int nMaxWidth) {
  std::vector<std::string> arrLines;
  std::string strLine;
  auto flush = [&] {
    while (TextWidth(strLine) > nMaxWidth) {
      std::size_t nFit = 0;
      std::size_t nSpace = std::string::npos;
      for (std::size_t i = 0; i < strLine.size();) {
        const std::size_t n = gbk::IsLeadByte(static_cast<unsigned char>(strLine[i])) && i + 1 < strLine.size() ? 2 : 1;
        if (TextWidth(std::string_view(strLine).substr(0, i + n)) > nMaxWidth) break;
        i += n;
        nFit = i;
        if (strLine[i - 1] == ' ') nSpace = i;
      }
      if (nFit == 0) nFit = gbk::IsLeadByte(static_cast<unsigned char>(strLine[0])) && strLine.size() > 1 ? 2 : 1;
      const std::size_t nCut = nSpace != std::string::npos ? nSpace : nFit;
      arrLines.push_back(strLine.substr(0, nCut));
      strLine.erase(0, nCut);
    }
    arrLines.push_back(strLine);
    strLine.clear();
  };
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '\r' || c == '\n') {
      if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
      flush();
      continue;
    }
    const bool bPair = gbk::IsLeadByte(static_cast<unsigned char>(c)) && i + 1 < text.size();
    strLine += c;
    if (bPair) strLine += text[++i];
  }
  flush();
  return arrLines;
}

int MaxTextWidth() {
  // Like the platform's boxes: at most five eighths of the screen.
  const int nScreen = CDesktop::Exists() ? CDesktop::Get().ScreenWidth() : 800;
  return std::max(kMinTextWidth, nScreen * 5 / 8);
}

std::string CaptionOrTitle(const std::string& gbkCaption) {
  if (!gbkCaption.empty() || !CDesktop::Exists()) return gbkCaption;
  return CDesktop::Get().GetApplicationTitle();
}

// Pixels to dialog units, rounded up so the mapped size is never smaller.
int UnitsX(int nPixels, const Size& base) { return (nPixels * 4 + base.cx - 1) / std::max(1, base.cx); }
int UnitsY(int nPixels, const Size& base) { return (nPixels * 8 + base.cy - 1) / std::max(1, base.cy); }

DialogTemplate BoxTemplate(const std::string& gbkText, const std::string& gbkCaption) {
  const Size base = dialogunits::BaseUnits(BoxFont());
  const std::vector<std::string> arrLines = BreakLines(gbkText, MaxTextWidth());
  int nTextWidth = 0;
  for (const std::string& line : arrLines) nTextWidth = std::max(nTextWidth, TextWidth(line));
  const int nLineHeight = CFontEngine::Instance().LineHeight(BoxFont());
  const int nCaptionWidth = CFontEngine::Instance().TextWidth(SongFont(12, 700), gbkCaption) + kCaptionSpace;
  const int nWidth = std::max({nTextWidth + 2 * kMargin, kButtonWidth + 2 * kMargin, nCaptionWidth});
  const int nHeight = kMargin + static_cast<int>(arrLines.size()) * nLineHeight + kGap + kButtonHeight + kMargin;

  DialogTemplate t;
  t.m_bCaption = t.m_bSysMenu = t.m_bModalFrame = t.m_bCentered = true;
  // A box reports what the learner must see, so nothing may cover it: not
  // even a topmost window such as the splash picture.
  t.m_bTopmost = true;
  t.m_strCaption = gbkCaption;
  t.m_rcUnits = {0, 0, UnitsX(nWidth, base), UnitsY(nHeight, base)};
  t.m_fontFace = FontFace::kSong;
  t.m_nFontPoints = kFontPoints;
  DialogControlTemplate ok;
  ok.m_kind = DialogControlKind::kDefPushButton;
  ok.m_nId = kIdOk;
  ok.m_strText = "OK";
  // Placed in pixels by OnInitDialog; the units only have to be close.
  ok.m_rcUnits = {0, 0, UnitsX(kButtonWidth, base), UnitsY(kButtonHeight, base)};
  t.m_arrControls.push_back(ok);
  return t;
}

}  // namespace

CMessageBox::CMessageBox(const std::string& gbkText, const std::string& gbkCaption)
    : CDialogWindow(BoxTemplate(gbkText, CaptionOrTitle(gbkCaption))), m_strText(gbkText) {}

int CMessageBox::Show(const std::string& gbkText, const std::string& gbkCaption) {
  CMessageBox box(gbkText, gbkCaption);
  box.DoModal();
  return kIdOk;
}

bool CMessageBox::OnInitDialog() {
  CDialogWindow::OnInitDialog();
  const Rect rcClient = GetClientRect();
  const int nLineHeight = CFontEngine::Instance().LineHeight(BoxFont());
  m_arrLines = BreakLines(m_strText, MaxTextWidth());
  const int nTextHeight = static_cast<int>(m_arrLines.size()) * nLineHeight;
  m_rcText = {kMargin, kMargin, rcClient.right - kMargin, kMargin + nTextHeight};
  const int nButtonTop = rcClient.bottom - kMargin - kButtonHeight;
  const int nButtonLeft = (rcClient.Width() - kButtonWidth) / 2;
  if (CWindow* pOk = GetDlgItem(kIdOk)) {
    pOk->CWindow::SetWindowPos({nButtonLeft, nButtonTop, nButtonLeft + kButtonWidth, nButtonTop + kButtonHeight});
  }
  return true;
}

void CMessageBox::OnCancel() { EndDialog(kIdOk); }

void CMessageBox::OnPaint(CPainter& dc) {
  CDialogWindow::OnPaint(dc);
  const int nLineHeight = CFontEngine::Instance().LineHeight(BoxFont());
  int y = m_rcText.top;
  for (const std::string& line : m_arrLines) {
    dc.TextOut(m_rcText.left, y, line, BoxFont(), kColor3dDarkShadow);
    y += nLineHeight;
  }
}

void InstallMessageBoxes(CDesktop& desktop) {
  desktop.SetMessageBoxHandler(
      [](const std::string& gbkText, const std::string& gbkCaption) { CMessageBox::Show(gbkText, gbkCaption); });
}
