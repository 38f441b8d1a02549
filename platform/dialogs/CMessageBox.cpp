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
constexpr int kButtonGap = 8;  // between OK and Cancel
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

int ButtonsWidth(bool bOkCancel) { return bOkCancel ? 2 * kButtonWidth + kButtonGap : kButtonWidth; }

DialogControlTemplate BoxButton(DialogControlKind kind, int nId, const std::string& gbkText, const Size& base) {
  DialogControlTemplate button;
  button.m_kind = kind;
  button.m_nId = nId;
  button.m_strText = gbkText;
  // Placed in pixels by OnInitDialog; the units only have to be close.
  button.m_rcUnits = {0, 0, UnitsX(kButtonWidth, base), UnitsY(kButtonHeight, base)};
  return button;
}

DialogTemplate BoxTemplate(const std::string& gbkText, const std::string& gbkCaption, bool bOkCancel,
                           const CQuestionAnswers& answers) {
  const Size base = dialogunits::BaseUnits(BoxFont());
  const std::vector<std::string> arrLines = BreakLines(gbkText, MaxTextWidth());
  int nTextWidth = 0;
  for (const std::string& line : arrLines) nTextWidth = std::max(nTextWidth, TextWidth(line));
  const int nLineHeight = CFontEngine::Instance().LineHeight(BoxFont());
  const int nCaptionWidth = CFontEngine::Instance().TextWidth(SongFont(12, 700), gbkCaption) + kCaptionSpace;
  const int nWidth = std::max({nTextWidth + 2 * kMargin, ButtonsWidth(bOkCancel) + 2 * kMargin, nCaptionWidth});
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
  t.m_arrControls.push_back(BoxButton(DialogControlKind::kDefPushButton, kIdOk, answers.m_strOk, base));
  if (bOkCancel) {
    t.m_arrControls.push_back(BoxButton(DialogControlKind::kPushButton, kIdCancel, answers.m_strCancel, base));
  }
  return t;
}

}  // namespace

CMessageBox::CMessageBox(const std::string& gbkText, const std::string& gbkCaption, bool bOkCancel,
                         const CQuestionAnswers& answers)
    : CDialogWindow(BoxTemplate(gbkText, CaptionOrTitle(gbkCaption), bOkCancel, answers)), m_strText(gbkText),
      m_bOkCancel(bOkCancel) {}

int CMessageBox::Show(const std::string& gbkText, const std::string& gbkCaption) {
  CMessageBox box(gbkText, gbkCaption);
  box.DoModal();
  return kIdOk;
}

int CMessageBox::Ask(const std::string& gbkText, const std::string& gbkCaption, const CQuestionAnswers& answers) {
  CMessageBox box(gbkText, gbkCaption, true, answers);
  // A box that could not be shown (no desktop) answers Cancel: nothing is
  // done that was not agreed to.
  return box.DoModal() == kIdOk ? kIdOk : kIdCancel;
}

bool CMessageBox::OnInitDialog() {
  CDialogWindow::OnInitDialog();
  const Rect rcClient = GetClientRect();
  const int nLineHeight = CFontEngine::Instance().LineHeight(BoxFont());
  m_arrLines = BreakLines(m_strText, MaxTextWidth());
  const int nTextHeight = static_cast<int>(m_arrLines.size()) * nLineHeight;
  m_rcText = {kMargin, kMargin, rcClient.right - kMargin, kMargin + nTextHeight};
  const int nButtonTop = rcClient.bottom - kMargin - kButtonHeight;
  int nButtonLeft = (rcClient.Width() - ButtonsWidth(m_bOkCancel)) / 2;
  for (int nId : {kIdOk, kIdCancel}) {
    CWindow* pButton = GetDlgItem(nId);
    if (pButton == nullptr) continue;
    pButton->CWindow::SetWindowPos({nButtonLeft, nButtonTop, nButtonLeft + kButtonWidth, nButtonTop + kButtonHeight});
    nButtonLeft += kButtonWidth + kButtonGap;
  }
  return true;
}

void CMessageBox::OnCancel() { EndDialog(m_bOkCancel ? kIdCancel : kIdOk); }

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
  desktop.SetQuestionBoxHandler([](const std::string& gbkText, const std::string& gbkCaption,
                                   const CQuestionAnswers& answers) {
    return CMessageBox::Ask(gbkText, gbkCaption, answers);
  });
}
