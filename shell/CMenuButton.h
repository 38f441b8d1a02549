#pragma once
// Image button: shows one of its bitmap resources, its pressed picture while
// the mouse button is held, and posts its command to the parent on release.
// The on-screen keyboard is built of these, one per key, and answers to key
// codes through SetState and ShowMark.
#include <array>

#include "CDibImage.h"
#include "platform/core/CWindow.h"

class CMenuButton : public CWindow {
 public:
  // Stores the codes the button answers to (missing ones 0) and forgets the
  // normal, pressed and state-2 pictures; the mark picture is kept.
  void SetCodes(unsigned nCode1, unsigned nCode2 = 0, unsigned nCode3 = 0);
  void SetBitmaps(int nNormal, int nPressed, int nState2, int nMark = 0);
  // Pictures shown in place of the four bitmaps (normal, pressed, state 2,
  // mark), kept by the caller for the button's life; nullptr: the bitmaps.
  void SetFaces(const std::array<CPixelImage, 4>* pFaces) { m_pFaces = pFaces; }
  bool Create(CWindow* pParent, int nId, const Rect& rc);

  // nState 0 normal, 1 pressed, 2 state-2; other codes or states are ignored.
  void SetState(unsigned nCode, int nState);
  void ShowMark(unsigned nCode);
  // Shows state nState now and for nMs at least: a SetState(..., 0) meanwhile
  // (a key released at once) waits for the end; a press, a mark or another
  // flash ends it early.
  void Flash(unsigned nCode, int nState, int nMs);
  bool IsFlashing() const { return m_bFlashing; }

  int GetShown() const { return m_nShown; }
  bool AnswersTo(unsigned nCode) const;

 protected:
  void OnPaint(CPainter& dc) override;
  void OnLButtonDown(unsigned nFlags, Point pt) override;
  void OnLButtonUp(unsigned nFlags, Point pt) override;
  void OnMouseMove(unsigned nFlags, Point pt) override;
  void OnSetFocus(CWindow* pOldFocus) override;
  void OnTimer(int nId) override;

 private:
  static constexpr int kFlashTimer = 1;
  void EndFlash();
  void ShowImage(int nBitmapId);
  void DrawShown(CPainter& dc, const Rect& rc) const;
  void GiveFocusBack();
  bool IsOutside(Point pt) const;

  CWindow* m_pParent = nullptr;
  int m_nID = 0;
  std::array<unsigned, 3> m_arrCodes{};
  int m_nNormal = 0;
  int m_nPressed = 0;
  int m_nState2 = 0;
  int m_nMark = 0;
  int m_nShown = 0;
  Rect m_rcClient;
  bool m_bCaptured = false;
  CWindow* m_pPrevFocus = nullptr;
  bool m_bRestoreFocus = false;
  CDibImage m_dib;
  const std::array<CPixelImage, 4>* m_pFaces = nullptr;
  bool m_bFlashing = false;
  bool m_bReleasedInFlash = false;
};
