#pragma once
// The about box opened from the caption icon: a picture, the program's title
// line and an exit button, always at (20, 20) on the screen.
#include "platform/dialogs/CDialogWindow.h"

class CAboutDlg : public CDialogWindow {
 public:
  static constexpr int kTemplate = 301;
  static constexpr int kPicture = 297;

  CAboutDlg();

 protected:
  bool OnInitDialog() override;
  void OnPaint(CPainter& dc) override;
};
