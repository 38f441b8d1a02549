#include "CWelcomeDlg.h"

#include <algorithm>
#include <cstdio>

#include "DialogTemplates.h"
#include "ShadowText.h"
#include "platform/core/CDesktop.h"
#include "platform/dialogs/DialogUnits.h"
#include "platform/gfx/CFontEngine.h"
#include "platform/gfx/CGbk.h"
#include "shell/CDibImage.h"

namespace {

constexpr Color kShadow = Rgb(0x14, 0x14, 0x14);
constexpr Color kTitleColor = Rgb(0x80, 0x9B, 0xEC);
constexpr Color kBodyColor = Rgb(0xE6, 0xC8, 0xFE);

CTextFont TitleFont() { return SongFont(28, 300); }
CTextFont BodyFont() { return SongFont(21, 300); }

const std::string& SmallScreenText() {
  static const std::string str = gbk::Text(u8"Sorry!!\r\nThis Program Only Can be use In 800*600 1024*768 >>>!!");
  return str;
}

const std::string& TitleText() {
  static const std::string str = gbk::Text(u8"欢迎使用Dactyra");
  return str;
}

const std::string& BodyText() {
  static const std::string str = gbk::Text(
      u8"易学、好用\r\n这是一个练习打字的软件，本软件分为两部分：\r\n1.英文指法练习 (100课)\r\n"
      u8"2.中文五笔打字练习 (100课)\r\n第一部分提供了详细完善的指法课程练习，通过课程的练习可以使你轻松的的学会盲打；"
      u8"在拥有盲打得基础上你可进行五笔的练习；本软件提供了详细的五笔练习课程，一步一步：记忆简码-简码输入练习-"
      u8"文章练习-简码提示等，让你完全掌握五笔！！");
  return str;
}

}  // namespace

CWelcomeDlg::CWelcomeDlg() : CDialogWindow(dialogtemplates::Find(kTemplate)) {}

void CWelcomeDlg::PrepareText() {
  CFontEngine& fonts = CFontEngine::Instance();
  fonts.TextWidth(TitleFont(), TitleText());
  fonts.TextWidth(BodyFont(), BodyText());
  const DialogTemplate tmpl = dialogtemplates::Find(kTemplate);
  const CTextFont font = dialogunits::DialogFont(tmpl.m_fontFace, tmpl.m_nFontPoints);
  dialogunits::BaseUnits(font);
  for (const DialogControlTemplate& c : tmpl.m_arrControls) fonts.TextWidth(font, c.m_strText);
}

bool CWelcomeDlg::OnInitDialog() {
  bool bFocus = CDialogWindow::OnInitDialog();
  CDesktop& desktop = CDesktop::Get();
  if (desktop.ScreenWidth() < kMinScreenWidth || desktop.ScreenHeight() < kMinScreenHeight) {
    // The box says what the program says; the terminal also gets the size
    // found and, where one would work here, the option that gives a larger screen.
    const std::string strHint = desktop.Backend().HintForScreenOf({kMinScreenWidth, kMinScreenHeight});
    std::fprintf(stderr, "the screen is %dx%d, smaller than %dx%d%s\n", desktop.ScreenWidth(),
                 desktop.ScreenHeight(), kMinScreenWidth, kMinScreenHeight,
                 strHint.empty() ? "" : (" (try " + strHint + ")").c_str());
    m_bScreenRefused = true;
    desktop.ShowMessageBox(SmallScreenText());
    EndDialog(kIdCancel);
  }
  return bFocus;
}

void CWelcomeDlg::OnPaint(CPainter& dc) {
  Rect rc = GetClientRect();
  if (m_picture.IsEmpty() && !CDibImage().LoadResourceBitmap(kPicture, m_picture))
    m_picture = CPixelImage(rc.Width(), rc.Height(), 0);
  // The text goes onto a surface at the screen's scale, so it is as sharp
  // as the screen's own.
  if (!m_bTextDrawn) m_picture = dc.CompatibleCopy(m_picture);
  rc.right = std::min(rc.right, m_picture.LayoutWidth());
  rc.bottom = std::min(rc.bottom, m_picture.LayoutHeight());
  // The text is drawn onto the picture once; a later paint (the box
  // uncovered again) shows the same pixels.
  if (!m_bTextDrawn) {
    CPainter memory(m_picture);
    shadowtext::Draw(memory, {20, 25, rc.right - 20, 60}, TitleText(), TitleFont(), kTitleColor, kShadow, 2);
    shadowtext::Draw(memory, {20, 70, rc.right - 20, rc.bottom - 40}, BodyText(), BodyFont(), kBodyColor, kShadow,
                     2);
    m_bTextDrawn = true;
  }
  dc.Blit(0, 0, rc.Width(), rc.Height(), m_picture, 0, 0);
}
