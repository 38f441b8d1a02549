/*
 * Joins an edit buffer, a vector of strings and a popup list into one control. Input changes
 * m_edit or m_nCurSel, and then ScrollToCaret, UpdateCaret and Invalidate run in that order,
 * because the caret's place depends on the scroll offset. Choose is the path for a string taken
 * from the list, TextChanged the path for typed edits, which drop the choice. While the list
 * shows, the field holds the focus and the mouse capture and passes mouse events to
 * MouseWhileDropped in screen coordinates. Keys the field does not use go to the parent dialog
 * first, then to CWindow.
 */
#include "CComboField.h"

#include <algorithm>
#include <cstdlib>

#include "../core/CDesktop.h"
#include "../core/Keys.h"
#include "../gfx/CFontEngine.h"
#include "../gfx/CGbk.h"
#include "CComboList.h"
#include "CDialogWindow.h"

namespace {

constexpr int kBorder = 2;         // the sunken edge
constexpr int kButtonWidth = 16;   // the drop button, as wide as a scroll bar
constexpr int kTextPad = 1;        // between the border and the first character
constexpr Color kFieldBackground = Rgb(0xFF, 0xFF, 0xFF);
constexpr Color kText = Rgb(0x00, 0x00, 0x00);
constexpr Color kHighlight = Rgb(0x00, 0x00, 0x80);
constexpr Color kHighlightText = Rgb(0xFF, 0xFF, 0xFF);

// Four rows, each a pixel shorter at both ends: 7, 5, 3 and 1 pixels wide. nShift moves the arrow
// right and down for the pressed look.
void DrawDownArrow(CPainter& dc, const Rect& rc, int nShift) {
  const int cx = rc.left + rc.Width() / 2 + nShift;
  const int cy = rc.top + rc.Height() / 2 + nShift;
  for (int i = 0; i < 4; ++i) dc.FillRect({cx - 3 + i, cy - 2 + i, cx + 4 - i, cy - 1 + i}, kText);
}

}  // namespace

CComboField::CComboField() = default;

CComboField::~CComboField() {
  // The list popup goes first: it draws from our strings.
  if (m_pList && m_pList->IsWindow()) m_pList->DestroyWindow();
}

// Font and list height are stored before the window exists, so handlers that run during creation
// already find them.
bool CComboField::Create(CWindow* pParent, const Rect& rc, int nId, const CTextFont& font, int nDroppedHeight) {
  m_font = font;
  m_nDroppedHeight = nDroppedHeight;
  return CreateChild(pParent, rc, nId);
}

void CComboField::DestroyWindow() {
  // Closing the list first also gives back the mouse capture while the field's own window still
  // exists.
  ShowDropDown(false);
  CWindow::DestroyWindow();
}

void CComboField::OnDestroy() {
  if (m_pList && m_pList->IsWindow()) m_pList->DestroyWindow();
  if (m_bFocused) DestroyCaret();
  m_bFocused = false;
  CWindow::OnDestroy();
}

// A sorted insert relies on the strings already being in order, since SetSorted sets the flag
// without sorting what is there. Strings that differ in case alone count as equal, and the new one
// goes behind the old.
int CComboField::AddString(const std::string& gbk) {
  auto it = m_arrItems.end();
  if (m_bSorted) {
    const std::string key = gbk::LowerCase(gbk);
    it = std::upper_bound(m_arrItems.begin(), m_arrItems.end(), key,
                          [](const std::string& k, const std::string& item) { return k < gbk::LowerCase(item); });
  }
  const int nIndex = static_cast<int>(it - m_arrItems.begin());
  m_arrItems.insert(it, gbk);
  // Keeps the choice on the same string: with index 2 chosen, an insert at 1 makes it 3. No choice
  // (-1) is below every index and stays.
  if (m_nCurSel >= nIndex) ++m_nCurSel;
  if (m_pList && m_pList->IsWindow()) m_pList->Invalidate();
  return nIndex;
}

std::string CComboField::GetLBText(int nIndex) const {
  if (nIndex < 0 || nIndex >= GetCount()) return {};
  return m_arrItems[static_cast<std::size_t>(nIndex)];
}

void CComboField::ResetContent() {
  // The list reads m_arrItems through Items(), so it closes before the strings go. The text in the
  // field stays.
  ShowDropDown(false);
  m_arrItems.clear();
  m_nCurSel = -1;
}

void CComboField::SetCurSel(int nIndex) {
  // Any index out of range acts like -1.
  if (nIndex < 0 || nIndex >= GetCount()) {
    m_nCurSel = -1;
    return;
  }
  Choose(nIndex);
}

// nIndex must be valid; the callers check or clamp it. The scroll offset belongs to the old text,
// so it returns to 0 before ScrollToCaret works out the new one.
void CComboField::Choose(int nIndex) {
  m_nCurSel = nIndex;
  m_edit.SetText(m_arrItems[static_cast<std::size_t>(nIndex)]);
  m_nScrollX = 0;
  m_edit.SelectAll();
  ScrollToCaret();
  UpdateCaret();
  Invalidate();
}

void CComboField::SetWindowText(const std::string& gbk) {
  m_edit.SetText(gbk);
  // A lead byte typed before the text was replaced must not pair with a byte typed after it.
  m_nPendingLead = 0;
  m_nScrollX = 0;
  ScrollToCaret();
  UpdateCaret();
  Invalidate();
}

void CComboField::SelectAll() {
  m_edit.SelectAll();
  ScrollToCaret();
  UpdateCaret();
  Invalidate();
}

int CComboField::GetItemHeight() const { return CFontEngine::Instance().LineHeight(m_font) + 2; }

// --- geometry ---

Rect CComboField::ButtonRect() const {
  const Rect rc = GetClientRect().Deflate(kBorder);
  // Without a button this is an empty rectangle at the right edge. EditRect then reaches to the
  // border, and the other code needs no special case.
  if (!m_bDropButton) return {rc.right, rc.top, rc.right, rc.bottom};
  return {std::max(rc.left, rc.right - kButtonWidth), rc.top, rc.right, rc.bottom};
}

Rect CComboField::EditRect() const {
  // In a client area 100 pixels wide the border leaves 2 to 98, the button takes 82 to 98 and the
  // text 2 to 82.
  const Rect rc = GetClientRect().Deflate(kBorder);
  return {rc.left, rc.top, std::max(rc.left, ButtonRect().left), rc.bottom};
}

// Measures the text before nByte and takes off the scroll offset, so the result can lie left or
// right of EditRect. nByte is clamped to the text and should be a character boundary.
int CComboField::TextX(int nByte) const {
  const std::string& text = m_edit.GetText();
  const std::string_view prefix(text.data(), static_cast<std::size_t>(std::clamp(nByte, 0, static_cast<int>(text.size()))));
  return EditRect().left + kTextPad + CFontEngine::Instance().TextWidth(m_font, prefix) - m_nScrollX;
}

// The reverse of TextX: it walks the character boundaries and keeps the nearest one, the left one
// on a tie. In a first character 8 pixels wide, a click 3 pixels in lands before it and one 5
// pixels in lands after it. Only boundaries from NextBoundary are tried, so the caret cannot land
// inside a double-byte character.
int CComboField::ByteAtX(int x) const {
  const int nLength = static_cast<int>(m_edit.GetText().size());
  int nBest = 0;
  int nBestDistance = std::abs(TextX(0) - x);
  for (int i = m_edit.NextBoundary(0); i <= nLength && i > nBest; i = m_edit.NextBoundary(i)) {
    const int nDistance = std::abs(TextX(i) - x);
    if (nDistance < nBestDistance) {
      nBest = i;
      nBestDistance = nDistance;
    }
    // The end of the text is the last candidate; stopping here does not rely on what NextBoundary
    // returns beyond it.
    if (i == nLength) break;
  }
  return nBest;
}

void CComboField::ScrollToCaret() {
  const Rect rc = EditRect();
  const int nVisible = std::max(1, rc.Width() - 2 * kTextPad);
  const std::string& text = m_edit.GetText();
  CFontEngine& engine = CFontEngine::Instance();
  const int nCaretX = engine.TextWidth(m_font, std::string_view(text.data(), static_cast<std::size_t>(m_edit.GetCaret())));
  // Like the platform's edit field: a jump of a third of the width, so typing
  // at the end does not scroll on every character.
  if (nCaretX - m_nScrollX > nVisible) m_nScrollX = nCaretX - nVisible + nVisible / 3;
  // Moving left also jumps by a third: with 90 visible pixels, an offset of 60 and the caret at
  // 50, the new offset is 50 - 30 = 20.
  if (nCaretX < m_nScrollX) m_nScrollX = std::max(0, nCaretX - nVisible / 3);
  const int nTextWidth = engine.TextWidth(m_font, text);
  // Deleting text can leave the offset too large. With 100 pixels of text and 90 visible it is
  // held to 11, where the extra pixel keeps a caret at the end in view.
  m_nScrollX = std::clamp(m_nScrollX, 0, std::max(0, std::max(nTextWidth, nCaretX) - nVisible + 1));
}

void CComboField::UpdateCaret() {
  // The caret exists only between OnSetFocus and OnKillFocus, so changes made from code without
  // the focus must not move it.
  if (!m_bFocused || !IsWindow()) return;
  const Rect rc = EditRect();
  const int nHeight = CFontEngine::Instance().LineHeight(m_font);
  const int x = std::clamp(TextX(m_edit.GetCaret()), rc.left, std::max(rc.left, rc.right - 1));
  SetCaretPos(x, rc.top + (rc.Height() - nHeight) / 2);
}

void CComboField::TextChanged() {
  // Typed text is no choice, even when it equals a string of the list. Step and ShowDropDown look
  // for an equal string themselves when the index is -1.
  m_nCurSel = -1;
  ScrollToCaret();
  UpdateCaret();
  Invalidate();
}

// --- painting ---

void CComboField::OnPaint(CPainter& dc) {
  const Rect rcClient = GetClientRect();
  const Rect rcEdit = EditRect();
  dc.FillRect(rcClient, kFieldBackground);
  const std::string& text = m_edit.GetText();
  const int nLineHeight = CFontEngine::Instance().LineHeight(m_font);
  const int y = rcEdit.top + (rcEdit.Height() - nLineHeight) / 2;
  dc.TextOut(TextX(0), y, text, m_font, kText);
  // The selected part is drawn a second time over the plain text. Without the focus the selection
  // stays in the buffer but is not shown.
  if (m_bFocused && m_edit.HasSelection()) {
    const int nStart = m_edit.SelectionStart();
    const int nEnd = m_edit.SelectionEnd();
    const int x0 = TextX(nStart);
    const int x1 = TextX(nEnd);
    dc.FillRect(Rect{x0, y, x1, y + nLineHeight}.Intersect(rcEdit), kHighlight);
    dc.TextOut(x0, y, std::string_view(text).substr(static_cast<std::size_t>(nStart), static_cast<std::size_t>(nEnd - nStart)),
               m_font, kHighlightText);
  }
  // Whatever scrolled out of the text area is covered by the frame and the button.
  dc.FillRect({rcClient.left, rcClient.top, rcEdit.left + kTextPad, rcClient.bottom}, kFieldBackground);
  dc.DrawEdge(rcClient, kEdgeSunkenOuter | kEdgeSunkenInner);
  if (!m_bDropButton) return;
  const Rect rcButton = ButtonRect();
  dc.FillRect(rcButton, kColor3dFace);
  // The pressed look needs both the held button and an open list, so it ends as soon as the list
  // closes.
  const bool bPressed = m_bButtonDown && GetDroppedState();
  if (bPressed) {
    dc.FillRect({rcButton.left, rcButton.top, rcButton.right, rcButton.top + 1}, kColor3dShadow);
    dc.FillRect({rcButton.left, rcButton.top, rcButton.left + 1, rcButton.bottom}, kColor3dShadow);
    dc.FillRect({rcButton.left, rcButton.bottom - 1, rcButton.right, rcButton.bottom}, kColor3dShadow);
    dc.FillRect({rcButton.right - 1, rcButton.top, rcButton.right, rcButton.bottom}, kColor3dShadow);
  } else {
    dc.DrawEdge(rcButton, kEdgeRaisedOuter | kEdgeRaisedInner);
  }
  DrawDownArrow(dc, rcButton, bPressed ? 1 : 0);
}

// --- the list ---

bool CComboField::GetDroppedState() const { return m_pList && m_pList->IsWindow(); }

Rect CComboField::GetDroppedRect() const {
  const Rect rcField = GetScreenRect();
  const int nItem = GetItemHeight();
  const int nRows = std::max(1, GetCount());
  // With rows of 16 pixels, 10 strings and a dropped height of 100, the smaller of 162 and 100 is
  // taken and then cut to six rows: 96 + 2 = 98. An empty list, or a dropped height of 0, still
  // gives one row.
  int nHeight = std::min(nRows * nItem + 2, std::max(m_nDroppedHeight, nItem + 2));
  // Whole rows only.
  nHeight = std::max(nItem, (nHeight - 2) / nItem * nItem) + 2;
  Rect rc{rcField.left, rcField.bottom, rcField.right, rcField.bottom + nHeight};
  // The list goes above the field only when it would pass the bottom of the screen and fits above;
  // otherwise it stays below.
  if (CDesktop::Exists() && rc.bottom > CDesktop::Get().ScreenHeight() && rcField.top - nHeight >= 0)
    rc = {rcField.left, rcField.top - nHeight, rcField.right, rcField.top};
  return rc;
}

void CComboField::ShowDropDown(bool bShow) {
  // A call that asks for the present state does nothing, so callers need not check first. It also
  // means that the closing branch runs only with an open list, where m_pList is not null.
  if (bShow == GetDroppedState() || (bShow && !m_bDropButton)) return;
  if (bShow) {
    if (!IsWindow()) return;
    if (!m_pList) m_pList = std::make_unique<CComboList>(*this);
    CWindow* pTop = this;
    while (pTop->GetParent() != nullptr) pTop = pTop->GetParent();
    // The highlight starts on the choice or, after typing, on the first string exactly equal to
    // the text, case included.
    int nHot = m_nCurSel;
    if (nHot < 0) {
      const auto it = std::find(m_arrItems.begin(), m_arrItems.end(), m_edit.GetText());
      if (it != m_arrItems.end()) nHot = static_cast<int>(it - m_arrItems.begin());
    }
    if (!m_pList->Open(GetDroppedRect(), pTop, nHot)) return;
    // The field keeps the focus and takes every mouse event while the list shows.
    SetCapture();
  } else {
    m_pList->DestroyWindow();
    // Something else may have taken the capture meanwhile, and then it is not ours to release.
    if (GetCapture() == this) ReleaseCapture();
    m_bButtonDown = false;
    m_bOpenedByPress = false;
  }
  InvalidateRect(ButtonRect());
}

void CComboField::OnListChoice(int nIndex) {
  // The list closes before the choice is made. An index of -1, as Enter gives when no row is
  // highlighted, closes it and changes nothing else.
  ShowDropDown(false);
  if (nIndex >= 0 && nIndex < GetCount()) Choose(nIndex);
}

void CComboField::Step(int nDelta) {
  if (m_arrItems.empty()) return;
  int nFrom = m_nCurSel;
  // The mouse can move the highlight without choosing, so an open list counts from its highlighted
  // row rather than from the last choice.
  if (GetDroppedState() && m_pList->GetHotItem() >= 0) nFrom = m_pList->GetHotItem();
  if (nFrom < 0) {
    const auto it = std::find(m_arrItems.begin(), m_arrItems.end(), m_edit.GetText());
    nFrom = it != m_arrItems.end() ? static_cast<int>(it - m_arrItems.begin()) : -1;
  }
  // With no starting point either direction takes the first string. At the ends the step stops: in
  // a list of 5, Down from index 4 stays at 4.
  const int nTo = nFrom < 0 ? 0 : std::clamp(nFrom + nDelta, 0, GetCount() - 1);
  Choose(nTo);
  if (GetDroppedState()) m_pList->SetHotItem(nTo);
}

// The points are in screen coordinates because list and field are separate windows. A press on a
// row highlights it and the release chooses it, so pressing the button, dragging into the list and
// letting go chooses in one movement.
void CComboField::MouseWhileDropped(Point ptScreen, bool bDown, bool bUp) {
  const bool bOnButton = GetClientRect().Contains(ScreenToClient(ptScreen)) &&
                         ButtonRect().Contains(ScreenToClient(ptScreen));
  const int nItem = m_pList->ItemAt(ptScreen);
  if (bDown) {
    m_bOpenedByPress = false;
    if (m_pList->GetScreenRect().Contains(ptScreen)) {
      // The scroll bar gets the press first; a row is highlighted only when the bar did not take
      // it.
      if (!m_pList->PressScrollBar(ptScreen) && nItem >= 0) m_pList->SetHotItem(nItem);
      return;
    }
    // A press anywhere else closes the list; on the button it only does that.
    ShowDropDown(false);
    return;
  }
  if (nItem >= 0) m_pList->SetHotItem(nItem);
  if (bUp) {
    // The release that ends the opening press must not choose a row while the pointer is still on
    // the button. Away from the rows it leaves the list open and only lets the button up.
    if (nItem >= 0 && !(m_bOpenedByPress && bOnButton)) {
      OnListChoice(nItem);
      return;
    }
    m_bOpenedByPress = false;
    if (m_bButtonDown) {
      m_bButtonDown = false;
      InvalidateRect(ButtonRect());
    }
  }
}

// --- mouse ---

void CComboField::OnSetCursor() {
  if (!GetDroppedState()) SetCursor(CursorShape::kIBeam);
}

void CComboField::OnLButtonDown(unsigned, Point pt) {
  if (GetDroppedState()) {
    MouseWhileDropped(ClientToScreen(pt), true, false);
    return;
  }
  // Taking the focus first creates the caret that UpdateCaret places further down.
  if (GetFocus() != this) SetFocus();
  if (ButtonRect().Contains(pt)) {
    m_bButtonDown = true;
    ShowDropDown(true);
    m_bOpenedByPress = true;
    return;
  }
  m_edit.SetCaret(ByteAtX(pt.x));
  m_bSelecting = true;
  // With the capture, a drag that leaves the field still extends the selection, and the release
  // still arrives.
  SetCapture();
  ScrollToCaret();
  UpdateCaret();
  Invalidate();
}

// The second press of a quick pair arrives as a double click; treating it as a plain press keeps
// it from being lost.
void CComboField::OnLButtonDblClk(unsigned nFlags, Point pt) { OnLButtonDown(nFlags, pt); }

void CComboField::OnMouseMove(unsigned, Point pt) {
  if (GetDroppedState()) {
    MouseWhileDropped(ClientToScreen(pt), false, false);
    return;
  }
  if (!m_bSelecting) return;
  // The second argument keeps the selection's other end where the press put it.
  m_edit.SetCaret(ByteAtX(pt.x), true);
  ScrollToCaret();
  UpdateCaret();
  Invalidate();
}

void CComboField::OnLButtonUp(unsigned, Point pt) {
  if (GetDroppedState()) {
    MouseWhileDropped(ClientToScreen(pt), false, true);
    return;
  }
  if (m_bSelecting) {
    m_bSelecting = false;
    if (GetCapture() == this) ReleaseCapture();
  }
}

// --- keyboard ---

void CComboField::OnKeyDown(unsigned nVirtKey, unsigned nRepeat) {
  // Cases that return are finished; those that break are caret movements and share the redraw at
  // the end. The state of the list is read once, before any case can change it.
  const bool bDropped = GetDroppedState();
  switch (nVirtKey) {
    case kVkShift:
      m_bShiftDown = true;
      return;
    case kVkMenu:
      m_bAltDown = true;
      return;
    case kVkBack:
      // The choice is forgotten only when the buffer reports a change.
      if (m_edit.Backspace()) TextChanged();
      return;
    case kVkDelete:
      if (m_edit.Delete()) TextChanged();
      return;
    case kVkLeft:
      m_edit.MoveLeft(m_bShiftDown);
      break;
    case kVkRight:
      m_edit.MoveRight(m_bShiftDown);
      break;
    case kVkHome:
      m_edit.MoveHome(m_bShiftDown);
      break;
    case kVkEnd:
      m_edit.MoveEnd(m_bShiftDown);
      break;
    case kVkF4:
      // Alt+F4 is the window's, not the list's.
      if (!m_bAltDown) ShowDropDown(!bDropped);
      return;
    case kVkUp:
    case kVkDown:
      if (m_bAltDown) {
        ShowDropDown(!bDropped);
      } else {
        Step(nVirtKey == kVkUp ? -1 : 1);
      }
      return;
    case kVkReturn:
      if (bDropped) {
        // Enter takes the highlighted string and closes the list; it does not
        // press the dialog's button.
        OnListChoice(m_pList->GetHotItem());
        return;
      }
      [[fallthrough]];
    // An open list takes Esc for itself. With the list closed, Enter and Esc fall through to the
    // dialog.
    case kVkEscape:
      if (bDropped) {
        ShowDropDown(false);
        return;
      }
      [[fallthrough]];
    default:
      // Tab is about to move the focus, so the list closes before the dialog sees the key.
      if (nVirtKey == kVkTab) ShowDropDown(false);
      if (auto* pDlg = dynamic_cast<CDialogWindow*>(GetParent())) {
        if (pDlg->HandleDialogKey(nVirtKey, m_bShiftDown)) return;
      }
      CWindow::OnKeyDown(nVirtKey, nRepeat);
      return;
  }
  // A caret movement.
  ScrollToCaret();
  UpdateCaret();
  Invalidate();
}

void CComboField::OnKeyUp(unsigned nVirtKey) {
  // The flags are cleared before the dialog gets the key, since it may consume the event.
  if (nVirtKey == kVkShift) m_bShiftDown = false;
  if (nVirtKey == kVkMenu) m_bAltDown = false;
  if (auto* pDlg = dynamic_cast<CDialogWindow*>(GetParent())) {
    if (pDlg->HandleDialogKeyUp(nVirtKey)) return;
  }
  CWindow::OnKeyUp(nVirtKey);
}

void CComboField::OnChar(unsigned nChar) {
  nChar &= 0xFF;
  if (nChar < 0x20 || nChar == 0x7F) {
    m_nPendingLead = 0;
    // Backspace was handled as a key; Enter and Esc belong to the dialog.
    if (auto* pDlg = dynamic_cast<CDialogWindow*>(GetParent())) pDlg->HandleDialogChar(nChar);
    return;
  }
  // This test comes before the one for lead bytes because a trail byte can lie in the lead range
  // too. 0xC4 waits, and 0xE3 after it completes one character instead of starting another.
  if (m_nPendingLead != 0) {
    const std::string pair{static_cast<char>(m_nPendingLead), static_cast<char>(nChar)};
    m_nPendingLead = 0;
    // A lead byte followed by no trail is no character: it is dropped, and
    // the byte that came is typed on its own.
    if (gbk::IsTrailByte(static_cast<unsigned char>(nChar))) {
      InsertTyped(pair);
      return;
    }
  }
  if (gbk::IsLeadByte(static_cast<unsigned char>(nChar))) {
    // A double-byte character arrives as two character messages.
    m_nPendingLead = nChar;
    return;
  }
  if (nChar == 0xFF) return;  // not a GBK character
  InsertTyped(std::string(1, static_cast<char>(nChar)));
}

void CComboField::OnTextInput(const std::string& gbk) {
  // Input-method text arrives as a whole string, so a lead byte still waiting has no partner in
  // it.
  m_nPendingLead = 0;
  InsertTyped(gbk);
}

void CComboField::InsertTyped(const std::string& gbk) {
  if (gbk.empty()) return;
  // With a limit of 10 and 9 bytes in the field there is room for 1: a letter fits, a double-byte
  // character does not. If 2 of those bytes are selected the room is 3. Text set by SetWindowText
  // is not held to the limit, so the room can be negative, and then nothing is taken.
  if (m_nLimit > 0) {
    // Room for what replaces the selection, cut at a character's end.
    const int nRoom = m_nLimit - static_cast<int>(m_edit.GetText().size()) + m_edit.SelectionEnd() - m_edit.SelectionStart();
    std::size_t nTake = 0;
    while (nTake < gbk.size()) {
      const std::size_t nChar = gbk::IsLeadByte(static_cast<unsigned char>(gbk[nTake])) && nTake + 1 < gbk.size() ? 2 : 1;
      if (static_cast<int>(nTake + nChar) > nRoom) break;
      nTake += nChar;
    }
    // Returning before Insert keeps the selected text when nothing fits.
    if (nTake == 0) return;
    m_edit.Insert(std::string_view(gbk).substr(0, nTake));
    TextChanged();
    return;
  }
  m_edit.Insert(gbk);
  TextChanged();
}

void CComboField::OnSetFocus(CWindow* pOldFocus) {
  // The flag is set and the caret created before UpdateCaret, which does nothing without the
  // focus.
  m_bFocused = true;
  CreateCaret(1, CFontEngine::Instance().LineHeight(m_font));
  UpdateCaret();
  ShowCaret();
  Invalidate();
  if (auto* pDlg = dynamic_cast<CDialogWindow*>(GetParent())) pDlg->ControlFocused(this);
  CWindow::OnSetFocus(pOldFocus);
}

void CComboField::OnKillFocus(CWindow* pNewFocus) {
  ShowDropDown(false);
  m_bFocused = false;
  // The release of a held Shift or Alt may go to another window, so both flags are cleared here.
  // Otherwise the keys would seem held when the focus returns.
  m_bShiftDown = m_bAltDown = false;
  m_nPendingLead = 0;
  DestroyCaret();
  Invalidate();
  CWindow::OnKillFocus(pNewFocus);
}
