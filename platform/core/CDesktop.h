#pragma once
// The window manager of the process: window registry and z-order, the posted
// message queue, timers, focus, capture, caret, activation, modal loops,
// painting and presenting. One instance exists while an application runs;
// windows reach it through CDesktop::Get().
#include <cstdint>
#include <functional>
#include <string>

#include "CBackend.h"
#include "CWindow.h"

// The words on a question's two buttons (GBK), such as "清除" and "取消".
struct CQuestionAnswers {
  std::string m_strOk = "OK";
  std::string m_strCancel = "Cancel";
};

// The keys a program answers wherever the keyboard focus is (the menu's
// F1-F6, Alt with a letter): they go here before the focus window sees them.
class IKeyAccelerators {
 public:
  virtual ~IKeyAccelerators() = default;
  // True when the key was one of the program's and is done with.
  virtual bool OnAcceleratorKey(unsigned nVirtKey, bool bAlt) = 0;
};

class CDesktop {
 public:
  explicit CDesktop(CBackend& backend);
  ~CDesktop();
  static CDesktop& Get();
  static bool Exists();

  CBackend& Backend() { return m_backend; }
  int ScreenWidth() const;   // GetSystemMetrics(SM_CXSCREEN)
  int ScreenHeight() const;  // GetSystemMetrics(SM_CYSCREEN)
  std::int64_t NowMs();

  // The main window: destroying it ends the main message loop. May be set
  // before the window is created.
  void SetMainWindow(CWindow* pWnd);
  CWindow* GetMainWindow() const;
  // Who takes the program's keys first (null: nobody). Not while a modal
  // window is up: a dialog keeps its keys. An Alt chord nobody takes reaches
  // no window, and a key taken gives no character.
  void SetAccelerators(IKeyAccelerators* pAccelerators);
  // Whether a key is held now (as its last key-down or key-up left it; all
  // let go when the program loses the keyboard), for chords such as Ctrl+1.
  bool IsKeyDown(unsigned nVirtKey) const;

  // Runs the message loop until the main window is destroyed or Quit().
  // Each turn delivers, in this order of rank: one posted command, the paint
  // of every invalid area, input, one due timer. Before it waits, the loop
  // presents what was drawn. A file error escaping any handler abandons that
  // message and is shown in a message box.
  int RunMessageLoop();
  // Runs a nested loop for pModal (a top-level window already created) until
  // EndModal; input goes only to pModal and its children meanwhile, while
  // timers and painting of every window go on. Returns EndModal's result, or
  // kIdCancel when the program is quitting.
  int RunModalLoop(CWindow* pModal);
  void EndModal(CWindow* pModal, int nResult);
  // Ends every loop; RunMessageLoop returns, and RunModalLoop returns
  // kIdCancel from then on. The end of input (a script's end, a close
  // request) closes the main window and then quits.
  void Quit(int nExitCode = 0);
  bool IsQuitting() const;

  // Messages boxes: modal, OK button, the application's title as caption.
  // Every box is also written to the trace. The dialogs library installs the
  // real box; without it the text goes to standard error.
  using MessageBoxHandler = std::function<void(const std::string& gbkText, const std::string& gbkCaption)>;
  void SetMessageBoxHandler(MessageBoxHandler handler);
  void ShowMessageBox(const std::string& gbkText, const std::string& gbkCaption = {});
  // A box about a failure one step may meet many times over (every save on
  // a full disk): the items given with the same text before the loop next
  // presents share one box right after it, its "%1" naming each of them
  // once. Without a desktop loop it shows when the desktop goes.
  void ShowMessageBoxAfterPresent(const std::string& gbkText, const std::string& gbkItem);
  // A question with OK and Cancel, traced like a message box; kIdOk or
  // kIdCancel. Without a handler the question goes to standard error and
  // the answer is Cancel. The buttons may carry words of the question's own.
  using QuestionBoxHandler = std::function<int(const std::string& gbkText, const std::string& gbkCaption,
                                               const CQuestionAnswers& answers)>;
  void SetQuestionBoxHandler(QuestionBoxHandler handler);
  int AskOkCancel(const std::string& gbkText, const std::string& gbkCaption = {},
                  const CQuestionAnswers& answers = CQuestionAnswers());
  // The base name of the executable.
  void SetApplicationTitle(const std::string& title);
  const std::string& GetApplicationTitle() const;

  // Where a press drags the program's own window (screen pixels; empty for
  // nowhere), for the window system to move it.
  void SetWindowDragArea(const Rect& rcScreen);

  // Sound and shell, both traced.
  void PlayWave(int nResourceId, const std::uint8_t* pData, std::size_t nSize);
  void OpenUrl(const std::string& url);

  // Trace file: one line per message box, sound, shell open and change of
  // the cursor's shape, with the clock time.
  void SetTraceFile(const std::string& path);
  void Trace(const std::string& kind, const std::string& textUtf8);
  // One line of the trace: the time, the kind and the text with its line
  // breaks written as \r and \n.
  static std::string TraceLine(std::int64_t nTimeMs, const std::string& kind, const std::string& textUtf8);

  // Work that may take long without changing the screen (flushing a saved
  // file to the disk) runs right after the loop next presents, so it never
  // holds up what the learner is to see; what is left when the desktop goes
  // runs then.
  void RunAfterPresent(std::function<void()> task);

  // Paints whatever is invalid and presents the screen with the caret as it
  // is now (the loop does both by itself before it waits; tests that call
  // windows directly, without a loop, use this).
  void PresentNow();

  // Tests: make SetTimer fail (to reach the "can not set Timer" paths).
  void SetTimersFailForTest(bool bFail);

  // --- used by CWindow ---
  struct Impl;
  Impl& GetImpl() { return *m_pImpl; }

 private:
  CBackend& m_backend;
  Impl* m_pImpl;
};
