#pragma once
// The surface of a painter: a screen's window or a bitmap.
#include "CPainter.h"
#include "CSurface.h"

class CPainterSurface : public CSurface {
 public:
  explicit CPainterSurface(CPainter& dc) : m_dc(dc) {}

  void FillRect(const Rect& rc, Color c) override { m_dc.FillRect(rc, c); }
  void FillRoundRect(const Rect& rc, int nRadius, Color c) override;
  void Text(int x, int y, std::string_view gbk, const CTextFont& font, Color c) override {
    m_dc.TextOut(x, y, gbk, font, c);
  }

 private:
  CPainter& m_dc;
};
