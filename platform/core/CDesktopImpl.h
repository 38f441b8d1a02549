#pragma once
// The desktop's state and machinery, shared by CDesktop and CWindow (private
// to the core library).
#include <bitset>
#include <cstdint>
#include <cstdio>
#include <deque>
#include <string>
#include <unordered_map>
#include <functional>
#include <vector>

#include "CDesktop.h"
#include "CFileFault.h"
#include "Keys.h"
#include "CRegion.h"

struct CDesktop::Impl : public IDamageSink {
  Impl(CDesktop& desk, CBackend& backend);

  // --- registry and geometry (CDesktopWindows.cpp) ---
  WindowHandle Register(CWindow* pWnd);
  CWindow* Lookup(WindowHandle h) const;
  bool IsLive(const CWindow* pWnd) const { return pWnd && pWnd->m_hWnd != 0 && !pWnd->m_bDestroying; }
  Rect ScreenRectOf(const CWindow* pWnd) const;
  Point ClientOriginOf(const CWindow* pWnd) const;
  CWindow* TopLevelOf(CWindow* pWnd) const;
  CWindow* OwnerOf(const CWindow* pWnd) const;
  bool IsInTree(const CWindow* pWnd, const CWindow* pRoot) const;
  // The window's pixels on screen: its rectangle inside every ancestor, minus
  // later siblings (at every level) and top-level windows above its own.
  // bClipChildren also removes its visible children.
  CRegion VisibleRegion(const CWindow* pWnd, bool bClipChildren) const;
  void InsertTopLevel(CWindow* pWnd);
  void RemoveTopLevel(CWindow* pWnd);
  // Moves a top-level window to the top of its band; true if it moved.
  bool RaiseTopLevel(CWindow* pWnd);
  CWindow* HitTest(Point ptScreen) const;
  CWindow* HitTestIn(CWindow* pWnd, Point ptScreen) const;

  // --- destroying (CDesktopWindows.cpp) ---
  void Destroy(CWindow* pWnd);
  void MarkDestroying(CWindow* pWnd, bool& bFocusLost);
  void DestroyOwnedBy(CWindow* pWnd);
  void CallDestroyHandlers(CWindow* pWnd);
  void Unlink(CWindow* pWnd);
  void DestroyAll();

  // --- painting (CDesktopPaint.cpp) ---
  void OnDamage(const Rect& r) override;
  void InvalidateClient(CWindow* pWnd, const Rect& rcClient);
  void InvalidateTree(CWindow* pWnd);
  // What a vanished or moved window leaves behind is repainted by whatever
  // lies beneath it.
  void Expose(const CRegion& rgn);
  void ExposeInTree(CWindow* pWnd, const CRegion& rgn);
  bool HasInvalid() const { return m_bAnyInvalid || !m_rgnDesktop.IsEmpty(); }
  void PaintAll();
  void PaintTree(CWindow* pWnd);
  void PaintWindow(CWindow* pWnd);
  void PaintDesktop();
  void Present();
  CaretOverlay CaretNow() const;

  // --- timers and caret (CDesktopTimers.cpp) ---
  struct Timer {
    CWindow* m_pWnd = nullptr;
    WindowHandle m_hWnd = 0;
    int m_nId = 0;
    int m_nInterval = 0;
    std::int64_t m_nDue = 0;
    bool m_bPending = false;
    std::uint64_t m_nOrder = 0;  // when it fell due, to deliver in order
  };
  bool SetTimer(CWindow* pWnd, int nId, int nIntervalMs);
  void KillTimer(CWindow* pWnd, int nId);
  void KillTimers(CWindow* pWnd);
  void MarkDueTimers();
  bool HasPendingTimer() const;
  bool DeliverOneTimer();
  std::int64_t NextDeadline() const;
  void StepCaretBlink();

  struct Caret {
    CWindow* m_pOwner = nullptr;
    int m_nWidth = 0;
    int m_nHeight = 0;
    Point m_pos;
    int m_nHideLevel = 1;  // shown at 0, as the platform counts hides
    bool m_bOn = true;
    std::int64_t m_nNextBlink = -1;
  };
  void CreateCaret(CWindow* pOwner, int nWidth, int nHeight);
  void DestroyCaret();
  void RestartBlink();

  // --- the loop and input (CDesktopLoop.cpp) ---
  struct ModalFrame {
    CWindow* m_pWnd = nullptr;
    WindowHandle m_hWnd = 0;
    bool m_bEnded = false;
    int m_nResult = kIdCancel;
  };
  int RunLoop(ModalFrame* pFrame);
  bool LoopDone(const ModalFrame* pFrame) const;
  bool DeliverPosted();
  void DispatchInput(const InputEvent& ev);
  void DispatchKey(const InputEvent& ev);
  // Offers a key-down to the accelerators; true when no window gets it.
  bool TakeAccelerator(const InputEvent& ev);
  void DispatchMouse(const InputEvent& ev);
  void DispatchWheel(const InputEvent& ev);
  void OnCloseRequest();
  CWindow* KeyTarget() const;
  CWindow* Modal() const;
  bool AcceptsInput(const CWindow* pWnd) const;

  // --- focus and activation (CDesktopFocus.cpp) ---
  CWindow* SetFocus(CWindow* pWnd);
  // Input methods are for text fields only: on while one has the focus.
  void UpdateTextInput();
  void Activate(CWindow* pWnd);
  void ActivateAfterLoss(CWindow* pOwner);

  // Runs a handler; a file error escaping it abandons the message and is
  // reported the way the framework reports it.
  template <class F>
  void Dispatch(F&& f);

  CDesktop& m_desk;
  CBackend& m_backend;

  std::unordered_map<WindowHandle, CWindow*> m_mapWindows;
  WindowHandle m_nNextHandle = 1;
  std::vector<CWindow*> m_arrTopLevels;  // bottom first: normal band, then topmost band
  std::size_t m_nTopmostCount = 0;

  CWindow* m_pMain = nullptr;
  IKeyAccelerators* m_pAccelerators = nullptr;
  bool m_bSwallowChar = false;  // the key-down before was an accelerator's
  std::bitset<256> m_keysDown;
  CWindow* m_pFocus = nullptr;
  CWindow* m_pCapture = nullptr;
  CWindow* m_pActive = nullptr;
  bool m_bAppActive = true;
  int m_nFocusDepth = 0;
  bool m_bTextInputOn = false;
  CursorShape m_cursor = CursorShape::kArrow;  // the shape last set, for the trace
  std::vector<std::function<void()>> m_arrAfterPresent;
  // Runs the work waiting for a present; true when there was any.
  bool RunAfterPresentTasks();
  // Message boxes gathering their items until the present (text, items).
  std::vector<std::pair<std::string, std::vector<std::string>>> m_arrGatheredBoxes;
  void ShowGatheredBox(const std::string& gbkText);

  struct Posted {
    WindowHandle m_hWnd;
    int m_nCommand;
  };
  std::deque<Posted> m_queue;

  std::vector<Timer> m_arrTimers;
  std::uint64_t m_nTimerOrder = 0;
  bool m_bTimersFail = false;

  Caret m_caret;
  CaretOverlay m_caretPresented;

  std::vector<ModalFrame*> m_arrModal;
  bool m_bQuitting = false;
  int m_nExitCode = 0;

  bool m_bAnyInvalid = false;
  CRegion m_rgnDesktop;  // screen area the desktop colour must fill
  std::vector<Rect> m_arrDirty;

  // Double clicks.
  WindowHandle m_hLastDown = 0;
  std::int64_t m_nLastDownMs = 0;
  Point m_ptLastDown;

  MessageBoxHandler m_msgBox;
  QuestionBoxHandler m_questionBox;
  std::string m_strTitle;
  std::FILE* m_pTrace = nullptr;
};

template <class F>
void CDesktop::Impl::Dispatch(F&& f) {
  try {
    f();
  } catch (const CFileFault& fault) {
    m_desk.ShowMessageBox(fault.Message());
  }
}
