#pragma once
// A modal dialog built from a template: its client area is this window, a
// child of a frame popup that draws the border and, when the template has
// one, the caption bar with its close box. Dialog classes derive from it,
// paint their own background in OnPaint (the controls draw over it) and
// override the hooks below.
//
// The dialog manager: Enter presses the focused push button, or else the
// default one (IDOK unless the template marks another); Esc and the close box
// give IDCANCEL; Tab and the arrow keys between buttons move the focus. IDOK
// runs OnOK, IDCANCEL runs OnCancel, any other command reaches OnCommand.
#include <memory>
#include <string>
#include <vector>

#include "../core/CWindow.h"
#include "../core/Keys.h"
#include "../gfx/CTextFont.h"
#include "DialogTemplate.h"

class CDialogFrame;

class CDialogWindow : public CWindow {
 public:
  explicit CDialogWindow(const DialogTemplate& tmpl);
  ~CDialogWindow() override;

  // Creates the dialog owned by pOwner (null: the top-level window that has
  // the focus, else the application's main window),
  // runs it until EndDialog and destroys it. Returns EndDialog's result, or -1
  // when the dialog could not be created (no desktop).
  int DoModal(CWindow* pOwner = nullptr);
  // Ends the modal loop with nResult; called during OnInitDialog the dialog
  // never shows.
  void EndDialog(int nResult);
  bool IsEnded() const { return m_bEnded; }
  // Takes the frame down with the dialog (a running modal loop then ends).
  void DestroyWindow() override;
  // A drop-down list of the dialog is open (it is a window of its own, so the
  // frame stays active-looking meanwhile).
  bool HasDroppedList() const;

  // The control created from the template entry nId, or null.
  CWindow* GetDlgItem(int nId) const;
  template <class T>
  T* GetDlgItemAs(int nId) const {
    return dynamic_cast<T*>(GetDlgItem(nId));
  }
  // Moves the focus to the next (or previous) control in template order.
  void NextDlgCtrl(bool bPrevious = false);
  // Moves the focus to pCtrl (a text field: its whole text is selected).
  void GotoDlgCtrl(CWindow* pCtrl);

  // Dialog units of this dialog's font to pixels.
  Rect MapDialogRect(const Rect& rcUnits) const;
  const CTextFont& GetDialogFont() const { return m_font; }
  Size GetBaseUnits() const { return m_szBase; }
  const DialogTemplate& GetTemplate() const { return m_template; }

  // The whole dialog window on the screen, frame and caption included, as the
  // platform's GetWindowRect and SetWindowPos of a dialog see it. Moving it
  // keeps the frame's widths, so the client area changes with it.
  Rect GetWindowRect() const;
  void SetWindowPos(const Rect& rcScreen);
  // The close box of the caption on the screen; empty when there is none.
  Rect GetCloseBoxRect() const;

  // Runs the data exchange (DoDataExchange); false when a validation failed.
  bool UpdateData(bool bSaveAndValidate = true);

  // --- the dialog manager, used by the controls ---
  // Keys a control does not use itself come here; each returns true when the
  // dialog manager took it. Tab and the arrows between buttons act on the
  // key-down (bShift: Shift is held, Shift+Tab goes back). Enter and Esc act
  // on the character their key-down brings (or on the key-up when none came),
  // so the keystroke that closes a dialog leaves no character behind for the
  // window that gets the focus next; a character whose key went down before
  // the dialog was there does nothing.
  bool HandleDialogKey(unsigned nVirtKey, bool bShift = false);
  bool HandleDialogChar(unsigned nChar);
  bool HandleDialogKeyUp(unsigned nVirtKey);
  // A control's command (a button was clicked).
  void SendCommand(int nId);
  // The button Enter presses now: the focused push button, else the default.
  int GetDefaultId() const;
  void SetDefaultId(int nId);
  // A control took the focus: the default-button frame follows it, and the
  // dialog remembers it for when it is activated again.
  void ControlFocused(CWindow* pCtrl);
  // The frame was activated again (a box over the dialog went away): the
  // focus goes back to the control that had it.
  void RestoreFocus();

 protected:
  // After the controls exist and before the dialog shows. The default runs
  // UpdateData(false). Return true to let the framework put the focus on the
  // first control (a text field when there is one).
  virtual bool OnInitDialog();
  // Default: UpdateData(true), and EndDialog(kIdOk) when it succeeded.
  virtual void OnOK();
  // Default: EndDialog(kIdCancel).
  virtual void OnCancel();
  // Binds controls and members (see CDataExchange). Returns false when a
  // validation failed: the message has been shown and the focus is in the
  // field. The default exchanges nothing.
  virtual bool DoDataExchange(bool bSaveAndValidate);

  // The dialog face (classic grey); classes with a picture override it.
  void OnPaint(CPainter& dc) override;
  // The arrow, whatever shape the window before left behind.
  void OnSetCursor() override;
  void OnCommand(int nCommand) override;
  void OnKeyDown(unsigned nVirtKey, unsigned nRepeat) override;
  void OnKeyUp(unsigned nVirtKey) override;
  void OnChar(unsigned nChar) override;
  // WM_CLOSE (the close box): IDCANCEL.
  void OnClose() override;

 private:
  friend class CDialogFrame;
  bool CreateDialogWindows(CWindow* pOwner);
  void CreateControls();
  void SetInitialFocus();
  void DestroyDialogWindows();
  void UpdateDefaultFrames(CWindow* pFocus);
  Rect InitialWindowRect(CWindow* pOwner) const;
  static CWindow* DefaultOwner();
  static void GiveFocusBack(CWindow* pOldFocus, WindowHandle hOldFocus);
  std::vector<CWindow*> TabOrder() const;

  DialogTemplate m_template;
  CTextFont m_font;
  Size m_szBase;
  std::unique_ptr<CDialogFrame> m_pFrame;
  std::vector<std::unique_ptr<CWindow>> m_arrControls;
  CWindow* m_pLastFocus = nullptr;  // one of our controls, or this
  int m_nDefaultId = kIdOk;
  int m_nResult = 0;
  bool m_bEnded = false;
  bool m_bInModalLoop = false;
  bool m_bRunning = false;  // inside DoModal, from creation to destruction
  bool m_bShiftDown = false;  // while the dialog itself has the focus
  unsigned m_nPendingKey = 0;  // Enter or Esc went down here; acted on at its character
  void RunDialogKey(unsigned nVirtKey);
};
