#pragma once
// The application object the runner drives: InitInstance builds the program
// (it may run modal dialogs before any main window exists); when it returns
// true the message loop runs until the main window is destroyed; ExitInstance
// always runs last.
class CApplicationBase {
 public:
  virtual ~CApplicationBase() = default;
  virtual bool InitInstance() = 0;
  virtual int ExitInstance() { return 0; }
};
