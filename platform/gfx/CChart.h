#pragma once
// A plot area with the value ranges it shows: turns values into pixels and
// draws the parts of a chart with the painter (axis lines, ticks with their
// labels, a polyline with dots, bars). Colours, pens and fonts are given to
// every call, like everything else the painter draws. Several charts may
// share one plot rectangle, for a second value axis on the right.
#include <string>
#include <vector>

#include "CPainter.h"

class CChart {
 public:
  struct Tick {
    double m_dValue = 0;
    std::string m_strLabel;  // GBK
  };
  struct Value {
    double m_dX = 0;
    double m_dY = 0;
  };
  enum class Side { kLeft, kRight };

  // rcPlot: the area inside the axes. An empty range is widened by one so
  // that every value still has a place.
  CChart(const Rect& rcPlot, double dXMin, double dXMax, double dYMin, double dYMax);

  const Rect& GetPlot() const { return m_rcPlot; }
  // The pixel of a value; values outside the ranges land on the plot's edge.
  Point ToPixel(double dX, double dY) const;

  // Lines along the left and bottom edges of the plot, and the right one when asked.
  void DrawAxes(CPainter& dc, Color c, bool bRightAxis) const;
  // Short ticks out of the left or right axis, each labelled beside it,
  // vertically centred on the tick; the faint line across the plot when
  // pGrid is given.
  void DrawYTicks(CPainter& dc, const std::vector<Tick>& arrTicks, Side side, const CTextFont& font, Color tick,
                  Color text, const Color* pGrid = nullptr) const;
  // Ticks down from the bottom axis, each labelled centred below it.
  void DrawXTicks(CPainter& dc, const std::vector<Tick>& arrTicks, const CTextFont& font, Color tick,
                  Color text) const;
  // Straight segments through the values in their order, with a square dot
  // of nDot pixels on each value (none when 0).
  void DrawPolyline(CPainter& dc, const std::vector<Value>& arrValues, const PenSpec& pen, int nDot) const;
  // A bar from the bottom of the value range up to dY, centred on dX and
  // dWidth wide in x units (at least one pixel).
  void DrawBar(CPainter& dc, double dX, double dWidth, double dY, Color fill) const;

  // A straight line of pen.m_nWidth pixels square dots from a to b, both ends included.
  static void DrawLine(CPainter& dc, Point a, Point b, const PenSpec& pen);
  // Round tick values from dMin (rounded down to a step) up to at least dMax,
  // in steps of 1, 2 or 5 times a power of ten: about nMaxTicks steps, never
  // more than nMaxTicks + 2 values.
  static std::vector<double> NiceTicks(double dMin, double dMax, int nMaxTicks);

 private:
  static constexpr int kTickLength = 4;
  static constexpr int kLabelGap = 3;

  Rect m_rcPlot;
  double m_dXMin;
  double m_dXMax;
  double m_dYMin;
  double m_dYMax;
};
