#pragma once
// Base class of every window of the program. A window is a rectangle in its
// parent's client coordinates (a popup: in screen coordinates), drawn entirely
// by its own handlers. Handlers are virtual member functions, one per message
// kind; the base versions are the default processing.
//
// Lifetime: the C++ object belongs to whoever created it (a member, or new and
// delete); the window inside it lives from Create to DestroyWindow. Destroying
// a window takes its whole subtree down: OnDestroy runs for the window itself
// first, while its children still exist (so an owner can close what it owns
// the normal way), then for each child, parent before child; then timers are
// killed, capture, focus and caret given up, and messages still queued for
// any of them are dropped. Deleting an object whose window still exists
// destroys the window (the derived handlers are gone by then, so only the
// children's OnDestroy runs).
//
// Every operation on an object without a window (never created, or
// destroyed) does nothing and returns false / an empty result.
#include <cstdint>
#include <string>
#include <vector>

#include "../gfx/CPainter.h"
#include "../gfx/Geometry.h"

using WindowHandle = std::uint64_t;  // 0 = none; never reused within a run

enum class CursorShape { kArrow, kWait, kIBeam };

class CDesktop;

class CWindow {
 public:
  CWindow() = default;
  virtual ~CWindow();
  CWindow(const CWindow&) = delete;
  CWindow& operator=(const CWindow&) = delete;

  // Creates a visible child of pParent at rc (parent client coordinates) with
  // control id nId, then paints it before returning ("show and update").
  // bDoubleClicks: the window class asks for double-click messages.
  bool CreateChild(CWindow* pParent, const Rect& rc, int nId, bool bDoubleClicks = false);
  // Creates a top-level popup at rc (screen coordinates). A visible popup
  // becomes the active window (the one before it gets OnActivate(false));
  // pOwner is kept only to take the activation back when the popup goes.
  // An invisible popup is neither drawn nor hit. z-order: topmost popups lie
  // above the others; within each band, the last created or activated is on top.
  bool CreatePopup(const Rect& rc, CWindow* pOwner, bool bVisible = true, bool bTopmost = false,
                   bool bDoubleClicks = false);
  virtual void DestroyWindow();

  bool IsWindow() const { return m_hWnd != 0; }
  WindowHandle Handle() const { return m_hWnd; }
  CWindow* GetParent() const { return m_pParent; }
  int GetDlgCtrlId() const { return m_nId; }
  const std::vector<CWindow*>& Children() const { return m_arrChildren; }
  bool IsTopLevel() const { return m_bPopup; }
  bool IsVisible() const { return m_bVisible; }
  bool WantsDoubleClicks() const { return m_bDoubleClicks; }

  // (0, 0, width, height).
  Rect GetClientRect() const { return {0, 0, m_rcWindow.Width(), m_rcWindow.Height()}; }
  // In the parent's client coordinates (a popup: the screen).
  Rect GetWindowRect() const { return m_rcWindow; }
  Rect GetScreenRect() const;
  Point ClientToScreen(Point p) const;
  Point ScreenToClient(Point p) const;
  // Moves and sizes; bTopmost changes the top-level window's z-band.
  void SetWindowPos(const Rect& rc);
  void SetTopmost(bool bTopmost);
  void ShowWindow(bool bShow);
  bool IsTopmost() const { return m_bTopmost; }

  // Drawing outside OnPaint: a painter on the screen, clipped to the visible
  // part of this window's client area (children and windows above excluded).
  // What is drawn shows at the next present.
  CPainter GetPainter();
  // The screen's pixel scale, and a memory surface of w x h layout pixels at
  // it: what is put together there first is copied to the screen 1:1, so it
  // stays as sharp as what is drawn on the screen itself.
  PixelScale GetPixelScale() const;
  CPixelImage CompatibleImage(int w, int h, Color fill = 0) const;
  void Invalidate();
  void InvalidateRect(const Rect& rc);
  // Paints now if any part is invalid.
  void UpdateWindow();

  // Messages.
  void PostCommand(int nCommand);  // WM_COMMAND to this window, no control handle
  void SendClose();                // WM_CLOSE: OnClose now

  // Timers: one per (window, id); a due timer gives one OnTimer, never a burst.
  bool SetTimer(int nId, int nIntervalMs);
  void KillTimer(int nId);

  // Focus and capture. SetFocus tells the old window (OnKillFocus) and then
  // the new one (OnSetFocus) before it returns; either may move the focus on.
  // Keys go to the focus window, or to the active top-level window when no
  // window has the focus.
  CWindow* SetFocus();  // returns the window that lost the focus
  static CWindow* GetFocus();
  void SetCapture();
  static void ReleaseCapture();
  static CWindow* GetCapture();

  // The caret (one per process) shown over this window: created hidden, shown
  // when ShowCaret has undone every HideCaret, blinking every 530 ms. It is
  // laid over the screen when presented, never drawn into it.
  void CreateCaret(int nWidth, int nHeight);
  void SetCaretPos(int x, int y);
  void ShowCaret();
  void HideCaret();
  static void DestroyCaret();

  // The mouse cursor shape (kept until changed).
  static void SetCursor(CursorShape shape);

 protected:
  friend class CDesktop;

  virtual void OnPaint(CPainter& dc);  // default: nothing drawn
  virtual void OnTimer(int nId);
  virtual void OnCommand(int nCommand);
  virtual void OnClose();  // default: DestroyWindow()
  virtual void OnDestroy();
  virtual void OnLButtonDown(unsigned nFlags, Point pt);
  virtual void OnLButtonUp(unsigned nFlags, Point pt);
  virtual void OnLButtonDblClk(unsigned nFlags, Point pt);
  virtual void OnMouseMove(unsigned nFlags, Point pt);
  // The wheel turned over the window (nDelta: 120 a notch, positive away
  // from the user; ptScreen in screen pixels). The default hands it to the
  // parent, so a window that does not scroll lets its container do it.
  virtual void OnMouseWheel(unsigned nFlags, int nDelta, Point ptScreen);
  // Called when the mouse moves over the window (before OnMouseMove). The
  // default asks the parent, so a child shows its container's cursor.
  virtual void OnSetCursor();
  virtual void OnKeyDown(unsigned nVirtKey, unsigned nRepeat);
  virtual void OnKeyUp(unsigned nVirtKey);
  virtual void OnChar(unsigned nChar);
  // Committed input-method text (GBK) for windows that take text input.
  virtual void OnTextInput(const std::string& gbk);
  virtual bool WantsTextInput() const { return false; }
  virtual void OnSetFocus(CWindow* pOldFocus);
  virtual void OnKillFocus(CWindow* pNewFocus);
  // Top-level windows: activated or deactivated.
  virtual void OnActivate(bool bActive);

 private:
  bool CreateCommon(CWindow* pParent, const Rect& rc, int nId, bool bPopup, bool bVisible, bool bTopmost,
                    bool bDoubleClicks, CWindow* pOwner);

  WindowHandle m_hWnd = 0;
  CWindow* m_pParent = nullptr;
  CWindow* m_pOwner = nullptr;
  WindowHandle m_hOwner = 0;  // m_pOwner counts only while this handle lives
  std::vector<CWindow*> m_arrChildren;  // in creation (z) order, bottom first
  Rect m_rcWindow;
  int m_nId = 0;
  bool m_bPopup = false;
  bool m_bVisible = true;
  bool m_bTopmost = false;
  bool m_bDoubleClicks = false;
  Rect m_rcInvalid;  // client coordinates; empty when valid
  bool m_bDestroying = false;
  bool m_bDestroyNotified = false;  // OnDestroy has run
};
