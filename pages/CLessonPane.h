#pragma once
// The lesson selection page: the twenty lessons of the course in a list at
// the left, the chosen lesson's title (and for Wubi its description) at the
// right, a start button at the lower right. A click on a lesson makes it the
// current lesson in the user record; a double-click or the start button asks
// the course pane for the exercise menu (command 138). Up and Down move the
// choice as clicks would, and Enter starts the lesson as a double-click does.
#include <memory>
#include <string>
#include <string_view>

#include "CLessonList.h"
#include "content/CUserSettings.h"
#include "shell/CContentPage.h"
#include "shell/CMenuButton.h"

class CLessonPane : public CContentPage {
 public:
  static constexpr int kListId = 134;
  static constexpr int kStartId = 136;
  static constexpr int kListBitmap = 133;
  static constexpr int kStartBitmap = 361;
  static constexpr int kStartPressedBitmap = 362;
  static constexpr int kTitleSound = 388;
  static constexpr int kEnglishDescription = 215;
  static constexpr int kEnglishFirstTitle = 216;
  static constexpr int kLessons = 20;
  static constexpr Rect kListRect{10, 73, 125, 518};

  // nCourse: 1 English, 0 Wubi.
  explicit CLessonPane(int nCourse);

  void SetUserFile(const std::string& strUserFile) override;
  bool CreatePage(CWindow* pParent, int nId, const Rect& rc) override;
  void DestroyWindow() override;

  int GetCurrentLesson() const { return m_nLesson; }
  int GetShownIndex() const { return m_nShown; }
  CLessonList* GetList() const { return m_pList.get(); }
  // 24 on screens 1000 pixels wide or more, else 18.
  static int DescriptionHeight();
  // Where a Wubi lesson's description goes on a page of this client area,
  // and its lines there, one a line feed, in a font nFontHeight high.
  static Rect DescriptionBox(const Rect& rcClient);
  static std::string DescriptionLines(std::string_view gbk, const Rect& rcClient, int nFontHeight);

 protected:
  void OnPaint(CPainter& dc) override;
  void OnCommand(int nCommand) override;
  void OnKeyDown(unsigned nVirtKey, unsigned nRepeat) override;
  void OnKeyUp(unsigned nVirtKey) override;
  void OnChar(unsigned nChar) override;

 private:
  bool IsEnglish() const { return m_nCourse == 1; }
  void DrawLesson(CPainter& dc, int i);
  void EraseLesson(CPainter& dc, int i);
  void SelectLesson();
  // Up and Down: the lesson nStep away, as if clicked; none past either end.
  void MoveSelection(int nStep);
  void StartLesson();
  // Enter went down on this page: its character or release starts the lesson.
  void StartOnEnter();
  void SaveSelection();

  CWindow* m_pParent = nullptr;
  int m_nLesson = 1;
  int m_nShown = 0;
  CUserSettings m_record;
  int m_bMenuSound = 1;
  std::unique_ptr<CLessonList> m_pList;
  CMenuButton m_btnStart;
  Rect m_rcClient;
  int m_nDescriptionHeight = 18;
  bool m_bEnterDown = false;
};
