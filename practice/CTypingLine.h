#pragma once
// The window of the English typing exercise: shows the page of CTypingEngine,
// colours each typed character, moves the underline caret, sounds wrong keys,
// turns pages and reports the end of the text (148 to itself, then 149 to
// its parent).
#include <cstdint>
#include <string>

#include "../platform/core/CWindow.h"
#include "CTypingEngine.h"

class CTypingLine : public CWindow {
 public:
  static constexpr int kCommandTextDone = 148;
  static constexpr int kCommandExerciseDone = 149;
  static constexpr int kErrorWave = 388;

  CTypingLine() = default;
  ~CTypingLine() override;

  // Error sound switch and font size from the user record.
  void SetUserFile(const std::string& strPath);
  bool Create(CWindow* pParent, int nId, const Rect& rc, int nExtra);
  // Deciphers the content file and shows its first page. A file that cannot
  // be read raises CFileFault; the line then stays empty.
  void Load(const std::string& strPath);
  // The same with a text already in hand.
  void SetText(std::string strText);

  void TypeKey(unsigned nChar);
  int GetExpectedKey() const { return m_engine.GetExpectedKey(); }
  std::uint32_t GetTypedCount() const { return m_engine.GetTypedCount(); }
  std::int32_t GetBackspaceCount() const { return m_engine.GetBackspaceCount(); }
  int IsBackspaceAccepted() const { return m_engine.IsBackspaceAccepted(); }
  std::uint32_t GetAccuracy() const { return m_engine.GetAccuracy(); }
  const CTypingEngine& Engine() const { return m_engine; }
  CTextFont Font() const;

 protected:
  void OnPaint(CPainter& dc) override;
  void OnCommand(int nCommand) override;
  void OnSetFocus(CWindow* pOldFocus) override;
  void OnDestroy() override;

 private:
  void PrepareLayout();
  void DrawCell(CPainter& dc, int x, int y, char chGlyph, CellInk ink) const;
  void DrawPage(CPainter& dc) const;
  void PlaceCaret(int nWidth);

  CTypingEngine m_engine;
  CWindow* m_pNotify = nullptr;
  int m_nExtra = 0;
  int m_nFontSize = 30;
  bool m_bErrorSound = true;
  bool m_bFirstPaint = true;
  bool m_bLayoutReady = false;
  bool m_bCaretMine = false;
};
