/*
 * Asks for the practising user's name and turns it into the key and record file the rest of the
 * program works with. The names loaded when the dialog opens fill both the drop-down and
 * m_arrNames; that copy later stands in for the list file if it cannot be read on OK. OK validates
 * the field, derives the key, updates the shared list, creates records for a new user and closes
 * only when a name was given.
 */
#include "CUserNameDlg.h"

#include <algorithm>

#include "DialogTemplates.h"
#include "content/CUserSettings.h"
#include "content/UserFileIo.h"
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
  // The text is exchanged first, so that on saving the limit is checked against what was just
  // typed. The limit counts bytes: 20 hold ten Chinese characters in GBK.
  dx.MaxChars(m_strName, kMaxNameBytes);
  return dx.Succeeded();
}

bool CUserNameDlg::OnInitDialog() {
  CDialogWindow::OnInitDialog();
  if (m_pNames != nullptr) {
    int w = GetClientRect().Width();
    // Leaves 40 pixels on both sides. Halving and doubling drops an odd pixel: a width of 401
    // gives a right edge of 40 + 400 - 80 = 360, the same as 400.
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
  // Lookup, list entry and file names all use the key, not the typed text: "a/b" is listed as
  // "a~b".
  m_strKey = userlist::MakeUserKey(m_strName);
  userlist::Choice choice;
  int nError = 0;
  const userlist::Update update = userlist::AddToList(userlist::kListFile, m_strKey, choice, nError);
  if (update == userlist::Update::kReadFailed) {
    // With the list unreadable, the names the dialog showed tell whether this user is new.
    choice = userlist::Choose(m_arrNames, m_strKey);
    CDesktop::Get().ShowMessageBox(OpenFileErrorText());
  } else if (update == userlist::Update::kWriteFailed) {
    user_file_io::ReportSaveError(userlist::kListFile, nError);
  }
  // An empty name is neither known nor added, so it creates no files and is turned away below,
  // after the drop-down has taken in any new names.
  if (choice.m_bKnown) m_strUserFile = m_strKey + ".kxen";
  if (choice.m_bAdded) AddUserFiles(m_strKey);
  ShowNames(choice.m_arrNames);
  if (m_strName.empty()) {
    CDesktop::Get().ShowMessageBox(EmptyNameText());
    return;
  }
  EndDialog(kIdOk);
}

void CUserNameDlg::ShowNames(const std::vector<std::string>& arrNames) {
  for (const std::string& strName : arrNames) {
    // Names already shown are skipped, so pressing OK repeatedly does not fill the drop-down with
    // duplicates.
    if (std::find(m_arrNames.begin(), m_arrNames.end(), strName) != m_arrNames.end()) continue;
    m_arrNames.push_back(strName);
    if (m_pNames != nullptr) m_pNames->AddString(strName);
  }
}

void CUserNameDlg::AddUserFiles(const std::string& strKey) {
  // The order matters: m_strUserFile keeps the last name assigned, so a new user ends up with the
  // ".kxwb" file.
  for (const char* pszCourse : {".kxen", ".kxwb"}) {
    m_strUserFile = strKey + pszCourse;
    // Records already there hold this learner's results, whether or not the
    // list still had the name: they are kept, never reset.
    std::string strBytes;
    // One byte is enough to tell whether the file exists. Any result but kMissing, a read error
    // included, leaves the file untouched.
    if (user_file_io::ReadPrefix(m_strUserFile, 1, strBytes) != user_file_io::ReadResult::kMissing) continue;
    CUserSettings().ResetAndSave(m_strUserFile);
  }
}
