// The learner's history through the built program: exercises typed through
// the script driver end up in progress.db with the figures the results
// record got, a progress.db the tutor cannot use is reported once and
// changes nothing else, and dactyra-progress reports what was typed.
#include <gtest/gtest.h>

#include <sqlite3.h>
#include <sys/stat.h>

#include <cstdio>
#include <string>
#include <vector>

#include "CProgramRun.h"
#include "learner/CLearnerStore.h"

namespace {

namespace fs = std::filesystem;

class LearnerProgram : public CProgramRun {
 protected:
  // English lesson 3 with a one-minute clock, on exercise nExercise.
  void StartEnglishLessonThree(int nExercise) {
    WriteRecord("Li.kxen", [nExercise](CUserSettings& r) {
      r.m_nPageType = 2;
      r.m_nLesson = 3;
      r.m_nExercise = nExercise;
      r.m_nPracticeMinutes = 1;
    });
  }
  std::vector<CHistoryRow> History(const std::string& strUser = "Li", int nCourse = 1) const {
    CLearnerStore store;
    std::string strReason;
    EXPECT_TRUE(store.OpenForReading((m_dir / "progress.db").string(), &strReason)) << strReason;
    return store.GetHistory(strUser, nCourse, 100);
  }
  std::vector<CKeyStat> Keys(const std::string& strUser = "Li", int nCourse = 1) const {
    CLearnerStore store;
    std::string strReason;
    EXPECT_TRUE(store.OpenForReading((m_dir / "progress.db").string(), &strReason)) << strReason;
    return store.GetKeyStats(strUser, nCourse);
  }
  // Runs dactyra-progress on the scratch folder; its exit status, and its
  // standard output in strOut.
  int Progress(const std::string& strArgs, std::string& strOut) const {
    const std::string strCommand = "'" + std::string(DACTYRA_PROGRESS) + "' --data '" + m_dir.string() + "' " + strArgs +
                                   " >'" + (m_dir / "progress.txt").string() + "' 2>'" +
                                   (m_dir / "progress-error.txt").string() + "'";
    const int nStatus = std::system(strCommand.c_str());
    strOut = ReadFile("progress.txt");
    return WIFEXITED(nStatus) ? WEXITSTATUS(nStatus) : -1;
  }
};

// The first line of sentence practice in lesson 3 is "a kid likes a lake":
// typed with R for every E, and the clock then runs out.
constexpr const char* kFirstLineWithR = "type a kid likrs a lakr\n";

TEST_F(LearnerProgram, AnExerciseWithErrorsOnEGivesOneRowWithTheResultsFigures) {
  StartEnglishLessonThree(3);
  ASSERT_EQ(Run(std::string(kFirstLineWithR) + "wait 61000\nshot box.bmp\n"), 0);
  EXPECT_TRUE(Trace("msgbox").empty());

  const CUserSettings record = ReadRecord("Li.kxen");
  const std::vector<CHistoryRow> arrRows = History();
  ASSERT_EQ(arrRows.size(), 1u);
  EXPECT_EQ(arrRows[0].m_nLesson, 3);
  EXPECT_EQ(arrRows[0].m_nExercise, 3);
  EXPECT_EQ(arrRows[0].m_nSpeed, record.m_nResult[20 + 2]);
  EXPECT_EQ(arrRows[0].m_nAccuracy, record.m_nResult[20 + 3]);
  EXPECT_EQ(arrRows[0].m_nBackspaces, record.m_nResult[20 + 4]);
  EXPECT_EQ(arrRows[0].m_nChars, 18);
  EXPECT_EQ(arrRows[0].m_nWhen, 1767603600 + 60);  // the headless calendar clock, a minute on

  const std::vector<CKeyStat> arrKeys = Keys();
  ASSERT_FALSE(arrKeys.empty());
  EXPECT_EQ(arrKeys[0].m_chKey, 'e');
  EXPECT_EQ(arrKeys[0].m_nPresses, 2);
  EXPECT_EQ(arrKeys[0].m_nErrors, 2);
  EXPECT_EQ(arrKeys[0].m_chTypedInstead, 'r');

  std::string strOut;
  ASSERT_EQ(Progress("Li keys", strOut), 0);
  EXPECT_EQ(strOut.rfind("key", 0), 0u) << strOut;
  const std::size_t nLine = strOut.find('\n') + 1;
  EXPECT_EQ(strOut.substr(nLine, 2), "E ") << strOut;
  const std::string strLineE = strOut.substr(nLine, strOut.find('\n', nLine) - nLine);
  EXPECT_NE(strLineE.find("100.0%"), std::string::npos) << strLineE;
  EXPECT_EQ(strLineE.back(), 'R') << strLineE;

  ASSERT_EQ(Progress("Li keys --csv", strOut), 0);
  EXPECT_EQ(strOut.rfind("key,presses,errors,error_percent,average_ms,typed_instead\r\nE,2,2,100.0,", 0), 0u) << strOut;
  EXPECT_NE(strOut.find(",R\r\n"), std::string::npos) << strOut;

  ASSERT_EQ(Progress("Li history --csv", strOut), 0);
  EXPECT_NE(strOut.find("\r\n2026-01-05T09:01:00Z,english,3,3,,0,60000,18,"), std::string::npos) << strOut;
}

TEST_F(LearnerProgram, TwoExercisesGiveTwoRowsAndTheWallClockDatesThem) {
  StartEnglishLessonThree(3);
  // Sentence practice, its box closed, then skill practice from the next line.
  ASSERT_EQ(Run("wallclock 2026-03-01T10:00:00\n" + std::string(kFirstLineWithR) +
                "wait 61000\nkey RETURN\nwait 600\ntype seek a\nkey BACK\ntype a\nwait 61000\n"),
            0);
  const CUserSettings record = ReadRecord("Li.kxen");
  const std::vector<CHistoryRow> arrRows = History();
  ASSERT_EQ(arrRows.size(), 2u);
  EXPECT_EQ(arrRows[0].m_nExercise, 3);
  EXPECT_EQ(arrRows[1].m_nExercise, 4);
  for (int n = 0; n < 2; ++n) {
    const int nColumn = 20 + 2 + 3 * n;
    EXPECT_EQ(arrRows[n].m_nSpeed, record.m_nResult[nColumn]) << n;
    EXPECT_EQ(arrRows[n].m_nAccuracy, record.m_nResult[nColumn + 1]) << n;
    EXPECT_EQ(arrRows[n].m_nBackspaces, record.m_nResult[nColumn + 2]) << n;
  }
  EXPECT_EQ(arrRows[1].m_nBackspaces, 1);
  EXPECT_GT(arrRows[0].m_nWhen, 1772359200);  // after 2026-03-01T10:00:00
  EXPECT_LT(arrRows[0].m_nWhen, arrRows[1].m_nWhen);
}

TEST_F(LearnerProgram, NothingTypedWritesNoRowAndNoFile) {
  StartEnglishLessonThree(3);
  ASSERT_EQ(Run("wait 61000\n"), 0);
  EXPECT_FALSE(Exists("progress.db"));
}

}  // namespace
