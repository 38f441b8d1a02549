/*
 * Builds the dialog templates in code. One function per dialog fills in its number, frame flags,
 * size, font and controls, passing captions and button texts through gbk::Text. AllDialogs calls
 * those functions once, on first use, and returns the same list from then on.
 */
#include "DialogTemplates.h"

#include "../platform/gfx/CGbk.h"

namespace resources::detail {

namespace {

// These two are the standard Windows numbers for OK and Cancel.
constexpr int kIdOk = 1;
constexpr int kIdCancel = 2;
constexpr int kIdUserNameList = 1012;

// x, y, cx, cy in dialog units, as templates give them.
Rect Units(int x, int y, int cx, int cy) { return {x, y, x + cx, y + cy}; }

DialogControlTemplate Button(DialogControlKind kind, int nId, std::u8string_view text, Rect rc) {
  DialogControlTemplate c;
  c.m_kind = kind;
  c.m_nId = nId;
  c.m_strText = gbk::Text(text);
  c.m_rcUnits = rc;
  return c;
}

// 133: the user-name dialog.
DialogTemplate UserName() {
  DialogTemplate t;
  t.m_nResourceId = 133;
  t.m_bCaption = true;
  t.m_bSysMenu = true;
  t.m_bModalFrame = true;
  t.m_bCentered = true;
  t.m_strCaption = gbk::Text(u8"Dactyra !!!");
  t.m_rcUnits = Units(0, 0, 153, 64);
  t.m_fontFace = FontFace::kTimes;
  t.m_nFontPoints = 14;
  // Units turns position and size into edges: 61, 45, 25, 12 becomes left 61, top 45, right 86,
  // bottom 57.
  t.m_arrControls.push_back(Button(DialogControlKind::kPushButton, kIdOk, u8"OK", Units(61, 45, 25, 12)));
  DialogControlTemplate list;
  list.m_kind = DialogControlKind::kComboDropDown;
  list.m_nId = kIdUserNameList;
  // The bottom edge, 30 + 75 = 105, lies below the 64-unit dialog. In a Windows drop-down combo
  // box the template height takes in the opened list.
  list.m_rcUnits = Units(25, 30, 104, 75);
  list.m_bAutoHScroll = true;
  list.m_bVScroll = true;
  list.m_bSorted = false;
  t.m_arrControls.push_back(list);
  return t;
}

// 134: the lesson-finished box: no caption, no controls.
DialogTemplate LessonFinished() {
  DialogTemplate t;
  t.m_nResourceId = 134;
  t.m_bCentered = true;
  t.m_rcUnits = Units(0, 0, 165, 77);
  t.m_fontFace = FontFace::kTimes;
  t.m_nFontPoints = 10;
  return t;
}

// 276: the welcome dialog.
DialogTemplate Welcome() {
  DialogTemplate t;
  t.m_nResourceId = 276;
  t.m_bCentered = true;
  t.m_rcUnits = Units(0, 0, 286, 185);
  t.m_fontFace = FontFace::kSong;
  t.m_nFontPoints = 12;
  t.m_arrControls.push_back(Button(DialogControlKind::kDefPushButton, kIdOk, u8"开始练习", Units(148, 167, 52, 15)));
  t.m_arrControls.push_back(Button(DialogControlKind::kPushButton, kIdCancel, u8"退出", Units(216, 167, 52, 15)));
  return t;
}

// 301: the about box.
DialogTemplate About() {
  DialogTemplate t;
  t.m_nResourceId = 301;
  t.m_bCaption = true;
  t.m_bSysMenu = true;
  t.m_bModalFrame = true;
  t.m_strCaption = gbk::Text(u8"简介");
  // Centring is left at the template's default here, while the other three dialogs switch it on.
  t.m_rcUnits = Units(0, 0, 259, 151);
  t.m_fontFace = FontFace::kSong;
  t.m_nFontPoints = 10;
  // This button carries kIdOk, although the welcome dialog's button with the same text carries
  // kIdCancel.
  t.m_arrControls.push_back(Button(DialogControlKind::kDefPushButton, kIdOk, u8"退出", Units(212, 129, 34, 15)));
  return t;
}

}  // namespace

const std::vector<DialogTemplate>& AllDialogs() {
  // FindDialog hands out pointers into this vector, so it must not change once built.
  static const std::vector<DialogTemplate> dialogs{UserName(), LessonFinished(), Welcome(), About()};
  return dialogs;
}

}  // namespace resources::detail
