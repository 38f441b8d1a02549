#include "CUserNameDlg.h"

#include "DialogTemplates.h"
#include "content/CUserSettings.h"
#include "content/UserList.h"
#include "platform/core/CDesktop.h"
#include "platform/dialogs/CComboField.h"
#include "platform/dialogs/CDataExchange.h"
#include "platform/gfx/CGbk.h"
#include "resources/CResourceRegistry.h"
#include "shell/CDibImage.h"

namespace {

constexpr int kOpenFileError = 103;
constexpr Color kPromptColor = Rgb(0x7D, 0xC8, 0xEB);

const std::string& PromptText() {
  static const std::string str = gbk::Text(u8"请输入或从下拉框中选个用户名，这个名字将被程序使用（成绩）. ");
  return str;
}

const std::string& EmptyNameText() {
  static const std::string str = gbk::Text(u8"Please input your name or Select One!!");
  return str;
}

std::string OpenFileErrorText() {
  std::string str = resources::LoadString(kOpenFileError);
  if (str.empty()) str = gbk::Text(u8"打开文件错误");
  return str;
}

}  // namespace

CUserNameDlg::CUserNameDlg() : CDialogWindow(dialogtemplates::Find(kTemplate)) {}

bool CUserNameDlg::DoDataExchange(bool bSaveAndValidate) {
  CDataExchange dx(*this, bSaveAndValidate);
  dx.Control(kNameField, m_pNames);
  dx.Text(kNameField, m_strName);
  dx.MaxChars(m_strName, kMaxNameBytes);
  return dx.Succeeded();
}

bool CUserNameDlg::OnInitDialog() {
  CDialogWindow::OnInitDialog();
  if (m_pNames != nullptr) {
    int w = GetClientRect().Width();
    m_pNames->SetWindowPos({40, 70, 40 + 2 * (w / 2) - 80, 70 + 25});
  }
  LoadNames();
  // The learner types the name at once.
  if (m_pNames != nullptr) GotoDlgCtrl(m_pNames);
  return false;
}

void CUserNameDlg::LoadNames() {
  if (!userlist::ReadNames(userlist::kListFile, m_arrNames)) {
    CDesktop::Get().ShowMessageBox(OpenFileErrorText());
    return;
  }
  if (m_pNames == nullptr) return;
  for (const std::string& strName : m_arrNames) m_pNames->AddString(strName);
}

void CUserNameDlg::OnPaint(CPainter& dc) {
  Rect rc = GetClientRect();
  CPixelImage picture;
  if (CDibImage().LoadResourceBitmap(kPicture, picture)) {
    dc.Blit(0, 0, rc.Width(), rc.Height(), picture, 0, 0);
  } else {
    dc.FillRect(rc, 0);
  }
  dc.DrawText({20, 20, rc.right - 20, 80}, PromptText(), SongFont(20, 300), kDtWordBreak | kDtVCenter, kPromptColor,
              BkMode::kTransparent);
}

void CUserNameDlg::OnCancel() {
  // There is no running the tutor without a user.
}

void CUserNameDlg::OnOK() {
  // A name over the limit is refused before anything is written.
  if (!UpdateData(true)) return;
  std::string strKey = userlist::MakeUserKey(m_strName);
  userlist::Choice choice = userlist::Choose(m_arrNames, strKey);
  if (!userlist::WriteNames(userlist::kListFile, choice.m_arrNames)) {
    CDesktop::Get().ShowMessageBox(OpenFileErrorText());
  }
  if (choice.m_bKnown) m_strUserFile = strKey + ".kxen";
  if (choice.m_bAdded) {
    AddUserFiles(strKey);
    m_arrNames = choice.m_arrNames;
    if (m_pNames != nullptr) m_pNames->AddString(strKey);
  }
  if (m_strName.empty()) {
    CDesktop::Get().ShowMessageBox(EmptyNameText());
    return;
  }
  EndDialog(kIdOk);
}

void CUserNameDlg::AddUserFiles(const std::string& strKey) {
  CUserSettings record;
  m_strUserFile = strKey + ".kxen";
  record.ResetAndSave(m_strUserFile);
  m_strUserFile = strKey + ".kxwb";
  record.ResetAndSave(m_strUserFile);
}
