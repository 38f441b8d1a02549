#pragma once
// The message box: a modal dialog with the application's title (or the given
// caption) in its caption bar, the text in as many lines as it has (and
// wrapped when a line is too wide), and an OK button, or OK and Cancel for a
// question. Enter and the OK button answer OK; Esc and the close box answer
// OK too when there is no Cancel button, else Cancel. It is centred on the
// screen.
#include <string>
#include <vector>

#include "../core/CDesktop.h"
#include "CDialogWindow.h"

class CMessageBox : public CDialogWindow {
 public:
  // Both texts GBK; an empty caption shows the application's title.
  // bOkCancel adds the Cancel button; answers names the two buttons.
  CMessageBox(const std::string& gbkText, const std::string& gbkCaption, bool bOkCancel = false,
              const CQuestionAnswers& answers = CQuestionAnswers());

  // Runs a box modally; returns kIdOk. Program code goes through
  // CDesktop::ShowMessageBox, which also writes the box to the trace.
  static int Show(const std::string& gbkText, const std::string& gbkCaption = {});
  // The OK and Cancel box; kIdOk or kIdCancel. Program code goes through
  // CDesktop::AskOkCancel.
  static int Ask(const std::string& gbkText, const std::string& gbkCaption = {},
                 const CQuestionAnswers& answers = CQuestionAnswers());

  const std::string& GetText() const { return m_strText; }
  // The text as shown, one entry per line (wrapped lines included).
  const std::vector<std::string>& GetLines() const { return m_arrLines; }
  Rect GetTextRect() const { return m_rcText; }

 protected:
  bool OnInitDialog() override;
  // Esc and the close box answer OK unless the box has a Cancel button.
  void OnCancel() override;
  void OnPaint(CPainter& dc) override;

 private:
  std::string m_strText;
  std::vector<std::string> m_arrLines;
  Rect m_rcText;  // client coordinates
  bool m_bOkCancel;
};

// Makes CDesktop::ShowMessageBox open a CMessageBox. The runner calls it once
// the desktop exists.
void InstallMessageBoxes(CDesktop& desktop);
