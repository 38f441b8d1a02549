#pragma once
// The welcome box: a picture with the program's title and what it teaches.
// OK goes on to the user name; Cancel ends the program. A screen below
// 800 x 600 is refused here.
#include "platform/dialogs/CDialogWindow.h"
#include "platform/gfx/CPixelImage.h"

class CWelcomeDlg : public CDialogWindow {
 public:
  static constexpr int kTemplate = 276;
  static constexpr int kPicture = 296;
  static constexpr int kMinScreenWidth = 800;
  static constexpr int kMinScreenHeight = 600;

  CWelcomeDlg();

  // Renders the box's text and measures its font into the font engine's
  // cache, so that making the box and its first paint only copy glyphs (run
  // before the box, even on another thread).
  static void PrepareText();
  // The background picture decoded beforehand; without one the box decodes
  // its own. The box keeps it, with its text drawn on, while it is open.
  void SetPicture(CPixelImage picture) {
    m_picture = std::move(picture);
    m_bTextDrawn = false;
  }
  // The screen was too small: the box said so and ended with Cancel.
  bool WasScreenRefused() const { return m_bScreenRefused; }

 protected:
  bool OnInitDialog() override;
  void OnPaint(CPainter& dc) override;

 private:
  bool m_bScreenRefused = false;
  CPixelImage m_picture;     // the background, with the text once drawn
  bool m_bTextDrawn = false;
};
