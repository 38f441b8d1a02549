#include "CTutorApp.h"

#include "CSplashWnd.h"
#include "CUserNameDlg.h"
#include "CWelcomeDlg.h"
#include "RegisterPages.h"
#include "content/ContentKey.h"
#include "learner/LearnerDays.h"
#include "platform/core/CDesktop.h"
#include "platform/core/CFileFault.h"
#include "platform/core/Keys.h"
#include "platform/gfx/CGbk.h"

CTutorApp::CTutorApp() { pages_setup::RegisterPages(m_catalog, *this); }

bool CTutorApp::InitInstance() {
  CSplashWnd splash;
  splash.Create();
  bool bTextsRead = ReadStartupTexts();
  splash.DestroyWindow();
  if (!bTextsRead) {
    m_nExitCode = 1;
    return false;
  }

  CWelcomeDlg welcome;
  if (welcome.DoModal() != kIdOk) return false;

  // The dialog itself never cancels; only the program being closed from
  // outside ends it otherwise, and then there is no user to start with.
  CUserNameDlg userName;
  if (userName.DoModal() != kIdOk) return false;

  // The history is kept under the user key, as the records are.
  OpenLearnerHistory(userName.GetUserKey());
  m_wndMain.SetPageCatalog(&m_catalog);
  if (!m_wndMain.Create(userName.GetUserFile(), userName.GetUserName())) return false;
  CDesktop::Get().SetMainWindow(&m_wndMain);
  return true;
}

bool CTutorApp::ReadStartupTexts() {
  // The Wubi course cannot work without these two texts, so a file that
  // cannot be read is reported with the framework's own file-error text and
  // the program ends before any dialog.
  try {
    m_strWubiCodeTable = content::ReadContentText(kWubiCodeTableFile);
    m_strWubiKnowledgeText = content::ReadContentText(kWubiKnowledgeFile);
  } catch (const CFileFault& fault) {
    CDesktop::Get().ShowMessageBox(fault.Message());
    return false;
  }
  return true;
}

std::string CTutorApp::GetNameAndVersion() const { return std::string(DACTYRA_NAME) + " " + DACTYRA_VERSION; }

std::string CTutorApp::GetFolderInUseText() const { return gbk::Text(u8"已经有一个打字练习在使用这个文件夹"); }

void CTutorApp::OpenLearnerHistory(const std::string& strUserKey) {
  // The history lies beside the user records; a file that cannot be used is
  // reported once and the tutor goes on without it.
  const std::string strPath = CFileLocations::Join(GetFileLocations().GetUserDir(), CLearnerHistory::kFileName);
  const std::int64_t nToday = DayOf(CDesktop::Get().Backend().WallClockSeconds());
  std::string strMessage;
  if (!m_learner.Open(strPath, strUserKey, nToday, &strMessage)) CDesktop::Get().ShowMessageBox(strMessage);
}

int CTutorApp::ExitInstance() {
  // The main window destroys its course pane (and that pane its page) first.
  m_wndMain.DestroyWindow();
  // A full check of the history still running is waited for here, after the
  // window has gone.
  const std::string strMessage = m_learner.Close();
  if (!strMessage.empty()) CDesktop::Get().ShowMessageBox(strMessage);
  return m_nExitCode;
}
