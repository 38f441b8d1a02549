#include "CCoursePane.h"

#include "Commands.h"
#include "content/CUserSettings.h"
#include "content/PageTypes.h"
#include "platform/core/CDesktop.h"
#include "platform/core/Keys.h"
#include "resources/CResourceRegistry.h"

namespace {

constexpr Color kMarginColor = Rgb(0x64, 0x7B, 0xF4);

}  // namespace

CCoursePane::CCoursePane(int nStyle, int nCourse, int nCourseChange,
                         const std::array<std::string, kItemCount>& arrItems)
    : m_nCourse(nCourse), m_nCourseChange(nCourseChange) {
  m_wndMenuBar.SetStyle(nStyle);
  for (const std::string& strItem : arrItems) m_wndMenuBar.AddItem(strItem);
  for (int i = 0; i < kItemCount; ++i) m_wndMenuBar.SetItemKeys(i, "F" + std::to_string(i + 1) + " " + ItemLetter(i));
  m_switcher.SetCourse(nCourse);
}

char CCoursePane::ItemLetter(int nItem) const {
  // Knowledge, Lessons, Free practice, Results, Settings; the other course
  // is Wubi from the English pane and English from the Wubi one.
  static constexpr char kLetters[kItemCount] = {'K', 'L', 'F', 'R', 'S', 0};
  if (nItem < 0 || nItem >= kItemCount) return 0;
  if (nItem == kCourseChangeItem) return IsEnglish() ? 'W' : 'E';
  return kLetters[nItem];
}

bool CCoursePane::OnMenuKey(unsigned nVirtKey, bool bAlt) {
  if (!IsWindow()) return false;
  int nItem = -1;
  if (!bAlt && nVirtKey >= kVkF1 && nVirtKey < kVkF1 + kItemCount) nItem = static_cast<int>(nVirtKey - kVkF1);
  for (int i = 0; bAlt && i < kItemCount; ++i) {
    if (nVirtKey == static_cast<unsigned char>(ItemLetter(i))) nItem = i;
  }
  if (nItem < 0) return false;
  ChooseItem(nItem);
  return true;
}

int CCoursePane::ItemForPageType(int nPageType) {
  switch (nPageType) {
    case pagetypes::kLessonSelection:
    case pagetypes::kLessonMenu:
      return 1;
    case pagetypes::kKnowledge: return 0;
    case pagetypes::kResults: return 3;
    case pagetypes::kFreePractice: return 2;
    case pagetypes::kSettings: return 4;
    default: return 0;
  }
}

int CCoursePane::PageTypeForItem(int nItem) {
  switch (nItem) {
    case 0: return pagetypes::kKnowledge;
    case 1: return pagetypes::kLessonSelection;
    case 2: return pagetypes::kFreePractice;
    case 3: return pagetypes::kResults;
    case 4: return pagetypes::kSettings;
    default: return 0;
  }
}

bool CCoursePane::Create(CWindow* pParent, const std::string& strUserFile, int nId, const Rect& rc) {
  m_pParent = pParent;
  if (!CreateChild(pParent, rc, nId)) return false;
  CDesktop& desktop = CDesktop::Get();
  m_cxScreen = desktop.ScreenWidth();
  m_cyScreen = desktop.ScreenHeight();
  SetCursor(CursorShape::kArrow);

  m_switcher.SetPageSize(m_cxScreen - 5, m_cyScreen - 30);
  m_switcher.SetUserFile(strUserFile);
  m_switcher.SetCourse(m_nCourse);

  CUserSettings record;
  record.Load(m_switcher.GetUserFile());
  int nPageType = record.m_nPageType;
  m_wndMenuBar.SetSelected(ItemForPageType(nPageType));
  m_wndMenuBar.Create(this, commands::kMenuItemChosen, {10, 0, m_cxScreen - 5, 40});
  if (CPageSwitcher::IsStoredPageType(nPageType)) m_switcher.ShowPage(this, nPageType);
  m_nCurrent = m_wndMenuBar.GetSelected() + 1;
  return true;
}

void CCoursePane::OnCommand(int nCommand) {
  // Pages are always made in this pane's course, whatever came before.
  m_switcher.SetCourse(m_nCourse);
  switch (nCommand) {
    case commands::kMenuItemChosen: OnMenuChoice(); break;
    case commands::kOpenLessonMenu: m_switcher.ShowPage(this, pagetypes::kLessonMenu); break;
    case commands::kOpenLessonSelection: m_switcher.ShowPage(this, pagetypes::kLessonSelection); break;
    // A page asks for the knowledge page as if its menu item were chosen.
    case commands::kOpenKnowledge: ChooseItem(ItemForPageType(pagetypes::kKnowledge)); break;
    // The analysis is part of the results item: neither command changes the
    // menu bar or the stored page type.
    case commands::kShowAnalysis: m_switcher.ShowPage(this, pagetypes::kAnalysis); break;
    case commands::kShowResults: m_switcher.ShowPage(this, pagetypes::kResults); break;
    case commands::kShowWeakPractice: m_switcher.ShowPage(this, pagetypes::kWeakPractice); break;
    case commands::kShowAdaptive:
      // The path goes back to the page that opened it.
      m_nAdaptiveFrom = m_switcher.GetPageType();
      m_switcher.ShowPage(this, pagetypes::kAdaptive);
      break;
    case commands::kLeaveAdaptive:
      m_switcher.ShowPage(this, m_nAdaptiveFrom != 0 ? m_nAdaptiveFrom : pagetypes::kFreePractice);
      break;
    // 显示与辅助 belongs to the settings item in the same way.
    case commands::kShowDisplay: m_switcher.ShowPage(this, pagetypes::kDisplay); break;
    case commands::kShowSettings: m_switcher.ShowPage(this, pagetypes::kSettings); break;
    default: CWindow::OnCommand(nCommand); break;
  }
}

void CCoursePane::OnMenuChoice() {
  CUserSettings record;
  record.Load(m_switcher.GetUserFile());
  m_bMenuSound = record.m_bMenuSound;
  int nItem = m_wndMenuBar.GetSelected();
  if (nItem == kCourseChangeItem) {
    // Posted: the main window destroys this pane when it handles it.
    if (m_pParent != nullptr) m_pParent->PostCommand(m_nCourseChange);
    return;
  }
  int nPageType = PageTypeForItem(nItem);
  // The results item brings the table back from its analysis page, the
  // settings item the settings from 显示与辅助.
  const int nShown = m_switcher.GetPageType();
  const bool bSamePage = m_nCurrent == nItem + 1 && nShown != pagetypes::kAnalysis &&
                         nShown != pagetypes::kWeakPractice && nShown != pagetypes::kDisplay &&
                         nShown != pagetypes::kAdaptive;
  if (nPageType == 0 || bSamePage) return;
  if (m_bMenuSound == 1) PlayClick();
  m_nCurrent = nItem + 1;
  record.m_nPageType = nPageType;
  record.Save(m_switcher.GetUserFile());
  m_switcher.ShowPage(this, nPageType);
}

void CCoursePane::ChooseItem(int nItem) {
  // OnMenuChoice reads the item from the bar, so the selection must be set first. SetSelected
  // draws nothing, hence the Invalidate.
  m_wndMenuBar.SetSelected(nItem);
  m_wndMenuBar.Invalidate();
  OnMenuChoice();
}

void CCoursePane::PlayClick() const { resources::PlayWave(kMenuSound); }

void CCoursePane::OnMainActivate() {
  // The first change after creation leaves the focus where creation put it.
  if (m_bSkipActivate) {
    m_bSkipActivate = false;
    return;
  }
  m_switcher.RestoreFocus();
}

void CCoursePane::OnPaint(CPainter& dc) {
  // Only the margins around the menu bar and the page show.
  dc.FillRect(GetClientRect(), kMarginColor);
}

void CCoursePane::DestroyWindow() {
  m_switcher.CloseAll();
  CWindow::DestroyWindow();
}

void CCoursePane::OnDestroy() {
  m_switcher.CloseAll();
  CWindow::OnDestroy();
}
