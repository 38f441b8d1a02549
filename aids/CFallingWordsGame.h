#pragma once
// The game of the English course's fifth exercise: words of the text fall
// down the right-hand column; typed right they score and go, landed they cost
// points and pile up on the left. Clock, drawing and sounds are here; the
// rules are CGameEngine's. When the game is over the window posts 148 to
// itself and its handler posts 149 to the parent.
#include <cstdint>
#include <optional>
#include <string>

#include "../engines/CGameEngine.h"
#include "../platform/core/CWindow.h"
#include "../platform/gfx/CPixelImage.h"

class CFallingWordsGame : public CWindow {
 public:
  static constexpr int kTimerId = 2;
  static constexpr int kTimerMs = 50;
  static constexpr int kBlockBitmap = 373;
  static constexpr int kStatusHeight = 50;
  static constexpr int kStatusFontHeight = 30;
  static constexpr int kFontWeight = 100;

  static constexpr Color kBackground = Rgb(0x67, 0x53, 0x96);
  static constexpr Color kStatusText = Rgb(0x00, 0xFF, 0xFA);
  static constexpr Color kWordText = Rgb(0xFF, 0xFF, 0xFF);
  static constexpr Color kTypedText = Rgb(0xFF, 0x96, 0x64);

  CFallingWordsGame() = default;
  ~CFallingWordsGame() override;

  // Game sound switch and word font height from the user record; before Create.
  void SetUserFile(const std::string& strPath);
  bool Create(CWindow* pParent, int nId, const Rect& rc);
  // Deciphers the content file and shows its first word. A file that cannot
  // be read raises CFileFault.
  void LoadText(const std::string& strPath);
  // The same with a text already in hand.
  void SetText(std::string strText);

  void TypeKey(unsigned nChar);
  void StopTimer();
  std::uint32_t GetScore() const { return m_engine.GetScore(); }
  int GetLevel() const { return m_engine.GetLevel(); }
  bool IsClockRunning() const { return m_bClockRunning; }
  const CGameEngine& Engine() const { return m_engine; }

 protected:
  void OnPaint(CPainter& dc) override;
  void OnTimer(int nId) override;
  void OnCommand(int nCommand) override;
  void OnSetFocus(CWindow* pOldFocus) override;
  void OnDestroy() override;

 private:
  CTextFont BlockFont() const;
  CTextFont StatusFont() const;
  void PrepareFont();
  void Apply(const CGameEffects& fx);
  void DrawBlock(CPainter& dc, const std::string& strWord, int nTyped, int x, int y) const;
  void DrawScore(CPainter& dc, std::uint32_t nOld, std::uint32_t nNew) const;
  void DrawLevel(CPainter& dc, int nLevel) const;

  CGameEngine m_engine;
  CWindow* m_pNotify = nullptr;
  std::optional<CPixelImage> m_bmpBlock;
  int m_nFontHeight = 32;
  bool m_bSound = true;
  bool m_bFontReady = false;
  bool m_bFirstPaint = true;
  bool m_bClockRunning = false;
};
