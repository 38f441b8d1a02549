// Recording a keystroke allocates nothing, its pair of keys and its second
// of rhythm included: the same keystrokes through the typing engines
// allocate exactly as often with the recorder listening as without it. Its own executable, as it counts every allocation.
#include <gtest/gtest.h>

#include <string>

#include "../support/CountingNew.h"

#include "engines/CTypingEngine.h"
#include "engines/CWubiTypingEngine.h"
#include "learner/CExerciseRecorder.h"

namespace {

// A right key four times in five, else a wrong one.
unsigned KeyFor(int nExpected, int n) {
  if (nExpected <= 0) return 'a';
  return n % 5 == 4 ? (nExpected == 'x' ? 'y' : 'x') : static_cast<unsigned>(nExpected);
}

template <class Engine>
long AllocationsWhileTyping(Engine& engine, int nKeys) {
  const long nBefore = g_nAllocations.load();
  for (int n = 0; n < nKeys; ++n) {
    const auto fx = engine.TypeKey(n % 37 == 36 ? 8 : KeyFor(engine.GetExpectedKey(), n), 100 * n);
    if (fx.m_bTextDone) break;
  }
  return g_nAllocations.load() - nBefore;
}

TEST(RecordingAllocation, EnglishKeystrokesAllocateNothingMoreWhenRecorded) {
  std::string strText;
  while (strText.size() < 3000) strText += "jack fled; a quiet zebra moves by. ";
  long arrCounts[2] = {0, 0};
  CExerciseRecorder recorder;
  for (int nOn = 0; nOn < 2; ++nOn) {
    CTypingEngine engine;
    engine.SetLayout({0, 0, 800, 600}, 30, [](unsigned char) { return 10; });
    engine.SetText(strText);
    recorder.Begin(1, 1, 4, -1, false, 0);
    if (nOn) engine.SetObserver(&recorder);
    arrCounts[nOn] = AllocationsWhileTyping(engine, 2000);
  }
  EXPECT_EQ(arrCounts[1], arrCounts[0]);
  EXPECT_FALSE(recorder.IsEmpty());
  // The pairs of keys and the rhythm were counted on those keystrokes too.
  const CExerciseRecord rec = recorder.Finish(200000, 1767603600, 1, 1, 1, 0, true);
  EXPECT_FALSE(rec.m_arrPairs.empty());
  EXPECT_TRUE(rec.m_row.HasSteadiness());
}

TEST(RecordingAllocation, WubiKeystrokesAllocateNothingMoreWhenRecorded) {
  // Three characters with their codes, in GBK, and a text of them.
  const std::string strTable = "\xBE\xADx\r\n\xB9\xA4" "aaaa\r\n\xD0\xD0tfhh\r\n";
  std::string strText;
  for (int n = 0; n < 300; ++n) strText += n % 3 == 0 ? "\xBE\xAD" : n % 3 == 1 ? "\xB9\xA4" : "\xD0\xD0";
  long arrCounts[2] = {0, 0};
  CExerciseRecorder recorder;
  for (int nOn = 0; nOn < 2; ++nOn) {
    CWubiTypingEngine engine;
    engine.SetLayout({0, 0, 800, 600}, 20);
    engine.SetCodeTable(strTable);
    engine.SetText(strText);
    recorder.Begin(0, 1, 4, -1, false, 0);
    if (nOn) engine.SetObserver(&recorder);
    arrCounts[nOn] = AllocationsWhileTyping(engine, 2000);
  }
  EXPECT_EQ(arrCounts[1], arrCounts[0]);
  EXPECT_GT(recorder.GetJudged(), 100);
  EXPECT_FALSE(recorder.Finish(200000, 1767603600, 1, 1, 1, 0, true).m_arrPairs.empty()) << "code letters pair too";
}

}  // namespace
