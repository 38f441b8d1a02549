/*
 * Puts a COwnTextList into a modal box and turns its commands into the result of the dialog. A
 * command is stored with the chosen index and the box ends with OK; the caller reads both after
 * DoModal and carries the command out itself.
 */
#include "CTextShelfDlg.h"

#include "COwnTextList.h"
#include "platform/core/Keys.h"
#include "platform/gfx/CGbk.h"

DialogTemplate CTextShelfDlg::Template() {
  DialogTemplate t;
  t.m_bCaption = t.m_bSysMenu = t.m_bModalFrame = t.m_bCentered = true;
  t.m_strCaption = gbk::Text(u8"我的文章");
  t.m_rcUnits = {0, 0, 150, 150};
  DialogControlTemplate close;
  close.m_kind = DialogControlKind::kPushButton;
  close.m_nId = kIdCancel;
  close.m_strText = gbk::Text(u8"关闭");
  close.m_rcUnits = {50, 130, 100, 144};
  t.m_arrControls.push_back(close);
  return t;
}

CTextShelfDlg::CTextShelfDlg(std::vector<std::string> arrTitles, int nCurrent)
    : CDialogWindow(Template()), m_arrTitles(std::move(arrTitles)), m_nCurrent(nCurrent) {}

CTextShelfDlg::~CTextShelfDlg() = default;

bool CTextShelfDlg::OnInitDialog() {
  CDialogWindow::OnInitDialog();
  m_pList = std::make_unique<COwnTextList>();
  // The box is the panel's parent, so the panel's commands arrive in OnCommand below.
  m_pList->Create(this, MapDialogRect({6, 6, 144, 124}));
  m_pList->SetTitles(m_arrTitles);
  // Comes after the titles, since the index refers to them.
  m_pList->SetCurSel(m_nCurrent);
  return true;
}

void CTextShelfDlg::OnCommand(int nCommand) {
  switch (nCommand) {
    case COwnTextList::kTextChosen:
    case COwnTextList::kPasteText:
    case COwnTextList::kDeleteText:
      m_nCommand = nCommand;
      // Read while the panel still exists. It has a meaning only for kTextChosen.
      m_nChosen = m_pList ? m_pList->GetChosen() : -1;
      EndDialog(kIdOk);
      return;
    default: CDialogWindow::OnCommand(nCommand); return;
  }
}

void CTextShelfDlg::OnDestroy() {
  if (m_pList && m_pList->IsWindow()) m_pList->DestroyWindow();
  CDialogWindow::OnDestroy();
}
