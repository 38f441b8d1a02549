#pragma once
// The picture shown while the start-up texts are deciphered: a topmost popup
// centred on the screen, owned by an invisible window so that it is not the
// program's window.
#include "platform/core/CWindow.h"
#include "platform/gfx/CPixelImage.h"

class CSplashWnd : public CWindow {
 public:
  static constexpr int kPicture = 357;

  // The picture decoded beforehand, for Create to use instead of its own.
  void SetPicture(CPixelImage picture) { m_picture = std::move(picture); }
  bool Create();
  void DestroyWindow() override;

 protected:
  void OnPaint(CPainter& dc) override;

 private:
  CWindow m_wndOwner;
  CPixelImage m_picture;  // decoded once, for the few paints of its short life
};
