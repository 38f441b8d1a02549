// The command-line report: its command line, CSV quoting and the reports
// over a small store.
#include <gtest/gtest.h>

#include "engines/CWubiCodeTable.h"
#include "learner/CExerciseRecorder.h"
#include "learner/CLearnerStore.h"
#include "learner/CWubiDictionary.h"
#include "learner/cli/CProgressReport.h"

namespace {

using Kind = CProgressReport::Kind;

// Runs the command-line report from its arguments to its printed text. The first tests call
// ParseArgs, ParseDate, CsvField and KeyName directly, with no store. The others share a fixture
// whose SetUp writes one English and one Wubi exercise of the learner Li into a store in memory; a
// test adds more where it needs them, then has the output made from a command line. An exercise is
// built in a fixed order: Begin, the keys or characters with their times in milliseconds, Finish,
// then WriteExercise.
TEST(ProgressReport, CommandLines) {
  struct Case {
    std::vector<std::string> m_arrArgs;
    bool m_bOk;
    Kind m_kind;
    int m_nCourse;
    bool m_bCsv;
  };
  // With no --course, keys takes course 1 (English) and chars course 0 (Wubi). In the refused rows
  // the last three values are fillers, as the loop leaves such a row before comparing them.
  const Case arrCases[] = {
      {{"Li", "keys"}, true, Kind::kKeys, 1, false},
      {{"--data", "/tmp/x", "Li", "history", "--course", "wubi", "--csv"}, true, Kind::kHistory, 0, true},
      {{"Li", "chars"}, true, Kind::kChars, 0, false},
      {{"Li", "chars", "--course", "english"}, false, Kind::kKeys, 1, false},
      {{"Li", "keys", "--course", "french"}, false, Kind::kKeys, 1, false},
      {{"Li"}, false, Kind::kKeys, 1, false},
      {{"Li", "words"}, false, Kind::kKeys, 1, false},
      {{"Li", "keys", "--colour"}, false, Kind::kKeys, 1, false},
      {{"Li", "keys", "--data"}, false, Kind::kKeys, 1, false},
      {{"", "keys"}, false, Kind::kKeys, 1, false},
  };
  for (const Case& c : arrCases) {
    CProgressReport::COptions options;
    std::string strError;
    const bool bOk = CProgressReport::ParseArgs(c.m_arrArgs, options, strError);
    const std::string strLine = ::testing::PrintToString(c.m_arrArgs);
    EXPECT_EQ(bOk, c.m_bOk) << strLine;
    if (!bOk) {
      EXPECT_FALSE(strError.empty()) << strLine;
      continue;
    }
    EXPECT_EQ(options.m_kind, c.m_kind) << strLine;
    EXPECT_EQ(options.m_nCourse, c.m_nCourse) << strLine;
    EXPECT_EQ(options.m_bCsv, c.m_bCsv) << strLine;
  }
  CProgressReport::COptions options;
  std::string strError;
  ASSERT_TRUE(CProgressReport::ParseArgs({"--data", "/d", "O'Brien; --", "keys"}, options, strError));
  EXPECT_EQ(options.m_strData, "/d");
  EXPECT_EQ(options.m_strUser, "O'Brien; --");
}

TEST(ProgressReport, OnlyDatesThatExistWrittenAsYyyyMmDdAreTaken) {
  struct Case {
    const char* m_pszDate;
    std::int64_t m_nDay;  // -1: refused
  };
  // Days are counted from 1970-01-01: for 2026-01-05 that is 56 years of 365 days, 20440, plus 14
  // leap days and 4 days of January, 20458. Among the refused are signs and blanks that a lenient
  // number reader would let through.
  const Case arrCases[] = {
      {"2026-01-05", 20458}, {"1970-01-01", 0},    {"2024-02-29", 19782}, {"0001-01-01", -719162},
      {"+202-01-05", -1},    {"-202-01-05", -1},   {"0000-03-01", -1},    {"2026- 1- 5", -1},
      {" 2026-1-05", -1},    {"2026-01-5 ", -1},   {"2025-02-29", -1},    {"2026-13-01", -1},
      {"2026-00-10", -1},    {"2026-04-31", -1},   {"2026-01-00", -1},    {"2026/01/05", -1},
      {"20260105", -1},      {"2026-01-05T00", -1}, {"", -1},
  };
  for (const Case& c : arrCases) {
    std::int64_t nDay = -1;
    const bool bTaken = CProgressReport::ParseDate(c.m_pszDate, nDay);
    // The mark -1 is also the number of a real day, 1969-12-31, so that date cannot be a row of
    // this table.
    EXPECT_EQ(bTaken, c.m_nDay != -1) << c.m_pszDate;
    if (bTaken) {
      EXPECT_EQ(nDay, c.m_nDay) << c.m_pszDate;
    }
  }
}

TEST(ProgressReport, CsvFieldsAreQuotedOnlyWhenTheyMustBe) {
  EXPECT_EQ(CProgressReport::CsvField("plain"), "plain");
  EXPECT_EQ(CProgressReport::CsvField(""), "");
  EXPECT_EQ(CProgressReport::CsvField(","), "\",\"");
  // A quote inside the field is doubled and the whole is wrapped in quotes; a comma or a line feed
  // asks for the wrapping alone.
  EXPECT_EQ(CProgressReport::CsvField("say \"hi\""), "\"say \"\"hi\"\"\"");
  EXPECT_EQ(CProgressReport::CsvField("a\nb"), "\"a\nb\"");
  EXPECT_EQ(CProgressReport::CsvField("'"), "'");
  EXPECT_EQ(CProgressReport::KeyName('e'), "E");
  EXPECT_EQ(CProgressReport::KeyName(' '), "Space");
  EXPECT_EQ(CProgressReport::KeyName('\r'), "Enter");
  EXPECT_EQ(CProgressReport::KeyName(';'), ";");
}

class ProgressReportOnStore : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(m_store.Open(":memory:", nullptr));
    CExerciseRecorder recorder;
    recorder.Begin(1, 3, 3, -1, false, 0);
    // The expected key comes first, then the one typed: r for e at 100 ms, e itself at 300, the
    // comma at 400. The first key has none before it to be timed from, so E's average is 200 ms
    // over two presses, 100.
    recorder.OnKeyJudged('e', 'r', false, 100);
    recorder.OnKeyJudged('e', 'e', true, 300);
    recorder.OnKeyJudged(',', ',', true, 400);
    ASSERT_TRUE(m_store.WriteExercise("Li", recorder.Finish(400, 1767603600, 3, 90, 66, 1)));
    recorder.Begin(0, 7, 3, -1, false, 0);
    recorder.OnCharJudged("\xBE\xAD", "x", "z", false, 200);
    ASSERT_TRUE(m_store.WriteExercise("Li", recorder.Finish(200, 1767603700, 1, 0, 0, 0)));
  }
  std::string Report(const std::vector<std::string>& arrArgs) {
    CProgressReport::COptions options;
    std::string strError;
    // EXPECT here, since gtest's ASSERT macros return without a value and so cannot stand in a
    // function that returns a string.
    EXPECT_TRUE(CProgressReport::ParseArgs(arrArgs, options, strError)) << strError;
    std::string strOut;
    EXPECT_TRUE(m_report.Write(m_store, options, strOut, strError)) << strError;
    return strOut;
  }
  CLearnerStore m_store;
  CProgressReport m_report;
};

TEST_F(ProgressReportOnStore, KeysWorstFirstInTextAndCsv) {
  const std::string strText = Report({"Li", "keys"});
  EXPECT_EQ(strText.substr(0, 3), "key");
  const std::size_t nE = strText.find("\nE ");
  ASSERT_NE(nE, std::string::npos) << strText;
  const std::string strLineE = strText.substr(nE + 1, strText.find('\n', nE + 1) - nE - 1);
  EXPECT_NE(strLineE.find("50.0%"), std::string::npos) << strLineE;
  EXPECT_EQ(strLineE.substr(strLineE.size() - 1), "R") << strLineE;
  EXPECT_LT(nE, strText.find("\n,")) << strText;

  // E, wrong once in two presses, comes before the comma, which was never wrong and so has nothing
  // in its last field. The comma as a key's name is itself quoted.
  EXPECT_EQ(Report({"Li", "keys", "--csv"}),
            "key,presses,errors,error_percent,average_ms,typed_instead\r\n"
            "E,2,1,50.0,100,R\r\n"
            "\",\",1,0,0.0,100,\r\n");
}

TEST_F(ProgressReportOnStore, MistakeBookWithPinyinAndCodes) {
  CWubiDictionary dictionary;
  dictionary.LoadText("\xBE\xAD\tjing\txcag\n");
  const CWubiCodeTable table("\xBE\xADx\r\n");
  // Both are locals given by address and the fixture's report outlives them, so it may be used
  // with them only inside this test.
  m_report.SetDictionary(&dictionary);
  m_report.SetCodeTable(&table);
  // A character only ever typed right is no mistake.
  CExerciseRecorder recorder;
  recorder.Begin(0, 7, 3, -1, false, 0);
  recorder.OnCharJudged("\xB5\xC4", "r", "r", true, 200);
  ASSERT_TRUE(m_store.WriteExercise("Li", recorder.Finish(200, 1767603800, 1, 0, 0, 0)));
  // The pinyin and the full code xcag stand in the dictionary's line, the short code x in the
  // table's. The character goes in as GBK and comes out as UTF-8.
  EXPECT_EQ(Report({"Li", "chars", "--csv"}), "char,pinyin,code,full_code,wrong,right\r\n\xE7\xBB\x8F,jing,x,xcag,1,0\r\n");
  const std::string strText = Report({"Li", "chars"});
  EXPECT_NE(strText.find("\n\xE7\xBB\x8F    jing    x     xcag       1      0\n"), std::string::npos) << strText;
}

TEST_F(ProgressReportOnStore, HistoryOneLinePerExercise) {
  // The duration runs from the first key: 400 - 100 = 300 ms. The Wubi exercise is absent because
  // the course is English unless another is asked for.
  EXPECT_EQ(Report({"Li", "history", "--csv"}),
            "ended_utc,course,lesson,exercise,article,weak_spot,duration_ms,chars,speed,accuracy,backspaces,keystrokes,"
            "choices,ideal_code_length,left_early,text\r\n"
            "2026-01-05T09:00:00Z,english,3,3,,0,300,3,90,66,1,0,0,0.00,1,\r\n");
  const std::string strWubi = Report({"Li", "history", "--course", "wubi"});
  EXPECT_NE(strWubi.find("2026-01-05T09:01:40Z"), std::string::npos) << strWubi;
}

TEST_F(ProgressReportOnStore, HistoryShowsTheTypistsFiguresOfPracticeThroughTheInputMethod) {
  CExerciseRecorder recorder;
  recorder.Begin(0, 0, 11, 2, false, 0);
  // The key pressed at 1000 starts the clock, before any character is judged: 5000 - 1000 gives
  // the 4000 ms printed.
  recorder.OnKeyPressed(1000);
  recorder.OnCharJudged("\xBE\xAD", "xca", "xca", true, 3000);
  CExerciseRecord rec = recorder.Finish(5000, 1767603900, 2, 30, 100, 0);
  rec.m_row.m_nKeystrokes = 10;
  rec.m_row.m_nChoices = 1;
  // Kept in hundredths of a key, so 275 prints as 2.75.
  rec.m_row.m_nIdealLength100 = 275;
  ASSERT_TRUE(m_store.WriteExercise("Li", rec));
  const std::string strCsv = Report({"Li", "history", "--course", "wubi", "--csv"});
  EXPECT_NE(strCsv.find(",0,4000,2,30,100,0,10,1,2.75,1,\r\n"), std::string::npos) << strCsv;
  // 10 keys in 4 s, 5 keys a character, beside the ideal 2.75.
  const std::string strText = Report({"Li", "history", "--course", "wubi"});
  EXPECT_NE(strText.find("2.50"), std::string::npos) << strText;
  EXPECT_NE(strText.find("5.00"), std::string::npos) << strText;
  EXPECT_NE(strText.find("2.75"), std::string::npos) << strText;
}

TEST_F(ProgressReportOnStore, HistoryNamesTheLearnersOwnText) {
  CExerciseRecorder recorder;
  recorder.Begin(1, 0, 4, -1, false, 0);
  // The title as the tutor keeps it (GBK), with what a crafted file might add.
  recorder.SetText("\xB4\xBA\xCC\xEC, \"A\"\x1B[2J");
  recorder.OnKeyJudged('a', 'a', true, 100);
  ASSERT_TRUE(m_store.WriteExercise("Li", recorder.Finish(100, 1767603900, 1, 60, 100, 0)));
  const std::string strCsv = Report({"Li", "history", "--csv"});
  // Only the escape character is dropped from the title; the [2J after it stays. The first key and
  // the end are both at 100 ms, so the duration is 0.
  EXPECT_NE(strCsv.find("2026-01-05T09:05:00Z,english,0,4,,0,0,1,60,100,0,0,0,0.00,1,\"\xE6\x98\xA5\xE5\xA4\xA9, \"\"A\"\"[2J\"\r\n"),
            std::string::npos)
      << strCsv;
  const std::string strText = Report({"Li", "history"});
  EXPECT_NE(strText.find("yes         \xE6\x98\xA5\xE5\xA4\xA9, \"A\"[2J\n"), std::string::npos) << strText;
  EXPECT_NE(strText.find("yes         -\n"), std::string::npos) << strText;
}

TEST_F(ProgressReportOnStore, AnUnknownUserIsAnError) {
  CProgressReport::COptions options;
  std::string strError;
  // Names are matched by case, so li is not Li. ParseArgs does not look the learner up; the
  // refusal comes from Write.
  ASSERT_TRUE(CProgressReport::ParseArgs({"li", "keys"}, options, strError));
  std::string strOut;
  EXPECT_FALSE(m_report.Write(m_store, options, strOut, strError));
  EXPECT_NE(strError.find("'li'"), std::string::npos);
}

}  // namespace
