#include "CTutorApp.h"

#include <fstream>
#include <iterator>

#include "CSplashWnd.h"
#include "CUserNameDlg.h"
#include "CWelcomeDlg.h"
#include "RegisterPages.h"
#include "content/ContentKey.h"
#include "platform/core/CDesktop.h"
#include "platform/core/CFileFault.h"
#include "platform/core/Keys.h"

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

  OpenLearnerHistory(userName.GetUserName());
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
  // Without it the hints only lack their marks.
  const std::string strWubiDir = CFileLocations::Join(GetFileLocations().GetContentDir(), "wb");
  std::ifstream ranks(CFileLocations::Join(strWubiDir, kWubiRankFile), std::ios::binary);
  m_strWubiRanks.assign(std::istreambuf_iterator<char>(ranks), std::istreambuf_iterator<char>());
  return true;
}

const CWubiPhraseTable* CTutorApp::GetPhraseTable() {
  if (m_phraseTable.IsEmpty()) {
    const std::string strWubiDir = CFileLocations::Join(GetFileLocations().GetContentDir(), "wb");
    m_phraseTable.Load(CFileLocations::Join(strWubiDir, CWubiPhraseTable::kFileName));
  }
  return m_phraseTable.IsEmpty() ? nullptr : &m_phraseTable;
}

std::string CTutorApp::GetNameAndVersion() const { return std::string(DACTYRA_NAME) + " " + DACTYRA_VERSION; }

void CTutorApp::OpenLearnerHistory(const std::string& strUserName) {
  // The history lies beside the user records; a file that cannot be used is
  // reported once and the tutor goes on without it.
  const std::string strPath = CFileLocations::Join(GetFileLocations().GetUserDir(), CLearnerHistory::kFileName);
  std::string strMessage;
  if (!m_learner.Open(strPath, strUserName, &strMessage)) CDesktop::Get().ShowMessageBox(strMessage);
}

int CTutorApp::ExitInstance() {
  // The main window destroys its course pane (and that pane its page) first.
  m_wndMain.DestroyWindow();
  return m_nExitCode;
}
