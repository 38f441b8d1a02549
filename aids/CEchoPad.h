#pragma once
// The panel under the typing line in sentence practice: the learner's own
// keystrokes as running text with a blinking green caret (timer 1). The
// wrap, Enter, Backspace and scroll rules are CEchoPadEngine's.
#include <string>

#include "../engines/CEchoPadEngine.h"
#include "../platform/core/CWindow.h"

class CEchoPad : public CWindow {
 public:
  static constexpr int kTimerId = 1;
  static constexpr int kTimerMs = 500;

  CEchoPad() = default;
  ~CEchoPad() override;

  // Font height from the user record; before Create.
  void SetUserFile(const std::string& strPath);
  bool Create(CWindow* pParent, int nId, const Rect& rc);
  void Echo(unsigned nChar);
  const CEchoPadEngine& Engine() const { return m_engine; }
  CTextFont Font() const;

 protected:
  void OnPaint(CPainter& dc) override;
  void OnTimer(int nId) override;
  void OnSetCursor() override;
  void OnSetFocus(CWindow* pOldFocus) override;
  void OnDestroy() override;

 private:
  void PrepareFont();
  void DrawGlyph(CPainter& dc, int x, int y, char ch, EchoInk ink) const;
  void DrawAllText(CPainter& dc) const;

  CEchoPadEngine m_engine;
  int m_nFontHeight = 26;
  bool m_bFontReady = false;
  bool m_bFirstFocus = true;
};
