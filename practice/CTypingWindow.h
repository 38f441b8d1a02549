#pragma once
// What the English and the Wubi typing lines share as windows: the user
// record's error-sound switch and typing font size, the end-of-text report
// (148 to itself, then 149 to the parent), giving the keyboard focus back to
// the owner page, and removing the caret the line made when it goes.
#include <string>

#include "../platform/core/CWindow.h"
#include "../shell/CColorScheme.h"

class CTypingWindow : public CWindow {
 public:
  static constexpr int kErrorWave = 388;
  static constexpr char32_t kLineEndMark = CColorScheme::kLineEndMark;

  bool Create(CWindow* pParent, int nId, const Rect& rc, int nExtra);
  // The learner's colours, and whether line ends are shown (faint, so that a
  // wrap that asks for Enter can be seen); before the text is shown.
  void SetLook(const CColorScheme& scheme, bool bLineEndMarks) {
    m_scheme = scheme;
    m_bLineEndMarks = bLineEndMarks;
  }
  const CColorScheme& Scheme() const { return m_scheme; }
  bool ShowsLineEnds() const { return m_bLineEndMarks; }
  static Rect WrongMarkRect(int x, int y, int nWidth, const CTextFont& font) {
    return CColorScheme::WrongMarkRect(x, y, nWidth, font);
  }

 protected:
  explicit CTypingWindow(int nFontSize) : m_nFontSize(nFontSize) {}

  // Reads the error-sound switch and the typing font size from the record.
  void LoadTypingSettings(const std::string& strPath);

  void OnCommand(int nCommand) override;
  void OnSetFocus(CWindow* pOldFocus) override;
  void OnDestroy() override;

  void DrawWrongMark(CPainter& dc, int x, int y, int nWidth, const CTextFont& font) const;
  // The faint line-end mark with its cell's top-left at (x, y), over a
  // cleared cell nWidth wide (0: no clearing).
  void DrawLineEndMark(CPainter& dc, int x, int y, const CTextFont& font, int nClearWidth) const;

  CColorScheme m_scheme = CColorScheme::Of(0);
  bool m_bLineEndMarks = false;
  CWindow* m_pNotify = nullptr;
  int m_nExtra = 0;
  int m_nFontSize;
  bool m_bErrorSound = true;
  bool m_bCaretMine = false;  // this line made the caret now shown
};
