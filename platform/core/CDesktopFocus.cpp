// Keyboard focus and top-level activation.
#include "CDesktopImpl.h"

namespace {
// Windows that hand the focus back and forth between themselves from
// OnSetFocus would recurse without end; past this depth the focus still
// moves but nobody is told.
constexpr int kMaxFocusNesting = 8;
}  // namespace

CWindow* CDesktop::Impl::SetFocus(CWindow* pWnd) {
  CWindow* pOld = m_pFocus;
  if (!IsLive(pWnd) || pWnd == pOld) return pOld;
  m_pFocus = pWnd;
  if (m_nFocusDepth >= kMaxFocusNesting) return pOld;
  ++m_nFocusDepth;
  if (IsLive(pOld)) Dispatch([&] { pOld->OnKillFocus(pWnd); });
  // The old window may have moved the focus elsewhere already.
  if (m_pFocus == pWnd && IsLive(pWnd)) Dispatch([&] { pWnd->OnSetFocus(IsLive(pOld) ? pOld : nullptr); });
  --m_nFocusDepth;
  if (m_nFocusDepth == 0) UpdateTextInput();
  return pOld;
}

void CDesktop::Impl::UpdateTextInput() {
  bool bOn = IsLive(m_pFocus) && m_pFocus->WantsTextInput();
  if (bOn == m_bTextInputOn) return;
  m_bTextInputOn = bOn;
  m_backend.SetTextInput(bOn);
}

void CDesktop::Impl::Activate(CWindow* pWnd) {
  if (!IsLive(pWnd) || pWnd->m_pParent) return;
  if (RaiseTopLevel(pWnd)) InvalidateTree(pWnd);
  if (pWnd == m_pActive) return;
  CWindow* pOld = m_pActive;
  m_pActive = pWnd;
  if (IsLive(pOld)) Dispatch([&] { pOld->OnActivate(false); });
  if (m_pActive == pWnd && IsLive(pWnd)) Dispatch([&] { pWnd->OnActivate(true); });
}

void CDesktop::Impl::ActivateAfterLoss(CWindow* pOwner) {
  if (IsLive(pOwner) && pOwner->m_bVisible) {
    Activate(TopLevelOf(pOwner));
    return;
  }
  if (IsLive(m_pMain) && m_pMain->m_bVisible) {
    Activate(m_pMain);
    return;
  }
  // Nothing to hand the activation to but another visible window, topmost first.
  for (auto it = m_arrTopLevels.rbegin(); it != m_arrTopLevels.rend(); ++it)
    if (IsLive(*it) && (*it)->m_bVisible) {
      Activate(*it);
      return;
    }
}
