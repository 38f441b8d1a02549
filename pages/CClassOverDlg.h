#pragma once
// The small box between two exercises: "Class is Over!!" over a picture,
// closed by Enter, Escape or a click anywhere in it. Its result is not used.
#include <string>

#include "platform/dialogs/CDialogWindow.h"

class CClassOverDlg : public CDialogWindow {
 public:
  static constexpr int kTemplate = 134;
  static constexpr int kPicture = 390;
  static constexpr int kCloseCommand = 155;

  CClassOverDlg();

  static const std::string& Message();

 protected:
  void OnPaint(CPainter& dc) override;
  void OnLButtonDown(unsigned nFlags, Point pt) override;
  void OnCommand(int nCommand) override;
};
