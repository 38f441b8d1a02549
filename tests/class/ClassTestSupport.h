#pragma once
// What the class server's tests share: exercises made through the
// recorder as the tutor makes them, and a scratch folder per test.
#include <unistd.h>

#include <filesystem>
#include <string>

#include "learner/CExerciseRecorder.h"

namespace classtest {

constexpr std::int64_t kMonday = 1767603600;  // 2026-01-05 09:00:00 UTC
constexpr int kEnglish = 1;
constexpr int kWubi = 0;

// An English exercise of lesson nLesson with E typed as R once among presses of E.
inline CExerciseRecord English(std::int64_t nWhen, int nLesson = 3, int nSpeed = 30, int nPresses = 4) {
  CExerciseRecorder recorder;
  recorder.Begin(kEnglish, nLesson, 3, -1, false, 0);
  std::int64_t nMs = 0;
  for (int i = 0; i < nPresses; ++i) recorder.OnKeyJudged('e', i == 0 ? 'r' : 'e', i != 0, nMs += 150);
  recorder.OnKeyJudged('k', 'k', true, nMs += 150);
  return recorder.Finish(nMs, nWhen, nPresses + 1, nSpeed, 80, 1);
}

// A Wubi exercise with the character strChar (GBK) typed wrong or right,
// and a word of 词组练习 typed wrong.
inline CExerciseRecord Wubi(std::int64_t nWhen, const std::string& strChar, bool bRight, int nLesson = 7) {
  CExerciseRecorder recorder;
  recorder.Begin(kWubi, nLesson, 3, -1, false, 0);
  recorder.OnKeyJudged('x', bRight ? 'x' : 'z', bRight, 200);
  recorder.OnCharJudged(strChar, "x", bRight ? "x" : "z", bRight, 400);
  CExerciseRecord rec = recorder.Finish(400, nWhen, 1, 20, bRight ? 100 : 0, 0);
  rec.m_arrWords.push_back({"\xD6\xD0\xB9\xFA", 1, 1, 900});  // 中国
  return rec;
}

// A folder of the test's own (one of several, by name), removed unless the test failed.
class CScratch {
 public:
  explicit CScratch(const std::string& strName = "scratch") {
    const ::testing::TestInfo* pInfo = ::testing::UnitTest::GetInstance()->current_test_info();
    m_dir = std::filesystem::temp_directory_path() / ("dactyra-class-" + std::to_string(::getpid()) + "-" +
                                                      pInfo->test_suite_name() + "-" + pInfo->name() + "-" + strName);
    std::filesystem::remove_all(m_dir);
    std::filesystem::create_directories(m_dir);
  }
  ~CScratch() {
    if (!::testing::Test::HasFailure()) std::filesystem::remove_all(m_dir);
  }
  const std::filesystem::path& Dir() const { return m_dir; }
  std::string Path(const std::string& strName) const { return (m_dir / strName).string(); }

 private:
  std::filesystem::path m_dir;
};

}  // namespace classtest
