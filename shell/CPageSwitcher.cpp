#include "CPageSwitcher.h"

#include "content/PageTypes.h"
#include "platform/core/CWindow.h"

CPageSwitcher::~CPageSwitcher() { CloseAll(); }

void CPageSwitcher::SetPageSize(int cxPage, int cyPage) {
  m_cxPage = cxPage;
  m_cyPage = cyPage;
}

void CPageSwitcher::SetUserFile(const std::string& strUserFile) {
  m_szUserFile = strUserFile.substr(0, kMaxUserFile);
}

bool CPageSwitcher::IsPageType(int nPageType) {
  switch (nPageType) {
    case pagetypes::kLessonSelection:
    case pagetypes::kLessonMenu:
    case pagetypes::kKnowledge:
    case pagetypes::kResults:
    case pagetypes::kFreePractice:
    case pagetypes::kSettings:
    case pagetypes::kAnalysis:
    case pagetypes::kWeakPractice:
    case pagetypes::kAdaptive:
    case pagetypes::kDisplay:
      return true;
    default:
      return false;
  }
}

// Every page is worked by the keys as well as by the mouse, so every page
// takes them back when the main window is active again.
bool CPageSwitcher::TakesFocus(int nPageType) { return IsPageType(nPageType); }

void CPageSwitcher::ShowPage(CWindow* pParent, int nPageType) {
  if (!IsPageType(nPageType)) return;
  CloseAll();
  if (m_pCatalog == nullptr) return;
  std::unique_ptr<CContentPage> pPage = m_pCatalog->MakePage(nPageType, m_nCourse);
  if (!pPage) return;
  m_pPage = std::move(pPage);
  m_nPageType = nPageType;
  // The exercise menu starts the current exercise when it learns its user
  // file, so it gets the name only once its window exists; the knowledge
  // page reads no user file.
  bool bBefore = nPageType != pagetypes::kLessonMenu && nPageType != pagetypes::kKnowledge;
  if (bBefore) m_pPage->SetUserFile(m_szUserFile);
  m_pPage->CreatePage(pParent, kPageId, GetPageRect());
  if (nPageType == pagetypes::kLessonMenu && m_pPage) m_pPage->SetUserFile(m_szUserFile);
}

void CPageSwitcher::CloseAll() {
  if (!m_pPage) return;
  // Take the page out of its slot first: its closing work may reach back
  // into the pane, which must then see no page.
  std::unique_ptr<CContentPage> pPage = std::move(m_pPage);
  m_nPageType = 0;
  pPage->DestroyWindow();
}

void CPageSwitcher::RestoreFocus() {
  if (m_pPage && TakesFocus(m_nPageType) && m_pPage->IsWindow()) m_pPage->SetFocus();
}
