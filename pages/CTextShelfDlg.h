#pragma once
// The learner's own texts in a box of their own, for a page too low to list
// them: the same panel of titles and buttons; a click on a title or a
// button closes the box with that command, 关闭 with none.
#include <memory>
#include <string>
#include <vector>

#include "platform/dialogs/CDialogWindow.h"

class COwnTextList;

class CTextShelfDlg : public CDialogWindow {
 public:
  // gbkTitles: the course's texts; nCurrent: the one in practice (-1: none).
  CTextShelfDlg(std::vector<std::string> arrTitles, int nCurrent);
  ~CTextShelfDlg() override;

  // After OK: the panel's command (COwnTextList::kTextChosen, kPasteText or
  // kDeleteText) and, for a title, which one.
  int GetCommand() const { return m_nCommand; }
  int GetChosen() const { return m_nChosen; }

 protected:
  bool OnInitDialog() override;
  void OnCommand(int nCommand) override;
  void OnDestroy() override;

 private:
  static DialogTemplate Template();

  std::vector<std::string> m_arrTitles;
  int m_nCurrent;
  std::unique_ptr<COwnTextList> m_pList;
  int m_nCommand = 0;
  int m_nChosen = -1;
};
