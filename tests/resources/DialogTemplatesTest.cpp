// The four dialog templates: style, caption, size, font and controls.
#include <gtest/gtest.h>

#include "CGbk.h"
#include "CResourceRegistry.h"

namespace {

// Checks the registry's dialog templates against a table of expected rows. The first test looks
// each row up by its number and compares flags, caption, size and font, then the controls by
// position. The second covers flags of the drop-down in dialog 133 that the rows have no field
// for.
struct ControlCase {
  DialogControlKind m_kind;
  int m_nId;
  const char8_t* m_szText;
  Rect m_rc;  // x, y, x + cx, y + cy
};

struct DialogCase {
  int m_nId;
  bool m_bCaption, m_bSysMenu, m_bModalFrame, m_bCentered;
  const char8_t* m_szCaption;
  int m_nWidth, m_nHeight;
  FontFace m_face;
  int m_nPoints;
  std::vector<ControlCase> m_arrControls;
};

// Controls stand in template order, since they are compared by index. Rectangles hold edges, not
// sizes: the OK button of 133 is 86 - 61 = 25 units wide and 57 - 45 = 12 high.
const DialogCase kDialogs[] = {
    {133, true, true, true, true, u8"Dactyra !!!", 153, 64, FontFace::kTimes, 14,
     {{DialogControlKind::kPushButton, 1, u8"OK", {61, 45, 86, 57}},
      {DialogControlKind::kComboDropDown, 1012, u8"", {25, 30, 129, 105}}}},
    {134, false, false, false, true, u8"", 165, 77, FontFace::kTimes, 10, {}},
    {276, false, false, false, true, u8"", 286, 185, FontFace::kSong, 12,
     {{DialogControlKind::kDefPushButton, 1, u8"开始练习", {148, 167, 200, 182}},
      {DialogControlKind::kPushButton, 2, u8"退出", {216, 167, 268, 182}}}},
    {301, true, true, true, false, u8"简介", 259, 151, FontFace::kSong, 10,
     {{DialogControlKind::kDefPushButton, 1, u8"退出", {212, 129, 246, 144}}}},
};

TEST(DialogTemplates, MatchTheirDescriptions) {
  for (const DialogCase& d : kDialogs) {
    const DialogTemplate* t = resources::FindDialog(d.m_nId);
    ASSERT_NE(t, nullptr) << d.m_nId;
    EXPECT_EQ(t->m_nResourceId, d.m_nId);
    EXPECT_EQ(t->m_bCaption, d.m_bCaption) << d.m_nId;
    EXPECT_EQ(t->m_bSysMenu, d.m_bSysMenu) << d.m_nId;
    EXPECT_EQ(t->m_bModalFrame, d.m_bModalFrame) << d.m_nId;
    EXPECT_EQ(t->m_bCentered, d.m_bCentered) << d.m_nId;
    EXPECT_EQ(t->m_strCaption, gbk::Text(d.m_szCaption)) << d.m_nId;
    // Only the size is compared; the template's left and top are left open.
    EXPECT_EQ(t->m_rcUnits.Width(), d.m_nWidth) << d.m_nId;
    EXPECT_EQ(t->m_rcUnits.Height(), d.m_nHeight) << d.m_nId;
    EXPECT_EQ(t->m_fontFace, d.m_face) << d.m_nId;
    EXPECT_EQ(t->m_nFontPoints, d.m_nPoints) << d.m_nId;
    // A differing count has to end the test here, because the loop below indexes the template's
    // controls by the row's count.
    ASSERT_EQ(t->m_arrControls.size(), d.m_arrControls.size()) << d.m_nId;
    for (std::size_t i = 0; i < d.m_arrControls.size(); ++i) {
      const DialogControlTemplate& c = t->m_arrControls[i];
      EXPECT_EQ(c.m_kind, d.m_arrControls[i].m_kind) << d.m_nId << "/" << i;
      EXPECT_EQ(c.m_nId, d.m_arrControls[i].m_nId) << d.m_nId << "/" << i;
      EXPECT_EQ(c.m_strText, gbk::Text(d.m_arrControls[i].m_szText)) << d.m_nId << "/" << i;
      EXPECT_EQ(c.m_rcUnits, d.m_arrControls[i].m_rc) << d.m_nId << "/" << i;
    }
  }
}

TEST(DialogTemplates, UserNameListIsAnEditableUnsortedDropDown) {
  const DialogTemplate* t = resources::FindDialog(133);
  ASSERT_NE(t, nullptr);
  ASSERT_EQ(t->m_arrControls.size(), 2u);
  // Index 1 is the combo box, second in the 133 row above; reordering that dialog's controls means
  // changing this index too.
  const DialogControlTemplate& list = t->m_arrControls[1];
  EXPECT_TRUE(list.m_bAutoHScroll);
  EXPECT_TRUE(list.m_bVScroll);
  EXPECT_FALSE(list.m_bSorted);
}

}  // namespace
