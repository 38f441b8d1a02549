// The recorder's counts of one exercise: keys folded as the keyboard has
// them, the keys typed instead, Wubi characters, times and what is ignored.
#include <gtest/gtest.h>

#include "learner/CExerciseRecorder.h"

namespace {

// The result points into rec's own list, so it is good only while rec lives unchanged. A key
// without a tally gives nullptr, so a caller must know the key is there before it uses the
// pointer.
const CKeyTally* FindKey(const CExerciseRecord& rec, char chKey) {
  for (const CKeyTally& key : rec.m_arrKeys) {
    if (key.m_chKey == chKey) return &key;
  }
  return nullptr;
}

TEST(ExerciseRecorder, KeysAreFoldedAndWrongOnesCountTheKeyTypedInstead) {
  CExerciseRecorder recorder;
  // The arguments are course, lesson, exercise, article (-1 for none), the weak-spot flag and the
  // start on the millisecond clock.
  recorder.Begin(1, 3, 3, -1, false, 1000);
  recorder.OnKeyJudged('E', 'R', false, 1100);
  recorder.OnKeyJudged('e', 'r', false, 1250);
  recorder.OnKeyJudged('e', 'E', false, 1300);  // a Shift slip: no other key
  recorder.OnKeyJudged('e', 'e', true, 1400);
  recorder.OnKeyJudged(' ', ' ', true, 1500);
  recorder.OnKeyJudged('\r', 'a', false, 1600);  // Enter missed at a line end
  recorder.OnKeyJudged(0x07, 0x07, true, 1700);   // no key of the tutor types this
  // Finish takes the end on the same clock as Begin, then the calendar time, characters, speed,
  // accuracy and backspaces, which go into the row as given. Only the duration is worked out here:
  // 2000 - 1100 = 900.
  const CExerciseRecord rec = recorder.Finish(2000, 500, 6, 1, 2, 3);

  // The three are E, space and Enter; 0x07 gets no tally.
  ASSERT_EQ(rec.m_arrKeys.size(), 3u);
  const CKeyTally* pE = FindKey(rec, 'e');
  ASSERT_NE(pE, nullptr);
  EXPECT_EQ(pE->m_nPresses, 4);
  EXPECT_EQ(pE->m_nErrors, 3);
  EXPECT_EQ(pE->m_nTotalMs, 0 + 150 + 50 + 100);  // the first key has no key before it
  ASSERT_NE(FindKey(rec, ' '), nullptr);
  ASSERT_NE(FindKey(rec, '\r'), nullptr);
  EXPECT_EQ(FindKey(rec, '\r')->m_nErrors, 1);
  // R and r fold into one pair with a count of 2, and the Shift slip adds an error but no pair.
  // The list is ordered by key, not by time: '\r' comes before 'e' although E was missed first.
  ASSERT_EQ(rec.m_arrInstead.size(), 2u);
  EXPECT_EQ(rec.m_arrInstead[0].m_chKey, '\r');
  EXPECT_EQ(rec.m_arrInstead[0].m_chTyped, 'a');
  EXPECT_EQ(rec.m_arrInstead[1].m_chKey, 'e');
  EXPECT_EQ(rec.m_arrInstead[1].m_chTyped, 'r');
  EXPECT_EQ(rec.m_arrInstead[1].m_nCount, 2);

  EXPECT_EQ(rec.m_row.m_nWhen, 500);
  EXPECT_EQ(rec.m_row.m_nDurationMs, 900);  // from the first key
  EXPECT_EQ(rec.m_row.m_nChars, 6);
  EXPECT_EQ(rec.m_row.m_nSpeed, 1);
  EXPECT_EQ(rec.m_row.m_nAccuracy, 2);
  EXPECT_EQ(rec.m_row.m_nBackspaces, 3);
  EXPECT_EQ(rec.m_row.m_nLesson, 3);
}

TEST(ExerciseRecorder, WubiCharactersAndTheirCodeLettersAreCounted) {
  // A Chinese character is handed over as its two GB bytes, not as UTF-8.
  const std::string strJing = "\xBE\xAD";
  CExerciseRecorder recorder;
  recorder.Begin(0, 7, 3, -1, false, 0);
  recorder.OnKeyJudged('x', 'z', false, 300);
  recorder.OnCharJudged(strJing, "x", "z", false, 300);
  recorder.OnKeyJudged('x', 'x', true, 500);
  recorder.OnCharJudged(strJing, "x", "x", true, 500);
  recorder.OnCharJudged("a", "", "", true, 600);  // not a Chinese character
  // The call for "a" must leave both counts alone, so two attempts at the character remain, one of
  // them right.
  EXPECT_EQ(recorder.GetJudged(), 2);
  EXPECT_EQ(recorder.GetRight(), 1);
  const CExerciseRecord rec = recorder.Finish(700, 0, 2, 0, 50, 0);
  ASSERT_EQ(rec.m_arrChars.size(), 1u);
  EXPECT_EQ(rec.m_arrChars[0].m_strChar, strJing);
  EXPECT_EQ(rec.m_arrChars[0].m_nAttempts, 2);
  EXPECT_EQ(rec.m_arrChars[0].m_nErrors, 1);
  // The first attempt has nothing before it and counts 0; the second counts 500 - 300 = 200.
  EXPECT_EQ(rec.m_arrChars[0].m_nTotalMs, 0 + 200);
  ASSERT_EQ(rec.m_arrKeys.size(), 1u);
  // Two presses and not four: OnCharJudged adds nothing to the key tallies, so both calls are
  // needed for each code letter.
  EXPECT_EQ(rec.m_arrKeys[0].m_nPresses, 2);
}

TEST(ExerciseRecorder, AWrongCodeIsKeptWithoutControlBytes) {
  // Enter typed for the first letter reaches the recorder as itself (the
  // coach names it); the history keeps it as '?', with a space as typed.
  CExerciseRecorder recorder;
  recorder.Begin(0, 7, 4, -1, false, 0);
  recorder.OnCharJudged("\xBE\xAD", "xcag", "\rcag", false, 100);
  recorder.OnCharJudged("\xBE\xAD", "xcag", "?cag", false, 200);
  recorder.OnCharJudged("\xBE\xAD", "xcag", "xca ", false, 300);
  const CExerciseRecord rec = recorder.Finish(400, 0, 3, 0, 0, 0);
  ASSERT_EQ(rec.m_arrWrongCodes.size(), 2u);
  EXPECT_EQ(rec.m_arrWrongCodes[0].m_strTyped, "?cag");
  EXPECT_EQ(rec.m_arrWrongCodes[0].m_nCount, 2);
  EXPECT_EQ(rec.m_arrWrongCodes[1].m_strTyped, "xca ");
}

TEST(ExerciseRecorder, OnlyKeysBetweenBeginAndFinishCountAndBeginStartsAfresh) {
  CExerciseRecorder recorder;
  // Without a Begin the key is dropped, and it does not start a recording by itself.
  recorder.OnKeyJudged('a', 'a', true, 10);
  EXPECT_FALSE(recorder.IsRecording());
  recorder.Begin(0, 1, 3, -1, false, 0);
  EXPECT_TRUE(recorder.IsEmpty());
  recorder.OnCharJudged("\xB9\xA4", "a", "a", true, 100);
  recorder.OnBackspace(150);
  EXPECT_FALSE(recorder.IsEmpty());
  EXPECT_EQ(recorder.GetBackspaces(), 1);
  // A second Begin without a Finish throws away the first character and the backspace, so only the
  // character judged at 1100 is left in the record.
  recorder.Begin(0, 1, 4, -1, false, 1000);
  EXPECT_TRUE(recorder.IsEmpty());
  recorder.OnCharJudged("\xBE\xAD", "x", "x", true, 1100);
  const CExerciseRecord rec = recorder.Finish(1200, 0, 1, 0, 100, 0);
  ASSERT_EQ(rec.m_arrChars.size(), 1u);
  EXPECT_EQ(rec.m_arrChars[0].m_strChar, "\xBE\xAD");
  EXPECT_EQ(rec.m_row.m_nExercise, 4);
  // Finish ends the recording, and a late key must not open it again.
  recorder.OnKeyJudged('a', 'a', true, 1300);
  EXPECT_FALSE(recorder.IsRecording());
}

TEST(ExerciseRecorder, ALongPauseCountsAsTheLongestInterval) {
  CExerciseRecorder recorder;
  recorder.Begin(1, 1, 3, -1, false, 0);
  recorder.OnKeyJudged('a', 'a', true, 100);
  // The gap of 60000 ms is cut down to the limit. The first press adds 0, so the total is exactly
  // one kMaxIntervalMs.
  recorder.OnKeyJudged('a', 'a', true, 100 + 60000);
  const CExerciseRecord rec = recorder.Finish(60100, 0, 2, 0, 100, 0);
  ASSERT_EQ(rec.m_arrKeys.size(), 1u);
  EXPECT_EQ(rec.m_arrKeys[0].m_nTotalMs, CExerciseRecorder::kMaxIntervalMs);
}

TEST(ExerciseRecorder, TheWaitBeforeTheFirstKeystrokeIsNoKeysOrCharactersTime) {
  // The screen is built at 0; the learner reads for eight seconds.
  CExerciseRecorder english;
  // Begin's time is 0 here, so a recorder that measured from Begin would give A 8000 ms instead of
  // 0.
  english.Begin(1, 3, 3, -1, false, 0);
  english.OnKeyJudged('a', 'a', true, 8000);
  english.OnKeyJudged('s', 's', true, 8200);
  const CExerciseRecord rec = english.Finish(8200, 0, 2, 0, 100, 0);
  ASSERT_EQ(rec.m_arrKeys.size(), 2u);
  EXPECT_EQ(FindKey(rec, 'a')->m_nTotalMs, 0);
  EXPECT_EQ(FindKey(rec, 's')->m_nTotalMs, 200);
  // A Wubi character is timed from its first code letter, the next from the one before.
  CExerciseRecorder wubi;
  wubi.Begin(0, 7, 3, -1, false, 0);
  wubi.OnKeyJudged('x', 'x', true, 6000);
  wubi.OnCharJudged("\xBE\xAD", "x", "x", true, 6000);
  wubi.OnKeyJudged('a', 'a', true, 6300);
  // Characters are timed from the judgement before, as keys are: 6300 - 6000 = 300.
  wubi.OnCharJudged("\xB9\xA4", "a", "a", true, 6300);
  const CExerciseRecord recWubi = wubi.Finish(6300, 0, 2, 0, 100, 0);
  ASSERT_EQ(recWubi.m_arrChars.size(), 2u);
  EXPECT_EQ(recWubi.m_arrChars[0].m_nTotalMs, 0);
  EXPECT_EQ(recWubi.m_arrChars[1].m_nTotalMs, 300);
  EXPECT_EQ(FindKey(recWubi, 'x')->m_nTotalMs, 0);
}

}  // namespace
