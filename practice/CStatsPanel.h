#pragma once
// The live statistics panel: speed, accuracy and backspace count as numbers
// and as rows of 20 dots, with its own one-second clock (timer 10). The
// arithmetic is CStatsEngine's; this window draws what changes.
#include <cstdint>

#include "../engines/CStatsEngine.h"
#include "CPanelWindow.h"

class CStatsPanel : public CPanelWindow {
 public:

  CStatsPanel() = default;
  ~CStatsPanel() override;

  bool Create(CWindow* pParent, int nId, const Rect& rc, int nExtra);
  void Update(std::uint32_t nTyped, int nAccuracy, int nBackspaces);
  void StopTimer();
  void DestroyWindow() override;

  int GetSpeed() const { return m_engine.GetSpeed(); }
  int GetShownAccuracy() const { return m_engine.GetShownAccuracy(); }
  int GetShownBackspaces() const { return m_engine.GetShownBackspaces(); }
  const CStatsEngine& Engine() const { return m_engine; }

  // Where the items sit in a client rectangle.
  enum class Item { kSpeedValue, kSpeedDots, kAccuracyValue, kAccuracyDots, kBackspaceValue, kBackspaceDots };
  static Rect ItemRect(const Rect& rcClient, Item item);
  // Dot i of a row; empty when it passes the row's right edge.
  static Rect DotRect(const Rect& rcRow, int i);

 protected:
  void OnTimer(int nId) override;
  void OnPaint(CPainter& dc) override;

 private:
  void Show(const CStatsEffects& fx);
  void DrawNumber(CPainter& dc, Item item, int nValue, bool bErase) const;
  void DrawDots(CPainter& dc, Item row, const CDotRun& run) const;

  CStatsEngine m_engine;
};
