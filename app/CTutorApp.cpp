#include "CTutorApp.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "CSplashWnd.h"
#include "CUserNameDlg.h"
#include "CWelcomeDlg.h"
#include "ImportTexts.h"
#include "RegisterPages.h"
#include "content/ContentKey.h"
#include "learner/LearnerDays.h"
#include "platform/core/CDesktop.h"
#include "platform/core/CFileFault.h"
#include "platform/core/CFileSystem.h"
#include "platform/core/Keys.h"
#include "platform/gfx/CGbk.h"
#include "shell/CDibImage.h"

CTutorApp::CTutorApp() { pages_setup::RegisterPages(m_catalog, *this); }

bool CTutorApp::InitInstance() {
  CSplashWnd splash;
  splash.SetPicture(std::move(m_splashPicture));
  splash.Create();
  bool bTextsRead = ReadStartupTexts();
  splash.DestroyWindow();
  if (!bTextsRead) {
    m_nExitCode = 1;
    return false;
  }

  CWelcomeDlg welcome;
  welcome.SetPicture(std::move(m_welcomePicture));
  if (welcome.DoModal() != kIdOk) {
    // Refused for its size, the program could not start at all.
    if (welcome.WasScreenRefused()) m_nExitCode = 1;
    return false;
  }

  // The dialog itself never cancels; only the program being closed from
  // outside ends it otherwise, and then there is no user to start with.
  CUserNameDlg userName;
  if (userName.DoModal() != kIdOk) return false;

  // The history is kept under the user key, as the records are.
  OpenLearnerHistory(userName.GetUserKey());
  PrepareOwnTexts();
  m_wndMain.SetPageCatalog(&m_catalog);
  if (!m_wndMain.Create(userName.GetUserFile(), userName.GetUserName())) return false;
  CDesktop::Get().SetMainWindow(&m_wndMain);
  return true;
}

void CTutorApp::PrepareFirstScreen() {
  m_startupTexts = DecipherStartupTexts();
  CWelcomeDlg::PrepareText();
  CDibImage().LoadResourceBitmap(CSplashWnd::kPicture, m_splashPicture);
  CDibImage().LoadResourceBitmap(CWelcomeDlg::kPicture, m_welcomePicture);
}

CTutorApp::StartupTexts CTutorApp::DecipherStartupTexts() {
  StartupTexts texts;
  try {
    texts.m_strCodeTable = content::ReadContentText(kWubiCodeTableFile);
    texts.m_strKnowledge = content::ReadContentText(kWubiKnowledgeFile);
  } catch (const CFileFault& fault) {
    // The file is named by the path that was tried, not by its name inside
    // the content folder.
    std::string strPath = filesystem_paths::ResolveContentPath(fault.GetFileName());
    std::error_code error;
    if (!strPath.empty()) strPath = std::filesystem::absolute(strPath, error).lexically_normal().string();
    std::string strGbkPath;
    gbk::FromUtf8(strPath.empty() ? fault.GetFileName() : strPath, strGbkPath);
    texts.m_strFault = CFileFault(fault.GetCause(), strGbkPath).Message();
  }
  return texts;
}

bool CTutorApp::ReadStartupTexts() {
  // The Wubi course cannot work without these two texts, so a file that
  // cannot be read is reported with the framework's own file-error text and
  // the program ends before any dialog. They were deciphered while the
  // window opened, unless the runner had no time for it.
  StartupTexts texts = m_startupTexts ? std::move(*m_startupTexts) : DecipherStartupTexts();
  m_startupTexts.reset();
  if (!texts.m_strFault.empty()) {
    std::fprintf(stderr, "%s\n", gbk::ToUtf8(texts.m_strFault).c_str());
    CDesktop::Get().ShowMessageBox(texts.m_strFault);
    return false;
  }
  m_strWubiCodeTable = std::move(texts.m_strCodeTable);
  m_strWubiKnowledgeText = std::move(texts.m_strKnowledge);
  // Without it the hints only lack their marks.
  const std::string strWubiDir = CFileLocations::Join(GetFileLocations().GetContentDir(), "wb");
  std::ifstream ranks(CFileLocations::Join(strWubiDir, kWubiRankFile), std::ios::binary);
  m_strWubiRanks.assign(std::istreambuf_iterator<char>(ranks), std::istreambuf_iterator<char>());
  return true;
}

void CTutorApp::PrepareOwnTexts() {
  m_texts.SetUserDir(GetUserDir());
  m_texts.RemoveStaleTemporaries();
  m_commonChars.Load(CFileLocations::Join(GetFileLocations().GetContentDir(), std::string("wb/") + CCommonChars::kFileName));
}

int CTutorApp::RunImport(const std::vector<std::string>& arrFiles) {
  m_texts.SetUserDir(GetUserDir());
  m_commonChars.Load(CFileLocations::Join(GetFileLocations().GetContentDir(), std::string("wb/") + CCommonChars::kFileName));
  // Without the code table the texts are still taken, without their counts.
  const StartupTexts texts = DecipherStartupTexts();
  return import_texts::Run(arrFiles, m_texts, texts.m_strCodeTable, m_commonChars, stdout, stderr);
}

const CWubiPhraseTable* CTutorApp::GetPhraseTable() {
  if (m_phraseTable.IsEmpty()) {
    const std::string strWubiDir = CFileLocations::Join(GetFileLocations().GetContentDir(), "wb");
    m_phraseTable.Load(CFileLocations::Join(strWubiDir, CWubiPhraseTable::kFileName));
  }
  return m_phraseTable.IsEmpty() ? nullptr : &m_phraseTable;
}

const CChaifenTable* CTutorApp::GetChaifenTable() {
  if (!m_bChaifenRead) {
    m_bChaifenRead = true;
    std::string strError;
    try {
      if (!m_chaifenTable.Parse(content::ReadContentText(kChaifenFile), &strError)) m_chaifenTable = CChaifenTable();
    } catch (const CFileFault& fault) {
      strError = gbk::ToUtf8(fault.Message());
    }
    if (!strError.empty()) std::fprintf(stderr, "%s: %s\n", kChaifenFile, strError.c_str());
  }
  return m_chaifenTable.GetEntries().empty() ? nullptr : &m_chaifenTable;
}

std::string CTutorApp::GetNameAndVersion() const { return std::string(DACTYRA_NAME) + " " + DACTYRA_VERSION; }

Size CTutorApp::GetSmallestScreen() const { return {CWelcomeDlg::kMinScreenWidth, CWelcomeDlg::kMinScreenHeight}; }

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
