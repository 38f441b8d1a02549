#pragma once
// Base of every page a course pane shows below its menu bar (lesson
// selection, knowledge page, results, analysis, settings, and the pages that
// run exercises: exercise menu, free practice, weak-spot practice). The page
// switcher constructs a page with the course mode, creates it as child 134
// of the pane, hands it the course's user file name
// and, when another page is wanted, destroys it through DestroyWindow, which
// a page overrides to do its closing work (the settings page saves there).
#include <string>

#include "platform/core/CWindow.h"

class CContentPage : public CWindow {
 public:
  // nCourse: 1 English, 0 Wubi.
  explicit CContentPage(int nCourse) : m_nCourse(nCourse) {}

  // The course's user file name ("<user key>.kxen" or ".kxwb").
  virtual void SetUserFile(const std::string& strUserFile) { m_strUserFile = strUserFile; }
  // Creates the page's window as a child of pParent; the default makes a
  // plain visible child.
  virtual bool CreatePage(CWindow* pParent, int nId, const Rect& rc) { return CreateChild(pParent, rc, nId); }

  int GetCourse() const { return m_nCourse; }
  // Posts a command to the pane (commands::kShowAnalysis, ...): posted,
  // because the pane destroys the page that asks.
  void AskPane(int nCommand) {
    if (GetParent() != nullptr) GetParent()->PostCommand(nCommand);
  }
  const std::string& GetUserFile() const { return m_strUserFile; }

 protected:
  int m_nCourse;
  std::string m_strUserFile;
};
