// The learner's history through the built program: exercises typed through
// the script driver end up in progress.db with the figures the results
// record got, a progress.db the tutor cannot use is reported once and
// changes nothing else, and dactyra-progress reports what was typed.
#include <gtest/gtest.h>

#include <sqlite3.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include "CProgramRun.h"
#include "OlderHistory.h"
#include "WubiKeys.h"
#include "content/ContentKey.h"
#include "engines/CWubiCodeTable.h"
#include "engines/CWubiTypingEngine.h"
#include "learner/CExerciseRecorder.h"
#include "learner/CLearnerStore.h"
#include "platform/core/CFileSystem.h"
#include "platform/gfx/CGbk.h"

namespace {

namespace fs = std::filesystem;

class LearnerProgram : public CProgramRun {
 protected:
  // English lesson 3 with a one-minute clock, on exercise nExercise.
  void StartEnglishLessonThree(int nExercise, const std::string& strFile = "Li.kxen") {
    WriteRecord(strFile, [nExercise](CUserSettings& r) {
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
  // Runs the program as RunScript does, with more options and a command
  // prefix; its exit status.
  // The program RunWith starts; a test may run a copy of it.
  std::string m_strProgram = DACTYRA_PROGRAM;
  int RunWith(const std::string& strScript, const std::string& strOptions, const std::string& strPrefix = {}) const {
    WriteFile("script.txt", strScript);
    const std::string strCommand = "cd '" + m_dir.string() + "' && " + strPrefix + "'" + m_strProgram +
                                   "' --script script.txt --trace trace.txt --content '" + m_content.string() + "' " +
                                   strOptions + " >output.txt 2>&1";
    const int nStatus = std::system(strCommand.c_str());
    return WIFEXITED(nStatus) ? WEXITSTATUS(nStatus) : -1;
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
  EXPECT_FALSE(arrRows[0].m_bLeftEarly) << "its clock ran out";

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

// A progress.db the tutor cannot use: one message at log-in (closed with
// Enter), the exercise is typed and recorded in the user record as ever.
class UnusableProgressFile : public LearnerProgram {
 protected:
  void SetUp() override {
    LearnerProgram::SetUp();
    StartEnglishLessonThree(3);
  }
  static std::string Exercise() { return "key RETURN\nwait 100\n" + std::string(kFirstLineWithR) + "wait 61000\n"; }
  void ExpectOneMessageAndTheRecord(const char* pszWord) const {
    const std::vector<std::string> arrBoxes = Trace("msgbox");
    ASSERT_EQ(arrBoxes.size(), 1u);
    EXPECT_NE(arrBoxes[0].find("progress.db"), std::string::npos) << arrBoxes[0];
    EXPECT_NE(arrBoxes[0].find(pszWord), std::string::npos) << arrBoxes[0];
    const CUserSettings record = ReadRecord("Li.kxen");
    EXPECT_GT(record.m_nResult[20 + 2], 0);
    EXPECT_EQ(record.m_nResult[20 + 3], 88);
    EXPECT_EQ(record.m_nExercise, 4);
  }
  void MakeHistory() const {
    CLearnerStore store;
    ASSERT_TRUE(store.Open((m_dir / "progress.db").string(), nullptr));
  }
};

TEST_F(UnusableProgressFile, GarbageIsKeptAsideAndTheTutorGoesOn) {
  const std::string strGarbage(3000, '\x01');
  WriteFile("progress.db", strGarbage);
  ASSERT_EQ(Run(Exercise()), 0);
  ExpectOneMessageAndTheRecord("\xE6\x8D\x9F\xE5\x9D\x8F");  // 损坏
  EXPECT_TRUE(ReadFile("progress.db.damaged") == strGarbage);
  EXPECT_FALSE(Exists("progress.db"));
}

TEST_F(UnusableProgressFile, ALockedFileIsReportedAndKeepsItsRows) {
  MakeHistory();
  sqlite3* pOther = nullptr;
  ASSERT_EQ(sqlite3_open((m_dir / "progress.db").c_str(), &pOther), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(pOther, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
  const int nExit = Run(Exercise());
  sqlite3_exec(pOther, "ROLLBACK", nullptr, nullptr, nullptr);
  sqlite3_close(pOther);
  ASSERT_EQ(nExit, 0);
  ExpectOneMessageAndTheRecord("\xE5\x8D\xA0\xE7\x94\xA8");  // 占用
  EXPECT_TRUE(History().empty());
  EXPECT_FALSE(Exists("progress.db.damaged"));
}

TEST_F(UnusableProgressFile, AReadOnlyFileIsReportedAndLeftAsItWas) {
  MakeHistory();
  const std::string strBefore = ReadFile("progress.db");
  ASSERT_EQ(::chmod((m_dir / "progress.db").c_str(), 0444), 0);
  // The super-user writes read-only files, so the program runs as nobody there.
  std::string strAs;
  if (::geteuid() == 0) {
    ::chmod(m_dir.c_str(), 0777);
    for (const char* pszFile : {"Li.kxen", "TypeName.ini"}) ::chmod((m_dir / pszFile).c_str(), 0666);
    strAs = "setpriv --reuid=65534 --regid=65534 --clear-groups ";
    // The build may lie where nobody may go (a clone under /root): nobody
    // runs a copy of the program and its content in the scratch folder.
    const fs::path copy = m_dir / "program";
    fs::create_directories(copy);
    fs::copy_file(m_strProgram, copy / "dactyra");
    for (const char* pszDir : {"Class", "wb"}) fs::copy(m_content / pszDir, copy / pszDir, fs::copy_options::recursive);
    fs::permissions(copy, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                              fs::perms::others_read | fs::perms::others_exec);
    m_strProgram = (copy / "dactyra").string();
    m_content = copy;
  }
  ASSERT_EQ(RunWith("key RETURN\ntype Li\nkey RETURN\nwait 100\n" + Exercise(), "", strAs), 0) << ReadFile("output.txt");
  ExpectOneMessageAndTheRecord("\xE5\x8F\xAA\xE8\xAF\xBB");  // 只读
  EXPECT_TRUE(ReadFile("progress.db") == strBefore);
  EXPECT_FALSE(Exists("progress.db.damaged"));
  ::chmod((m_dir / "progress.db").c_str(), 0644);
}

TEST_F(UnusableProgressFile, APlantedTriggerMakesTheFileDamagedInsteadOfHangingTheTutor) {
  MakeHistory();
  sqlite3* pDb = nullptr;
  ASSERT_EQ(sqlite3_open((m_dir / "progress.db").c_str(), &pDb), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(pDb,
                         "CREATE TRIGGER hang AFTER INSERT ON history BEGIN WITH RECURSIVE n(i) AS"
                         " (SELECT 1 UNION ALL SELECT i + 1 FROM n) SELECT count(*) FROM n; END",
                         nullptr, nullptr, nullptr),
            SQLITE_OK);
  sqlite3_close(pDb);
  ASSERT_EQ(Run(Exercise()), 0);
  ExpectOneMessageAndTheRecord("\xE6\x8D\x9F\xE5\x9D\x8F");  // 损坏
  EXPECT_TRUE(Exists("progress.db.damaged"));
  EXPECT_FALSE(Exists("progress.db"));
}

TEST_F(UnusableProgressFile, APlantedLinkAtTheFileSendsNoHistoryOutOfTheFolder) {
  const fs::path outside = m_dir / "outside";
  fs::create_directories(outside);
  {
    CLearnerStore other;
    ASSERT_TRUE(other.Open((outside / "victim.db").string(), nullptr));
  }
  const std::string strVictim = ReadFile("outside/victim.db");
  for (const char* pszTarget : {"victim.db", "dangling.db"}) {
    SCOPED_TRACE(pszTarget);
    fs::remove(m_dir / "progress.db");
    fs::create_symlink(outside / pszTarget, m_dir / "progress.db");
    StartEnglishLessonThree(3);
    ASSERT_EQ(Run(Exercise()), 0);
    ExpectOneMessageAndTheRecord("\xE6\x89\x93\xE4\xB8\x8D\xE5\xBC\x80");  // 打不开
    EXPECT_TRUE(fs::is_symlink(m_dir / "progress.db"));
  }
  std::set<std::string> arrOutside;
  for (const fs::directory_entry& entry : fs::directory_iterator(outside)) arrOutside.insert(entry.path().filename());
  EXPECT_EQ(arrOutside, (std::set<std::string>{"victim.db"}));
  EXPECT_TRUE(ReadFile("outside/victim.db") == strVictim);
}

// One learner, one history: Li/Ming and Li~Ming are one user key, as their
// records are, and a history an earlier version kept under the name as
// typed is found under the key from the first start on.
TEST_F(LearnerProgram, TheTypedNameAndItsUserKeyReachOneHistory) {
  WriteFile("TypeName.ini", "\x07Li~Ming");
  {
    CLearnerStore store;
    ASSERT_TRUE(store.Open((m_dir / "progress.db").string(), nullptr));
    CExerciseRecorder recorder;
    recorder.Begin(1, 3, 3, -1, false, 0);
    recorder.OnKeyJudged('e', 'r', false, 100);
    ASSERT_TRUE(store.WriteExercise("Li/Ming", recorder.Finish(200, 1767500000, 1, 10, 0, 0)));
  }
  sqlite3* pDb = nullptr;
  ASSERT_EQ(sqlite3_open((m_dir / "progress.db").c_str(), &pDb), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(pDb, olderhistory::kBackToVersion2.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
  sqlite3_close(pDb);
  std::string strOut;
  ASSERT_EQ(Progress("Li/Ming history --csv", strOut), 0) << ReadFile("progress-error.txt");
  EXPECT_EQ(std::count(strOut.begin(), strOut.end(), '\n'), 2) << "before the tutor brought it up to date";

  for (const char* pszName : {"Li/Ming", "Li~Ming"}) {
    StartEnglishLessonThree(3, "Li~Ming.kxen");
    ASSERT_EQ(RunScript(std::string("key RETURN\ntype ") + pszName + "\nkey RETURN\nwait 100\n" + kFirstLineWithR +
                        "wait 61000\nkey RETURN\nwait 100\n"),
              0)
        << pszName;
    EXPECT_TRUE(Trace("msgbox").empty()) << pszName;
  }
  EXPECT_EQ(History("Li~Ming").size(), 3u);
  EXPECT_TRUE(History("Li/Ming").empty());
  EXPECT_EQ(Keys("Li~Ming")[0].m_nPresses, 5);
  for (const char* pszName : {"Li/Ming", "Li~Ming"}) {
    ASSERT_EQ(Progress(std::string(pszName) + " history --csv", strOut), 0) << pszName;
    EXPECT_EQ(std::count(strOut.begin(), strOut.end(), '\n'), 4) << pszName << "\n" << strOut;
  }
}

// The report reads and goes: no journal or lock files are left beside the
// history, whether the tutor closed it or left its log behind.
TEST_F(LearnerProgram, TheReportLeavesNoFileBehind) {
  StartEnglishLessonThree(3);
  ASSERT_EQ(Run(std::string(kFirstLineWithR) + "wait 61000\n"), 0);
  const std::set<std::string> arrBefore = Files();
  std::string strOut;
  for (const char* pszReport : {"Li keys", "Li history", "Li chars", "Li practice english"}) {
    ASSERT_EQ(Progress(pszReport, strOut), 0) << pszReport;
    std::set<std::string> arrAfter = Files();
    arrAfter.erase("progress.txt");
    arrAfter.erase("progress-error.txt");
    EXPECT_EQ(arrAfter, arrBefore) << pszReport;
  }
}

TEST_F(LearnerProgram, InstalledTheReportFindsTheFolderAsTheTutorDoesOrNone) {
  // The installed layout: both programs in <prefix>/bin.
  fs::create_directories(m_dir / "prefix/bin");
  fs::create_directories(m_dir / "prefix/share");
  fs::create_directory_symlink(m_content, m_dir / "prefix/share/dactyra");
  for (const auto& [strFrom, strTo] : {std::pair<std::string, std::string>{DACTYRA_PROGRAM, "dactyra"},
                                        {DACTYRA_PROGRESS, "dactyra-progress"}}) {
    std::error_code ec;
    fs::create_hard_link(strFrom, m_dir / "prefix/bin" / strTo, ec);
    if (ec) fs::copy_file(strFrom, m_dir / "prefix/bin" / strTo);
  }
  fs::create_directories(m_dir / "home/.local/share/dactyra");
  fs::copy_file(m_dir / "TypeName.ini", m_dir / "home/.local/share/dactyra/TypeName.ini");
  StartEnglishLessonThree(3, "home/.local/share/dactyra/Li.kxen");
  // A history of someone else in the working folder, which neither program may read.
  {
    CLearnerStore store;
    ASSERT_TRUE(store.Open((m_dir / "progress.db").string(), nullptr));
    CExerciseRecorder recorder;
    recorder.Begin(1, 3, 3, -1, false, 0);
    recorder.OnKeyJudged('z', 'z', true, 100);
    ASSERT_TRUE(store.WriteExercise("Li", recorder.Finish(200, 1700000000, 1, 10, 100, 0)));
  }
  const std::string strEnv = "cd '" + m_dir.string() + "' && env -u XDG_DATA_HOME ";
  const std::string strHome = "HOME='" + (m_dir / "home").string() + "' ";
  WriteFile("script.txt",
            "key RETURN\ntype Li\nkey RETURN\nwait 100\n" + std::string(kFirstLineWithR) + "wait 61000\n");
  ASSERT_EQ(std::system((strEnv + strHome + "prefix/bin/dactyra --script script.txt >output.txt 2>&1").c_str()), 0)
      << ReadFile("output.txt");
  ASSERT_EQ(std::system((strEnv + strHome + "prefix/bin/dactyra-progress Li history --csv >report.csv").c_str()), 0);
  EXPECT_NE(ReadFile("report.csv").find("\r\n2026-01-05T09:01:00Z,english,3,3,"), std::string::npos)
      << ReadFile("report.csv");
  // A relative HOME is no place, for the report as for the tutor.
  EXPECT_NE(std::system((strEnv + "HOME=home prefix/bin/dactyra-progress Li history >report.txt 2>error.txt").c_str()),
            0);
  EXPECT_NE(ReadFile("error.txt").find("HOME is not an absolute path (home)"), std::string::npos)
      << ReadFile("error.txt");
  EXPECT_TRUE(ReadFile("report.txt").empty());
  // Without HOME both use the password entry's home, never the working folder.
  std::system((strEnv + "-u HOME prefix/bin/dactyra-progress Li history --csv >report.txt 2>error.txt").c_str());
  EXPECT_EQ(ReadFile("report.txt").find("2023-11-14"), std::string::npos) << "the working folder's file was read";
  const passwd* pEntry = ::getpwuid(::getuid());
  if (pEntry != nullptr && ReadFile("report.txt").empty()) {
    EXPECT_NE(ReadFile("error.txt").find(std::string(pEntry->pw_dir) + "/.local/share/dactyra"), std::string::npos)
        << ReadFile("error.txt");
  }
}

TEST_F(LearnerProgram, AMistypedWubiCharacterGoesIntoTheMistakeBook) {
  const std::string strJing = "\xBE\xAD";  // 经, the 17th character of lesson 7's skill practice
  WriteRecord("Li.kxen", [](CUserSettings& r) { r.m_nPageType = 1; });
  WriteRecord("Li.kxwb", [](CUserSettings& r) {
    r.m_nPageType = 2;
    r.m_nLesson = 7;
    r.m_nExercise = 4;
    r.m_nPracticeMinutes = 1;
  });
  const CWubiKeys keys = WubiKeysMistyping(DACTYRA_RUN_DIR, ".\\wb\\Wb74.kxt", strJing, false);
  ASSERT_EQ(keys.m_nBefore, 16);
  const std::string& strKeys = keys.m_strKeys;
  const std::string& strCode = keys.m_strCode;
  ASSERT_EQ(Run("click 675 45\nwait 600\ntype " + strKeys + "\nwait 61000\n"), 0);
  EXPECT_TRUE(Trace("msgbox").empty());

  CLearnerStore store;
  ASSERT_TRUE(store.OpenForReading((m_dir / "progress.db").string(), nullptr));
  const std::vector<CCharStat> arrChars = store.GetCharStats("Li");
  ASSERT_FALSE(arrChars.empty());
  EXPECT_EQ(arrChars[0].m_strChar, strJing);
  EXPECT_EQ(arrChars[0].m_nErrors, 1);
  EXPECT_EQ(arrChars.size(), 17u);
  const std::vector<CHistoryRow> arrRows = store.GetHistory("Li", 0, 10);
  ASSERT_EQ(arrRows.size(), 1u);
  const CUserSettings record = ReadRecord("Li.kxwb");
  EXPECT_EQ(arrRows[0].m_nAccuracy, record.m_nResult[60 + 6]);
  EXPECT_EQ(arrRows[0].m_nSpeed, record.m_nResult[60 + 5]);

  std::string strOut;
  ASSERT_EQ(Progress("Li chars --csv", strOut), 0);
  // 经 in UTF-8, its pinyin, the code the tutor expects, its full code.
  EXPECT_NE(strOut.find("\r\n\xE7\xBB\x8F,jing," + strCode + ",xcag,1,0\r\n"), std::string::npos) << strOut;
}

// Names as typed at log-in, quotes, semicolons and dashes in them.
TEST_F(LearnerProgram, AUserNameWithAQuoteASemicolonAndDashesIsKeptAsTyped) {
  const std::string strName = "O'Neil; --x";
  ASSERT_EQ(RunScript("key RETURN\ntype " + strName + "\nkey RETURN\nwait 100\nclick 315 45\nwait 600\n"
                      "type asdf\nwait 61000\n"),
            0);
  std::string strOut;
  ASSERT_EQ(Progress("\"" + strName + "\" history --csv", strOut), 0) << ReadFile("progress-error.txt");
  EXPECT_NE(strOut.find("\r\n2026-01-05T09:0"), std::string::npos) << strOut;
  // Skill practice on free practice's first article.
  const std::vector<CHistoryRow> arrRows = History(strName);
  ASSERT_EQ(arrRows.size(), 1u);
  EXPECT_EQ(arrRows[0].m_nLesson, 0);
  EXPECT_EQ(arrRows[0].m_nExercise, 4);
  EXPECT_EQ(arrRows[0].m_nArticle, 0);
  EXPECT_EQ(Progress("\"O'Neil\" history", strOut), 1);
  EXPECT_NE(ReadFile("progress-error.txt").find("no history of user 'O'Neil'"), std::string::npos);
}

// The calendar clock from the command line; the report run in the user
// folder finds the database there without --data, as the program does.
TEST_F(LearnerProgram, TheWallClockOptionDatesTheRowsAndTheReportFindsTheFolderByItself) {
  StartEnglishLessonThree(3);
  ASSERT_EQ(RunWith("key RETURN\ntype Li\nkey RETURN\nwait 100\n" + std::string(kFirstLineWithR) + "wait 61000\n",
                    "--wall-clock 2026-02-01T08:00:00"),
            0);
  const std::string strCommand = "cd '" + m_dir.string() + "' && '" + DACTYRA_PROGRESS + "' Li history --csv >report.csv";
  ASSERT_EQ(std::system(strCommand.c_str()), 0);
  EXPECT_NE(ReadFile("report.csv").find("\r\n2026-02-01T08:01:00Z,english,3,3,"), std::string::npos)
      << ReadFile("report.csv");
}

TEST_F(LearnerProgram, TheReportNeedsADatabaseAndAKnownUser) {
  std::string strOut;
  EXPECT_EQ(Progress("Li keys", strOut), 1);
  EXPECT_NE(ReadFile("progress-error.txt").find("no progress database at"), std::string::npos);
  EXPECT_TRUE(strOut.empty());
  EXPECT_EQ(Progress("Li", strOut), 2);
}

// The key drill and guided practice give no figures to the results record:
// the history works them out from the keys, and leaving the page ends the
// exercise. The drill of lesson 3 starts "ded", guided practice "life".
TEST_F(LearnerProgram, DrillAndGuidedPracticeLeftHalfwayAreCountedFromTheirKeys) {
  StartEnglishLessonThree(1);
  ASSERT_EQ(Run("type fde\nwait 1000\nclick 919 640\nwait 600\ntype qli\nwait 500\nclick 435 45\nwait 600\n"), 0);
  const std::vector<CHistoryRow> arrRows = History();
  ASSERT_EQ(arrRows.size(), 2u);
  EXPECT_EQ(arrRows[0].m_nExercise, 1);
  EXPECT_EQ(arrRows[0].m_nChars, 3);
  EXPECT_EQ(arrRows[0].m_nAccuracy, 66);
  EXPECT_EQ(arrRows[1].m_nExercise, 2);
  EXPECT_EQ(arrRows[1].m_nChars, 3);
  EXPECT_EQ(arrRows[1].m_nAccuracy, 66);
  // Left after three keys: kept, but marked for the charts to leave out.
  EXPECT_TRUE(arrRows[0].m_bLeftEarly);
  EXPECT_TRUE(arrRows[1].m_bLeftEarly);
  // D typed as F in the drill and L as Q in guided practice (where the
  // wrong key never reaches the line), each once in two presses.
  const std::vector<CKeyStat> arrKeys = Keys();
  ASSERT_EQ(arrKeys.size(), 4u);
  for (int n = 0; n < 2; ++n) {
    EXPECT_EQ(arrKeys[n].m_nPresses, 2) << n;
    EXPECT_EQ(arrKeys[n].m_nErrors, 1) << n;
    EXPECT_EQ(arrKeys[n].m_chTypedInstead, arrKeys[n].m_chKey == 'd' ? 'f' : 'q') << n;
  }
  EXPECT_EQ(arrKeys[2].m_nErrors + arrKeys[3].m_nErrors, 0);
}

// Wubi lesson 7: the drill starts "g f d s a" (the spaces typed too), guided
// practice 一(g) 地(f).
// The drill is counted in keys, as it types no characters; a wrong key in
// guided practice never reaches the line but still makes its character
// mistyped, in the figures and in the mistake book.
TEST_F(LearnerProgram, AWubiDrillCountsKeysAndGuidedPracticeCountsAWrongKeyAgainstItsCharacter) {
  WriteRecord("Li.kxen", [](CUserSettings& r) { r.m_nPageType = 1; });
  WriteRecord("Li.kxwb", [](CUserSettings& r) {
    r.m_nPageType = 2;
    r.m_nLesson = 7;
    r.m_nExercise = 1;
  });
  ASSERT_EQ(Run("click 675 45\nwait 600\ntype hg f d s\nwait 1000\nclick 919 640\nwait 600\ntype xgf\nwait 500\n"
                "click 435 45\nwait 600\n"),
            0);
  const std::vector<CHistoryRow> arrRows = History("Li", 0);
  ASSERT_EQ(arrRows.size(), 2u);
  EXPECT_TRUE(arrRows[0].IsKeyDrill());
  EXPECT_EQ(arrRows[0].m_nChars, 8);
  EXPECT_EQ(arrRows[0].m_nAccuracy, 87);
  EXPECT_GT(arrRows[0].m_nSpeed, 0);
  EXPECT_EQ(arrRows[1].m_nExercise, 2);
  EXPECT_EQ(arrRows[1].m_nChars, 2);
  EXPECT_EQ(arrRows[1].m_nAccuracy, 50);
  CLearnerStore store;
  ASSERT_TRUE(store.OpenForReading((m_dir / "progress.db").string(), nullptr));
  const std::vector<CCharStat> arrChars = store.GetCharStats("Li");
  ASSERT_EQ(arrChars.size(), 2u);
  EXPECT_EQ(arrChars[0].m_strChar, gbk::Text("一"));
  EXPECT_EQ(arrChars[0].m_nErrors, 1);
  EXPECT_EQ(arrChars[1].m_nErrors, 0);
  EXPECT_EQ(store.GetReviewCards("Li").size(), 1u);
}

TEST_F(LearnerProgram, TheGameIsNotCounted) {
  StartEnglishLessonThree(5);
  ASSERT_EQ(Run("type asdfjkl\nwait 2000\nclick 435 45\nwait 600\n"), 0);
  EXPECT_FALSE(Exists("progress.db"));
}

TEST_F(LearnerProgram, NothingTypedWritesNoRowAndNoFile) {
  StartEnglishLessonThree(3);
  ASSERT_EQ(Run("wait 61000\n"), 0);
  EXPECT_FALSE(Exists("progress.db"));
}

}  // namespace
