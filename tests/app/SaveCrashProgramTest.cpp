// The program killed at any step of saving the user list and the records:
// whatever step a crash interrupts, the list still parses and keeps every
// user it had, every record is whole and holds values the program had or
// wrote, and the next start goes ahead without a message box.
#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "CProgramRun.h"
#include "CTracedProgram.h"
#include "platform/gfx/CGbk.h"

namespace {

namespace fs = std::filesystem;

// A hundred kills in all, in four runs that ctest can spread over cores.
constexpr int kShards = 4;
constexpr int kRoundsPerShard = 25;

// What the known users' records held before the first round: values the
// program never writes, so that a record of anything else shows.
CUserSettings OldRecord() {
  CUserSettings record;
  for (int n = 0; n < CUserSettings::kResultCount; ++n) record.m_nResult[n] = 1000 + n;
  record.m_nPracticeMinutes = 7;
  record.m_nLesson = 4;
  record.m_nTypingFontSize = 25;
  record.m_nGameFontSize = 21;
  record.m_bGameSound = 0;
  return record;
}

// The user list as its bytes say, or false when they do not parse.
bool ParseList(const std::string& strBytes, std::vector<std::string>& arrNames) {
  std::size_t nPos = 0;
  while (nPos < strBytes.size()) {
    const std::size_t nLength = static_cast<unsigned char>(strBytes[nPos]);
    if (nPos + 1 + nLength > strBytes.size()) return false;
    arrNames.push_back(strBytes.substr(nPos + 1, nLength));
    nPos += 1 + nLength;
  }
  return true;
}

class SaveCrash : public CProgramRun, public ::testing::WithParamInterface<int> {
 protected:
  void SetUp() override {
    MakeScratchDir();
    std::string strList;
    for (const std::string& strName : m_arrOldUsers) {
      strList += static_cast<char>(strName.size()) + strName;
      for (const char* pszCourse : {".kxen", ".kxwb"}) {
        WriteRecord(strName + pszCourse, [](CUserSettings& r) { r = OldRecord(); });
      }
    }
    WriteFile("TypeName.ini", strList);
  }

  // Logs the user in (a new one is added, with two new records) and then
  // walks the menu bar, each page change saving the record.
  std::string SaveScript(const std::string& strUser) const {
    std::string str = LogIn(strUser) + "wait 100\n";
    for (int n : {0, 3, 4, 2, 1, 3, 0, 4, 2, 3}) str += "click " + std::to_string(75 + 120 * n) + " 45\nwait 50\n";
    return str;
  }

  // The name typed, or given through the input method when it is Chinese.
  std::string LogIn(const std::string& strUser) const {
    const bool bAscii = strUser.find_first_of(kChinese) == std::string::npos;
    return std::string("key RETURN\n") + (bAscii ? "type " + strUser : "text " + gbk::ToUtf8(strUser)) + "\nkey RETURN\n";
  }

  CTracedProgram::Outcome RunKilledAt(const std::string& strUser, long nKillAt) const {
    WriteFile("script.txt", SaveScript(strUser));
    return CTracedProgram::Run({DACTYRA_PROGRAM, "--screen", "1024x768", "--script", "script.txt", "--content",
                                m_content.string()},
                               m_dir.string(), (m_dir / "output.txt").string(), nKillAt);
  }

  // The file a record is in: the user key as it is, or the key in UTF-8 where
  // the file layer keeps names that way.
  std::string RecordFile(const std::string& strKey, const char* pszCourse) const {
    const std::string strUtf8 = gbk::ToUtf8(strKey) + pszCourse;
    return Exists(strUtf8) ? strUtf8 : strKey + pszCourse;
  }

  // A record is whole and each value is the old one or the program's: only
  // the page last shown changes on the way through the menu bar. Read from
  // its bytes, so that no rule of the record class hides a torn file.
  void ExpectRecordIsOldOrNew(const std::string& strFile, const CUserSettings& base) const {
    const std::string strBytes = ReadFile(strFile);
    ASSERT_EQ(strBytes.size(), 876u) << strFile;
    std::int32_t arrValues[CUserSettings::kValueCount];
    for (int n = 0; n < CUserSettings::kValueCount; ++n) {
      std::uint32_t u = 0;
      for (int i = 3; i >= 0; --i) u = u << 8 | static_cast<unsigned char>(strBytes[std::size_t(4 * n + i)]);
      arrValues[n] = static_cast<std::int32_t>(u);
    }
    for (int n = 0; n < CUserSettings::kResultCount; ++n) {
      ASSERT_EQ(arrValues[n], base.m_nResult[n]) << strFile << " result " << n;
    }
    const std::int32_t arrSettings[] = {base.m_nPracticeMinutes, base.m_nLesson,       base.m_nExercise,
                                        base.m_nPageType,        base.m_bMenuSound,    base.m_bPracticeSound,
                                        base.m_bGameSound,       base.m_nTypingFontSize, base.m_nGameFontSize};
    constexpr int kPageTypeAt = 3;
    for (int n = 0; n < 9; ++n) {
      const std::int32_t nValue = arrValues[CUserSettings::kResultCount + n];
      if (n == kPageTypeAt) {
        EXPECT_TRUE((std::set<int>{1, 3, 4, 6, 7}).count(nValue)) << strFile << " page type " << nValue;
      } else {
        EXPECT_EQ(nValue, arrSettings[n]) << strFile << " setting " << n;
      }
    }
  }

  static constexpr const char* kChinese = "\xCD\xF5";  // 王
  const std::vector<std::string> m_arrOldUsers = {"Li", "Bob", kChinese};
};

TEST_P(SaveCrash, AKillAtAnyStepOfASaveLosesNoUserAndNoRecord) {
  if (!CTracedProgram::Supported()) GTEST_SKIP() << "system calls are traced on x86-64 only";
  // A run to the end counts the steps a kill can interrupt.
  const CTracedProgram::Outcome whole = RunKilledAt("Counted", CTracedProgram::kNever);
  if (!whole.m_bTraced) GTEST_SKIP() << "this system does not let a test trace the program";
  ASSERT_EQ(whole.m_nStatus, 0) << ReadFile("output.txt");
  ASSERT_GT(whole.m_nCalls, 10);
  std::set<std::string> setNew = {"Counted"};

  std::mt19937 rng(static_cast<unsigned>(14 + GetParam()));
  std::uniform_int_distribution<long> pick(1, whole.m_nCalls);
  for (int nRound = 0; nRound < kRoundsPerShard; ++nRound) {
    std::vector<std::string> arrBefore;
    ASSERT_TRUE(ParseList(ReadFile("TypeName.ini"), arrBefore));
    // Even rounds add a user, odd ones save an old user's record.
    const std::string strUser = nRound % 2 == 0 ? "New" + std::to_string(nRound) : m_arrOldUsers[nRound % 3];
    const long nKillAt = pick(rng);
    const CTracedProgram::Outcome outcome = RunKilledAt(strUser, nKillAt);
    const std::string strWhere = "round " + std::to_string(nRound) + ", killed at step " + std::to_string(nKillAt);
    ASSERT_TRUE(outcome.m_bKilled || outcome.m_nStatus == 0)
        << strWhere << ": status " << outcome.m_nStatus << ", " << outcome.m_nCalls << " steps: " << ReadFile("output.txt");

    std::vector<std::string> arrAfter;
    ASSERT_TRUE(ParseList(ReadFile("TypeName.ini"), arrAfter)) << strWhere;
    const std::set<std::string> setAfter(arrAfter.begin(), arrAfter.end());
    for (const std::string& strName : arrBefore) ASSERT_TRUE(setAfter.count(strName)) << strWhere << ": " << strName;
    if (nRound % 2 == 0) setNew.insert(strUser);
    for (const std::string& strName : arrAfter) {
      const bool bOld = !setNew.count(strName);
      for (const char* pszCourse : {".kxen", ".kxwb"}) {
        const std::string strFile = RecordFile(strName, pszCourse);
        // A new user may be listed before a kill let the records be
        // written; each is created on its course's first use.
        if (!Exists(strFile)) {
          ASSERT_FALSE(bOld) << strWhere << ": " << strFile;
          continue;
        }
        ExpectRecordIsOldOrNew(strFile, bOld ? OldRecord() : CUserSettings());
      }
    }
    if (HasFailure()) return;

    ASSERT_EQ(RunScript(LogIn(strUser) + "wait 100\n"), 0) << strWhere;
    EXPECT_TRUE(Trace("msgbox").empty()) << strWhere << ": " << Trace("msgbox").front();
    if (HasFailure()) return;
  }
}

INSTANTIATE_TEST_SUITE_P(Kills, SaveCrash, ::testing::Range(0, kShards));

}  // namespace
