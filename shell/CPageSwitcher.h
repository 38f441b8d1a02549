#pragma once
// Owns the one content page a course pane shows. ShowPage closes the open
// page first, then makes one of the asked type from the catalog, creates it
// below the menu bar and hands it the course and the user file name.
#include <memory>
#include <string>

#include "CContentPage.h"
#include "CPageCatalog.h"
#include "content/PageTypes.h"

class CWindow;

class CPageSwitcher {
 public:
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
    return nPageType != pagetypes::kAnalysis && nPageType != pagetypes::kWeakPractice &&
           nPageType != pagetypes::kDisplay && nPageType != pagetypes::kAdaptive && IsPageType(nPageType);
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
