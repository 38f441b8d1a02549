#pragma once
// Asks for the title of a text the learner pastes: one line, offered with
// the text's first words, under which the text is listed and kept. OK takes
// it (an empty title is asked for again); Cancel keeps nothing.
#include <string>

#include "platform/dialogs/CDialogWindow.h"

class CComboField;

class CTextTitleDlg : public CDialogWindow {
 public:
  static constexpr int kTitleField = 1001;
  // Thirty Chinese characters; the file name is cut shorter still.
  static constexpr int kMaxTitleBytes = 60;

  // gbkTitle: the title offered (GBK).
  explicit CTextTitleDlg(std::string gbkTitle);

  // After OK: the title as typed, spaces off both ends.
  const std::string& GetTitle() const { return m_strTitle; }

 protected:
  bool OnInitDialog() override;
  bool DoDataExchange(bool bSaveAndValidate) override;
  void OnPaint(CPainter& dc) override;

 private:
  static DialogTemplate Template();

  CComboField* m_pField = nullptr;
  std::string m_strTitle;
};
