#pragma once
// The application object: runs the start-up (splash while the Wubi texts are
// deciphered, welcome box, user name, main window), keeps the two Wubi texts
// for the whole run and ends the program. It is the one owner of program
// state: the main window, the page catalog and the texts live here.
#include <optional>
#include <string>

#include "CMainFrame.h"
#include "engines/CChaifenTable.h"
#include "engines/CWubiPhraseTable.h"
#include "learner/CChineseConverter.h"
#include "learner/CCommonChars.h"
#include "learner/CLearnerHistory.h"
#include "learner/CTextLibrary.h"
#include "pages/COwnTextPractice.h"
#include "platform/core/CApplicationBase.h"
#include "platform/gfx/CPixelImage.h"
#include "shell/CPageCatalog.h"

class CTutorApp : public CApplicationBase {
 public:
  static constexpr const char* kWubiCodeTableFile = ".\\wb\\wb.kxt";
  static constexpr const char* kWubiKnowledgeFile = ".\\wb\\Wbkxtell.kxt";
  static constexpr const char* kWubiRankFile = "wbrank.txt";
  static constexpr const char* kChaifenFile = ".\\wb\\chaifen.kxt";

  CTutorApp();

  // Deciphers the Wubi texts, decodes the splash and welcome pictures and
  // renders the welcome box's text while the window opens.
  void PrepareFirstScreen() override;
  bool InitInstance() override;
  int ExitInstance() override;
  std::string GetNameAndVersion() const override;
  std::string GetFolderInUseText() const override;
  Size GetSmallestScreen() const override;

  std::string GetWubiCodeTable() const { return m_strWubiCodeTable; }
  std::string GetWubiKnowledgeText() const { return m_strWubiKnowledgeText; }
  // The course's characters that are not first at their code, for the code
  // hint (wb/wbrank.txt; empty when it cannot be read: no marks then).
  std::string GetWubiRankTable() const { return m_strWubiRanks; }
  // The input method's table, read the first time an exercise needs it and
  // never at start-up; null while it cannot be read (the next ask tries again).
  const CWubiPhraseTable* GetPhraseTable();
  // The 拆分 of the course's characters (wb/chaifen.kxt), read when a page
  // first needs it; null when it cannot be read (the coach then names
  // codes only).
  const CChaifenTable* GetChaifenTable();

  CMainFrame& GetMainFrame() { return m_wndMain; }
  // The learner's history of the user logged in (kept without a store when
  // progress.db cannot be used).
  CLearnerHistory& GetLearnerHistory() { return m_learner; }
  CPageCatalog& GetPageCatalog() { return m_catalog; }
  // The learner's own texts and what the Wubi report needs of them.
  COwnTextPractice::CTools GetOwnTextTools() { return {&m_texts, &m_commonChars, &m_converter}; }

  // dactyra --import FILE...: each file kept in the texts folder, without
  // the window; what happened to each on standard output or error. The exit
  // status: 0 when every file was taken (or was there already), else 1.
  int RunImport(const std::vector<std::string>& arrFiles) override;

 private:
  // The two Wubi texts, or the file error that stopped their reading.
  struct StartupTexts {
    std::string m_strCodeTable;
    std::string m_strKnowledge;
    std::string m_strFault;  // GBK message naming the full path; empty when both were read
  };
  static StartupTexts DecipherStartupTexts();
  bool ReadStartupTexts();
  void OpenLearnerHistory(const std::string& strUserKey);
  // The texts folder of the user folder, and the common list the Wubi report reads.
  void PrepareOwnTexts();

  // Declared before the main window, so they outlive every pane that uses them.
  CLearnerHistory m_learner;
  CTextLibrary m_texts;
  CCommonChars m_commonChars;
  CChineseConverter m_converter;
  CPageCatalog m_catalog;
  CMainFrame m_wndMain;
  std::string m_strWubiCodeTable;
  std::string m_strWubiKnowledgeText;
  std::string m_strWubiRanks;
  CWubiPhraseTable m_phraseTable;
  CChaifenTable m_chaifenTable;
  bool m_bChaifenRead = false;  // tried, whether or not it could be read
  // From PrepareFirstScreen, until InitInstance hands them on.
  std::optional<StartupTexts> m_startupTexts;
  CPixelImage m_splashPicture;
  CPixelImage m_welcomePicture;
  int m_nExitCode = 0;  // 1 when the program could not start its courses or its screen is too small
};
