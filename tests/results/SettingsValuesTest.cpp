// The settings page's value rules without a screen: the ends of each range,
// values stored outside a range, the presets and the copy to and from a record.
#include <gtest/gtest.h>

#include "content/CUserSettings.h"
#include "results/CSettingsValues.h"

namespace {

// Picks the field and its matching step method together, so one table can serve the three ranges.
enum class Value { kTyping, kGame, kMinutes };

// The count of steps that returned true is checked beside the end value, because the page can tell
// from that result whether anything changed. From 5 minutes, ten steps down end at 1 with 4
// changes, and the other six return false.
TEST(SettingsValues, EachButtonStopsAtTheEndOfItsRange) {
  struct Case {
    Value m_value;
    int m_nStart;
    int m_nDelta;
    int m_nSteps;
    int m_nEnd;
    int m_nChanges;
  };
  // Steps do not clamp: 60 goes down to 59, still above 41, because only the end in the direction
  // of the step is tested. These starts are assigned directly and so bypass the range check of
  // TakeFrom.
  const Case arrCases[] = {
      {Value::kTyping, 40, +1, 2, 41, 1}, {Value::kTyping, 20, -1, 2, 19, 1}, {Value::kTyping, 30, +1, 20, 41, 11},
      {Value::kGame, 32, +1, 2, 33, 1},   {Value::kGame, 33, +1, 1, 33, 0},   {Value::kGame, 20, -1, 3, 19, 1},
      {Value::kMinutes, 29, +1, 3, 30, 1}, {Value::kMinutes, 2, -1, 3, 1, 1},  {Value::kMinutes, 5, -1, 10, 1, 4},
      // A record written elsewhere may hold a value past an end: the way
      // back in is open, the way further out is not.
      {Value::kTyping, 60, +1, 1, 60, 0}, {Value::kTyping, 60, -1, 1, 59, 1}, {Value::kMinutes, -3, +1, 2, -1, 2},
      {Value::kMinutes, -3, -1, 1, -3, 0},
  };
  for (const Case& c : arrCases) {
    CSettingsValues values;
    // Points into the values object of this case, so reading it after the loop gives the stepped
    // number.
    int* pValue = c.m_value == Value::kTyping ? &values.m_nTypingSize
                  : c.m_value == Value::kGame ? &values.m_nGameSize
                                              : &values.m_nMinutes;
    *pValue = c.m_nStart;
    int nChanges = 0;
    for (int i = 0; i < c.m_nSteps; ++i) {
      bool bChanged = c.m_value == Value::kTyping ? values.StepTypingSize(c.m_nDelta)
                      : c.m_value == Value::kGame ? values.StepGameSize(c.m_nDelta)
                                                  : values.StepMinutes(c.m_nDelta);
      nChanges += bChanged;
    }
    EXPECT_EQ(*pValue, c.m_nEnd) << static_cast<int>(c.m_value) << " from " << c.m_nStart;
    EXPECT_EQ(nChanges, c.m_nChanges) << static_cast<int>(c.m_value) << " from " << c.m_nStart;
  }
}

// Assigning 33 directly leaves the preview at 30; only an accepted step of a size moves it. The
// game step at 33 is refused and keeps 31, the step down then shows 32, and the minutes have no
// part in it.
TEST(SettingsValues, ThePreviewShowsTheSizeChangedLastAndARefusedStepLeavesIt) {
  CSettingsValues values;
  values.m_nGameSize = 33;
  EXPECT_EQ(values.m_nPreviewSize, 30);
  values.StepTypingSize(+1);
  EXPECT_EQ(values.m_nPreviewSize, 31);
  values.StepGameSize(+1);  // at its end
  EXPECT_EQ(values.m_nPreviewSize, 31);
  values.StepGameSize(-1);
  EXPECT_EQ(values.m_nPreviewSize, 32);
  values.StepMinutes(+1);
  EXPECT_EQ(values.m_nPreviewSize, 32);
}

// The sizes, the preview and the minutes start at or near the ends of their ranges. The preview
// has to return to 30 with the sizes, or it would go on showing the 19.
TEST(SettingsValues, RestoreSetsThePresetsWithThePracticeSoundOff) {
  CSettingsValues values;
  values.m_nMenuSound = 0;
  values.m_nGameSound = 0;
  values.m_nTypingSize = 41;
  values.m_nGameSize = 19;
  values.m_nPreviewSize = 19;
  values.m_nMinutes = 30;
  values.Restore();
  EXPECT_EQ(values.m_nMenuSound, 1);
  EXPECT_EQ(values.m_nPracticeSound, 0);
  EXPECT_EQ(values.m_nGameSound, 1);
  EXPECT_EQ(values.m_nTypingSize, 30);
  EXPECT_EQ(values.m_nGameSize, 30);
  EXPECT_EQ(values.m_nPreviewSize, 30);
  EXPECT_EQ(values.m_nMinutes, 5);
}

// Loading treats a value outside its range differently from stepping: it is replaced by the
// default, not moved to the nearest end. Thus 42 for typing becomes 30, not 41, while the ends 19
// and 41 themselves are kept.
TEST(SettingsValues, ValuesTheDamagedRecordHoldsOutOfRangeShowAsTheDefaultsInForce) {
  struct Case { std::int32_t nMinutes, nTyping, nGame; int nShownMinutes, nShownTyping, nShownGame; };
  // The lowest 32-bit number is written as a subtraction because 2147483648 does not fit an int
  // before the minus sign is applied.
  const Case cases[] = {
      {2147483647, 0, 99, 5, 30, 30},
      {-1, 18, 34, 5, 30, 30},
      {31, 42, -2147483647 - 1, 5, 30, 30},
      {1, 19, 19, 1, 19, 19},
      {30, 41, 33, 30, 41, 33},
  };
  for (const Case& c : cases) {
    CUserSettings record;
    record.m_nPracticeMinutes = c.nMinutes;
    record.m_nTypingFontSize = c.nTyping;
    record.m_nGameFontSize = c.nGame;
    CSettingsValues values;
    values.TakeFrom(record);
    EXPECT_EQ(values.m_nMinutes, c.nShownMinutes) << c.nMinutes;
    EXPECT_EQ(values.m_nTypingSize, c.nShownTyping) << c.nTyping;
    EXPECT_EQ(values.m_nGameSize, c.nShownGame) << c.nGame;
  }
}

// TakeFrom keeps the raw 2 of the menu sound and leaves the preview at 30, although the loaded
// sizes are 22 and 25.
TEST(SettingsValues, TheSixSettingsGoBackAndTheRestOfTheRecordIsLeftAlone) {
  CUserSettings record;
  record.m_bMenuSound = 2;  // only exactly 1 counts as on
  record.m_nTypingFontSize = 22;
  record.m_nGameFontSize = 25;
  record.m_nPracticeMinutes = 12;
  record.m_nResult[17] = -4;
  record.m_nPageType = 6;
  CSettingsValues values;
  values.TakeFrom(record);
  EXPECT_EQ(values.m_nMenuSound, 2);
  EXPECT_EQ(values.m_nTypingSize, 22);
  EXPECT_EQ(values.m_nGameSize, 25);
  EXPECT_EQ(values.m_nMinutes, 12);
  EXPECT_EQ(values.m_nPreviewSize, 30);

  values.StepMinutes(+1);
  // The switch states come in as arguments, in the order menu, practice, game, so the 2 still held
  // in the values is not written back. The minutes were stepped first so that 13 proves a write
  // and is not the old 12.
  values.PutInto(record, false, true, false);
  EXPECT_EQ(record.m_bMenuSound, 0);
  EXPECT_EQ(record.m_bPracticeSound, 1);
  EXPECT_EQ(record.m_bGameSound, 0);
  EXPECT_EQ(record.m_nPracticeMinutes, 13);
  EXPECT_EQ(record.m_nTypingFontSize, 22);
  EXPECT_EQ(record.m_nGameFontSize, 25);
  EXPECT_EQ(record.m_nResult[17], -4);
  EXPECT_EQ(record.m_nPageType, 6);
}

}  // namespace
