/*
 * Shows the about box: the dialog comes from a template, moves to a fixed place when it opens, and
 * paints its picture with the shadowed title on top.
 */
#include "CAboutDlg.h"

#include "DialogTemplates.h"
#include "ShadowText.h"
#include "platform/gfx/CGbk.h"
#include "shell/CDibImage.h"

namespace {

constexpr Color kTitleColor = Rgb(0xEB, 0xD7, 0x9B);
constexpr Color kShadow = Rgb(0x19, 0x0F, 0x0F);

const std::string& TitleText() {
  static const std::string str = gbk::Text(u8"Dactyra v3.00 ");
  return str;
}

}  // namespace

CAboutDlg::CAboutDlg() : CDialogWindow(dialogtemplates::Find(kTemplate)) {}

bool CAboutDlg::OnInitDialog() {
  bool bFocus = CDialogWindow::OnInitDialog();
  Rect rc = GetClientRect();
  // Adds 20 pixels to the client size each way: 300 x 200 gives a window of 320 x 220.
  SetWindowPos({20, 20, 20 + rc.Width() + 20, 20 + rc.Height() + 20});
  return bFocus;
}

void CAboutDlg::OnPaint(CPainter& dc) {
  Rect rc = GetClientRect();
  CDibImage().DrawResourceBitmap(kPicture, dc, rc);
  shadowtext::Draw(dc, {15, 20, rc.right - 20, rc.bottom - 45}, TitleText(), SongFont(20, 300), kTitleColor, kShadow,
                   1);
}
