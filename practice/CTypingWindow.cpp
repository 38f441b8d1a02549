/*
 * Holds what typing windows share: settings, marks, the caret's removal and the relay that turns a
 * window's own end-of-text command into the parent's exercise-done command. Create must have
 * stored the parent for that relay to work.
 */
#include "CTypingWindow.h"

#include <algorithm>

#include "../content/CUserSettings.h"
#include "../platform/gfx/CFontEngine.h"
#include "../content/RecordBounds.h"
#include "../shell/Commands.h"

bool CTypingWindow::Create(CWindow* pParent, int nId, const Rect& rc, int nExtra) {
  m_pNotify = pParent;
  m_nExtra = nExtra;
  return CreateChild(pParent, rc, nId);
}

void CTypingWindow::LoadTypingSettings(const std::string& strPath) {
  CUserSettings settings;
  settings.Load(strPath);
  // Only the value 1 switches the sound on.
  m_bErrorSound = settings.m_bPracticeSound == 1;
  m_nFontSize = recordbounds::TypingFontSize(settings);
}

void CTypingWindow::DrawWrongMark(CPainter& dc, int x, int y, int nWidth, const CTextFont& font) const {
  dc.FillRect(WrongMarkRect(x, y, nWidth, font), m_scheme.m_clrWrong);
}

void CTypingWindow::DrawLineEndMark(CPainter& dc, int x, int y, const CTextFont& font, int nClearWidth) const {
  // A width of 0 leaves the background as it is.
  if (nClearWidth > 0) dc.FillRect({x, y, x + nClearWidth, y + CFontEngine::Instance().LineHeight(font)}, m_scheme.m_clrPanel);
  static constexpr char32_t kMark[] = {kLineEndMark, 0};
  dc.TextOutUnicode(x, y, kMark, font, m_scheme.m_clrLineEnd);
}

void CTypingWindow::OnCommand(int nCommand) {
  if (nCommand == commands::kTextDone && m_pNotify != nullptr) m_pNotify->PostCommand(commands::kExerciseDone);
}

void CTypingWindow::OnSetFocus(CWindow* pOldFocus) {
  CWindow::OnSetFocus(pOldFocus);
  // The owner page keeps the keyboard.
  if (pOldFocus != nullptr && pOldFocus != this) pOldFocus->SetFocus();
}

void CTypingWindow::OnDestroy() {
  // The caret is destroyed only if this window made it.
  if (m_bCaretMine) DestroyCaret();
  m_bCaretMine = false;
  CWindow::OnDestroy();
}
