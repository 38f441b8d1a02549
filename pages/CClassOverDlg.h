#pragma once
// The small box between two exercises: "Class is Over!!" over a picture,
// closed by Enter, Escape or a click anywhere in it. Its result is not used.
// Under the two lines it names the figures of the exercise just ended
// (speed, accuracy and steadiness) when it is given them.
#include <string>

#include "platform/dialogs/CDialogWindow.h"

class CClassOverDlg : public CDialogWindow {
 public:
  static constexpr int kTemplate = 134;
  static constexpr int kPicture = 390;
  static constexpr int kCloseCommand = 155;

  CClassOverDlg();

  static const std::string& Message();
  // GBK, one line; empty for none.
  void SetResultLine(std::string strLine) { m_strResult = std::move(strLine); }
  // Where the result line is drawn in a client rectangle.
  static Rect ResultRect(const Rect& rcClient);

 protected:
  void OnPaint(CPainter& dc) override;
  void OnLButtonDown(unsigned nFlags, Point pt) override;
  void OnCommand(int nCommand) override;

 private:
  std::string m_strResult;
};
