#pragma once
// The application object the runner drives: InitInstance builds the program
// (it may run modal dialogs before any main window exists); when it returns
// true the message loop runs until the main window is destroyed; ExitInstance
// always runs last.
#include <string>
#include <vector>

#include "../gfx/Geometry.h"
#include "CFileLocations.h"

class CApplicationBase {
 public:
  virtual ~CApplicationBase() = default;
  virtual bool InitInstance() = 0;
  virtual int ExitInstance() { return 0; }
  // Runs on a second thread while the window opens, so that work the first
  // screen needs (reading its files, rendering its text) is done by the time
  // the window is up. It may read files and use the font engine (which the
  // other thread leaves alone meanwhile), and nothing of the desktop.
  virtual void PrepareFirstScreen() {}
  // "Name 1.2.3" for --version; empty when the program has none.
  virtual std::string GetNameAndVersion() const { return {}; }
  // --import FILE...: the program takes the files in without a window or a
  // desktop (the folders are chosen); the exit status. A program that takes
  // nothing in says so.
  virtual int RunImport(const std::vector<std::string>& arrFiles) {
    (void)arrFiles;
    return 2;
  }
  // What a copy started on a user folder that another copy is using says
  // in a message box before it ends (GBK); empty for standard error only.
  virtual std::string GetFolderInUseText() const { return {}; }

  // The smallest screen the program can be laid out on (layout pixels; 0 x
  // 0 for any): a scale chosen by the display's density leaves at least this.
  virtual Size GetSmallestScreen() const { return {}; }

  // Where the files live, chosen by the runner before InitInstance.
  void SetFileLocations(const CFileLocations& locations) { m_locations = locations; }
  const CFileLocations& GetFileLocations() const { return m_locations; }
  // The folder for everything a user keeps ("" is the working folder).
  const std::string& GetUserDir() const { return m_locations.GetUserDir(); }

 private:
  CFileLocations m_locations;
};
