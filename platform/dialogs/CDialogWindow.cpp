#include "CDialogWindow.h"

#include <algorithm>

#include "../core/CDesktop.h"
#include "CComboField.h"
#include "CDialogFrame.h"
#include "CPushButton.h"
#include "DialogUnits.h"

namespace {

// The closed field of a drop-down list: the text's cell and a sunken border.
int ComboFieldHeight(const Size& base) { return base.cy + 8; }

}  // namespace

// The base units are measured from m_font, so m_font must be declared before m_szBase: members are
// initialised in the order of declaration. The first default button in the template supplies the
// default id.
CDialogWindow::CDialogWindow(const DialogTemplate& tmpl)
    : m_template(tmpl),
      m_font(dialogunits::DialogFont(tmpl.m_fontFace, tmpl.m_nFontPoints)),
      m_szBase(dialogunits::BaseUnits(m_font)) {
  for (const DialogControlTemplate& c : m_template.m_arrControls) {
    if (c.m_kind == DialogControlKind::kDefPushButton) {
      m_nDefaultId = c.m_nId;
      break;
    }
  }
}

CDialogWindow::~CDialogWindow() { DestroyDialogWindows(); }

Rect CDialogWindow::MapDialogRect(const Rect& rcUnits) const { return dialogunits::MapRect(rcUnits, m_szBase); }

Rect CDialogWindow::InitialWindowRect(CWindow* pOwner) const {
  const Rect rcClient = MapDialogRect(m_template.m_rcUnits);
  // Needs the frame object but not its window, since the frame's widths come from the template.
  // Centring uses the outer size: 206 x 125 on a screen of 800 x 600 goes to (297, 237).
  const Size szOuter = m_pFrame->OuterSize({rcClient.Width(), rcClient.Height()});
  Point pt;
  if (m_template.m_bCentered) {
    const CDesktop& desktop = CDesktop::Get();
    pt = {(desktop.ScreenWidth() - szOuter.cx) / 2, (desktop.ScreenHeight() - szOuter.cy) / 2};
  } else {
    // A template's position is measured from its owner's client area.
    pt = {rcClient.left, rcClient.top};
    if (pOwner != nullptr && pOwner->IsWindow()) pt = pOwner->ClientToScreen(pt);
  }
  return {pt.x, pt.y, pt.x + szOuter.cx, pt.y + szOuter.cy};
}

// On failure the windows made so far are left for the caller; DoModal clears them with
// DestroyDialogWindows.
bool CDialogWindow::CreateDialogWindows(CWindow* pOwner) {
  m_pFrame = std::make_unique<CDialogFrame>(*this);
  const Rect rcOuter = InitialWindowRect(pOwner);
  // Hidden until OnInitDialog has run: a dialog that ends there never shows.
  if (!m_pFrame->CreatePopup(rcOuter, pOwner, false, m_template.m_bTopmost)) return false;
  const Rect rcClient = m_pFrame->ClientRectFor({rcOuter.Width(), rcOuter.Height()});
  if (!CreateChild(m_pFrame.get(), rcClient, m_template.m_nResourceId)) return false;
  CreateControls();
  return true;
}

void CDialogWindow::CreateControls() {
  for (const DialogControlTemplate& c : m_template.m_arrControls) {
    const Rect rc = MapDialogRect(c.m_rcUnits);
    switch (c.m_kind) {
      case DialogControlKind::kPushButton:
      case DialogControlKind::kDefPushButton: {
        auto pButton = std::make_unique<CPushButton>();
        pButton->Create(this, rc, c.m_nId, c.m_strText, m_font, c.m_kind == DialogControlKind::kDefPushButton);
        m_arrControls.push_back(std::move(pButton));
        break;
      }
      case DialogControlKind::kComboDropDown: {
        // The template's height covers the field and the dropped list.
        const int nField = ComboFieldHeight(m_szBase);
        const int nList = std::max(rc.Height() - nField, 0);
        auto pCombo = std::make_unique<CComboField>();
        pCombo->SetSorted(c.m_bSorted);
        pCombo->Create(this, {rc.left, rc.top, rc.right, rc.top + nField}, c.m_nId, m_font, nList);
        pCombo->SetWindowText(c.m_strText);
        m_arrControls.push_back(std::move(pCombo));
        break;
      }
      case DialogControlKind::kEdit: {
        auto pField = std::make_unique<CComboField>();
        pField->SetDropButton(false);
        pField->Create(this, rc, c.m_nId, m_font);
        pField->SetWindowText(c.m_strText);
        m_arrControls.push_back(std::move(pField));
        break;
      }
    }
  }
  UpdateDefaultFrames(nullptr);
}

void CDialogWindow::DestroyWindow() {
  if (m_pFrame && m_pFrame->IsWindow()) {
    m_pFrame->DestroyWindow();
  } else {
    CWindow::DestroyWindow();
  }
}

// The frame asks this when it loses activation, to tell a dropped list from a real switch to
// another window.
bool CDialogWindow::HasDroppedList() const {
  for (const auto& p : m_arrControls) {
    auto* pCombo = dynamic_cast<CComboField*>(p.get());
    if (pCombo != nullptr && pCombo->GetDroppedState()) return true;
  }
  return false;
}

void CDialogWindow::DestroyDialogWindows() {
  if (m_pFrame && m_pFrame->IsWindow()) m_pFrame->DestroyWindow();
  // The qualified call ends this window alone, without the detour through the frame that the
  // override takes. The control objects are deleted only after the windows are gone.
  if (IsWindow()) CWindow::DestroyWindow();
  m_arrControls.clear();
  m_pFrame.reset();
}

CWindow* CDialogWindow::DefaultOwner() {
  // The window the learner is working in: a box over a dialog belongs to the
  // dialog, so the dialog is active again when the box goes.
  CWindow* pTop = CWindow::GetFocus();
  while (pTop != nullptr && pTop->GetParent() != nullptr) pTop = pTop->GetParent();
  return pTop != nullptr ? pTop : CDesktop::Get().GetMainWindow();
}

void CDialogWindow::GiveFocusBack(CWindow* pOldFocus, WindowHandle hOldFocus) {
  if (pOldFocus == nullptr || CWindow::GetFocus() != nullptr) return;
  // Only a window still in the main window's tree is known to be alive.
  CWindow* pMain = CDesktop::Get().GetMainWindow();
  if (pMain == nullptr) return;
  std::vector<CWindow*> arrTodo{pMain};
  while (!arrTodo.empty()) {
    CWindow* p = arrTodo.back();
    arrTodo.pop_back();
    // pOldFocus may point to a deleted window, so it is only compared until it is found in the
    // tree. The handle must match too, as a new window could have been allocated at the same
    // address.
    if (p == pOldFocus && p->Handle() == hOldFocus) {
      p->SetFocus();
      return;
    }
    arrTodo.insert(arrTodo.end(), p->Children().begin(), p->Children().end());
  }
}

// Returns the value given to EndDialog, or the loop's own result if the loop stopped without it,
// and -1 when the dialog could not run. The object can be run again later, as each run first
// clears windows and state left from before.
int CDialogWindow::DoModal(CWindow* pOwner) {
  // A dialog already on the screen cannot be run a second time over itself.
  if (!CDesktop::Exists() || m_bRunning) return -1;
  CDesktop& desktop = CDesktop::Get();
  if (pOwner == nullptr) pOwner = DefaultOwner();
  CWindow* pOldFocus = CWindow::GetFocus();
  const WindowHandle hOldFocus = pOldFocus != nullptr ? pOldFocus->Handle() : 0;
  DestroyDialogWindows();
  m_bEnded = false;
  m_nResult = 0;
  m_pLastFocus = nullptr;
  if (!CreateDialogWindows(pOwner)) {
    DestroyDialogWindows();
    return -1;
  }
  m_bRunning = true;
  // When OnInitDialog returns false, the focus stays where it put it. If it called EndDialog, both
  // the focus and the loop are skipped.
  if (OnInitDialog() && !m_bEnded) SetInitialFocus();
  if (!m_bEnded) {
    m_pFrame->ShowWindow(true);
    // A dialog waits for the learner, whatever the pointer showed before.
    CWindow::SetCursor(CursorShape::kArrow);
    m_bInModalLoop = true;
    const int nLoopResult = desktop.RunModalLoop(m_pFrame.get());
    m_bInModalLoop = false;
    if (!m_bEnded) m_nResult = nLoopResult;  // the program is quitting
  }
  // The windows go before the focus is handed back, because GiveFocusBack does nothing while some
  // window still has it.
  DestroyDialogWindows();
  m_bRunning = false;
  GiveFocusBack(pOldFocus, hOldFocus);
  return m_nResult;
}

void CDialogWindow::EndDialog(int nResult) {
  m_nResult = nResult;
  m_bEnded = true;
  // Outside the loop, as during OnInitDialog, there is nothing to stop, and DoModal sees m_bEnded
  // instead.
  if (m_bInModalLoop && m_pFrame) CDesktop::Get().EndModal(m_pFrame.get(), nResult);
}

CWindow* CDialogWindow::GetDlgItem(int nId) const {
  for (const auto& p : m_arrControls) {
    if (p->IsWindow() && p->GetDlgCtrlId() == nId) return p.get();
  }
  return nullptr;
}

// The order is that of the template, since CreateControls appends the controls as it reads them;
// hidden ones are left out.
std::vector<CWindow*> CDialogWindow::TabOrder() const {
  std::vector<CWindow*> arr;
  for (const auto& p : m_arrControls) {
    if (p->IsWindow() && p->IsVisible()) arr.push_back(p.get());
  }
  return arr;
}

void CDialogWindow::NextDlgCtrl(bool bPrevious) {
  const std::vector<CWindow*> arr = TabOrder();
  if (arr.empty()) return;
  const auto it = std::find(arr.begin(), arr.end(), CWindow::GetFocus());
  const int n = static_cast<int>(arr.size());
  // With the focus on none of the controls, the start is chosen so that the step lands on an end:
  // of three controls, forward gives (2 + 1) % 3 = 0 and backward (0 + 2) % 3 = 2. Adding n - 1
  // steps back without a negative remainder.
  int i = it == arr.end() ? (bPrevious ? 0 : n - 1) : static_cast<int>(it - arr.begin());
  i = (i + (bPrevious ? n - 1 : 1)) % n;
  GotoDlgCtrl(arr[static_cast<std::size_t>(i)]);
}

void CDialogWindow::GotoDlgCtrl(CWindow* pCtrl) {
  if (pCtrl == nullptr || !pCtrl->IsWindow()) return;
  pCtrl->SetFocus();
  if (auto* pCombo = dynamic_cast<CComboField*>(pCtrl)) pCombo->SelectAll();
}

void CDialogWindow::SetInitialFocus() {
  // A field to type into comes first; otherwise the first control.
  for (CWindow* p : TabOrder()) {
    if (dynamic_cast<CComboField*>(p) != nullptr) {
      GotoDlgCtrl(p);
      return;
    }
  }
  const std::vector<CWindow*> arr = TabOrder();
  if (!arr.empty()) {
    GotoDlgCtrl(arr.front());
  } else {
    // With no control to take it, the dialog itself holds the focus, and is remembered so that
    // RestoreFocus can return it here.
    SetFocus();
    m_pLastFocus = this;
  }
}

Rect CDialogWindow::GetWindowRect() const {
  if (!m_pFrame || !m_pFrame->IsWindow()) return {};
  return m_pFrame->GetWindowRect();
}

Rect CDialogWindow::GetCloseBoxRect() const {
  if (!m_pFrame || !m_pFrame->IsWindow()) return {};
  const Rect rc = m_pFrame->CloseBoxRect();
  if (rc.IsEmpty()) return {};
  const Point pt = m_pFrame->ClientToScreen({rc.left, rc.top});
  return {pt.x, pt.y, pt.x + rc.Width(), pt.y + rc.Height()};
}

// rcScreen is the outer rectangle of the frame. The client window is placed again inside it, in
// frame coordinates, so a new size reaches both windows.
void CDialogWindow::SetWindowPos(const Rect& rcScreen) {
  if (!m_pFrame || !m_pFrame->IsWindow()) return;
  m_pFrame->CWindow::SetWindowPos(rcScreen);
  // Without the qualifier this would call itself.
  CWindow::SetWindowPos(m_pFrame->ClientRectFor({rcScreen.Width(), rcScreen.Height()}));
  m_pFrame->Invalidate();
  Invalidate();
}

bool CDialogWindow::UpdateData(bool bSaveAndValidate) { return DoDataExchange(bSaveAndValidate); }

// The default exchanges nothing and succeeds, so OnOK of such a dialog ends it at once.
bool CDialogWindow::DoDataExchange(bool) { return true; }

bool CDialogWindow::OnInitDialog() {
  UpdateData(false);
  return true;
}

void CDialogWindow::OnOK() {
  // A failed validation keeps the dialog open, with the result not yet set.
  if (!UpdateData(true)) return;
  EndDialog(kIdOk);
}

void CDialogWindow::OnCancel() { EndDialog(kIdCancel); }

void CDialogWindow::OnCommand(int nCommand) {
  if (nCommand == kIdOk) {
    OnOK();
  } else if (nCommand == kIdCancel) {
    OnCancel();
  }
}

void CDialogWindow::SendCommand(int nId) { OnCommand(nId); }

void CDialogWindow::OnClose() { SendCommand(kIdCancel); }

void CDialogWindow::OnPaint(CPainter& dc) { dc.FillRect(GetClientRect(), kColor3dFace); }

void CDialogWindow::OnSetCursor() { SetCursor(CursorShape::kArrow); }

// A focused push button of this dialog comes before the default id, in step with the look that
// UpdateDefaultFrames gives it.
int CDialogWindow::GetDefaultId() const {
  auto* pButton = dynamic_cast<CPushButton*>(CWindow::GetFocus());
  if (pButton != nullptr && pButton->GetParent() == this) return pButton->GetDlgCtrlId();
  return m_nDefaultId;
}

void CDialogWindow::SetDefaultId(int nId) {
  m_nDefaultId = nId;
  UpdateDefaultFrames(CWindow::GetFocus());
}

void CDialogWindow::ControlFocused(CWindow* pCtrl) {
  m_pLastFocus = pCtrl;
  UpdateDefaultFrames(pCtrl);
}

void CDialogWindow::RestoreFocus() {
  // The frame can be activated before this window exists or after the dialog has ended; both cases
  // are left alone.
  if (!IsWindow() || m_bEnded) return;
  CWindow* pFocus = CWindow::GetFocus();
  for (CWindow* p = pFocus; p != nullptr; p = p->GetParent()) {
    if (p == this) return;  // already inside
  }
  const std::vector<CWindow*> arr = TabOrder();
  // The remembered pointer is looked up among the present visible controls before it is used. A
  // null, hidden or removed one leads to SetInitialFocus instead.
  if (m_pLastFocus == this || std::find(arr.begin(), arr.end(), m_pLastFocus) != arr.end()) {
    // Plain SetFocus, not GotoDlgCtrl, which would select all the text of a field again.
    m_pLastFocus->SetFocus();
  } else {
    SetInitialFocus();
  }
}

void CDialogWindow::UpdateDefaultFrames(CWindow* pFocus) {
  // A focused push button is the one Enter presses, and looks it.
  auto* pFocusButton = dynamic_cast<CPushButton*>(pFocus);
  if (pFocusButton != nullptr && pFocusButton->GetParent() != this) pFocusButton = nullptr;
  for (const auto& p : m_arrControls) {
    auto* pButton = dynamic_cast<CPushButton*>(p.get());
    if (pButton == nullptr) continue;
    const bool bDefault =
        pFocusButton != nullptr ? pButton == pFocusButton : pButton->GetDlgCtrlId() == m_nDefaultId;
    pButton->SetDefaultLook(bDefault);
  }
}

// Enter and Escape are only noted here; the command runs on the character or on the key's release,
// whichever comes first. Arrows move between controls only while a push button has the focus, so a
// field keeps them for its list.
bool CDialogWindow::HandleDialogKey(unsigned nVirtKey, bool bShift) {
  switch (nVirtKey) {
    case kVkReturn:
    case kVkEscape:
      m_nPendingKey = nVirtKey;
      return true;
    case kVkTab:
      NextDlgCtrl(bShift);
      return true;
    case kVkLeft:
    case kVkUp:
    case kVkRight:
    case kVkDown:
      if (dynamic_cast<CPushButton*>(CWindow::GetFocus()) == nullptr) return false;
      NextDlgCtrl(nVirtKey == kVkLeft || nVirtKey == kVkUp);
      return true;
    default:
      return false;
  }
}

bool CDialogWindow::HandleDialogChar(unsigned nChar) {
  const unsigned nKey = nChar == '\r' ? kVkReturn : nChar == 27 ? kVkEscape : 0;
  // Runs only for a key that also went down here. The '\r' of an Enter pressed in another window
  // finds no pending key and is dropped.
  if (nKey != 0 && nKey == m_nPendingKey) {
    // Cleared before the command runs, so that neither the key's release nor keys handled during a
    // message box can run it a second time.
    m_nPendingKey = 0;
    RunDialogKey(nKey);
    return true;
  }
  // Tab and the characters of keys pressed elsewhere are swallowed.
  return nKey != 0 || nChar == '\t';
}

bool CDialogWindow::HandleDialogKeyUp(unsigned nVirtKey) {
  // Covers a key whose character did not arrive; after HandleDialogChar has run the command, the
  // pending key is 0 and nothing matches.
  if (nVirtKey == 0 || nVirtKey != m_nPendingKey) return false;
  m_nPendingKey = 0;
  RunDialogKey(nVirtKey);
  return true;
}

void CDialogWindow::RunDialogKey(unsigned nVirtKey) {
  SendCommand(nVirtKey == kVkReturn ? GetDefaultId() : kIdCancel);
}

void CDialogWindow::OnKeyDown(unsigned nVirtKey, unsigned nRepeat) {
  // Shift is followed through its own key messages, because HandleDialogKey needs it to choose the
  // direction of Tab.
  if (nVirtKey == kVkShift) m_bShiftDown = true;
  if (!HandleDialogKey(nVirtKey, m_bShiftDown)) CWindow::OnKeyDown(nVirtKey, nRepeat);
}

void CDialogWindow::OnKeyUp(unsigned nVirtKey) {
  if (nVirtKey == kVkShift) m_bShiftDown = false;
  if (!HandleDialogKeyUp(nVirtKey)) CWindow::OnKeyUp(nVirtKey);
}

void CDialogWindow::OnChar(unsigned nChar) {
  if (!HandleDialogChar(nChar)) CWindow::OnChar(nChar);
}
