#pragma once
// Owns the one content page a course pane shows. ShowPage closes the open
// page first, then makes one of the asked type from the catalog, creates it
// below the menu bar and hands it the course and the user file name.
#include <memory>
#include <string>

#include "CContentPage.h"
#include "CPageCatalog.h"

class CWindow;

class CPageSwitcher {
 public:
  // Page types, as the user record stores them.
  static constexpr int kLessonSelection = 1;
  static constexpr int kLessonMenu = 2;
  static constexpr int kKnowledge = 3;
  static constexpr int kResults = 4;
  static constexpr int kFreePractice = 6;
  static constexpr int kSettings = 7;
  // The learning analysis belongs to the results menu item and is reached
  // from the table only: the record never stores it, so a restart shows the
  // table, and the record keeps the page types every version reads.
  static constexpr int kAnalysis = 8;
  // Weak-spot practice, started from the analysis page and never stored
  // either: it ends back on the analysis page.
  static constexpr int kWeakPractice = 9;
  static constexpr int kPageId = 134;

  CPageSwitcher() = default;
  ~CPageSwitcher();
  CPageSwitcher(const CPageSwitcher&) = delete;
  CPageSwitcher& operator=(const CPageSwitcher&) = delete;

  void SetCatalog(const CPageCatalog* pCatalog) { m_pCatalog = pCatalog; }
  // Right and bottom edge of the page rectangle in the pane.
  void SetPageSize(int cxPage, int cyPage);
  void SetUserFile(const std::string& strUserFile);
  void SetCourse(int nCourse) { m_nCourse = nCourse; }
  int GetCourse() const { return m_nCourse; }
  const std::string& GetUserFile() const { return m_szUserFile; }

  void ShowPage(CWindow* pParent, int nPageType);
  void CloseAll();
  void RestoreFocus();

  // The open page and its type (0 and nullptr when none).
  CContentPage* GetPage() const { return m_pPage.get(); }
  int GetPageType() const { return m_pPage ? m_nPageType : 0; }
  Rect GetPageRect() const { return {10, 40, m_cxPage, m_cyPage}; }

  static bool IsPageType(int nPageType);
  // The page types a user record may hold and reopen at start-up.
  static bool IsStoredPageType(int nPageType) {
    return nPageType != kAnalysis && nPageType != kWeakPractice && IsPageType(nPageType);
  }
  static bool TakesFocus(int nPageType);

 private:
  static constexpr std::size_t kMaxUserFile = 59;

  const CPageCatalog* m_pCatalog = nullptr;
  std::string m_szUserFile;
  int m_cxPage = 0;
  int m_cyPage = 0;
  int m_nCourse = 1;
  int m_nPageType = 0;
  std::unique_ptr<CContentPage> m_pPage;
};
