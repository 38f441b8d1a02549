#pragma once
// What the English and the Wubi course panes share: a menu bar across the
// top, a page switcher below it, the saved page reopened at creation, menu
// choices that open pages and remember them in the course's user record, and
// the sixth item that hands over to the other course. The two panes differ
// only in the values they give this class.
#include <array>
#include <string>

#include "CMenuBar.h"
#include "CPageSwitcher.h"
#include "platform/core/CWindow.h"

class CPageCatalog;

class CCoursePane : public CWindow {
 public:
  static constexpr int kItemCount = 6;
  static constexpr int kCourseChangeItem = 5;
  static constexpr int kMenuSound = 384;

  void SetPageCatalog(const CPageCatalog* pCatalog) { m_switcher.SetCatalog(pCatalog); }
  // Creates the pane in pParent (the main window) for the course's user file.
  bool Create(CWindow* pParent, const std::string& strUserFile, int nId, const Rect& rc);
  // The main window became active or inactive.
  void OnMainActivate();
  // Closes the page first, so it goes through its own closing work.
  void DestroyWindow() override;

  bool IsEnglish() const { return m_nCourse == 1; }
  // The menu's keys, wherever the keyboard is: F1-F6 choose items 1-6, and
  // so does Alt with an item's letter (shown on the item). True when the
  // key was one of them.
  bool OnMenuKey(unsigned nVirtKey, bool bAlt);
  char ItemLetter(int nItem) const;
  int GetCurrent() const { return m_nCurrent; }
  CMenuBar& GetMenuBar() { return m_wndMenuBar; }
  CPageSwitcher& GetSwitcher() { return m_switcher; }

  // Saved page type -> the menu item shown selected; menu item -> page type
  // (0 for the course change and unknown items).
  static int ItemForPageType(int nPageType);
  static int PageTypeForItem(int nItem);

 protected:
  // nStyle: menu bar look; nCourse: 1 English, 0 Wubi; nCourseChange: the
  // command that asks the main window for the other course.
  CCoursePane(int nStyle, int nCourse, int nCourseChange, const std::array<std::string, kItemCount>& arrItems);

  void OnCommand(int nCommand) override;
  void OnPaint(CPainter& dc) override;
  void OnDestroy() override;

 private:
  void OnMenuChoice();
  // The menu bar shows item nItem chosen, and the pane acts on it as on a click.
  void ChooseItem(int nItem);
  void PlayClick() const;

  CWindow* m_pParent = nullptr;
  int m_cxScreen = 0;
  int m_cyScreen = 0;
  CMenuBar m_wndMenuBar;
  CPageSwitcher m_switcher;
  int m_nCurrent = 1;
  int m_nAdaptiveFrom = 0;  // the page type the adaptive path was opened from
  int m_bMenuSound = 1;
  bool m_bSkipActivate = true;
  int m_nCourse;
  int m_nCourseChange;
};
