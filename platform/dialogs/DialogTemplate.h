#pragma once
// A dialog template as the resources hold it: style, caption, size and
// control rectangles in dialog units, and the dialog font.
//
// The size is the size of the client area; a caption bar and a frame are
// added around it when the style asks for them. Controls are created in the
// order they are listed, which is also the Tab order.
#include <string>
#include <vector>

#include "../gfx/CTextFont.h"
#include "../gfx/Geometry.h"

enum class DialogControlKind {
  kPushButton,
  kDefPushButton,  // the default button (Enter presses it)
  kComboDropDown,  // editable drop-down list (edit field + list)
  kEdit,           // one-line edit field; the template's height is the field's
};

struct DialogControlTemplate {
  DialogControlKind m_kind = DialogControlKind::kPushButton;
  int m_nId = 0;
  std::string m_strText;  // GBK
  // x, y, x + cx, y + cy in dialog units. For a drop-down list the height is
  // that of the field and the dropped list together, as the platform has it.
  Rect m_rcUnits;
  bool m_bAutoHScroll = false;
  bool m_bVScroll = false;
  bool m_bSorted = false;
};

struct DialogTemplate {
  int m_nResourceId = 0;
  bool m_bCaption = false;     // WS_CAPTION
  bool m_bSysMenu = false;     // WS_SYSMENU: a close box in the caption
  bool m_bModalFrame = false;  // DS_MODALFRAME
  bool m_bCentered = false;    // DS_CENTER: centred on the screen
  bool m_bTopmost = false;     // WS_EX_TOPMOST: above every window, topmost ones included
  std::string m_strCaption;    // GBK
  Rect m_rcUnits;              // position and size (of the client area) in dialog units
  FontFace m_fontFace = FontFace::kSong;
  int m_nFontPoints = 9;
  std::vector<DialogControlTemplate> m_arrControls;
};
