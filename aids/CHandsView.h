#pragma once
// The finger hint under the on-screen keyboard: a picture of two hands on
// the keyboard with a round marker on the fingertip that types the next
// character. The marker is XORed on and off, so one move costs two small
// blits and never redraws the picture.
#include <cstdint>

#include "../platform/core/CWindow.h"

class CHandsView : public CWindow {
 public:
  static constexpr int kMarkerBitmap = 360;  // 21 x 21
  static constexpr int kMarkerSize = 21;

  // The marker's top-left for a finger (keyboardfacts' numbering), in client
  // pixels.
  static Point MarkerOffset(int nFinger);

  CHandsView() = default;
  ~CHandsView() override;

  bool Create(CWindow* pParent, int nId, const Rect& rc, int nPicture);
  // Moves the marker to the finger that types ch (keyboardfacts::FingerOf);
  // a character without a finger leaves the marker where it is.
  void ShowFinger(int ch);

  int GetLastChar() const { return m_nLastChar; }
  // Where the marker is on screen; meaningful once a finger was shown.
  Point GetMarker() const { return m_ptOld; }
  bool IsFresh() const { return m_bFresh; }
  int GetPicture() const { return m_nPicture; }

 protected:
  void OnPaint(CPainter& dc) override;
  void OnSetFocus(CWindow* pOldFocus) override;

 private:
  void DrawFinger(CPainter& dc, int ch);

  std::uint16_t m_nPicture = 0;
  Rect m_rcClient;
  int m_nLastChar = 0;
  Point m_ptNew;
  Point m_ptOld;
  bool m_bFresh = true;
};
