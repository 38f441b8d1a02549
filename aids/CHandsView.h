#pragma once
// The finger hint under the on-screen keyboard: a picture of two hands on
// the keyboard with a round marker on the fingertip that types the next
// character. The marker is XORed on and off, so one move costs two small
// blits and never redraws the picture. A view smaller than the picture's
// own place (the Wubi course's, under its larger keyboard) scales the
// picture, the marker and its places with it.
#include <cstdint>

#include "../platform/core/CWindow.h"

class CHandsView : public CWindow {
 public:
  static constexpr int kMarkerBitmap = 360;  // 21 x 21
  static constexpr int kMarkerSize = 21;
  // The client size the marker places are given for.
  static constexpr int kNativeWidth = 350;
  static constexpr int kNativeHeight = 163;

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
  bool IsScaled() const;
  // The marker at the view's scale, made at its first use.
  const CPixelImage* Marker();

  std::uint16_t m_nPicture = 0;
  Rect m_rcClient;
  int m_nLastChar = 0;
  Point m_ptNew;
  Point m_ptOld;
  bool m_bFresh = true;
  CPixelImage m_marker;
};
